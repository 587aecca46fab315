/*
 * Writes counterparties to a semicolon-separated ANSI file and reads such a file back as raw
 * records. Both directions take the column titles from header(), so changing a title also changes
 * which files read() accepts. Reading checks only the header and the number of fields; the records
 * keep their line number and refusal text for the caller to judge.
 */
#include "PartnerFile.h"

#include "Ansi.h"
#include "ExchangeText.h"
#include "ImportLines.h"
#include "ImportReader.h"
#include "LibraryError.h"
#include "SafeWrite.h"

QString PartnerFile::header()
{
    return QStringLiteral("NPWP Wajib Pajak;Nama Wajib Pajak;Kode Faktur;Jenis WP;Alamat Wajib Pajak;Kode Pos WP;"
                          "No. Telepon WP;Merek Usaha WP");
}

QString PartnerFile::field(const QString &value)
{
    return ExchangeText::clean(value);
}

QString PartnerFile::line(const Partner &p)
{
    // The order must match header(). A jenis of 0 is written as an empty field.
    const QStringList f = {
        field(p.npwp),   field(p.nama),    field(p.kodeFaktur), p.jenis == 0 ? QString() : QString::number(p.jenis),
        field(p.alamat), field(p.kodePos), field(p.telepon),    field(p.merek)};
    return f.join(QLatin1Char(';'));
}

void PartnerFile::write(const QString &path, const std::vector<Partner> &rows, const std::function<void(int)> &progress)
{
    SafeWrite f(path);
    QByteArray out = Ansi::encode(header()) + "\r\n";
    int n = 0;
    for (const Partner &p : rows) {
        out += Ansi::encode(line(p));
        out += "\r\n";
        // Written out in blocks of about 1 MiB, so the buffer does not grow with the number of
        // rows.
        if (out.size() > (1 << 20)) {
            f.write(out);
            out.resize(0);
        }
        ++n;
        if (progress)
            progress(n);
    }
    f.write(out);
    // Comes after the last block; an exception from a write or from progress skips it.
    f.commit();
}

PartnerFile::Reading PartnerFile::read(const QString &path)
{
    ImportLines::Reader file(path);
    const QStringList expected = header().split(QLatin1Char(';'));
    Reading r;
    r.readAsAnsi = file.readAsAnsi();
    r.encodingNote = file.encodingNote();
    bool headerSeen = false;
    QStringList fields;
    while (file.next()) {
        file.splitTrimmed(fields);
        // Tested before the header, so blank lines may also stand above it.
        if (fields.size() == 1 && fields.at(0).isEmpty())
            continue; // a blank line
        if (!headerSeen) {
            headerSeen = true;
            bool same = fields.size() == expected.size();
            for (int k = 0; same && k < fields.size(); ++k)
                same = fields.at(k).compare(expected.at(k), Qt::CaseInsensitive) == 0;
            if (!same) {
                r.formatErrorLine = file.number();
                return r;
            }
            continue;
        }
        if (fields.size() != 8) {
            // Records read before the bad line stay in the result, so the caller must look at
            // formatErrorLine before using them.
            r.formatErrorLine = file.number();
            return r;
        }
        // A refused line does not stop the reading; its reason travels with the record.
        r.records.push_back({file.number(), fields, file.refusal()});
    }
    return r;
}
