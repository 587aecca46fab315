/*
 * Describes, for five tax return families, how stored documents are told apart when printing, and
 * turns a choice of return, certificates and lists into an SQL condition. byKdForm() finds the
 * family, choice() reduces three flags to an index, and condition() takes the template at that
 * index and fills in its placeholders. Most templates go by document kind, those of F113202 by
 * form code.
 */
#include "PrintKinds.h"

#include <QList>

namespace {
const QStringList ByForm = {QStringLiteral("KD_FORM"), QStringLiteral("JENIS_DOKUMEN")};
const QStringList ByNumber = {QStringLiteral("KD_FORM"), QStringLiteral("JENIS_DOKUMEN"), QStringLiteral("NOBUKTI")};

QList<PrintFamily> families()
{
    PrintFamily f21;
    f21.kdForm = QStringLiteral("F113201");
    f21.kdJenisPajak = QStringLiteral("111");
    f21.pasal = 21;
    f21.order = ByNumber;
    // The index is a value from choice(), so the order must follow those constants. The first
    // three templates are the single groups, here 01, 2 to 4, and 05; the last three join them in
    // pairs: first and second, first and third, second and third.
    f21.kinds = {QStringLiteral("%J = '01'"), QStringLiteral("%V > 1 AND %V < 5"), QStringLiteral("%J = '05'"),
                 QStringLiteral("%V < 5"), QStringLiteral("%J IN ('01', '05')"), QStringLiteral("%V > 1")};

    PrintFamily f22;
    f22.kdForm = QStringLiteral("F113202");
    f22.kdJenisPajak = QStringLiteral("112");
    f22.pasal = 22;
    f22.tables = PrintFamily::Tables::Collector;
    f22.order = ByForm;
    f22.kinds = {QStringLiteral("%F = 'F113202'"), QStringLiteral("%F NOT IN %L AND %F <> 'F113202'"),
                 QStringLiteral("%F IN %L"), QStringLiteral("%F NOT IN %L"),
                 QStringLiteral("(%F IN %L OR %F = 'F113202')"), QStringLiteral("%F <> 'F113202'")};
    f22.listForms = {QStringLiteral("D113202"), QStringLiteral("D113203"), QStringLiteral("D113204")};
    // Used when condition() is called with collector false. DImporDbyrSdr then matches the third
    // template, as a list; for a collector it is not in %L and matches the second.
    f22.listFormsOthers = f22.listForms + QStringList{QStringLiteral("DImporDbyrSdr")};
    f22.collectorOwnPayments = QStringLiteral("DImporDbyrSdr");

    PrintFamily f23;
    f23.kdForm = QStringLiteral("F113203");
    f23.kdJenisPajak = QStringLiteral("114");
    f23.pasal = 23;
    f23.order = ByNumber;
    // A template with OR carries its own parentheses, so that it keeps its meaning when joined to
    // other conditions by AND.
    f23.kinds = {QStringLiteral("%J IN ('01', '02')"), QStringLiteral("%V > 2 AND %V < 8"), QStringLiteral("%J = '08'"),
                 QStringLiteral("%V > 0 AND %V < 8"), QStringLiteral("(%V < 3 OR %J = '08')"), QStringLiteral("%V > 2")};

    PrintFamily f4;
    f4.kdForm = QStringLiteral("F113204");
    f4.kdJenisPajak = QStringLiteral("113");
    f4.pasal = 4;
    f4.tables = PrintFamily::Tables::Both;
    f4.order = ByForm;
    f4.kinds = {QStringLiteral("%J = '01'"), QStringLiteral("%V > 1 AND %V < 8"), QStringLiteral("%V > 7"),
                QStringLiteral("%V >= 1 AND %V < 8"), QStringLiteral("(%J = '01' OR %V > 7)"), QStringLiteral("%V > 1")};

    PrintFamily f15;
    f15.kdForm = QStringLiteral("F113205");
    f15.kdJenisPajak = QStringLiteral("118");
    f15.pasal = 15;
    f15.tables = PrintFamily::Tables::Both;
    f15.order = ByForm;
    f15.kinds = {QStringLiteral("%J = '01'"), QStringLiteral("%V > 1 AND %V < 6"), QStringLiteral("%J IN ('06', '07', '09')"),
                 QStringLiteral("%V > 0 AND %V < 6"), QStringLiteral("%J IN ('01', '06', '07', '09')"), QStringLiteral("%V > 1")};

    return {f21, f22, f23, f4, f15};
}

QString quotedList(const QStringList &codes)
{
    QStringList q;
    // Codes go in unescaped, so none may contain a quote. Two codes A and B give ('A', 'B').
    for (const QString &c : codes)
        q << QLatin1Char('\'') + c + QLatin1Char('\''); // the program's own form codes
    return QLatin1Char('(') + q.join(QStringLiteral(", ")) + QLatin1Char(')');
}
} // namespace

const PrintFamily *PrintFamily::byKdForm(const QString &kdForm)
{
    // The list is static, so the returned pointer stays valid; an unknown form code gives nullptr.
    static const QList<PrintFamily> list = families();
    for (const PrintFamily &f : list)
        if (f.kdForm == kdForm)
            return &f;
    return nullptr;
}

int PrintFamily::choice(bool induk, bool buktiPotong, bool daftar)
{
    // All three flags, like none, give -1, which condition() answers with an empty string. The
    // pairs must be tested before the single flags, or induk alone would hide them.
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
    if (c < 0 || c >= ChoiceCount)
        return QString();
    QString sql = kinds.at(size_t(c));
    const QStringList &lists = collector || listFormsOthers.isEmpty() ? listForms : listFormsOthers;
    sql.replace(QStringLiteral("%L"), quotedList(lists));
    // The cast lets a stored '05' compare as the number 5, so "%V < 5" leaves it out. %J compares
    // the text as stored, leading zero included.
    sql.replace(QStringLiteral("%V"), QStringLiteral("CAST(JENIS_DOKUMEN AS INTEGER)"));
    sql.replace(QStringLiteral("%J"), QStringLiteral("JENIS_DOKUMEN"));
    sql.replace(QStringLiteral("%F"), QStringLiteral("KD_FORM"));
    return sql;
}
