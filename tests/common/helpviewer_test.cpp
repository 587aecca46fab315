/*
 * Opens the help window from its different entry points and checks what its topic pane and topic
 * lists show afterwards. The tests call ShowHelpContext(), HelpViewer or a ChildWindow, then read
 * the result back through browser() and titles(), which look the widgets up by object name in
 * whatever window HelpViewer holds at that moment. The program folder decides which help files are
 * read, so a test that needs its own topics writes them to a temporary folder and points
 * setProgramFolder() there. That setting and the window outlast a single test, so cleanup()
 * restores the one and hides the other.
 */
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "common/HelpTopics.h"
#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "library/core/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

namespace {
// HelpViewer::window() is used unchecked, so a topic, the contents or the search must have been
// shown first. The pane is looked up again on each call because a help window can go with its
// dialog and be replaced by another.
QTextBrowser *browser()
{
    return HelpViewer::window()->findChild<QTextBrowser *>(QStringLiteral("txtTopic"));
}

QStringList titles(const char *list)
{
    QStringList out;
    // The texts are taken in display order, so a caller's comparison checks the sorting as well.
    auto *w = HelpViewer::window()->findChild<QListWidget *>(QString::fromLatin1(list));
    for (int i = 0; i < w->count(); ++i)
        out << w->item(i)->text();
    return out;
}

void write(const QString &file, const QString &html)
{
    // A failed QVERIFY leaves just this helper: the failure is recorded, but the calling test runs
    // on. The file is closed when f goes out of scope, so its content is complete once write()
    // returns.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
}
} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT
    QString m_shipped;

