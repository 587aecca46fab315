/*
 * Holds a table of print families and turns the user's choice of returns, certificates and lists
 * into an SQL condition. The caller finds a family by form code, maps the three boxes to a choice,
 * and passes that choice to condition(), which fills the placeholders of the stored template.
 * Templates are matched to choices by position alone, so their order must follow the Choice enum.
 */
#include "library/printing/PrintKinds.h"

#include <QList>

namespace {
const QStringList ByForm = {QStringLiteral("KD_FORM"), QStringLiteral("JENIS_DOKUMEN")};
const QStringList ByNumber = {QStringLiteral("KD_FORM"), QStringLiteral("JENIS_DOKUMEN"), QStringLiteral("NOBUKTI")};

PrintFamily family(const char *kdForm, const char *kdJenisPajak, int pasal, PrintFamily::Tables tables,
                   const QStringList &order, const std::array<const char *, PrintFamily::ChoiceCount> &kinds)
{
    PrintFamily f;
    f.kdForm = QString::fromLatin1(kdForm);
    f.kdJenisPajak = QString::fromLatin1(kdJenisPajak);
    f.pasal = pasal;
    f.tables = tables;
    f.order = order;
    for (size_t i = 0; i < kinds.size(); ++i)
        f.kinds[i] = QString::fromLatin1(kinds[i]);
    return f;
}

QList<PrintFamily> families()
{
    using T = PrintFamily::Tables;
    // This family tells its kinds by form code: its own form is the return, forms in %L are lists,
    // and the remaining forms are certificates.
    PrintFamily f22 = family("F113202", "112", 22, T::Collector, ByForm,
                             {"%F = 'F113202'", "%F NOT IN %L AND %F <> 'F113202'", "%F IN %L", "%F NOT IN %L",
                              "(%F IN %L OR %F = 'F113202')", "%F <> 'F113202'"});
    f22.listForms = {QStringLiteral("D113202"), QStringLiteral("D113203"), QStringLiteral("D113204")};
    // For other taxpayers one more form counts as a list, so the same templates also move it out
    // of the certificates.
    f22.listFormsOthers = f22.listForms + QStringList{QStringLiteral("DImporDbyrSdr")};
    f22.collectorOwnPayments = QStringLiteral("DImporDbyrSdr");
    return {
        family("F113201", "111", 21, T::Documents, ByNumber,
               {"%J = '01'", "%V > 1 AND %V < 5", "%J = '05'", "%V < 5", "%J IN ('01', '05')", "%V > 1"}),
        f22,
        family("F113203", "114", 23, T::Documents, ByNumber,
               {"%J IN ('01', '02')", "%V > 2 AND %V < 8", "%J = '08'", "%V > 0 AND %V < 8", "(%V < 3 OR %J = '08')",
                "%V > 2"}),
        family("F113204", "113", 4, T::Both, ByForm,
               {"%J = '01'", "%V > 1 AND %V < 8", "%V > 7", "%V >= 1 AND %V < 8", "(%J = '01' OR %V > 7)", "%V > 1"}),
        family("F113205", "118", 15, T::Both, ByForm,
               {"%J = '01'", "%V > 1 AND %V < 6", "%J IN ('06', '07', '09')", "%V > 0 AND %V < 6",
                "%J IN ('01', '06', '07', '09')", "%V > 1"})};
}

QString quotedList(const QStringList &codes)
{
    QStringList q;
    for (const QString &c : codes)
        q << QLatin1Char('\'') + c + QLatin1Char('\''); // the program's own form codes
    return QLatin1Char('(') + q.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

const PrintFamily *PrintFamily::byKdForm(const QString &kdForm)
{
    // Built once and not changed afterwards, so the pointers returned stay valid until the program
    // ends.
    static const QList<PrintFamily> list = families();
    for (const PrintFamily &f : list)
        if (f.kdForm == kdForm)
            return &f;
    return nullptr;
}

int PrintFamily::choice(bool induk, bool buktiPotong, bool daftar)
{
    // All three boxes restrict nothing, so they give -1 just as no box does. The pairs are tested
    // before the single boxes; otherwise return plus lists would end as Return.
    if (induk && buktiPotong && daftar)
        return -1;
    if (induk && buktiPotong)
        return ReturnCertificates;
    if (induk && daftar)
        return ReturnLists;
    if (buktiPotong && daftar)
        return CertificatesLists;
    if (induk)
        return Return;
    if (buktiPotong)
        return Certificates;
    if (daftar)
        return Lists;
    return -1;
}

QString PrintFamily::condition(int c, bool collector) const
{
    // The -1 from choice() ends here as an empty condition.
    if (c < 0 || c >= ChoiceCount)
        return QString();
    QString sql = kinds.at(size_t(c));
    // The second list is used only for a non-collector in a family that has one; elsewhere both
    // kinds of taxpayer share listForms.
    const QStringList &lists = collector || listFormsOthers.isEmpty() ? listForms : listFormsOthers;
    sql.replace(QStringLiteral("%L"), quotedList(lists));
    // Compared as a number, since as text '10' would sort below '5'. "%V > 7" becomes
    // "CAST(JENIS_DOKUMEN AS INTEGER) > 7", while %J keeps the text and so matches codes with
    // their leading zero, such as '01'.
    sql.replace(QStringLiteral("%V"), QStringLiteral("CAST(JENIS_DOKUMEN AS INTEGER)"));
    sql.replace(QStringLiteral("%J"), QStringLiteral("JENIS_DOKUMEN"));
    sql.replace(QStringLiteral("%F"), QStringLiteral("KD_FORM"));
    return sql;
}
