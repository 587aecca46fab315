/*
 * Writes stored certificates as lines of exchange text, one field per position, separated by
 * semicolons. The static helpers build the list of positions; append turns it once into a layout
 * and a SELECT, then reads the rows and puts each line together from fixed bytes and checked
 * cells. A whole number outside what its column allows throws instead of being written. After each
 * line append calls Drain::lineEnd, which hands a full buffer on if the innermost Drain of this
 * thread was made for it. A Drain's owner must call finish for the last piece, because the
 * destructor does not hand it on.
 */
#include "library/documents/CertificateLines.h"

#include "library/core/DataSource.h"
#include "library/core/ExchangeText.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/documents/CertificateForm.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

namespace {
// Fewer kinds than FieldKind: counts and flags are written as Amount with their own ranges. Only
// Month is padded to two figures; Amount and Whole come out alike.
enum class Kind { Text, Amount, Rate, Date, Month, Whole };

// A whole number in decimal figures, without a text of the engine's in
// between (asking the engine for an integer's text allocates it anew).
void appendWhole(std::string &out, qint64 v)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, size_t(end - buf));
}

// A column of the line: the bytes that come before it (its separator and the
// fixed texts since the column before), then its cell, written by its kind.
struct Position
{
    Kind kind = Kind::Text;
    std::string before;
    int column = -1; // in the SELECT
    int places = 2;
    // A whole number's range; Null (written empty) only where the cell may hold it.
    qint64 min = -StoredValue::MaxAmount, max = StoredValue::MaxAmount;
    // The default suits text, rates and dates; append turns it off for the whole-number columns
    // that createSql declares NOT NULL.
    bool nullOk = true;
    QString name; // the column
};
} // namespace

int CertificateLine::append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan) const
{
    return append(out, npwp, masa, tahun, pembetulan, {});
}

QStringList CertificateLine::leading(const QString &dateColumn)
{
    return {QStringLiteral("KD_FORM"),
            QStringLiteral("MS_PAJAK"),
            QStringLiteral("TH_PAJAK"),
            QStringLiteral("KD_PEMBETULAN_KE"),
            QStringLiteral("NPWPLT"),
            QStringLiteral("NmWPLT"),
            QStringLiteral("ALMLT"),
            QStringLiteral("NOBUKTI"),
            dateColumn};
}

QStringList CertificateLine::filled(int last, const std::function<QString(int)> &fixed,
                                    const QList<std::pair<int, QString>> &cells, const QString &dateColumn)
{
    QStringList p = leading(dateColumn);
    // The leading list fills 0 to 8, so a `last` of 12 adds four positions. A cell may replace any
    // position already there, but its place must not lie beyond the list.
    for (int i = int(p.size()); i <= last; ++i)
        p << fixed(i);
    for (const auto &[pos, column] : cells)
        p[pos] = column;
    return p;
}

QList<std::pair<int, QString>> CertificateLine::run(int from, const QStringList &columns)
{
    QList<std::pair<int, QString>> out;
    for (int i = 0; i < columns.size(); ++i)
        out.append({from + i, columns.at(i)});
    return out;
}

namespace {
thread_local CertificateLine::Drain *current = nullptr;
} // namespace

// Remembers the drain it covers, which the destructor puts back; nested drains therefore have to
// end in the reverse order of their making.
CertificateLine::Drain::Drain(QByteArray &out, std::function<void(const QByteArray &)> drain, qsizetype piece)
    : m_out(out), m_drain(std::move(drain)), m_piece(piece), m_outer(current)
{
    current = this;
}

CertificateLine::Drain::~Drain()
{
    current = m_outer;
}

void CertificateLine::Drain::lineEnd(QByteArray &out)
{
    Drain *d = current;
    // Buffers are compared by address. While an inner drain for another buffer is current, a full
    // outer one just grows and is handed on later.
    if (!d || &d->m_out != &out || out.size() < d->m_piece)
        return;
    d->m_drain(out);
    out.resize(0);
}

void CertificateLine::Drain::finish()
{
    if (!m_out.isEmpty())
        m_drain(m_out);
    m_out.resize(0);
}

