/*
 * Describes each listed form to the list query as a table, two SQL amount expressions, an optional
 * condition and the totals columns with the same sums. The rent and construction tables stand in
 * both sections, divided by JenisBukti. Deleting starts from the same descriptions with their
 * conditions taken off, so a change in formsOf reaches both reading and deleting.
 */
#include "library/pph4/cD113206.h"

#include "library/pph4/Pph4Certificate.h"
#include "library/pph4/Pph4Lists.h"
#include "library/pph4/Pph4Totals.h"

namespace {
using Form = CertificateListQuery::Form;

// A form, and its sums in its totals' columns `totalObjek` and `totalPph`.
Form listed(const char *table, const char *jenis, const QString &objek, const QString &pph, const PeriodTotals &totals,
            const char *totalObjek, const char *totalPph, const QString &condition = QString())
{
    Form f{QString::fromLatin1(table),
           QString::fromLatin1(jenis),
           QStringLiteral("113"),
           Pph4Certificate::Draft,
           objek,
           pph};
    f.condition = condition;
    // Only the address of the totals goes into the form, so the Pph4Totals functions must hand out
    // objects that outlive it.
    f.totals = {&totals, QString::fromLatin1(totalObjek), QString::fromLatin1(totalPph)};
    return f;
}

// Each cell gets its own IFNULL because in SQL one null operand makes the whole sum null: with B13
// at 100 and B23 null the sum is 100, not null.
QString sumOf(const QStringList &cells)
{
    QStringList parts;
    for (const QString &c : cells)
        parts << QStringLiteral("IFNULL(%1, 0)").arg(c);
    return parts.join(QStringLiteral(" + "));
}

// The two conditions are exact complements. A null kind becomes 0 and a kind stored as the text 3
// is cast to the number, so a certificate falls in exactly one section; without IFNULL a null kind
// would match neither.
const QString OtherParty = QStringLiteral("CAST(IFNULL(JenisBukti, 0) AS INTEGER) = 3");
const QString OwnWithholding = QStringLiteral("CAST(IFNULL(JenisBukti, 0) AS INTEGER) <> 3");

QList<Form> formsOf(bool otherParty)
{
    const QString rentObjek = QStringLiteral("IFNULL(JmlBruto, 0)"), rentPph = QStringLiteral("IFNULL(PPhDiptg, 0)");
    const QString buildObjek = sumOf({QStringLiteral("B13"), QStringLiteral("B23"), QStringLiteral("B33")});
    const QString jml = QStringLiteral("IFNULL(JmlB5, 0)");
    // The condition and the totals columns must agree: OtherParty goes with the columns ending in
    // 3, OwnWithholding with those ending in Not3.
    if (otherParty)
        return {listed("F113312", "05", rentObjek, rentPph, Pph4Totals::rent(), "Bruto3", "PPh3", OtherParty),
                listed("F113316", "06", buildObjek, jml, Pph4Totals::construction(), "Bruto3", "PPh3", OtherParty)};
    // Delete takes its tables from this list, so a form added for the other party alone would not
    // be deleted. A negative Jml of F113317 counts as 0.
    return {
        listed("F113309", "02",
               sumOf({QStringLiteral("B13"), QStringLiteral("B23"), QStringLiteral("B33"), QStringLiteral("B43"),
                      QStringLiteral("B53"), QStringLiteral("B63")}),
               jml, Pph4Totals::prizes(), "Objek", "JmlB5"),
        listed("F113310", "03",
               sumOf({QStringLiteral("B1A3"), QStringLiteral("B1B3"), QStringLiteral("B1C3"), QStringLiteral("B23"),
                      QStringLiteral("B33"), QStringLiteral("B43"), QStringLiteral("B53"), QStringLiteral("B63")}),
               jml, Pph4Totals::deposits(), "Objek", "JmlB5"),
        listed("F113312", "05", rentObjek, rentPph, Pph4Totals::rent(), "BrutoNot3", "PPhNot3", OwnWithholding),
        listed("F113316", "06", buildObjek, jml, Pph4Totals::construction(), "BrutoNot3", "PPhNot3", OwnWithholding),
        listed("F113317", "07", QStringLiteral("MAX(IFNULL(Jml, 0), 0)"), QStringLiteral("IFNULL(PPhFinal, 0)"),
               Pph4Totals::bonds(), "Jml", "PPhFinal")};
}

CertificateListRows::Names names()
{
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPLT");
    names.nama = QStringLiteral("NmWPLT");
    names.date = QStringLiteral("TGL_POTONG");
    return names;
}
} // namespace

const QStringList &cD113206::listedForms()
{
    // The same five tables as in formsOf(false), written out a second time: a form added to one
    // has to be added to the other.
    static const QStringList f = {QStringLiteral("F113309"), QStringLiteral("F113310"), QStringLiteral("F113312"),
                                  QStringLiteral("F113316"), QStringLiteral("F113317")};
    return f;
}

cD113206::cD113206()
    : CertificateList(4, {QStringLiteral("ALM"),
                          {{QStringLiteral("A6"), QStringLiteral("A7")}, {QStringLiteral("B6"), QStringLiteral("B7")}}})
{
}

std::vector<std::shared_ptr<CertificateListRows>> cD113206::readSections()
{
    // Rent and construction certificates are split between the sections by
    // who withheld: each is read once for both.
    return CertificateListQuery::openSections({formsOf(false), formsOf(true)}, m_npwp, m_masa, m_tahun, m_pembetulan,
                                              names());
}

int cD113206::GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                            int revision)
{
    return storedKind(Pph4Certificate::Pasal, npwp, noBukti, month, kdForm, year, revision);
}

void cD113206::UpdList(const QString &listCode, int month, int year, int revision, const QString &noBukti, int section)
{
    Pph4Lists::checkUpdate(listCode, "D113206", month, year, revision, noBukti, section, 1);
}

int cD113206::Delete(const QStringList &noBukti)
{
    // This set names each of the five tables once; adding the other party's set would name rent
    // and construction twice.
    QList<Form> all = formsOf(false);
    for (Form &f : all)
        f.condition.clear(); // a certificate of either section
    return removeStored(all, Pph4Certificate::Pasal, noBukti);
}