private slots:
    void initTestCase() { m_shipped = programFolder(); }
    void cleanup()
    {
        // Runs after each test, also a failed one. Two tests leave the folder pointing at a
        // temporary directory that is already deleted by now. There may be no help window at all,
        // for instance when titlesAndKeywordsAreOneLineOfText() runs alone.
        setProgramFolder(m_shipped);
        if (HelpViewer::window())
            HelpViewer::window()->hide();
    }

    void opensTheShippedMainMenuTopic()
    {
        ShowHelpContext(1, 1000);
        QWidget *w = HelpViewer::window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Menu Utama"));
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Login lebih dahulu")));
        QVERIFY(titles("lstContents").contains(QStringLiteral("Menu Utama")));
        // The contents page leads the list under a shorter name than the document title it shows
        // below.
        QCOMPARE(titles("lstContents").first(), QStringLiteral("Daftar Isi"));

        HelpViewer::showContents();
        QCOMPARE(HelpViewer::window(), w); // one window, reused
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Daftar Isi Bantuan"));
        // The contents page links to the topic.
        emit browser()->anchorClicked(QUrl(QStringLiteral("1000.html")));
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Menu Utama"));
    }

    // The help window is left with Escape or its close button.
    void closesWithEscapeAndItsButton()
    {
        // The second round also shows that a window closed with Escape can be opened again.
        for (bool byEscape : {true, false}) {
            ShowHelpContext(1, 1000);
            QWidget *w = HelpViewer::window();
            Drive::show(w);
            // Escape is sent without naming a widget, so the help window has to be the active one
            // to receive it.
            QVERIFY(w->isActiveWindow());
            if (byEscape)
                Drive::escape();
            else
                Drive::click(Drive::find(w, QStringLiteral("cmdTutup")));
            QVERIFY2(!w->isVisible(), byEscape ? "Escape" : "cmdTutup");
        }
    }

    void helpButtonShowsTheWindowsOwnTopic()
    {
        ChildWindow w(QStringLiteral("frmMenuHelp"), QStringLiteral("Menu"), 1000);
        w.showHelp();
        QCOMPARE(static_cast<HelpWindow *>(HelpViewer::window())->currentContext(), 1000);
        QCOMPARE(browser()->documentTitle(), QStringLiteral("Menu Utama"));
    }

    void helpFromAModalWindowCanBeUsed()
    {
        // Declared outside the block so that it outlives the dialog; the QPointer turns null when
        // the help window is deleted.
        QPointer<QWidget> helpWindow;
        {
            ChildWindow dialog(QStringLiteral("frmDialogHelp"), QStringLiteral("Dialog"), 1000);
            // Queued before showModal() blocks, so it runs inside the dialog's own event loop.
            // closeWindow() is what lets showModal() return.
            QTimer::singleShot(0, &dialog, [&] {
                dialog.showHelp();
                helpWindow = HelpViewer::window();
                dialog.closeWindow();
            });
            dialog.showModal();
            QVERIFY(helpWindow);
            QCOMPARE(helpWindow->parentWidget(), &dialog); // not blocked by it
        }
        QVERIFY(!helpWindow); // went with its dialog
        HelpViewer::showTopic(1000);
        QVERIFY(HelpViewer::window() && !HelpViewer::window()->parentWidget());
    }

    void missingTopicIsReportedInTheViewer()
    {
        HelpViewer::showTopic(987654);
        QVERIFY(HelpViewer::window()->isVisible());
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("Topik bantuan nomor 987654 tidak ada")));

        // The second way to fail: here the help folder itself is missing, which gives a different
        // message and leaves the contents list without even its first entry.
        QTemporaryDir empty;
        setProgramFolder(empty.path()); // no "Help File" at all
        HelpViewer::showTopic(1000);
        QVERIFY(browser()->toPlainText().contains(QStringLiteral("File bantuan tidak ditemukan")));
        HelpViewer::showContents();
        QVERIFY(titles("lstContents").isEmpty());
    }

    void searchFindsTitlesAndKeywords()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Help File"));
        // The subfolder is made beforehand because QFile creates a file but not the folders above
        // it.
        const QString help = QDir(dir.path()).filePath(QStringLiteral("Help File"));
        write(help + QStringLiteral("/2001.html"),
              QStringLiteral("<html><head><title>Daftar Surat Setoran Pajak</title>"
                             "<meta name=\"keywords\" content=\"SSP, setoran\"></head><body>SSP</body></html>"));
        // Same data in another spelling: meta before title, content before name, single quotes and
        // a capital in Keywords.
        write(help + QStringLiteral("/2002.html"),
              QStringLiteral("<html><head><meta content='PBK, pemindahbukuan' name='Keywords'>"
                             "<title>Bukti Pemindahbukuan</title></head><body>PBK</body></html>"));
        write(help + QStringLiteral("/2003.html"),
              QStringLiteral("<html><head><title>Bukti Potong &amp; Daftarnya</title></head><body/></html>"));
        // The name is not a topic number, so this title must turn up in neither list.
        write(help + QStringLiteral("/catatan.html"), QStringLiteral("<title>Bukan topik</title>"));
        setProgramFolder(dir.path());

        HelpViewer::showSearch();
        auto *box = HelpViewer::window()->findChild<QLineEdit *>(QStringLiteral("txtSearch"));
        Drive::show(HelpViewer::window());
        QCOMPARE(QApplication::focusWidget(), box);
        // With an empty search box all three topics are listed by title, and &amp; has become a
        // plain ampersand.
        QCOMPARE(titles("lstFound"),
                 (QStringList{QStringLiteral("Bukti Pemindahbukuan"), QStringLiteral("Bukti Potong & Daftarnya"),
                              QStringLiteral("Daftar Surat Setoran Pajak")}));
        QCOMPARE(titles("lstContents"), titles("lstFound")); // sorted by title, no contents page here

        // "ssp" stands in no title; topic 2001 is found by its keyword SSP, whatever the letter
        // case.
        Drive::type(QStringLiteral("ssp"));
        QCOMPARE(titles("lstFound"), QStringList{QStringLiteral("Daftar Surat Setoran Pajak")});
        Drive::typeIn(box, QStringLiteral("PEMINDAH"));
        QCOMPARE(titles("lstFound"), QStringList{QStringLiteral("Bukti Pemindahbukuan")});
        // Matches "Daftar Surat Setoran Pajak" and, inside the title, "Bukti Potong & Daftarnya".
        // The latter sorts first, so Enter opens 2003.
        Drive::typeIn(box, QStringLiteral("daftar"));
        QCOMPARE(titles("lstFound").size(), 2);
        Drive::enter(); // opens the first one found
        QCOMPARE(static_cast<HelpWindow *>(HelpViewer::window())->currentContext(), 2003);
        Drive::typeIn(box, QStringLiteral("tidak ada"));
        QVERIFY(titles("lstFound").isEmpty());
    }

    void titlesAndKeywordsAreOneLineOfText()
    {
        QTemporaryDir dir;
        const QString file = QDir(dir.path()).filePath(QStringLiteral("2001.html"));
        write(file, QStringLiteral("<title>Bukti&#1;Potong&#127; &#10;Pasal&#13;21</title>"
                                   "<meta name=\"keywords\" content=\"SSP&#2;PBK, &#3;, setoran\">"));
        // Control characters written as entities become blanks and a run of blanks shrinks to one,
        // as in "Potong&#127; &#10;Pasal". Keywords are split at the commas and trimmed; the
        // middle one holds nothing but a control character and is dropped, so three entries give
        // two.
        const HelpTopic t = HelpTopics::read(file, 2001);
        QCOMPARE(t.title, QStringLiteral("Bukti Potong Pasal 21"));
        QCOMPARE(t.keywords, (QStringList{QStringLiteral("SSP PBK"), QStringLiteral("setoran")}));
    }
};

// The moc output is included below because a Q_OBJECT class declared in a .cpp file needs its
// meta-object code in the same translation unit.
ZZ_TEST(HelpViewerTest)
#include "helpviewer_test.moc"
