// The peak memory of every import that reads a text file, each on three wrong
// files: one line of 600 MB (after the header, with the import's own field
// count, so that it is refused as a line, not as a wrong file), a file of
// 600 MB without a single line end, and a file of 1,000,000 lines each one
// byte over the import's longest line (each refused by its number). Each load
// runs through its window (the certificates of every family, SSP/PBK of
// Pasal 21/26, counterparties) in a process of its own, whose peak resident
// set (VmHWM) is the figure; beside it, in a process of its own too, raw
// SQLite's side of the same work: the rows the load reads from the same
// database through the C API, and the file read through in 1 MB pieces, its
// line ends and fields counted, with the same result (the long lines refused
// by their numbers, nothing valid). A peak of 100 MB or more says MISSED, and
// so does a count of refused lines other than raw's (each goal says met or
// MISSED, and a missed one makes the exit code 1). A file past the largest an
// import reads (ImportLines::sizeLimit) is refused whole before a line is
// read: there the goal is that refusal, and the lines are read once more as
// many as the largest file it reads holds.
// Usage: bench_import_lines [megabytes] [lines]   (default 600 and 1000000;
// --small: 60 and 100000)
#include "bench/BenchStart.h"
#include "bench/RawSqlite.h"
#include "common/AppState.h"
#include "common/MsgBox.h"
#include "common/RowsModel.h"
#include "common/Services.h"
#include "counterparties/frmImportWP.h"
#include "exchange/frmImporSSPPBK.h"
#include "exchange/frmImportRArIvad.h"
#include "library/core/DataSource.h"
#include "library/core/ImportReader.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/PartnerFile.h"
#include "library/exchange/CekBarisSSPPBK.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {
const QString Npwp = QStringLiteral("092542943407000");
constexpr double PeakGoalMb = 100;

enum class Import { Certificates, Payments, Counterparties };
struct Kind
{
    Import import;
    int pasal; // the certificates' family
    const char *name;
};
const Kind Kinds[] = {{Import::Certificates, 21, "pph21"},          {Import::Certificates, 22, "pph22"},
                      {Import::Certificates, 23, "pph23"},          {Import::Certificates, 4, "pph4"},
                      {Import::Certificates, 15, "pph15"},          {Import::Payments, 21, "payments"},
                      {Import::Counterparties, 0, "counterparties"}};

int fieldCount(const Kind &k)
{
    return k.import == Import::Certificates ? ImportFamilies::fieldCount(k.pasal) : 8;
}

// The longest line the import takes.
qsizetype limitOf(const Kind &k)
{
    switch (k.import) {
    case Import::Certificates:
        return ImportLayouts::longestLine(k.pasal);
    case Import::Payments:
        return SSPPBKCodes::longestLine();
    case Import::Counterparties:
        break;
    }
    return PartnerFile::longestLine();
}

enum class Shape { LongLine, NoLineEnd, ManyLines };

// The wrong files: the header and then one line of the import's field count,
// one field of it `megabytes` long; that many bytes without a line end; or
// the header and `lines` lines of the import's field count, each one byte
// longer than the import takes.
QString writeFile(const QString &path, const Kind &k, Shape shape, qint64 megabytes, qint64 lines)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        std::abort();
    if (shape != Shape::NoLineEnd)
        out.write(k.import == Import::Counterparties ? PartnerFile::header().toLatin1() + "\r\n" : "header\r\n");
    const QByteArray separators(fieldCount(k) - 2, ';');
    if (shape == Shape::ManyLines) {
        // "A;", the X, then the other separators: one byte past the longest.
        const QByteArray line = "A;" + QByteArray(limitOf(k) + 1 - 2 - separators.size(), 'X') + separators + "\r\n";
        QByteArray block;
        for (qint64 n = 0; n < lines; ++n) {
            block += line;
            if (block.size() >= (1 << 20) || n + 1 == lines) {
                out.write(block);
                block.clear();
            }
        }
        out.close();
        return path;
    }
    if (shape == Shape::LongLine)
        out.write("A;");
    const QByteArray chunk(1 << 20, 'X');
    for (qint64 left = megabytes << 20; left > 0; left -= chunk.size())
        out.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
    if (shape == Shape::LongLine)
        out.write(separators + "\r\n");
    out.close();
    return path;
}

struct Child
{
    bool ran = false;
    double peakMb = 0, ms = 0;
    long long valid = 0, refused = 0;
    std::string said; // the first message shown, or the first refusal
};

