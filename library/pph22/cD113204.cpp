/*
 * Lists the stored certificates of three forms as one section, checks a certificate against the
 * list and deletes certificates by number. One static table of forms, giving each form's table,
 * document type and amount expressions, serves both reading and deleting, so both cover the same
 * tables. Opening turns the year and revision texts into numbers first.
 */
#include "library/pph22/cD113204.h"

#include "library/pph22/Pph22Certificate.h"
#include "library/pph22/Pph22Totals.h"

#include "library/documents/ListUpdate.h"

namespace {
// A form and where its totals sum its gross and tax.
CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph,
                                  const PeriodTotals &totals, const char *totalObjek)
{
    CertificateListQuery::Form f{QString::fromLatin1(table), QString::fromLatin1(jenis), Pph22Certificate::KdJenisPajak,
                                 Pph22Certificate::Draft,    QString::fromLatin1(objek), QString::fromLatin1(pph)};
    // The address of totals is kept in a static list, so it must refer to an object that lives as
    // long as that list. The tax expression is reused, so the totals table needs the same column
    // names for it.
    f.totals = {&totals, QString::fromLatin1(totalObjek), f.pph};
    return f;
}

const QList<CertificateListQuery::Form> &forms()
{
    // Expressions combine a form's rows: an import with B3a3 = 1,000 and B3b3 = 500 has a gross of
    // 1,500.
    static const QList<CertificateListQuery::Form> f = {
        listed("F113303", "02", "B3a3 + B3b3", "B3a5 + B3b5", Pph22Totals::imports(), "B3a3 + B3b3"),
        listed("F113304", "03", "B13 + B23 + B33 + B43 + B53 + B63 + B73", "JmlB5", Pph22Totals::industry(), "Objek"),
        listed("F113305", "04", "B1", "B3", Pph22Totals::cigarettes(), "B1"),
    };
    return f;
}

} // namespace

cD113204::cD113204()
    : CertificateList(22, {QStringLiteral("ALM"),
                           {{QStringLiteral("TotObjPPh22"), QStringLiteral("TotPPh22")}},
                           QStringLiteral("Daftar bukti pungut belum dibuka")})
{
}

void cD113204::OpenList(const QString &npwp, qint16 masa, const QString &tahun, const QString &pembetulan)
{
    open(npwp, masa, periodNumber(tahun, "Tahun pajak"), periodNumber(pembetulan, "Pembetulan"));
}

std::vector<std::shared_ptr<CertificateListRows>> cD113204::readSections()
{
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPLT");
    names.date = QStringLiteral("DtColl5");
    return {CertificateListQuery::open(forms(), m_npwp, m_masa, m_tahun, m_pembetulan, names)};
}

void cD113204::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    ListUpdate::check(listCode, "D113204", Pph22Certificate::Pasal, month, year, revision, noBukti, section, 0);
}

int cD113204::Delete(const QStringList &noBukti)
{
    return removeStored(forms(), Pph22Certificate::Pasal, noBukti);
}
