/*
 * Turns values into the HTML fragments that the layouts join into a document. Cell text is escaped
 * first and may then get a short mark in front, for right alignment, a column span, or a heading
 * or totals row; table() reads these marks, strips them and writes the matching attributes. Rows
 * and lines that must stay together on a page are wrapped in a span whose title is one of the
 * PageKeep marks. The signature block takes place, name and title from the stored profile.
 */
#include "library/printing/ReportHtml.h"

#include "library/printing/TextPages.h"

#include "library/core/AmountText.h"
#include "library/core/Digits.h"
#include "library/core/Scaled.h"
#include "library/core/cTerbilang.h"
#include "library/profile/ProfileStore.h"

namespace ReportHtml {

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QString amount(qint64 rupiah)
{
    return amountText(rupiah);
}

// Works on whole hundredths: "5.00" is read as 500, split into 5 and 0, and printed as "5,00"; the
// padding to two digits supplies the second zero. qAbs keeps a second minus sign out of the
// decimals.
QString rate(const QVariant &stored)
{
    const qint64 h = Scaled::readOr0(stored, 2);
    return QStringLiteral("%1,%2").arg(amount(h / 100)).arg(qAbs(h % 100), 2, 10, QLatin1Char('0'));
}

QString npwp(const QString &digits)
{
    const QString d = digits.trimmed();
    if (d.size() != 15)
        return d;
    // 99.999.999.9-999.999, put together in place: a long list prints one
    // per row.
    QString out(20, Qt::Uninitialized);
    QChar *o = out.data();
    const QChar *in = d.constData();
    for (qsizetype i = 0; i < 15; ++i) {
        *o++ = in[i];
        if (i == 1 || i == 4 || i == 7 || i == 11)
            *o++ = QLatin1Char('.');
        else if (i == 8)
            *o++ = QLatin1Char('-');
    }
    return out;
}

QString date(const QDate &d)
{
    if (!d.isValid())
        return QString();
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    // The digits below are cut out for a year of four places at most; other years go through Qt's
    // own formatting.
    if (y < 0 || y > 9999)
        return d.toString(QStringLiteral("dd/MM/yyyy"));
    // dd/MM/yyyy without a format to read: a long list prints one per row.
    const char16_t text[10] = {char16_t(u'0' + day / 10), char16_t(u'0' + day % 10),     u'/',
                               char16_t(u'0' + m / 10),   char16_t(u'0' + m % 10),       u'/',
                               char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
                               char16_t(u'0' + y % 10)};
    // QChar and char16_t are both 16 bits wide, and the constructor copies the ten characters, so
    // the local array may go out of scope.
    return QString(reinterpret_cast<const QChar *>(text), 10);
}

QString formNumber(const QString &kdForm)
{
    // F 1 1 32 01 [_A]: the letter, two single digits, then two pairs; a
    // report code that names no form ("JenisJasa", "frmListJasa") has none.
    if (kdForm.size() < 7 || !kdForm.at(0).isLetter() || !Digits::only(kdForm.mid(1, 6)))
        return QString();
    QString out = kdForm.left(1) + QLatin1Char('.') + kdForm.mid(1, 1) + QLatin1Char('.') + kdForm.mid(2, 1) +
                  QLatin1Char('.') + kdForm.mid(3, 2) + QLatin1Char('.') + kdForm.mid(5, 2);
    // What follows the seventh character is a suffix, set off by a space and freed of underscores:
    // "F113308A" and "F113308_A" both give "F.1.1.33.08 A".
    if (kdForm.size() > 7)
        out += QLatin1Char(' ') + kdForm.mid(7).remove(QLatin1Char('_'));
    return out;
}

QString words(qint64 rupiah)
{
    return cTerbilang::words(rupiah).trimmed() + QStringLiteral(" Rupiah");
}

QHash<QString, QVariant> profile()
{
    const auto p = ProfileStore::load();
    return p ? *p : QHash<QString, QVariant>();
}

QString formNumberLine(const QString &kdForm)
{
    const QString number = formNumber(kdForm);
    return number.isEmpty() ? QString() : QStringLiteral("<p align=\"right\">%1</p>").arg(esc(number));
}

QString head(const ReportRequest &r, const QString &caption, bool isReturn)
{
    QString h = formNumberLine(r.kdForm) + QStringLiteral("<h3 align=\"center\">%1</h3>").arg(esc(caption));
    QString period = QStringLiteral("Zuzo Pajak : %1 / %2").arg(r.masa, 2, 10, QLatin1Char('0')).arg(r.tahun);
    if (isReturn)
        period += QStringLiteral("    Pembetulan Ke- %1").arg(r.pembetulan);
    return h + QStringLiteral("<p align=\"center\">%1</p>").arg(esc(period));
}

namespace {
// Decides between the collecting and the withholding wording in withholder(), counterparty() and
// signature(), so the three parts of a document agree.
bool collects(int family)
{
    return family == 22;
}
} // namespace

QString heading(const QString &text)
{
    return QStringLiteral("<h4>%1</h4>").arg(esc(text));
}

QString withholder(const QString &npwpDigits, const QString &nama, const QString &alamat, int family)
{
    // npwp() hands back text of another length as it stands, so its result still needs cell() to
    // escape it. The empty heading list makes table() leave out the heading row.
    return heading(collects(family) ? QStringLiteral("Pemungut Pajak :") : QStringLiteral("Pemotong Pajak :")) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(npwpDigits))},
                      {cell(QStringLiteral("Nama")), cell(nama)},
                      {cell(QStringLiteral("Alamat")), cell(alamat)}});
}

