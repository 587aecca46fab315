#include "library/counterparties/PartnerFile.h"

#include "library/core/Ansi.h"
#include "library/core/ExchangeText.h"
#include "library/core/ImportLines.h"
#include "library/core/ImportReader.h"
#include "library/core/LibraryError.h"
#include "library/core/SafeWrite.h"

namespace {
constexpr int FieldCount = 8;

// A value appended to a line in the file's encoding: a line break (CR LF, CR
// or LF) becomes one space, and a ";" (which would split the line) a ",". A
// value the file cannot hold is refused naming its column and counterparty.
void appendField(QByteArray &out, const QString &value, const Partner &p, int column)
{
    try {
        ExchangeText::appendAnsi(out, ExchangeText::clean(value));
    } catch (const ExchangeText::Unwritable &e) {
        throw e.about(QStringLiteral("Kolom %1, NPWP %2")
                          .arg(PartnerFile::header().section(QLatin1Char(';'), column, column),
                               ExchangeText::Unwritable::quoted(p.npwp)));
    }
}

void appendLine(QByteArray &out, const Partner &p)
{
    int column = 0;
    for (const QString *v : {&p.npwp, &p.nama, &p.kodeFaktur}) {
        appendField(out, *v, p, column++);
        out.append(';');
    }
    if (p.jenis != 0)
        out.append(QByteArray::number(p.jenis));
    ++column;
    for (const QString *v : {&p.alamat, &p.kodePos, &p.telepon, &p.merek}) {
        out.append(';');
        appendField(out, *v, p, column++);
    }
    out.append("\r\n", 2);
}
} // namespace

QString PartnerFile::header()
{
    return QStringLiteral("NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;"
                          "No. Telepon WP;Merek Usaha WP");
}

QString PartnerFile::line(const Partner &p)
{
    QByteArray out;
    appendLine(out, p);
    out.chop(2); // CR LF
    return Ansi::decode(out);
}

void PartnerFile::write(const QString &path, const std::vector<Partner> &rows, const std::function<void(int)> &progress)
{
    ExchangeText::writeExport([&](const ExchangeText::ExportRound &round) {
        SafeWrite f(path);
        QByteArray out = round.opening() + Ansi::encode(header()) + "\r\n";
        int n = 0;
        for (const Partner &p : rows) {
            appendLine(out, p);
            if (out.size() > (1 << 20)) {
                round.check(out);
                f.write(out);
                out.resize(0);
            }
            ++n;
            if (progress)
                progress(n);
        }
        round.check(out);
        f.write(out);
        f.commit();
    });
}

qsizetype PartnerFile::longestLine()
{
    // NPWP, name, invoice code, kind (a number), address, postcode, phone, trade name.
    return ImportLines::longestLine({15, 50, 9, 0, 255, 5, 30, 30});
}

PartnerFile::Reading PartnerFile::read(const QString &path, const std::function<void(Record &)> &take)
{
    ImportLines::Reader file(path);
    // A line longer than a counterparty's longest is passed over unread.
    file.setLineLimit(longestLine());
    const QStringList expected = header().split(QLatin1Char(';'));
    Reading r;
    bool headerSeen = false;
    QStringList fields;
    const auto keep = [&](Record &&rec) {
        ++r.recordCount;
        if (take)
            take(rec);
        else
            r.records.push_back(std::move(rec));
    };
    const auto finish = [&](int formatErrorLine) {
        r.formatErrorLine = formatErrorLine;
        r.readAsAnsi = file.readAsAnsi();
        r.encodingNote = file.encodingNote();
        return std::move(r);
    };
    while (file.next()) {
        if (file.overlong()) {
            // Neither the header nor a line of eight fields, or refused by its number.
            if (!headerSeen || file.overlongFields() != FieldCount)
                return finish(file.number());
            keep({file.number(), QStringList(FieldCount, QString()), file.overlongRefusal() + lineMark(file.number())});
            continue;
        }
        file.splitTrimmed(fields);
        if (fields.size() == 1 && fields.at(0).isEmpty())
            continue; // a blank line
        if (!headerSeen) {
            headerSeen = true;
            bool same = fields.size() == expected.size();
            for (int k = 0; same && k < fields.size(); ++k)
                same = fields.at(k).compare(expected.at(k), Qt::CaseInsensitive) == 0;
            if (!same)
                return finish(file.number());
            continue;
        }
        if (fields.size() != FieldCount)
            return finish(file.number());
        keep({file.number(), fields, file.refusal()});
    }
    return finish(0);
}
