/*
 * Prints table and text jobs to PDF files in a temporary folder and checks the progress dialog,
 * the result or error, and what is left on disk. Small builders make the jobs, and two helpers
 * prepare the target file and read it back. A watcher on the dialog is called while the print
 * runs, so it can record values or click Cancel halfway. It captures locals of the test by
 * reference, which is why cleanup drops it before the next test starts. Write failures come from a
 * scoped fault, and the page-range test paints straight into a PDF writer.
 */
#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/WriteFault.h"

#include "common/ProgressService.h"
#include "library/core/LibraryError.h"
#include "library/core/LongRun.h"
#include "library/printing/PrintJob.h"
#include "library/printing/TableReport.h"

#include <QBuffer>
#include <QDir>
#include <QPageRanges>
#include <QPdfWriter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {
// A table of a few pages.
std::unique_ptr<PrintJob> tableJob(int rows)
{
    auto t = std::make_unique<TableReport>();
    t->head = QStringLiteral("<p><b>DAFTAR</b></p>");
    TableReport::Table table;
    table.headings = {"No.", "Nama", "Jumlah"};
    table.widths = {1, 4, 2};
    table.rightAlign = {true, false, true};
    table.rowCount = rows;
    // Rows are asked for by a zero-based index: 0 gives "1", a name ending in 0 and "0"; 299 gives
    // "300", a name ending in 299 and "299000". The lambda captures nothing, so the job can
    // outlive this function.
    table.row = [](int i) {
        return QStringList{QString::number(i + 1), QStringLiteral("PEGAWAI DENGAN NAMA YANG CUKUP PANJANG %1").arg(i),
                           QString::number(i * 1000)};
    };
    table.after = QStringLiteral("<p>Jumlah</p>");
    t->tables << table;
    t->tail = QStringLiteral("<p>Pemotong Pajak,</p>");
    return t;
}

// A text job that brings its own document. make is static because it has to run before the base
// class exists, and it passes the document on as a unique_ptr, so no caller has to keep one alive
// beside the job.
struct TextJob : DocumentJob
{
    explicit TextJob(int paragraphs) : DocumentJob(make(paragraphs)) {}
    static std::unique_ptr<QTextDocument> make(int paragraphs)
    {
        QString html;
        for (int i = 0; i < paragraphs; ++i)
            html += QStringLiteral("<p>Baris %1</p>").arg(i);
        auto doc = std::make_unique<QTextDocument>();
        doc->setHtml(html);
        return doc;
    }
};

std::unique_ptr<PrintJob> job(const QString &kind)
{
    // Any kind other than "table" gives the text document, so a misspelt kind in a data row would
    // quietly test the text job.
    if (kind == QLatin1String("table"))
        return tableJob(300);
    return std::make_unique<TextJob>(300);
}

// The PDF's name in the folder; an earlier file "earlier list" under it when asked.
QString pdfIn(const QTemporaryDir &dir, bool earlierFile)
{
    const QString file = dir.filePath(QStringLiteral("daftar.pdf"));
    QFile f(file);
    // Without an earlier file nothing is opened, so the path stays free. With one, f closes on
    // leaving the function, and the text is on disk before the print starts.
    if (earlierFile && f.open(QIODevice::WriteOnly))
        f.write("earlier list");
    return file;
}

QByteArray contents(const QString &file)
{
    // A file that can't be opened reads as "(none)", which keeps a missing file apart from an
    // empty one.
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}
} // namespace