QString counterparty(const QString &npwpDigits, const QString &nama, const QString &alamat, const QString &noBukti,
                     const QDate &tanggal, int family)
{
    return heading(collects(family) ? QStringLiteral("Wajib Pajak Dipungut :")
                                    : QStringLiteral("Wajib Pajak Yang Dipotong :")) +
           table({}, {{cell(QStringLiteral("N.P.W.P")), cell(npwp(npwpDigits))},
                      {cell(QStringLiteral("Nama")), cell(nama)},
                      {cell(QStringLiteral("Alamat")), cell(alamat)},
                      {cell(QStringLiteral("Nomor Bukti")), cell(noBukti)},
                      {cell(QStringLiteral("Tanggal")), cell(date(tanggal))}});
}

QString cell(const QString &text)
{
    return esc(text);
}

// The mark goes in after escaping: a '>' in the text itself has become "&gt;" by then and cannot
// be taken for it.
QString right(const QString &text)
{
    return QLatin1Char('>') + esc(text);
}

// Three columns give "<3|" before the text; table() reads the number up to the bar as the colspan.
QString spanning(const QString &text, int columns)
{
    return QStringLiteral("<%1|").arg(columns) + esc(text);
}

namespace {
// A row's mark before its first cell: "<H|" heads the rows under it, "<T|"
// totals those above it (escaped text never starts with '<').
const QString HeadingMark = QStringLiteral("<H|");
const QString TotalMark = QStringLiteral("<T|");

// The text under one of the pages' marks (TextPages.h).
QString kept(const QString &mark, const QString &html)
{
    // Both texts go in with one arg() call, so a "%1" or "%2" inside the HTML is not replaced in
    // turn.
    return QStringLiteral("<span title=\"%1\">%2</span>").arg(mark, html);
}
} // namespace

// Headings are escaped here but cells are inserted as they are, so each cell must come from
// cell(), right(), spanning() or another formatter that yields finished HTML.
QString table(const QStringList &headings, const QList<QStringList> &rows)
{
    QString t = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" width=\"100%\">");
    if (!headings.isEmpty()) {
        t += QStringLiteral("<tr>");
        for (const QString &h : headings)
            t += QStringLiteral("<th>%1</th>").arg(esc(h));
        t += QStringLiteral("</tr>");
    }
    for (const QStringList &row : rows) {
        t += QStringLiteral("<tr>");
        QString mark; // the row's, put in its first cell that holds text
        for (QString c : row) {
            // The row's mark is looked for first because headingRow() and totalRow() put it in
            // front of the cell's own: "<H|<3|Text" loses "<H|", then "<3|", and leaves "Text"
            // over three columns.
            if (c.startsWith(HeadingMark) || c.startsWith(TotalMark)) {
                mark = c.startsWith(HeadingMark) ? PageKeep::WithNext : PageKeep::WithPrevious;
                // One length serves both marks, since each is three characters long; a longer mark
                // would need its own size here.
                c.remove(0, HeadingMark.size());
            }
            QString attributes;
            if (c.startsWith(QLatin1Char('>'))) {
                attributes = QStringLiteral(" align=\"right\"");
                c.remove(0, 1);
            } else if (c.startsWith(QLatin1Char('<'))) { // escaped text cannot start so
                const qsizetype bar = c.indexOf(QLatin1Char('|'));
                attributes = QStringLiteral(" colspan=\"%1\"").arg(c.mid(1, bar - 1));
                c.remove(0, bar + 1);
            }
            // An empty cell has no text to wrap, so the mark waits for the next cell: in a totals
            // row of "", "Jumlah" and an amount it lands on "Jumlah". Clearing it keeps it to one
            // cell per row.
            if (!mark.isEmpty() && !c.isEmpty()) {
                c = kept(mark, c);
                mark.clear();
            }
            t += QStringLiteral("<td%1>%2</td>").arg(attributes, c);
        }
        t += QStringLiteral("</tr>");
    }
    return t + QStringLiteral("</table>");
}