long peakKb()
{
    // The process's own peak (VmHWM): getrusage's would carry the parent's
    // from before the program was started in the child.
    long kb = 0;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray &l : status.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                kb = l.mid(6).trimmed().split(' ').first().toLong();
    return kb;
}

void put(const Child &c)
{
    std::printf("child %.1f %.1f %lld %lld %s\n", c.peakMb, c.ms, c.valid, c.refused, c.said.c_str());
}

// The window's side: the file chosen and loaded as a clerk does.
int windowChild(int &argc, char **argv, const Kind &k, const QString &db, const QString &path)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.filePath(QStringLiteral("user")));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dir.filePath(QStringLiteral("system")));
    DataSource::writeUserEntry(db);
    App().strNPWP = Npwp;
    App().strJnsWP = QStringLiteral("Pemungut");
    MsgBoxScript boxes;
    FileDialogScript files;
    files.answer(path);
    Child c;
    QElapsedTimer t;
    if (k.import == Import::Counterparties) {
        auto *w = new frmImportWP;
        w->showChild();
        QApplication::processEvents();
        w->cmdGetFile_Click();
        t.start();
        w->cmdLoad_Click();
        c.ms = double(t.nsecsElapsed()) / 1e6;
        c.valid = w->validModel()->rowCount();
        c.refused = w->refusedLines();
        if (c.refused > 0)
            c.said = w->errorModel()->rows().front().last().toStdString();
        w->closeWindow();
    } else {
        ImportWindow *w =
            k.import == Import::Payments ? static_cast<ImportWindow *>(new frmImporSSPPBK) : new frmImportRArIvad;
        w->showChild();
        QApplication::processEvents();
        if (k.import == Import::Certificates)
            for (int i = 0; i < 5; ++i)
                if (ImportFamilies::pasalOfOption(i) == k.pasal)
                    w->findChild<QRadioButton *>(QStringLiteral("optPasal(%1)").arg(i))->click();
        w->findChild<QComboBox *>(QStringLiteral("cmbMsPajak"))->setCurrentIndex(4);
        w->findChild<QDateEdit *>(QStringLiteral("DtThPajak"))->setDate(QDate(2007, 1, 1));
        w->cmdBrowse_Click();
        t.start();
        w->cmdLoad_Click();
        c.ms = double(t.nsecsElapsed()) / 1e6;
        c.valid = w->loaded().valid.size();
        c.refused = w->loaded().refusedLines;
        if (c.refused > 0)
            c.said = w->loaded().refused.reasons(0).toStdString();
        w->closeWindow();
    }
    if (c.said.empty() && !boxes.shown().isEmpty())
        c.said = boxes.shown().first().text.left(60).toStdString();
    c.peakMb = double(peakKb()) / 1024.0;
    put(c);
    return 0;
}

// Raw SQLite's side: what the load reads of the database, then the file
// read through, the line over `limit` bytes refused by its number.
int rawChild(const Kind &k, const QString &db, const QString &path)
{
    const qsizetype limit = limitOf(k);
    Child c;
    QElapsedTimer t;
    t.start();
    {
        RawSqlite raw(db);
        switch (k.import) {
        case Import::Certificates:
            raw.read("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO", 3, 0);
            break;
        case Import::Payments:
            raw.read("SELECT NTPP, TglSSP FROM DATSSP WHERE KODEPASAL = 21 AND MS_PAJAK = 5 AND TH_PAJAK = 2007", 2, 0);
            raw.read("SELECT NoBuktiPBK FROM DATPBK WHERE KODEPASAL = 21 AND MsPjkPBK = 5 AND ThPjkPBK = 2007", 1, 0);
            break;
        case Import::Counterparties:
            raw.read("SELECT NPWP_PARTNER, NAMA_WP_PARTNER, ALAMAT_PARTNER FROM PARTNER_INFO", 3, 0);
            break;
        }
    }
    FILE *f = std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!f)
        return 1;
    std::vector<char> buffer(1 << 20);
    long long line = 1, bytes = 0, fields = 1;
    size_t n = 0;
    const auto endLine = [&] {
        if (line > 1 && bytes > limit && fields == fieldCount(k)) {
            ++c.refused;
            c.said = "line " + std::to_string(line) + " refused";
        }
        ++line;
        bytes = 0;
        fields = 1;
    };
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
        for (size_t i = 0; i < n; ++i) {
            if (buffer[i] == '\n') {
                endLine();
                continue;
            }
            ++bytes;
            fields += buffer[i] == ';';
        }
    if (bytes > 0)
        endLine();
    std::fclose(f);
    c.ms = double(t.nsecsElapsed()) / 1e6;
    if (c.said.empty())
        c.said = "nothing refused";
    c.peakMb = double(peakKb()) / 1024.0;
    put(c);
    return 0;
}