int CertificateLine::append(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan,
                            const std::function<void(QByteArray &out, const QString &noBukti)> &after,
                            const QString &condition) const
{
    QStringList columns;
    QList<Position> layout;
    // The separators and fixed texts not yet put before a column; what is
    // left of them at the end closes the line.
    std::string pending;
    for (qsizetype i = 0; i < positions.size(); ++i) {
        const QString &p = positions.at(i);
        if (i)
            pending += ';';
        // For a column, a fixed text and a column, the second column's `before` becomes separator,
        // text, separator, so the fixed part is encoded once and not per row.
        if (p.startsWith(QLatin1Char('='))) {
            pending += ExchangeText::line({p.mid(1)}).chopped(2).toStdString();
            continue;
        }
        Position pos;
        pos.before = std::exchange(pending, std::string());
        pos.column = int(columns.size());
        pos.name = p;
        columns << QLatin1Char('"') + p + QLatin1Char('"');
        if (p == QLatin1String("MS_PAJAK")) {
            pos.kind = Kind::Month;
            pos.min = 1;
            pos.max = 12;
            pos.nullOk = false;
        } else if (p == QLatin1String("TH_PAJAK") || p == QLatin1String("KD_PEMBETULAN_KE")) {
            pos.kind = Kind::Whole;
            pos.min = 0;
            pos.nullOk = false;
        } else if (const FieldDef *f = form->find(p)) {
            // What the cell's kind lets the program write there, and nothing else.
            switch (f->kind) {
            case FieldKind::Amount:
                pos.kind = Kind::Amount;
                pos.min = f->min;
                pos.max = f->max;
                pos.nullOk = false;
                break;
            case FieldKind::Count:
                pos.kind = Kind::Amount;
                // createSql gives a count the default 0, so 0 is written even for a field from 1
                // to 5; the upper bound is the general one, not the field's.
                pos.min = std::min<qint64>(f->min, 0); // never below 0
                pos.max = StoredValue::MaxAmount;
                pos.nullOk = false;
                break;
            case FieldKind::Flag:
                pos.kind = Kind::Amount;
                pos.min = 0;
                pos.max = 1;
                pos.nullOk = f->nullable;
                break;
            case FieldKind::Rate:
            case FieldKind::Percent:
                pos.kind = Kind::Rate;
                pos.places = f->kind == FieldKind::Percent ? 2 : f->places;
                break;
            case FieldKind::Date:
                pos.kind = Kind::Date;
                break;
            default:
                pos.kind = Kind::Text;
            }
        }
        layout << pos;
    }
    const std::string end = pending + "\r\n";
    // Selected once more behind the layout's columns, so the number is at hand for errors and
    // `after` even when the line does not show it.
    const int number = int(columns.size());
    columns << QStringLiteral("NOBUKTI");
    // The parentheses keep an OR inside `condition` from undoing the other terms. The draft shares
    // the table and is left out by its number.
    const QString sql =
        QStringLiteral("SELECT %1 FROM \"%2\" WHERE NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ?"
                       " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = ? AND NOBUKTI <> ?%3"
                       " ORDER BY %4NOBUKTI")
            .arg(columns.join(QStringLiteral(", ")), form->table,
                 condition.isEmpty() ? QString() : QStringLiteral(" AND (") + condition + QLatin1Char(')'),
                 form->find(QStringLiteral("Dtp")) ? QStringLiteral("Dtp, ") : QString());
    SqliteRows r(
        DataSource::connection(), sql,
        {npwp, form->kdForm, form->jenisDokumen, masa, tahun, pembetulan, form->kdJenisPajak, form->draftNumber});
    // A whole-number cell is written only as its kind lets the program write
    // it: an integer in its range, Null only where the cell may hold it.
    const auto damaged = [&](const Position &p, StoredValue::Fault fault) {
        // Reads the number from the current row, so it may be called only while r stands on the
        // damaged one.
        return StoredValue::Damaged(
            form->table, QStringLiteral("%1 (bukti potong %2)").arg(p.name, r.text(number).trimmed()), -1, fault);
    };
    // Each line is put together in one string of bytes, then appended.
    std::string line;
    line.reserve(1024);
    int n = 0;
    while (r.next()) {
        line.clear();
        for (const Position &p : layout) {
            // Written before the Null test: an empty cell still keeps its separator and the later
            // fields their places.
            line += p.before;
            const bool asText = p.kind == Kind::Text || p.kind == Kind::Rate || p.kind == Kind::Date;
            const SqliteRows::Cell c = r.cell(p.column, asText);
            if (c.stored == SqliteRows::Stored::Null) {
                if (!p.nullOk)
                    throw damaged(p, StoredValue::Fault::Null);
                continue; // Null: empty
            }
            if (asText) {
                try {
                    if (p.kind == Kind::Text)
                        ExchangeText::appendText(line, c.text);
                    else if (p.kind == Kind::Rate)
                        ExchangeText::appendRate(line, c.text, p.places);
                    else
                        ExchangeText::appendDate(line, c.text);
                } catch (const ExchangeText::Unwritable &e) {
                    throw e.about(QStringLiteral("Kolom %1 Bukti Potong %2 Nomor %3")
                                      .arg(p.name, form->kdForm, ExchangeText::Unwritable::quoted(r.text(number))));
                }
                continue;
            }
            if (c.stored != SqliteRows::Stored::Integer)
                throw damaged(p, StoredValue::Fault::NotAmount);
            if (c.whole < p.min || c.whole > p.max)
                throw damaged(p, StoredValue::faultOf(QVariant(c.whole), p.min, p.max));
            if (p.kind == Kind::Month) {
                // The range check above holds the month to 1 to 12, so two figures are enough: 5
                // gives 05.
                line += char('0' + c.whole / 10);
                line += char('0' + c.whole % 10);
            } else {
                appendWhole(line, c.whole);
            }
        }
        line += end;
        // Only a finished line reaches `out`; a cell that throws leaves no half line behind.
        out.append(line.data(), qsizetype(line.size()));
        ++n;
        if (after)
            after(out, r.text(number));
        // Comes after `after`, so this call does not part a certificate from what `after` appended
        // for it.
        Drain::lineEnd(out);
    }
    return n;
}