// The mark sits in the first cell even if that is empty, and is only understood by table(); a row
// without cells comes back unchanged.
QStringList headingRow(QStringList cells)
{
    if (!cells.isEmpty())
        cells.first().prepend(HeadingMark);
    return cells;
}

QStringList totalRow(QStringList cells)
{
    if (!cells.isEmpty())
        cells.first().prepend(TotalMark);
    return cells;
}

// Takes words already spelled out, where total() spells the amount itself.
QString spelledTotal(const QString &words)
{
    return QStringLiteral("<p>%1</p>").arg(kept(PageKeep::WithPrevious, esc(QStringLiteral("Terbilang : ") + words)));
}

QString total(const QString &label, qint64 rupiah)
{
    // Figure and words are made from the same number, so the two lines cannot disagree.
    return QStringLiteral("<p><b>%1 : %2</b></p><p>Terbilang : %3</p>")
        .arg(esc(label), amount(rupiah), esc(words(rupiah)));
}

// Without a profile, or without the column asked for, the texts are empty but the block is still
// printed, leaving room to sign.
QString signature(const QDate &d, int family, bool withSigner)
{
    const QHash<QString, QVariant> p = profile();
    const QString place = p.value(QStringLiteral("KOTA_WP")).toString();
    // The profile's columns carry the family in their names: NmPjSPT2126 …
    const QString suffix = family == 21   ? QStringLiteral("2126")
                           : family == 23 ? QStringLiteral("2326")
                                          : QString::number(family);
    // The suffix completes the column name: family 21 reads NmPjSPT2126, family 23 NmPjSPT2326 and
    // family 4 simply NmPjSPT4.
    const QString name = withSigner ? p.value(QStringLiteral("NmPjSPT") + suffix).toString() : QString();
    const QString title = withSigner ? p.value(QStringLiteral("JbtnPjSPT") + suffix).toString() : QString();
    return QStringLiteral("<table align=\"right\" cellspacing=\"0\" cellpadding=\"0\"><tr><td>"
                          "<p align=\"right\">%1</p><p align=\"right\">%2</p><br/><br/>"
                          "<p align=\"right\">%3</p><p align=\"right\">%4</p></td></tr></table>")
        .arg(kept(PageKeep::WithSection, esc(place) + QStringLiteral(", ") + esc(date(d))),
             collects(family) ? QStringLiteral("Pemungut Pajak,") : QStringLiteral("Pemotong Pajak,"), esc(name),
             esc(title));
}

// Calls `row` once for each index, in ascending order, and holds at most one table's rows at a
// time: 450 rows become tables of 200, 200 and 50.
QString rowTables(const QStringList &headings, int count, const std::function<QStringList(int)> &row)
{
    QString out;
    QList<QStringList> chunk;
    for (int i = 0; i < count; ++i) {
        chunk << row(i);
        if (chunk.size() == RowsPerTable) {
            out += table(headings, chunk);
            chunk.clear();
        }
    }
    // The rest that did not fill a table. After exactly 400 rows the chunk is empty and nothing is
    // added; with a count of 0 the table still shows its headings.
    if (!chunk.isEmpty() || count == 0)
        out += table(headings, chunk);
    return out;
}

// The body goes in unescaped, so it must be finished HTML.
QString page(const QString &body)
{
    return QStringLiteral("<html><body>") + body + QStringLiteral("</body></html>");
}

} // namespace ReportHtml
