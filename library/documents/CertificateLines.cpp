#include "library/documents/CertificateLines.h"

#include "library/core/DataSource.h"
#include "library/core/ExchangeText.h"
#include "library/core/SqliteRows.h"
#include "library/core/StoredValue.h"
#include "library/documents/CertificateForm.h"

#include <algorithm>
#include <charconv>

namespace {
enum class Kind { Fixed, Text, Amount, Rate, Date, Month, Whole };

// A whole number in decimal figures, without a text of the engine's in
// between (asking the engine for an integer's text allocates it anew).
void appendWhole(QByteArray &out, qint64 v)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;
    out.append(buf, qsizetype(end - buf));
}

struct Position
{
    Kind kind = Kind::Fixed;
    QString fixed;
    int column = -1; // in the SELECT
    int places = 2;
    // A whole number's range; Null (written empty) only where the cell may hold it.
    qint64 min = -StoredValue::MaxAmount, max = StoredValue::MaxAmount;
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

// A whole-number cell as its kind lets the program write it: an integer in
// its range, Null only where the cell may hold it.
bool fits(const SqliteRows &r, const Position &p)
{
    if (r.isNull(p.column))
        return p.nullOk;
    if (!r.isInteger(p.column))
        return false;
    const qint64 v = r.integer(p.column);
    return v >= p.min && v <= p.max;
}

StoredValue::Fault faultOf(const SqliteRows &r, const Position &p)
{
    if (r.isNull(p.column))
        return StoredValue::Fault::Null;
    if (!r.isInteger(p.column))
        return StoredValue::Fault::NotAmount;
    return StoredValue::faultOf(QVariant(r.integer(p.column)), p.min, p.max);
}
} // namespace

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
    for (const QString &p : positions) {
        Position pos;
        if (p.startsWith(QLatin1Char('='))) {
            pos.fixed = p.mid(1);
            layout << pos;
            continue;
        }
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
        } else {
            pos.kind = Kind::Text;
        }
        layout << pos;
    }
    const int number = int(columns.size());
    columns << QStringLiteral("NOBUKTI");
    // A fixed text with the separator before it, written at once.
    QList<QByteArray> fixed;
    for (qsizetype i = 0; i < layout.size(); ++i)
        fixed << (layout.at(i).kind == Kind::Fixed
                      ? (i ? QByteArray(";") : QByteArray()) + ExchangeText::line({layout.at(i).fixed}).chopped(2)
                      : QByteArray());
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
    int n = 0;
    while (r.next()) {
        for (qsizetype i = 0; i < layout.size(); ++i) {
            const Position &p = layout.at(i);
            if (p.kind == Kind::Fixed) {
                out.append(fixed.at(i));
                continue;
            }
            if (i)
                out.append(';');
            const bool whole = p.kind == Kind::Amount || p.kind == Kind::Month || p.kind == Kind::Whole;
            if (whole && !fits(r, p))
                throw StoredValue::Damaged(form->table,
                                           QStringLiteral("%1 (bukti potong %2)").arg(p.name, r.text(number).trimmed()),
                                           -1, faultOf(r, p));
            if (r.isNull(p.column))
                continue; // Null: empty
            switch (p.kind) {
            case Kind::Fixed:
                break;
            case Kind::Text:
                ExchangeText::appendText(out, r.utf8(p.column));
                break;
            case Kind::Amount:
                appendWhole(out, r.integer(p.column));
                break;
            case Kind::Rate:
                ExchangeText::appendRate(out, r.utf8(p.column), p.places);
                break;
            case Kind::Date:
                ExchangeText::appendDate(out, r.utf8(p.column));
                break;
            case Kind::Month:
                out.append(ExchangeText::month(int(r.integer(p.column))).toLatin1());
                break;
            case Kind::Whole:
                appendWhole(out, r.integer(p.column));
                break;
            }
        }
        out.append("\r\n", 2);
        ++n;
        if (after)
            after(out, r.text(number));
        Drain::lineEnd(out);
    }
    return n;
}
