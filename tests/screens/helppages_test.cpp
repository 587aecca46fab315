// Every help context the program asks for has its page, written out: the
// topic each window's Help button and F1 open, as a clerk presses them, and
// every context number written in the program's code.
#include "tests/screens/WindowWalk.h"

#include "tests/support/Drive.h"
#include "tests/support/TestRegistry.h"

#include "common/ChildWindow.h"
#include "common/HelpKeys.h"
#include "common/HelpTopics.h"
#include "common/HelpViewer.h"
#include "common/HelpWindow.h"
#include "common/Validation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
// The words of a page without its markup.
QString wordsOf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(f.readAll()));
    return doc.toPlainText().simplified();
}

// Empty when the topic has a page of its own that says something; else why not.
QString pageFault(const HelpTopics &topics, qint32 context)
{
    const QString file = topics.topicFile(context);
    if (file.isEmpty())
        return QStringLiteral("has no page");
    const HelpTopic t = HelpTopics::read(file, context);
    if (t.title.trimmed().isEmpty())
        return QStringLiteral("has a page without a title");
    // A topic of one command says what the command does in a sentence or two.
    if (wordsOf(file).size() < 100)
        return QStringLiteral("has a page of a few words only");
    return QString();
}

// The help window as a press left it: the context it shows, and it closed.
qint32 shownAndClosed()
{
    auto *help = qobject_cast<HelpWindow *>(HelpViewer::window());
    if (!help || !help->isVisible())
        return 0;
    const qint32 context = help->currentContext();
    const QString shown = help->findChild<QTextBrowser *>()->toPlainText();
    help->close();
    Drive::settle();
    return shown.contains(QLatin1String("tidak ditemukan")) ? -context : context;
}

bool isHelpButton(QAbstractButton *b)
{
    return QString(b->text()).remove(QLatin1Char('&')).compare(QLatin1String("Help"), Qt::CaseInsensitive) == 0;
}

const QString Question = QStringLiteral("Data Telah Diubah. Simpan Perubahan?");

// The first box of the window, in its tab order, that takes typing.
QLineEdit *firstTypingBox(QWidget *w)
{
    for (QWidget *c = w->nextInFocusChain(); c && c != w; c = c->nextInFocusChain())
        if (auto *box = qobject_cast<QLineEdit *>(c);
            box && w->isAncestorOf(box) && box->isVisible() && box->isEnabled() && !box->isReadOnly() &&
            (box->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractSpinBox *>(box->parentWidget()))
            return box;
    return nullptr;
}

// The controls F1 is pressed on: each that has a topic of its own, and the
// window's first button for the window's topic.
QList<QWidget *> f1Places(QWidget *w)
{
    QList<QWidget *> places;
    bool windowTopic = false;
    for (QWidget *c : w->findChildren<QWidget *>()) {
        if (!c->isVisible() || !c->isEnabled() || !(c->focusPolicy() & Qt::TabFocus))
            continue;
        if (HelpKeys::ownContext(c) > 0) {
            places << c;
        } else if (!windowTopic && qobject_cast<QAbstractButton *>(c)) {
            places << c;
            windowTopic = true;
        }
    }
    return places;
}
} // namespace

class HelpPagesTest : public QObject
{
    Q_OBJECT
private slots:
    // Help and F1 in every window show a page of their topic.
    void everyWindowShowsItsPage()
    {
        WindowWalk walk;
        const HelpTopics topics(HelpViewer::helpFolder());
        int asked = 0, asking = 0;
        auto look = [&](ChildWindow *w, const QString &how) {
            const qint32 context = shownAndClosed();
            if (context == 0)
                return; // nothing shown: the control has no topic
            ++asked;
            const QString fault =
                context < 0 ? QStringLiteral("shows \"Topik bantuan tidak ditemukan\"") : pageFault(topics, context);
            if (!fault.isEmpty())
                walk.faults << QStringLiteral("%1: %2 asks for topic %3, which %4")
                                   .arg(WindowWalk::nameOf(w), how)
                                   .arg(qAbs(context))
                                   .arg(fault);
        };
        walk.each([&](ChildWindow *w) {
            const QList<QAbstractButton *> buttons = w->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons)
                Validation::setCausesValidation(b, false); // no box check in the way of a press
            for (QWidget *c : f1Places(w)) {
                c->setFocus(Qt::TabFocusReason);
                Drive::settle();
                Drive::key(Qt::Key_F1);
                look(w, QStringLiteral("F1 on %1").arg(c->objectName()));
            }
            for (QAbstractButton *b : buttons) {
                if (!b->isVisible() || !b->isEnabled() || !isHelpButton(b))
                    continue;
                Drive::click(b);
                look(w, b->objectName());
            }
            // A window that asks before what was typed is dropped says so on
            // its page, and that Escape closes it too.
            QLineEdit *box = w->helpContext() != 0 ? firstTypingBox(w) : nullptr; // no page, nothing said
            if (box) {
                MsgBoxScript script; // the question is answered Batal: the window stays
                Drive::click(box);
                Drive::type(QStringLiteral("1"));
                Drive::escape();
                if (script.texts().contains(Question)) {
                    ++asking;
                    const QString page = wordsOf(topics.topicFile(w->helpContext()));
                    if (!page.contains(Question) || !page.contains(QLatin1String("Esc")))
                        walk.faults << QStringLiteral("%1 asks \"%2\" before it drops what was typed, but its page"
                                                      " %3 does not say so with Escape")
                                           .arg(WindowWalk::nameOf(w), Question)
                                           .arg(w->helpContext());
                }
            }
        });
        QVERIFY(asked > 40);
        QVERIFY(asking > 20);
        walk.verifyNoFault();
    }

    // Every help context number written in the program's windows has its
    // page. Context numbers run from 10001 to 10999; the windows write no
    // other number of that size.
    void everyContextInTheCodeHasItsPage()
    {
        const HelpTopics topics(HelpViewer::helpFolder());
        const QRegularExpression number(QStringLiteral("\\b10(?!000)\\d{3}\\b"));
        const QStringList folders = {
            QStringLiteral("app"),      QStringLiteral("common"),   QStringLiteral("counterparties"),
            QStringLiteral("exchange"), QStringLiteral("payments"), QStringLiteral("pph15"),
            QStringLiteral("pph21"),    QStringLiteral("pph22"),    QStringLiteral("pph23"),
            QStringLiteral("pph4"),     QStringLiteral("printing"), QStringLiteral("profile"),
            QStringLiteral("selfpaid"), QStringLiteral("tariffs")};
        QStringList faults;
        int found = 0;
        for (const QString &folder : folders) {
            QDirIterator it(QStringLiteral(ZZ_SOURCE_DIR "/") + folder,
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadOnly));
                int line = 0;
                for (const QByteArray &text : f.readAll().split('\n')) {
                    ++line;
                    for (const QRegularExpressionMatch &m : number.globalMatch(QString::fromUtf8(text))) {
                        ++found;
                        const QString fault = pageFault(topics, m.captured().toInt());
                        if (!fault.isEmpty())
                            faults << QStringLiteral("%1:%2: help context %3 %4")
                                          .arg(QDir(QStringLiteral(ZZ_SOURCE_DIR)).relativeFilePath(path))
                                          .arg(line)
                                          .arg(m.captured(), fault);
                    }
                }
            }
        }
        QVERIFY(found > 60);
        for (const QString &f : faults)
            qInfo("%s", qPrintable(f));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults (listed above)").arg(faults.size())));
    }
};

ZZ_TEST(HelpPagesTest)
#include "helppages_test.moc"