// A long print shows its progress in a dialog whose Cancel button stops it; a
// stopped print leaves no file, and an earlier file of that name as it was.
class PrintProgressTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again for each data row, so a test that
    // removes the reporter doesn't affect the next one.
    void init() { installProgressService(); }
    void cleanup()
    {
        // The watcher still refers to locals of the test that has just returned. Qt Test calls
        // cleanup after a failed check too, so the stale references are never used by a later
        // print.
        ProgressDialogs::setWatcher({});
        LongRun::setReporter({});
    }

    void finishedPrintShowsItsProgress_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("painted table") << "table";
        QTest::newRow("text document") << "text";
    }
    void finishedPrintShowsItsProgress()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QList<int> values;
        int maximum = 0;
        QString label;
        // A failed QVERIFY in here returns from the lambda and not from the test: the failure is
        // recorded and the print goes on.
        ProgressDialogs::setWatcher([&](QProgressDialog &d) {
            QVERIFY(d.isVisible());
            values << d.value();
            maximum = d.maximum();
            label = d.labelText();
        });
        const QString file = dir.filePath(QStringLiteral("daftar.pdf"));
        QVERIFY(PrintJobs::writePdf(*job(kind), file, QStringLiteral("D.1.1.32.01 05/2007")));
        QVERIFY(contents(file).startsWith("%PDF-"));
        QVERIFY(contents(file).count("/Type /Page") > 3); // several pages and the page tree
        QCOMPARE(label, QStringLiteral("Mencetak D.1.1.32.01 05/2007 ..."));
        QVERIFY2(values.size() > 3, qPrintable(QString::number(values.size())));
        // Repeated values are allowed; progress may stand still but must not go back.
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QCOMPARE(values.last(), maximum);
        // The table counts its progress in rows, 300 here. For the text document the comparison
        // holds whatever the maximum is; its bound comes from the next line.
        QCOMPARE(maximum, kind == QLatin1String("table") ? 300 : maximum);
        QVERIFY(maximum > 3);
        // Listing the whole folder also catches a temporary file left behind under another name.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"daftar.pdf"});
    }

    void cancelLeavesNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("earlierFile");
        QTest::newRow("painted table") << "table" << false;
        QTest::newRow("text document") << "text" << false;
        QTest::newRow("painted table over an earlier file") << "table" << true;
        QTest::newRow("text document over an earlier file") << "text" << true;
    }
    void cancelLeavesNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, earlierFile);
        QTemporaryDir dir;
        const QString file = pdfIn(dir, earlierFile);
        int clicks = 0, after = 0;
        ProgressDialogs::setWatcher([&](QProgressDialog &d) {
            // The canceled state is looked at first, so a call after the click is counted in
            // `after` and can't lead to a second click.
            if (d.wasCanceled()) {
                ++after;
                return;
            }
            // Click once the print has begun but is well short of its end: with the table's
            // maximum of 300 that means a value from 1 to 149.
            if (d.value() > 0 && d.value() < d.maximum() / 2) {
                auto *cancel = d.findChild<QPushButton *>();
                QVERIFY(cancel);
                QCOMPARE(cancel->text(), QStringLiteral("&Batal"));
                Drive::click(cancel);
                ++clicks;
            }
        });
        // A cancel is reported by the return value false, unlike a failed write, which is thrown.
        QVERIFY(!PrintJobs::writePdf(*job(kind), file, QStringLiteral("D.1.1.32.01 05/2007")));
        QCOMPARE(clicks, 1);
        QCOMPARE(after, 0); // nothing more was painted after the click
        QCOMPARE(contents(file), earlierFile ? QByteArray("earlier list") : QByteArray("(none)"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), earlierFile ? QStringList{"daftar.pdf"} : QStringList{});
        // A hidden dialog may still exist as a top-level widget; what matters is that none is left
        // on the screen.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<QProgressDialog *>(w) || !w->isVisible());
    }

    // The PDF goes through the safe write: a failure at its first write, in
    // the middle, at the flush or at the rename is thrown with the file's name
    // and its cause, and the earlier file stays as it was.
    void aFailingWriteKeepsTheEarlierFile_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("nth");
        QTest::addColumn<bool>("earlierFile");
        for (bool earlier : {false, true}) {
            const char *on = earlier ? "over an earlier file" : "new file";
            // The step travels as an int and is cast back in the test. The number says which call
            // of that step fails, so the 300-row table has to write at least 200 times for the
            // middle case to happen.
            QTest::addRow("first write, %s", on) << int(SafeWrite::Step::Write) << 1 << earlier;
            QTest::addRow("middle write, %s", on) << int(SafeWrite::Step::Write) << 200 << earlier;
            QTest::addRow("flush, %s", on) << int(SafeWrite::Step::Sync) << 1 << earlier;
            QTest::addRow("rename, %s", on) << int(SafeWrite::Step::Rename) << 1 << earlier;
        }
    }
    void aFailingWriteKeepsTheEarlierFile()
    {
        QFETCH(int, step);
        QFETCH(int, nth);
        QFETCH(bool, earlierFile);
        QTemporaryDir dir;
        const QString file = pdfIn(dir, earlierFile);
        QString why;
        {
            // The inner block ends the fault's life before the folder is read back. If nothing is
            // thrown, `why` stays empty and the comparison after the block fails.
            WriteFault fault(SafeWrite::Step(step), nth);
            try {
                PrintJobs::writePdf(*job(QStringLiteral("table")), file, QStringLiteral("D.1.1.32.01 05/2007"));
            } catch (const LibraryError &e) {
                why = e.description();
            }
        }
        QCOMPARE(why, QStringLiteral("Ruang Disk Tidak Cukup Untuk File %1").arg(file));
        QCOMPARE(contents(file), earlierFile ? QByteArray("earlier list") : QByteArray("(none)"));
        QCOMPARE(WriteFault::filesIn(dir.path()), earlierFile ? QStringList{"daftar.pdf"} : QStringList{});
    }

    // A row taller than a whole page would be cut at the page's foot: the
    // PDF is refused, with no file left, and the earlier file stays.
    void aRowTallerThanAPageIsNotPrinted()
    {
        QTemporaryDir dir;
        // The pass without an earlier file has to come first: both share one folder, and the file
        // of the other pass would still lie there when an empty folder is expected.
        for (bool earlierFile : {false, true}) {
            const QString file = pdfIn(dir, earlierFile);
            auto t = std::make_unique<TableReport>();
            TableReport::Table table;
            table.setColumns({{"No.", 1, true}, {"Uraian", 6}});
            // The middle row holds 10000 characters in one cell, too tall for a page, while its
            // neighbours would fit. One such row is enough to refuse the document.
            table.setRows({{"1", "SATU"}, {"2", QStringLiteral("KATA ").repeated(2000)}, {"3", "TIGA"}});
            t->tables << table;
            QString why;
            try {
                PrintJobs::writePdf(*t, file, QStringLiteral("DAFTAR"));
            } catch (const LibraryError &e) {
                why = e.description();
            }
            QCOMPARE(why, QStringLiteral("Halaman Terlalu Kecil Untuk Isi Dokumen Ini: Ada Baris Yang Tidak Muat Pada"
                                         " Satu Halaman"));
            QCOMPARE(contents(file), earlierFile ? QByteArray("earlier list") : QByteArray("(none)"));
            QCOMPARE(WriteFault::filesIn(dir.path()), earlierFile ? QStringList{"daftar.pdf"} : QStringList{});
        }
    }

    // Several documents printed in one run show one dialog; Cancel during the
    // second stops it and the documents after it.
    void cancelStopsTheWholeBatch()
    {
        QTemporaryDir dir;
        QSet<QProgressDialog *> dialogs;
        int documents = 0;
        ProgressDialogs::setWatcher([&](QProgressDialog &d) {
            dialogs << &d;
            // `documents` is raised just before its print starts, so 2 means that the second
            // document is being printed.
            if (documents == 2 && !d.wasCanceled())
                Drive::click(d.findChild<QPushButton *>());
        });
        // This outer run stays alive round the three prints, whose own runs report through the
        // same dialog.
        LongRun batch(QStringLiteral("Mencetak 3 dokumen ..."), 3);
        QStringList written;
        // With i = 0 the file 0.pdf is written. With i = 1 the count becomes 2, the watcher clicks
        // Cancel and writePdf returns false. With i = 2 the step returns false, so the third print
        // never starts.
        for (int i = 0; i < 3 && batch.step(i); ++i) {
            ++documents;
            const QString file = dir.filePath(QStringLiteral("%1.pdf").arg(i));
            if (PrintJobs::writePdf(*tableJob(120), file, QString::number(i)))
                written << QFileInfo(file).fileName();
        }
        QVERIFY(batch.stopped());
        QCOMPARE(documents, 2);
        QCOMPARE(written, QStringList{"0.pdf"});
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"0.pdf"});
        QCOMPARE(dialogs.size(), 1);
    }

    // A text document and a painted list print the pages chosen in the
    // printer's dialog only.
    void printsTheChosenPages()
    {
        auto pagesOf = [](const PrintJob &job, const QPageRanges &ranges) {
            QBuffer out;
            out.open(QIODevice::WriteOnly);
            {
                // The writer has to be destroyed before the buffer is read, as the PDF is
                // completed when it closes.
                QPdfWriter writer(&out);
                writer.setPageRanges(ranges);
                LongRun run(QStringLiteral("A"));
                job.paint(writer, run);
            }
            const QByteArray b = out.data();
            // The three endings leave out "/Type /Pages", the page tree, so the sum is the number
            // of pages alone.
            return b.count("/Type /Page\n") + b.count("/Type /Page ") + b.count("/Type /Page/");
        };
        QPageRanges two, first, last;
        // Page ranges count from 1 and include both ends, so 2 to 3 is two pages. An empty range,
        // used below for `all`, prints everything.
        two.addRange(2, 3);
        first.addPage(1);
        const TextJob text(300);
        const auto table = tableJob(300);
        for (const PrintJob *job : {static_cast<const PrintJob *>(&text), static_cast<const PrintJob *>(table.get())}) {
            const qsizetype all = pagesOf(*job, {});
            QVERIFY2(all > 3, qPrintable(QString::number(all)));
            QCOMPARE(pagesOf(*job, two), 2);
            QCOMPARE(pagesOf(*job, first), 1);
            // Ranges add up. Without the reset the second job would still carry the last page
            // number of the first.
            last = {};
            last.addPage(int(all));
            QCOMPARE(pagesOf(*job, last), 1);
        }
    }

    // Without a reporter (the library alone, a test without the dialog) the
    // run goes to its end.
    void withoutADialogTheRunEnds()
    {
        // Takes away the reporter that init has just installed.
        LongRun::setReporter({});
        QTemporaryDir dir;
        QVERIFY(PrintJobs::writePdf(*tableJob(50), dir.filePath(QStringLiteral("a.pdf")), QStringLiteral("A")));
        QVERIFY(contents(dir.filePath(QStringLiteral("a.pdf"))).startsWith("%PDF-"));
    }
};

ZZ_TEST(PrintProgressTest)
#include "printprogress_test.moc"
