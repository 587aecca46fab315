// Documents printed together to PDF files through the program's own print
// dialog, as a clerk prints them from the print window: a batch printed
// straight to the printer goes whole into the one file chosen, every document
// in the list's order; previewed, each document asks for a file of its own,
// proposed under its own name, and never takes the place of one the batch
// wrote; a file that cannot be written is said to be so and left as it was.
#include "tests/printing/LongestTexts.h"
#include "tests/printing/PrintFixture.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"
#include "tests/support/TestRegistry.h"

#include "bench/BenchPdf.h"
#include "common/AppState.h"
#include "common/ListSection.h"
#include "common/ListWindow.h"
#include "common/PrintService.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/core/SafeWrite.h"
#include "library/documents/ReturnFamily.h"
#include "library/printing/cReportPrinter.h"
#include "pph21/Register.h"
#include "printing/PrintListModel.h"
#include "printing/Register.h"
#include "printing/frmCetakPPh.h"
#include "profile/ReturnCalls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <cerrno>

using namespace LongestTexts;

namespace {
// A Pasal 22 collector, whose own certificates and lists are printed; a
// withholder otherwise.
QString jenisWP(int pasal)
{
    return pasal == 22 ? QStringLiteral("Pemungut") : QStringLiteral("Bukan Pemungut");
}

// Every family's return, one certificate of every form and the lists they
// make, in May 2007.
void everyDocument()
{
    profile();
    certificates(1000000);
    returns();
    // The certificates are numbered in the family's format.
    for (const ReturnFamily &f : ReturnFamily::all())
        PrintFixture::suffix(f.pasal, QStringLiteral(" /LONGEST/05/2007/X "));
}

frmCetakPPh *openWindow()
{
    auto *w = qobject_cast<frmCetakPPh *>(WindowRegistry::create(QStringLiteral("frmCetakPPh")));
    w->showChild();
    Drive::settle();
    return w;
}

void clickBox(QWidget *w, const QString &name)
{
    QWidget *box = Drive::find(w, name);
    Drive::click(box, QPoint(6, box->height() / 2));
}

QPushButton *buttonReading(QWidget *dialog, const QString &text)
{
    for (QPushButton *b : dialog->findChildren<QPushButton *>())
        if (b->isVisible() && b->text() == text)
            return b;
    QTest::qFail(qPrintable(QStringLiteral("no button %1").arg(text)), __FILE__, __LINE__);
    return nullptr;
}

// In the print dialog: the file printer chosen, the file's name typed (from
// the one proposed, which is given back) and Cetak.
QString printToFile(QWidget *dialog, const std::function<QString(const QString &)> &typed)
{
    auto *printers = Drive::find<QComboBox>(dialog, QStringLiteral("printers"));
    printers->setFocus(Qt::TabFocusReason);
    Drive::key(Qt::Key_End); // the last entry: "Cetak ke File (PDF)"
    auto *name = Drive::find<QLineEdit>(dialog, QStringLiteral("filename"));
    const QString proposed = name->text();
    Drive::typeIn(name, typed(proposed));
    Drive::click(buttonReading(dialog, QStringLiteral("&Cetak")));
    return proposed;
}

QString printToFile(QWidget *dialog, const QString &file)
{
    return printToFile(dialog, [&](const QString &) { return file; });
}

// The print dialog's own question over a file that is there, answered "Ya"
// with a click once it shows; its text given back.
void answerOverwrite(QString *text, int tries = 200)
{
    QTimer::singleShot(25, qApp, [text, tries] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            if (tries > 0)
                answerOverwrite(text, tries - 1);
            return;
        }
        *text = box->text();
        Drive::click(box->button(QMessageBox::Yes));
    });
}

// The documents the window lists for the family, in its order, by their captions.
QStringList captionsListed(frmCetakPPh *w)
{
    QStringList out;
    PrintListModel *m = w->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        out << squeezed(cReportPrinter::job(request(m->row(r).doc.kdForm, m->row(r).doc.noBukti))->caption());
    }
    return out;
}

// Each caption starts a page after the page the one before it started:
// every document is in the file, in order.
QString inOrder(const QStringList &pages, const QStringList &captions)
{
    int page = -1;
    for (const QString &c : captions) {
        int at = page + 1;
        while (at < pages.size() && !squeezed(pages.at(at)).contains(c))
            ++at;
        if (at == pages.size())
            return QStringLiteral("\"%1\" is not on a page after page %2 of %3").arg(c).arg(page + 1).arg(pages.size());
        page = at;
    }
    return QString();
}

QStringList pdfPagesOf(const QString &file)
{
    QString error;
    const QStringList pages = pdfTextPages(file, &error);
    if (!error.isEmpty())
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
    return pages;
}
} // namespace

class BatchPrintTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        registerPrintingWindows();
        registerPph21Windows();
        installPrintService();
        m_db = std::make_unique<TestDb>();
        everyDocument();
        App().strNPWP = Npwp;
        App().strJnsWP = QStringLiteral("Bukan Pemungut");
    }
    void cleanupTestCase()
    {
        cReportPrinter::setSink(nullptr);
        for (const char *name : {"frmCetakPPh", "frmD113201", "frmF113301", "frmF113302", "frmF113308_A"})
            WindowRegistry::add(QString::fromLatin1(name), nullptr);
        m_db.reset();
        Clock::reset();
    }
    void init()
    {
        Clock::set(QDateTime(QDate(Year, Month, 16), QTime(9, 0)));
        App().strJnsWP = jenisWP(21);
    }

    // Every document of each family, ticked with "Pilih Semua" and printed
    // straight to one file: the file holds them all, in the list's order.
    void aBatchGoesWholeIntoOneFile_data()
    {
        QTest::addColumn<int>("option");
        for (int i = 0; i < 5; ++i)
            QTest::newRow(qPrintable(ReturnFamily::all().at(i).kdForm)) << i;
    }
    void aBatchGoesWholeIntoOneFile()
    {
        QFETCH(int, option);
        FakeHost host;
        App().strJnsWP = jenisWP(ReturnFamily::all().at(option).pasal);
        QPointer<frmCetakPPh> w = openWindow();
        Drive::click(Drive::find(w, QStringLiteral("optPajak(%1)").arg(option)), QPoint(6, 6));
        QVERIFY2(w->model()->rowCount() >= 4, qPrintable(QString::number(w->model()->rowCount())));
        const QStringList captions = captionsListed(w);
        clickBox(w, QStringLiteral("chkAll"));
        clickBox(w, QStringLiteral("chkPrint"));
        const QString file = QDir(m_db->dir()).filePath(QStringLiteral("batch%1.pdf").arg(option));
        QString proposed;
        int dialogs = 0;
        Drive::whenShown(QStringLiteral("dlgCetak"), [&](QWidget *d) {
            ++dialogs;
            proposed = printToFile(d, file);
        });
        Drive::click(Drive::find(w, QStringLiteral("cmdBtn(0)")));
        QCOMPARE(dialogs, 1);
        const QString family = QStringLiteral("PPh%1").arg(ReturnFamily::all().at(option).pasal);
        QCOMPARE(QFileInfo(proposed).fileName(), family + QStringLiteral(" 05-2007.pdf"));
        const QStringList pages = pdfPagesOf(file);
        QVERIFY2(pages.size() >= captions.size(), qPrintable(QString::number(pages.size())));
        const QString fault = inOrder(pages, captions);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        w->closeWindow();
    }

    // Previewed one after another, each document asks for its own file,
    // proposed under its family, form, number and period; the file written
    // before in the batch is refused for the next one, in our words, and the
    // preview stays for another name.
    void previewsAskAFileEach()
    {
        FakeHost host;
        QPointer<frmCetakPPh> w = openWindow();
        QCOMPARE(w->model()->row(1).doc.kdForm, QStringLiteral("F113201"));
        QCOMPARE(w->model()->row(2).doc.kdForm, QStringLiteral("F113301"));
        for (int r : {1, 2}) {
            auto *view = Drive::find<QTableView>(w, QStringLiteral("lvData"));
            view->setFocus();
            view->setCurrentIndex(w->model()->index(r, 0));
            Drive::key(Qt::Key_Space);
        }
        QStringList proposed, written;
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Sudah Berisi Dokumen Lain"));
        // The proposed name, in the test's folder.
        const auto here = [&](const QString &name) {
            proposed << name;
            written << QDir(m_db->dir()).filePath(QFileInfo(name).fileName());
            return written.last();
        };
        int previews = 0;
        QString overwrite; // the print dialog's own question over a file that is there
        std::function<void(QWidget *)> onPreview = [&](QWidget *preview) {
            ++previews;
            Drive::whenShown(QStringLiteral("dlgCetak"), [&](QWidget *d) { printToFile(d, here); });
            Drive::click(Drive::find(preview, QStringLiteral("cmdCetak")));
            if (previews == 2) { // the first one's file again: refused
                Drive::whenShown(QStringLiteral("dlgCetak"), [&](QWidget *d) {
                    answerOverwrite(&overwrite);
                    printToFile(d, written.first());
                });
                Drive::click(Drive::find(preview, QStringLiteral("cmdCetak")));
            }
            if (previews == 1)
                Drive::whenShown(QStringLiteral("frmPreview"), onPreview);
            Drive::click(Drive::find(preview, QStringLiteral("cmdTutup")));
        };
        Drive::whenShown(QStringLiteral("frmPreview"), onPreview);
        Drive::click(Drive::find(w, QStringLiteral("cmdBtn(0)")));
        QCOMPARE(previews, 2);
        QVERIFY2(overwrite.contains(QStringLiteral("sudah ada")), qPrintable(overwrite));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(boxes.pending(), 0);
        QCOMPARE(proposed.size(), 2);
        QCOMPARE(QFileInfo(proposed.at(0)).fileName(), QStringLiteral("PPh21 F113201 05-2007.pdf"));
        QCOMPARE(QFileInfo(proposed.at(1)).fileName(),
                 QStringLiteral("PPh21 F113301 000001-LONGEST-05-2007-X 05-2007.pdf"));
        const QStringList ret = pdfPagesOf(written.at(0)), certificate = pdfPagesOf(written.at(1));
        QVERIFY(squeezed(ret.join(QString())).contains(squeezed("SURAT PEMBERITAHUAN (SPT) MASA PPh PASAL 21")));
        QCOMPARE(certificate.size(), 1);
        QVERIFY(!squeezed(certificate.join(QString())).contains(squeezed("SURAT PEMBERITAHUAN")));
        w->closeWindow();
    }

    // The certificates of a list's section printed straight from the list go
    // into the one file chosen, in the list's order.
    void aListsCertificatesGoIntoOneFile()
    {
        FakeHost host;
        AppState &st = App();
        st.strMasaPajak21 = QStringLiteral("05");
        st.strTahunPajak21 = QString::number(Year);
        st.strKdPemb21 = QString::number(Revision);
        st.bEdit21 = true;
        WindowRegistry::create(QStringLiteral("frmD113201"))->showChild();
        Drive::settle();
        ListWindow *w = nullptr;
        for (QMdiSubWindow *sub : host.mdiArea()->subWindowList())
            if (auto *l = qobject_cast<ListWindow *>(sub->widget()))
                w = l;
        QVERIFY(w);
        ListSection *b = w->section(1);
        QCOMPARE(b->model()->rowCount(), 2);
        const QStringList forms = {b->model()->row(0).kdForm, b->model()->row(1).kdForm};
        clickBox(w, QStringLiteral("Opt(4)"));
        Drive::click(b->selectAll(), QPoint(6, b->selectAll()->height() / 2));
        MsgBoxScript boxes;
        boxes.answer(MsgResult::No, QStringLiteral("Di Preview Terlebih Dahulu"));
        const QString file = QDir(m_db->dir()).filePath(QStringLiteral("section-b.pdf"));
        QString proposed;
        Drive::whenShown(QStringLiteral("dlgCetak"), [&](QWidget *d) { proposed = printToFile(d, file); });
        Drive::click(Drive::find(w, QStringLiteral("cmdCetak")));
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(QFileInfo(proposed).fileName(), QStringLiteral("PPh21 05-2007.pdf"));
        QStringList captions;
        for (const QString &f : forms)
            captions << squeezed(cReportPrinter::job(request(f, Number))->caption());
        const QStringList pages = pdfPagesOf(file);
        QCOMPARE(pages.size(), 2);
        const QString fault = inOrder(pages, captions);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        w->closeWindow();
    }

    // A file the disk cannot take is said to be so, in our words, and is not
    // there.
    void aFailedWriteIsNoPrint()
    {
        FakeHost host;
        QPointer<frmCetakPPh> w = openWindow();
        clickBox(w, QStringLiteral("chkAll"));
        clickBox(w, QStringLiteral("chkPrint"));
        const QString file = QDir(m_db->dir()).filePath(QStringLiteral("full.pdf"));
        MsgBoxScript boxes;
        boxes.answer(MsgResult::Ok, QStringLiteral("Ruang Disk Tidak Cukup Untuk File"));
        Drive::whenShown(QStringLiteral("dlgCetak"), [&](QWidget *d) {
            SafeWrite::arm({SafeWrite::Step::Write, 3, ENOSPC});
            printToFile(d, file);
        });
        Drive::click(Drive::find(w, QStringLiteral("cmdBtn(0)")));
        SafeWrite::disarm();
        QVERIFY2(boxes.failures().isEmpty(), qPrintable(boxes.failures().join('|')));
        QCOMPARE(boxes.pending(), 0);
        QVERIFY(!QFile::exists(file));
        w->closeWindow();
    }

private:
    std::unique_ptr<TestDb> m_db;
};

ZZ_TEST(BatchPrintTest)
#include "batchprint_test.moc"
