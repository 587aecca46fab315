#include "ImportLoad.h"

#include "ImportChecks.h"
#include "ImportFamilies.h"
#include "library/ImportLines.h"

QStringView ImportRows::field(int r, int p) const
{
    const Row &row = m_rows[size_t(r)];
    if (p < 0 || size_t(p) + 1 >= row.at.size())
        return QStringView();
    return QStringView(row.text).mid(row.at[size_t(p)], row.at[size_t(p) + 1] - row.at[size_t(p)]);
}

QStringList ImportRows::fields(int r) const
{
    QStringList out;
    const int n = fieldCount(r);
    out.reserve(n);
    for (int p = 0; p < n; ++p)
        out << field(r, p).toString();
    return out;
}

void ImportRows::add(int line, const QStringList &fields, const QString &reasons)
{
    Row row;
    row.line = line;
    row.reasons = reasons;
    row.at.reserve(size_t(fields.size()) + 1);
    qsizetype length = 0;
    for (const QString &f : fields)
        length += QStringView(f).trimmed().size();
    row.text.reserve(length);
    for (const QString &f : fields) {
        row.at.push_back(quint32(row.text.size()));
        row.text += QStringView(f).trimmed();
    }
    row.at.push_back(quint32(row.text.size()));
    m_rows.push_back(std::move(row));
}

QString lineMark(int line) { return QStringLiteral("(Baris Ke: %1)").arg(line); }

ImportLoad ImportLoad::run(const QByteArray &bytes, int fieldCount,
                           const std::function<bool(QStringList &, QString &)> &check)
{
    ImportLoad load;
    if (bytes.isEmpty()) {
        load.emptyFile = true;
        return load;
    }
    const ImportLines::File file = ImportLines::parse(bytes);
    ImportLines::FieldSplitter splitter;
    for (const ImportLines::Line &l : file.lines) {
        if (l.number == 1)
            continue;
        QStringList fields = splitter.split(l.text);
        if (fields.size() != fieldCount) {
            load.valid.clear();
            load.refused.clear();
            load.formatErrorLine = l.number;
            return load;
        }
        QString reasons;
        if (check(fields, reasons))
            load.valid.add(l.number, fields);
        else
            load.refused.add(l.number, fields, reasons + lineMark(l.number));
    }
    return load;
}

ImportLoad ImportLoad::certificates(const QByteArray &bytes, ImportContext &ctx)
{
    return run(bytes, ImportFamilies::fieldCount(ctx.pasal),
               [&ctx](QStringList &fields, QString &reasons) { return CekBaris(fields, ctx, reasons); });
}
