#pragma once
// The raw baseline of a report file's certificate section: every certificate
// line of the period (05/2007, revision 0) read with the C API and written as
// the file holds it, the same bytes as the program's "#BP" lines, so that the
// two can be compared byte for byte.
#include "bench/RawSqlite.h"

#include "library/documents/CertificateForm.h"
#include "library/documents/CertificateLines.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

// The certificate lines by hand: every line's columns read as text and
// written as the file holds them (an ISO day as dd/MM/yyyy, a rate with a
// decimal comma, the month in two figures), a fixed text as it stands.
inline void rawLines(RawSqlite &raw, const CertificateLine &line, const std::string &npwp, std::string &out, FILE *file)
{
    enum Kind { Fixed, Plain, Rate, Date, Month };
    std::vector<std::pair<Kind, std::string>> layout;
    std::string sql = "SELECT ";
    int columns = 0;
    for (const QString &p : line.positions) {
        if (p.startsWith(QLatin1Char('='))) {
            layout.emplace_back(Fixed, p.mid(1).toStdString());
            continue;
        }
        const FieldDef *f = line.form->find(p);
        const Kind k = p == QLatin1String("MS_PAJAK")                                       ? Month
                       : f && f->kind == FieldKind::Date                                    ? Date
                       : f && (f->kind == FieldKind::Rate || f->kind == FieldKind::Percent) ? Rate
                                                                                            : Plain;
        layout.emplace_back(k, std::string());
        sql += (columns++ ? ", \"" : "\"") + p.toStdString() + "\"";
    }
    const CertificateForm &form = *line.form;
    sql += " FROM \"" + form.table.toStdString() + "\" WHERE NPWP = '" + npwp + "' AND KD_FORM = '" +
           form.kdForm.toStdString() + "' AND JENIS_DOKUMEN = '" + form.jenisDokumen.toStdString() +
           "' AND MS_PAJAK = 5 AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND KD_JENIS_PAJAK = '" +
           form.kdJenisPajak.toStdString() + "' AND NOBUKTI <> '" + form.draftNumber.toStdString() + "' ORDER BY " +
           (form.find(QStringLiteral("Dtp")) ? "Dtp, " : "") + "NOBUKTI";
    sqlite3_stmt *s = raw.prepare(sql);
    while (sqlite3_step(s) == SQLITE_ROW) {
        int c = 0;
        for (size_t i = 0; i < layout.size(); ++i) {
            if (i)
                out += ';';
            if (layout[i].first == Fixed) {
                out += layout[i].second;
                continue;
            }
            const char *v = reinterpret_cast<const char *>(sqlite3_column_text(s, c++));
            if (!v)
                continue;
            switch (layout[i].first) {
            case Date:
                out.append(v + 8, 2).append(1, '/').append(v + 5, 2).append(1, '/').append(v, 4);
                break;
            case Month:
                if (!v[1])
                    out += '0';
                out += v;
                break;
            case Rate:
                for (const char *p = v; *p; ++p)
                    out += *p == '.' ? ',' : *p;
                break;
            default:
                out += v;
            }
        }
        out += "\r\n";
        if (out.size() >= 256 * 1024) {
            std::fwrite(out.data(), 1, out.size(), file);
            out.clear();
        }
    }
    sqlite3_finalize(s);
}

// Every certificate line of the family (`lines`, each form's in turn) into a
// file flushed to the disk; the processor time, the time on the clock in
// `clock` and the bytes in `bytes`.
inline double rawReport(RawSqlite &raw, const QList<CertificateLine> &lines, const std::string &npwp,
                        const QString &path, double *clock, QByteArray *bytes)
{
    QElapsedTimer wall;
    wall.start();
    CpuTimer t;
    t.start();
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "wb");
    std::string out;
    for (const CertificateLine &l : lines)
        rawLines(raw, l, npwp, out, file);
    std::fwrite(out.data(), 1, out.size(), file);
    std::fflush(file);
    ::fsync(fileno(file));
    std::fclose(file);
    const double took = t.take();
    *clock = double(wall.nsecsElapsed()) / 1e6;
    QFile read(path);
    read.open(QIODevice::ReadOnly);
    *bytes = read.readAll();
    return took;
}

// The "#BP" section's lines of a report file, without its header line.
inline QByteArray certificateSection(const QByteArray &file)
{
    const qsizetype bp = file.indexOf("\r\n#BP;");
    const qsizetype from = file.indexOf("\r\n", bp + 2) + 2;
    return file.mid(from, file.indexOf("#SSPPBK;", from) - from);
}
