// Speed of the counterparty windows on a large register: register load and page
// change, picker open and search, export and import of the counterparty file.
// Each figure beside the same work done by raw SQLite (C API, own connection,
// same file, same run), in processor time of the thread. Goals: each window
// step < 100 ms and at most twice raw's plus the painting (WindowBench.h); the
// export at most twice raw's; the import's storing at least 60 % of raw's.
// All of it on the empty database, then again on an old one (see BenchYears.h):
// the register is the same, the database holds a month of Pasal 21/26
// certificates of as many rows, and on the old one years of such months.
// Usage: bench_counterparties [rows] [--small] [--years=N]  (default 100000)
#include "bench/BenchDatabase.h"
#include "bench/BenchYears.h"
#include "bench/RawSqlite.h"
#include "bench/WindowBench.h"
#include "common/AppState.h"
#include "common/MsgBox.h"
#include "counterparties/PartnerModel.h"
#include "counterparties/frmDaftarWajibPajak.h"
#include "counterparties/frmTabelWP.h"
#include "library/core/DataSource.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/core/cNPWPValidator.h"
#include "library/counterparties/PartnerFile.h"
#include "library/counterparties/PartnerImport.h"
#include "library/counterparties/cPartnerInfo.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

using BenchFigures::Goal;

namespace {
void useDatabase(const QString &file)
{
    DataSource::close();
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.close();
    DataSource::writeUserEntry(file);
    cDataGateway().DbUpkeep();
}

QString npwp(int n)
{
    const QString base = QStringLiteral("%1").arg(10000000 + n, 8, 10, QLatin1Char('0'));
    return base + QString::number(cNPWPValidator::luhnDigit(base)) + QStringLiteral("123000");
}

const std::string Columns =
    "SELECT NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER, ALAMAT_PARTNER,"
    " KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER, JENIS_WP_PARTNER FROM PARTNER_INFO";
double rawRead(RawSqlite &raw, const std::string &tail)
{
    CpuTimer t;
    raw.read(Columns + tail, 7, 1);
    return elapsedMs(t);
}
// What the register reads for a page: the count of its rows, then the page's
// rows in the register's order (the rows before it stepped over).
constexpr int RegisterPage = 50;
double rawRegisterPage(RawSqlite &raw, int offset)
{
    CpuTimer t;
    raw.read("SELECT COUNT(*), 0 FROM PARTNER_INFO", 1, 0);
    raw.read(Columns + " ORDER BY NPWP_PARTNER, NAMA_WP_PARTNER LIMIT " + std::to_string(RegisterPage) + " OFFSET " +
                 std::to_string(offset),
             7, 1);
    return elapsedMs(t);
}
// What the picker reads on opening: every row's number in the table's order,
// then the rows of the first block it shows (its model reads 256 at a time),
// by number.
constexpr size_t PickerBlock = 256;
double rawPickerOpen(RawSqlite &raw)
{
    CpuTimer t;
    std::vector<sqlite3_int64> ids;
    sqlite3_stmt *s = raw.prepare("SELECT rowid FROM PARTNER_INFO ORDER BY rowid");
    while (sqlite3_step(s) == SQLITE_ROW)
        ids.push_back(sqlite3_column_int64(s, 0));
    sqlite3_finalize(s);
    if (!ids.empty())
        raw.read(Columns + " WHERE rowid BETWEEN " + std::to_string(ids.front()) + " AND " +
                     std::to_string(ids[std::min(ids.size(), PickerBlock) - 1]) + " ORDER BY rowid",
                 7, 1);
    return elapsedMs(t);
}
// Every row read and written as lines of a text file; the reading alone in `listing`.
double rawExport(RawSqlite &raw, const QString &file, double *listing)
{
    CpuTimer t;
    const auto rows = raw.read(Columns + " ORDER BY JENIS_WP_PARTNER, NPWP_PARTNER", 7, 1);
    CpuTimer w;
    *listing = t.take();
    FILE *f = std::fopen(file.toLocal8Bit().constData(), "w");
    for (const auto &r : rows) {
        for (const std::string &text : r.text)
            std::fprintf(f, "%s;", text.c_str());
        std::fprintf(f, "%lld\n", r.number[0]);
    }
    std::fclose(f);
    return *listing + w.take();
}
// The rows of one database stored into another: one prepared statement, one transaction.
double rawImport(RawSqlite &from, RawSqlite &to)
{
    CpuTimer t;
    const auto rows = from.read(Columns, 7, 1);
    to.exec("BEGIN");
    sqlite3_stmt *st = to.prepare("INSERT INTO PARTNER_INFO (NPWP_PARTNER, NAMA_WP_PARTNER, KODE_FAKTUR_PARTNER,"
                                  " ALAMAT_PARTNER, KODE_POS_PARTNER, TELEPON_PARTNER, MEREK_USAHA_PARTNER,"
                                  " JENIS_WP_PARTNER) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const auto &r : rows) {
        for (int c = 0; c < 7; ++c)
            sqlite3_bind_text(st, c + 1, r.text[c].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(st, 8, r.number[0]);
        if (sqlite3_step(st) != SQLITE_DONE)
            std::fprintf(stderr, "raw insert: %s\n", sqlite3_errmsg(to.db()));
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    to.exec("COMMIT");
    return elapsedMs(t);
}
} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const BenchYears::Options o = BenchYears::options(argc, argv);
    const int rows = o.number(0, 100000);
    QTemporaryDir dir;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    useDatabase(dir.filePath(QStringLiteral("bench.db")));
    MsgBoxScript boxes; // no box may wait on a person

    {
        cPartnerInfo t;
        TransactionGuard tx(t.database());
        for (int i = 0; i < rows; ++i) {
            Partner p;
            p.npwp = i % 10 == 0 ? QStringLiteral("000000000000000") : npwp(i);
            p.nama = QStringLiteral("WAJIB PAJAK NOMOR %1").arg(i);
            p.alamat = QStringLiteral("JL. RAYA NOMOR %1 KOTA CONTOH").arg(i);
            p.kodeFaktur = QStringLiteral("-");
            p.jenis = 1 + i % 2;
            p.kodePos = QStringLiteral("12345");
            p.telepon = QStringLiteral("021-555%1").arg(i % 10000);
            t.insert(p);
        }
        tx.commit();
    }
    fillPph21Certificates(QStringLiteral("092542943407000"), rows);
    std::printf("%d counterparties; processor time of the thread (raw: the same rows, C API, own connection,\n"
                "same file, same run)\n",
                rows);
    const QString bench = dir.filePath(QStringLiteral("bench.db"));
    return BenchFigures::exitCode(BenchYears::twice(bench, {5, 2007}, o, [&](const QString &at) {
        RawSqlite raw(at);
        // Both connections read the register once first: both caches warm alike.
        rawRead(raw, "");
        cPartnerInfo().list(cPartnerInfo::All);
        CpuTimer clock;
        auto elapsed = [&] { return elapsedMs(clock); };

        frmTabelWP reg;
        reg.show();
        settle(); // the window's first painting is not the list's
        const int lastPage = std::max(0, (rows - 1) / RegisterPage * RegisterPage);
        clock.restart();
        reg.Form_Activate();
        app.processEvents();
        {
            const double ours = elapsed(), base = rawRegisterPage(raw, 0);
            report("register load (activation)", ours, base,
                   Goal(ours, base, 100, 2, Painting, "(raw: the count, the first page in order)"));
        }
        clock.restart();
        reg.cmdFirstLast_Click(1);
        app.processEvents();
        {
            const double ours = elapsed(), base = rawRegisterPage(raw, lastPage);
            report("register page change (last page)", ours, base,
                   Goal(ours, base, 100, 2, Painting, "(raw: the count, LIMIT/OFFSET)"));
        }
        clock.restart();
        reg.cmdNextPrevPg_Click(0);
        app.processEvents();
        {
            const double ours = elapsed(), base = rawRegisterPage(raw, std::max(0, lastPage - RegisterPage));
            report("register page change (previous)", ours, base,
                   Goal(ours, base, 100, 2, Painting, "(raw: the count, LIMIT/OFFSET)"));
        }

        App().strCallerForm = QStringLiteral("F113301");
        frmDaftarWajibPajak picker;
        picker.show();
        settle();
        clock.restart();
        picker.loadAll();
        app.processEvents();
        {
            const double ours = elapsed(), base = rawPickerOpen(raw);
            report("picker open (full list)", ours, base,
                   Goal(ours, base, 100, 2, Painting, "(raw: every row's number, the first block's rows)"));
        }
        picker.findChild<QRadioButton *>(QStringLiteral("Option1"))->setChecked(true);
        picker.findChild<QLineEdit *>(QStringLiteral("txtQuery"))->setText(QStringLiteral("NOMOR 4242"));
        clock.restart();
        picker.cmdCari_Click();
        app.processEvents();
        {
            const double ours = elapsed(), base = rawRead(raw, " WHERE NAMA_WP_PARTNER LIKE '%NOMOR 4242%'");
            report("picker search by name", ours, base, Goal(ours, base, 100, 2, Painting, "(raw: LIKE)"));
        }
        picker.findChild<QRadioButton *>(QStringLiteral("Option2"))->setChecked(true);
        picker.findChild<QLineEdit *>(QStringLiteral("txtQuery"))->setText(npwp(4242).mid(2, 6));
        clock.restart();
        picker.cmdCari_Click();
        app.processEvents();
        {
            const double ours = elapsed(),
                         base = rawRead(raw, " WHERE NPWP_PARTNER LIKE '%" + npwp(4242).mid(2, 6).toStdString() + "%'");
            report("picker search by NPWP", ours, base, Goal(ours, base, 100, 2, Painting, "(raw: LIKE)"));
        }
        picker.hide();
        reg.hide();

        const QString file = dir.filePath(QStringLiteral("wp.csv"));
        // Each side twice, turn about, the rows freed between: the better run of each counts.
        double listing = 1e12, writing = 1e12, rawListing = 1e12, rawWhole = 1e12;
        for (int round = 0; round < 2; ++round) {
            {
                clock.restart();
                const std::vector<Partner> listed = cPartnerInfo().listForExport();
                const double l = elapsed();
                PartnerFile::write(file, listed);
                const double w = elapsed();
                if (l + w < listing + writing) {
                    listing = l;
                    writing = w;
                }
            }
            double rl = 0;
            const double rw = rawExport(raw, dir.filePath(QStringLiteral("raw.csv")), &rl);
            if (rw < rawWhole) {
                rawWhole = rw;
                rawListing = rl;
            }
        }
        char parts[160];
        std::snprintf(parts, sizeof parts, "(list %.0f ms, raw %.0f; write %.0f ms, raw %.0f)", listing, rawListing,
                      writing, rawWhole - rawListing);
        report("export (list and write file)", listing + writing, rawWhole,
               Goal(listing + writing, rawWhole, 0, 2, parts));

        useDatabase(dir.filePath(QStringLiteral("target.db")));
        clock.restart();
        const PartnerFile::Reading reading = PartnerFile::read(file);
        cPartnerInfo target;
        const PartnerImport::Registered known(target);
        std::vector<Partner> valid;
        int refused = 0;
        for (PartnerFile::Record rec : reading.records) {
            QString why;
            if (rec.refusal.isEmpty() && !known.contains(rec.fields[0], rec.fields[1], rec.fields[4]) &&
                PartnerImport::checkLine(rec.fields, why, Cek_NPWP))
                valid.push_back(PartnerImport::toPartner(rec.fields));
            else
                ++refused;
        }
        const double checked = elapsed();
        const PartnerImport::Plan plan =
            PartnerImport::plan(valid, PartnerImport::duplicates(known, valid),
                                [](const Partner &, int, int) { return PartnerImport::Answer::SkipAll; });
        const PartnerImport::StoreResult stored = PartnerImport::store(target, valid, plan);
        const double storing = elapsed();
        double rawStored = 0;
        {
            // An empty register of the same schema for the raw rows.
            const QString rawFile = dir.filePath(QStringLiteral("raw-target.db"));
            QFile(rawFile).open(QIODevice::WriteOnly);
            RawSqlite rawTarget(rawFile);
            for (const auto &ddl :
                 raw.read("SELECT sql FROM sqlite_master WHERE tbl_name = 'PARTNER_INFO' AND sql IS NOT NULL"
                          " ORDER BY type DESC",
                          1, 0))
                rawTarget.exec(ddl.text[0].c_str());
            const double base = rawImport(raw, rawTarget);
            rawStored = base;
            report("import (read, check, store)", checked + storing, base,
                   Goal(checked + storing, base, 5000, 0, "(raw: rows of the first database stored)"));
        }
        std::printf("  of which reading and checking   %7.1f ms; stored %d, refused %d, duplicates %d\n", checked,
                    stored.stored, refused, stored.skipped);
        // Raw's rows read from a database and stored: ours, once checked, stores
        // them at no less than 60 % of its speed.
        std::printf("  storing %.0f rows/s | raw %.0f rows/s: %.0f %% of raw (goal >= 60 %%: %s)\n",
                    stored.stored * 1000.0 / storing, stored.stored * 1000.0 / rawStored, 100.0 * rawStored / storing,
                    BenchFigures::verdict(100.0 * rawStored / storing >= 60));
        DataSource::close();
        return 0;
    }));
}
