/*
 * Describes the certificate forms behind the two sections of the list and hands them to the shared
 * list code. Each form gives its table, its gross and tax expressions and the running totals that
 * hold the same columns. readSections opens the queries for the current period, and Delete passes
 * the same descriptions on to the shared removal.
 */
#include "library/pph23/cD113205.h"

#include "library/pph23/Pph23Totals.h"

#include "library/core/LibraryError.h"

namespace {
// A form whose totals sum its gross and tax in columns of the same names.
CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph,
                                  const PeriodTotals &totals)
{
    CertificateListQuery::Form f{QString::fromLatin1(table), QString::fromLatin1(jenis), QStringLiteral("114"),
                                 QStringLiteral("-"),        QString::fromLatin1(objek), QString::fromLatin1(pph)};
    f.remark = QStringLiteral("INVOICE");
    f.totals = {&totals, f.objek, f.pph};
    return f;
}

const QList<CertificateListQuery::Form> &sectionA()
{
    // Each column named in the gross expression must also be in the form's running totals, so a
    // change here needs the same change in Pph23Totals.
    static const QList<CertificateListQuery::Form> f = {
        listed("F113306", "03", "A13 + A23 + A33 + A43 + A53 + A63 + A73 + A8a3 + A8b3 + A8c3", "JMLA6",
               Pph23Totals::pasal23()),
        listed("F113307", "04", "JMLPHSL", "PPHDIPTG", Pph23Totals::pasal23Final()),
    };
    return f;
}

const QList<CertificateListQuery::Form> &sectionB()
{
    static const QList<CertificateListQuery::Form> f = {
        listed("F113308", "05", "A12 + A22 + A32 + A42 + A52 + A62 + A72 + A82 + A92 + A102", "JMLA5",
               Pph23Totals::pasal26()),
    };
    return f;
}

CertificateListRows::Names names()
{
    // The order is fixed: NPWP, address, name, number, date, remark. The address stands before the
    // name.
    return CertificateListRows::Names::of(QStringLiteral("NPWPLT"), QStringLiteral("ALMLT"), QStringLiteral("NMWPLT"),
                                          QStringLiteral("NOBUKTI"), QStringLiteral("TGL_POTONG"),
                                          QStringLiteral("INVOICE"));
}
} // namespace

// The pairs of total fields stand in the order of the sections that readSections returns: first A,
// then B.
cD113205::cD113205()
    : CertificateList(23, {QStringLiteral("ALM"),
                           {{QStringLiteral("TotA6"), QStringLiteral("TotA7")},
                            {QStringLiteral("TotB6"), QStringLiteral("TotB7")}}})
{
}

std::vector<std::shared_ptr<CertificateListRows>> cD113205::readSections()
{
    // Section A must stay first, since rsListB reads index 1.
    return {CertificateListQuery::open(sectionA(), m_npwp, m_masa, m_tahun, m_pembetulan, names()),
            CertificateListQuery::open(sectionB(), m_npwp, m_masa, m_tahun, m_pembetulan, names())};
}

// Only the list code and the section are checked; the unnamed period, revision and number are
// ignored.
void cD113205::UpdList(const QString &kdForm, int, int, int, const QString &, int section)
{
    if (kdForm.trimmed() != QLatin1String("D113205"))
        throw LibraryError(QStringLiteral("Daftar %1 tidak dikenal").arg(kdForm));
    if (section != 0 && section != 1)
        throw LibraryError(QStringLiteral("Bagian daftar %1 tidak dikenal").arg(section));
}

int cD113205::Delete(const QStringList &noBukti)
{
    // Each record class takes its attachment rows with it (F113306, F113308).
    return removeStored(sectionA() + sectionB(), 23, noBukti);
}
