// Every printed list is painted page by page, and a print or PDF of a list
// that cannot be done whole is a failure that leaves no file behind.
#include "tests/pph21/ReturnFixture.h"
#include "tests/support/ReportGolden.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/documents/CertificateListRows.h"
#include "library/printing/ReportLayouts.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString TooSmall =
    QStringLiteral("Halaman Terlalu Kecil Untuk Isi Dokumen Ini: Ada Baris Yang Tidak Muat Pada Satu Halaman");
const QString Refused = QStringLiteral("Printer Menolak Mencetak Dokumen Ini");

// A page A4 wide and `height` centimetres tall (a list keeps 2 cm of margin
// all round it).
QPageLayout page(double height)
{
    return QPageLayout(QPageSize(QSizeF(210, height * 10), QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
}

// A PDF writer whose engine refuses to start, or that refuses to start a
// page after the first.
class RefusingWriter : public QPdfWriter
{
public:
    enum Refuses { Start, NextPage };
    RefusingWriter(QIODevice *out, Refuses what) : QPdfWriter(out), m_what(what) { setPageLayout(page(8)); }
    bool newPage() override { return m_what == NextPage ? false : QPdfWriter::newPage(); }

protected:
    QPaintEngine *paintEngine() const override { return m_what == Start ? &m_refusing : QPdfWriter::paintEngine(); }

private:
    struct Engine : QPaintEngine
    {
        bool begin(QPaintDevice *) override { return false; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &) override {}
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        Type type() const override { return User; }
    };
    mutable Engine m_refusing;
    Refuses m_what;
};

// A progress whose Batal is pressed at once.
struct Stopped : LongRun::Reporter
{
    bool show(int, int) override { return false; }
};

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// Writes the job's PDF over an earlier file or onto none; the failure's text,
// empty when the PDF was written (`written`).
QString pdfOver(const PrintJob &job, const QString &file, bool earlier, const QPageLayout &layout, bool *written)
{
    QFile::remove(file);
    if (earlier) {
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write("earlier list");
    }
    try {
        *written = PrintJobs::writePdf(job, file, QStringLiteral("DAFTAR"), &layout);
    } catch (const LibraryError &e) {
        *written = false;
        return e.description();
    }
    return QString();
}
} // namespace

class PagedListsTest : public QObject
{
    Q_OBJECT
private slots:
    // The lists read the period only: one database for all of them.
    void initTestCase()
    {
        m_db = std::make_unique<TestDb>();
        ReturnFixture::profile();
    }
    void cleanupTestCase() { m_db.reset(); }
    void cleanup() { LongRun::setReporter({}); }

    void everyList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("remark");
        const struct
        {
            const char *code, *remark;
        } lists[] = {{"D113201", ""},     {"D113202", "PREMIUM"},    {"D113203", ""},        {"DImporDbyrSdr", ""},
                     {"D113204", ""},     {"D113205", ""},           {"frmListJasa", ""},    {"JenisJasa", ""},
                     {"D113206", ""},     {"D113207", "BURSA SATU"}, {"D113208", ""},        {"D113209", ""},
                     {"DSewaTnhBgn", ""}, {"DJasaKonstruksi", ""},   {"DImblnPelPenLN", ""}, {"DWklDagang", ""}};
        for (const auto &l : lists)
            QTest::newRow(l.code) << QString::fromLatin1(l.code) << QString::fromLatin1(l.remark);
    }
    // The list is a painted table: on a short page its pages follow one
    // another, the PDF holds every one of them. On a page too small for its
    // headings, on a printer that refuses to print or to start a page, the
    // print fails in the program's words; a failed or stopped PDF leaves no
    // file, and an earlier file of the name as it was.
    void everyList()
    {
        QFETCH(QString, code);
        QFETCH(QString, remark);
        ReportRequest r;
        r.npwp = ReturnFixture::Npwp;
        r.kdForm = code;
        r.masa = ReturnFixture::Month;
        r.tahun = ReturnFixture::Year;
        r.keterangan = remark;
        QVERIFY(ReportLayouts::findTable(code));
        const std::unique_ptr<PrintJob> job = cReportPrinter::job(r);
        QVERIFY(dynamic_cast<const TableReport *>(job.get()));

        const QString file = QDir(m_db->dir()).filePath(QStringLiteral("daftar.pdf"));
        bool written = false;
        QCOMPARE(pdfOver(*job, file, true, page(8), &written), QString());
        QVERIFY(written);
        QBuffer unused;
        QPdfWriter shortPage(&unused);
        shortPage.setPageLayout(page(8));
        const std::unique_ptr<PageSequence> pages = job->pages(shortPage);
        const int count = pages->layOut(std::numeric_limits<int>::max());
        QVERIFY2(count >= 2 && !pages->overflowed(), qPrintable(QString::number(count)));
        QCOMPARE(pdfPageCount(contents(file)), qsizetype(count));

        for (bool earlier : {false, true}) {
            QCOMPARE(pdfOver(*job, file, earlier, page(4.2), &written), TooSmall);
            QCOMPARE(contents(file), earlier ? QByteArray("earlier list") : QByteArray("(none)"));
            QCOMPARE(WriteFault::filesIn(m_db->dir()).filter(QStringLiteral("daftar")),
                     earlier ? QStringList{"daftar.pdf"} : QStringList{});

            LongRun::setReporter([](const QString &) { return std::make_unique<Stopped>(); });
            QCOMPARE(pdfOver(*job, file, earlier, page(8), &written), QString());
            LongRun::setReporter({});
            QVERIFY(!written);
            QCOMPARE(contents(file), earlier ? QByteArray("earlier list") : QByteArray("(none)"));
            QCOMPARE(WriteFault::filesIn(m_db->dir()).filter(QStringLiteral("daftar")),
                     earlier ? QStringList{"daftar.pdf"} : QStringList{});
        }

        for (RefusingWriter::Refuses what : {RefusingWriter::Start, RefusingWriter::NextPage}) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            RefusingWriter printer(&out, what);
            LongRun run(QStringLiteral("Mencetak"));
            QString why;
            try {
                job->paint(printer, run);
            } catch (const LibraryError &e) {
                why = e.description();
            }
            QCOMPARE(why, Refused);
        }
    }

    // A row's number, a date, an NPWP and an NTPP stand whole on one line
    // however narrow their share of the width; the other columns share what
    // is left and break their texts.
    void numbersStandWhole()
    {
        std::vector<CertificateListRow> stored(1200);
        for (int i = 0; i < int(stored.size()); ++i) {
            stored[size_t(i)].npwp = QStringLiteral("011111111111000");
            stored[size_t(i)].nama = QStringLiteral("PEGAWAI DENGAN NAMA YANG PANJANG SEKALI %1").arg(i);
            stored[size_t(i)].noBukti = QStringLiteral("1000000000000000");
            stored[size_t(i)].tanggal = QDate(2007, 5, 10);
        }
        TableReport report;
        TableReport::Table t;
        t.setColumns({{"No.", 1, true},
                      {"NPWP", 1, false, TableReport::Npwps},
                      {"NTPP", 1, false, TableReport::Ntpps},
                      {"Tgl", 1, false, TableReport::Dates},
                      {"Nama", 30}});
        t.setNumberedRows(
            std::make_shared<CertificateListRows>(std::move(stored), QStringLiteral("Dtp")),
            [](const CertificateListRow &row) {
                return QStringList{ReportHtml::npwp(row.npwp), row.noBukti, ReportHtml::date(row.tanggal), row.nama};
            });
        report.tables << t;
        QBuffer unused;
        QPdfWriter a4(&unused);
        a4.setPageSize(QPageSize(QPageSize::A4));
        const std::unique_ptr<PageSequence> pages = report.pages(a4);
        const int last = pages->layOut(std::numeric_limits<int>::max());
        QVERIFY(last > 10);
        const QStringList texts = PageText::of(*pages, last);
        for (const char *whole : {"1200", "01.111.111.1-111.000", "1000000000000000", "10/05/2007"})
            QVERIFY2(texts.contains(QString::fromLatin1(whole)), whole);
        QVERIFY(!texts.contains(QStringLiteral("PEGAWAI DENGAN NAMA YANG PANJANG SEKALI 1199"))); // broken
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(PagedListsTest)
#include "paged_lists_test.moc"