Child runChild(const QString &side, const Kind &k, const QString &db, const QString &path)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--child=") + side, QString::fromLatin1(k.name), db, path});
    Child c;
    if (!p.waitForFinished(-1) || p.exitCode() != 0)
        return c;
    for (const QByteArray &l : p.readAllStandardOutput().split('\n'))
        if (l.startsWith("child ")) {
            char said[256] = {};
            c.ran = std::sscanf(l.constData(), "child %lf %lf %lld %lld %255[^\n]", &c.peakMb, &c.ms, &c.valid,
                                &c.refused, said) >= 4;
            c.said = said;
        }
    return c;
}

} // namespace

int main(int argc, char **argv)
{
    for (int i = 1; i + 3 < argc; ++i)
        if (QByteArray(argv[i]).startsWith("--child=")) {
            const QString side = QString::fromLatin1(argv[i] + 8);
            const Kind *kind = &Kinds[0];
            for (const Kind &k : Kinds)
                if (QByteArray(argv[i + 1]) == k.name)
                    kind = &k;
            const QString db = QString::fromLocal8Bit(argv[i + 2]), path = QString::fromLocal8Bit(argv[i + 3]);
            if (side == QLatin1String("raw")) {
                QCoreApplication app(argc, argv);
                return rawChild(*kind, db, path);
            }
            return windowChild(argc, argv, *kind, db, path);
        }
    const BenchYears::Start<QCoreApplication> bench(argc, argv, 600);
    const qint64 megabytes = bench.o.small ? 60 : bench.count;
    const qint64 lines = bench.o.number(1, 1000000);
    cDataGateway().ExecSQL(
        QStringLiteral("INSERT INTO PROFILE (NPWP, NAMA_WP_PROFILE, ALAMAT, KOTA_WP, JENIS_WP) VALUES (?, ?, ?, ?, ?)"),
        {Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"), QStringLiteral("JAKARTA"),
         QStringLiteral("Pemungut")});
    bool ok = true;
    const std::pair<Shape, std::string> shapes[] = {
        {Shape::LongLine, "one line of the import's fields"},
        {Shape::NoLineEnd, "no line end at all"},
        {Shape::ManyLines, std::to_string(lines) + " lines, each one byte over the longest"}};
    const auto run = [&](const Kind &k, Shape shape, qint64 n) {
        const QString path = writeFile(bench.dir.filePath(QStringLiteral("wrong.csv")), k, shape, megabytes, n);
        const bool whole = QFileInfo(path).size() > ImportLines::sizeLimit();
        const Child ours = runChild(QStringLiteral("window"), k, bench.file, path);
        const Child raw = runChild(QStringLiteral("raw"), k, bench.file, path);
        QFile::remove(path);
        const bool said = whole ? ours.said.find("Terlalu Besar") != std::string::npos && ours.said.find("File ") == 0
                                : ours.refused == raw.refused;
        const bool met = ours.ran && raw.ran && ours.peakMb < PeakGoalMb && said;
        ok = ok && ours.ran && raw.ran;
        std::printf("  %-15s peak %.1f MB, raw %.1f MB, x%.2f (goal < %.0f MB, %s: %s); "
                    "load %.0f ms, raw %.0f ms, x%.2f\n",
                    k.name, ours.peakMb, raw.peakMb, raw.peakMb > 0 ? ours.peakMb / raw.peakMb : 0, PeakGoalMb,
                    whole ? "the file refused whole" : "every refused line counted", BenchFigures::verdict(met),
                    ours.ms, raw.ms, raw.ms > 0 ? ours.ms / raw.ms : 0);
        std::printf("  %-15s %lld lines: valid %lld, refused %lld (raw %lld): %s | raw: %s\n", "", n, ours.valid,
                    ours.refused, raw.refused, ours.said.c_str(), raw.said.c_str());
        std::fflush(stdout);
    };
    for (const auto &[shape, title] : shapes) {
        std::printf("\n==== %s\n", title.c_str());
        for (const Kind &k : Kinds) {
            run(k, shape, lines);
            // As many as the largest file the import reads holds, where the
            // lines asked for are past it.
            const qint64 fit = (ImportLines::sizeLimit() - (qint64(1) << 10)) / (limitOf(k) + 3);
            if (shape == Shape::ManyLines && lines > fit)
                run(k, shape, fit);
        }
    }
    return BenchFigures::exitCode(ok ? 0 : 1);
}
