/*
 * Gathers the Pasal 21/26 certificates of one period and revision into two sections and adds up
 * their gross and tax. Three constant form descriptions, built once at start-up, serve both
 * reading and deleting, so both work on the same tables. The sections are opened first; the joint
 * totals are then taken from their sums.
 */
#include "library/pph21/cD113201.h"

#include "library/pph21/Pph21Totals.h"

#include "library/core/StoredValue.h"

namespace {
// Stays above F1, F2 and F8, which copy it while the file's globals are initialised in order of
// definition.
const QString Draft = QStringLiteral("TempleteKodeNoBukti");

// A form whose totals sum its gross and tax in columns of the same names,
// but for the Pasal 26 gross.
CertificateListQuery::Form listed(const char *table, const char *jenis, const char *objek, const char *pph,
                                  const PeriodTotals &totals, const char *totalObjek)
{
    CertificateListQuery::Form f{QString::fromLatin1(table), QString::fromLatin1(jenis), QStringLiteral("111"), Draft,
                                 QString::fromLatin1(objek), QString::fromLatin1(pph)};
    f.totals = {&totals, QString::fromLatin1(totalObjek), f.pph};
    return f;
}

const char *const Wages = "B13 + B33 + B43 + B53 + B63 + B73 + B83 + B93";
const CertificateListQuery::Form F1 = listed("F113301", "02", Wages, "JmlB6", Pph21Totals::notFinal(), Wages);
const CertificateListQuery::Form F2 = listed("F113302", "03", "B13 + B23", "JmlB5", Pph21Totals::final(), "B13 + B23");
// The documents have three gross columns to add, while the totals keep that gross in the single
// column A5.
const CertificateListQuery::Form F8 =
    listed("F113308_A", "04", "A52 + A62 + A72", "JmlA5", Pph21Totals::pasal26(), "A5");

CertificateListRows::Names datedBy(const char *dateField)
{
    CertificateListRows::Names names;
    names.date = QString::fromLatin1(dateField);
    return names;
}
} // namespace

cD113201::cD113201()
    : CertificateList(21, {QStringLiteral("ALMWP"),
                           {{QStringLiteral("TotA6"), QStringLiteral("TotA7")},
                            {QStringLiteral("TotB6"), QStringLiteral("TotB7")}}})
{
}

std::vector<std::shared_ptr<CertificateListRows>> cD113201::readSections()
{
    // The order is fixed: rsListB reads index 1, and the constructor names the totals of A first,
    // then those of B.
    return {CertificateListQuery::open({F1}, m_npwp, m_masa, m_tahun, m_pembetulan, datedBy("DtA5details")),
            CertificateListQuery::open({F2, F8}, m_npwp, m_masa, m_tahun, m_pembetulan, datedBy("DtB5details"))};
}

void cD113201::addTotals(QHash<QString, QVariant> &header) const
{
    CertificateList::addTotals(header);
    const QString period = StoredValue::periodText(m_masa, m_tahun, m_pembetulan);
    // Gross of A plus gross of B: 1,000,000 and 500,000 give 1,500,000.
    header.insert(QStringLiteral("TotAB6"),
                  StoredValue::add(rsListA()->sumObjek(), rsListB()->sumObjek(),
                                   QStringLiteral("penghasilan bruto daftar bukti potong masa pajak %1").arg(period)));
    header.insert(QStringLiteral("TotAB7"),
                  StoredValue::add(rsListA()->sumPph(), rsListB()->sumPph(),
                                   QStringLiteral("PPh daftar bukti potong masa pajak %1").arg(period)));
}

int cD113201::Delete(const QStringList &noBukti)
{
    return removeStored({F1, F2, F8}, 21, noBukti);
}
