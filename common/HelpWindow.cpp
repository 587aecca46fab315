/*
 * Shows help pages beside a contents list and a search list. Both lists and the links in a page
 * lead to showTopic() or showContents(), which load the page, set the window title and mark the
 * entry in the contents list. The items carry their context number as user data, so openItem()
 * serves both lists without knowing which one was used. The lists are copies of what m_topics
 * holds and have to be refilled whenever it is replaced, as reload() does.
 */
#include "common/HelpWindow.h"

#include "common/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// Topic numbers come from the bare digits of file names, so a negative value cannot clash with one
// of them.
constexpr qint32 ContentsPage = -1;
const QString WindowTitle = QStringLiteral("Bantuan %1").arg(QString::fromLatin1(AppTitle));

QListWidgetItem *itemFor(const QString &text, qint32 context)
{
    auto *item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, context);
    return item;
}
} // namespace

HelpWindow::HelpWindow(const QString &folder, QWidget *parent) : QWidget(parent, Qt::Window), m_topics(folder)
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(WindowTitle);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabHelp"));
    m_contents = new QListWidget;
    m_contents->setObjectName(QStringLiteral("lstContents"));
    m_tabs->addTab(m_contents, QStringLiteral("&Isi"));

    auto *searchPage = new QWidget;
    auto *searchLayout = new QVBoxLayout(searchPage);
    auto *prompt = new QLabel(QStringLiteral("&Ketik kata yang dicari:"));
    m_search = new QLineEdit;
    m_search->setObjectName(QStringLiteral("txtSearch"));
    prompt->setBuddy(m_search);
    m_found = new QListWidget;
    m_found->setObjectName(QStringLiteral("lstFound"));
    searchLayout->addWidget(prompt);
    searchLayout->addWidget(m_search);
    searchLayout->addWidget(m_found, 1);
    m_tabs->addTab(searchPage, QStringLiteral("&Cari"));

    m_browser = new QTextBrowser;
    m_browser->setObjectName(QStringLiteral("txtTopic"));
    // The browser must not load a target by itself, or m_current, the title and the marked entry
    // would go stale. It still emits anchorClicked, which openLink() answers.
    m_browser->setOpenLinks(false);

    auto *splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 1);
    auto *close = new QPushButton(QStringLiteral("&Tutup"));
    close->setObjectName(QStringLiteral("cmdTutup"));
    close->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addLayout(buttons);
    resize(860, 600);

    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape closes the window whichever of its controls has the focus.
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Activation covers the keyboard and clicks cover the mouse. Where the platform activates on a
    // click, openItem() runs twice and ends on the same page.
    connect(m_contents, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(m_contents, &QListWidget::itemClicked, this, &HelpWindow::openItem);
    connect(m_found, &QListWidget::itemActivated, this, &HelpWindow::openItem);
    connect(m_found, &QListWidget::itemClicked, this, &HelpWindow::openItem);
    connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::fillFound);
    connect(m_search, &QLineEdit::returnPressed, this, [this] {
        // Enter opens the first hit. The count is tested because item(0) is null on an empty list.
        if (m_found->count() > 0)
            openItem(m_found->item(0));
    });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    fillContents();
    // An empty text matches every topic, so the search page starts with the full list.
    fillFound(QString());
}

// Keeps the folder, the typed search text, the page on show and m_current. Refilling the contents
// list drops its marked entry, which comes back with the next showTopic() or showContents().
void HelpWindow::reload()
{
    m_topics = HelpTopics(m_topics.folder());
    fillContents();
    fillFound(m_search->text());
}

void HelpWindow::fillContents()
{
    // Clearing deletes the items, so no item pointer may be kept across a refill.
    m_contents->clear();
    if (!m_topics.contentsFile().isEmpty())
        m_contents->addItem(itemFor(QStringLiteral("Daftar Isi"), ContentsPage));
    for (const HelpTopic &t : m_topics.topics())
        m_contents->addItem(itemFor(t.title, t.context));
}

void HelpWindow::fillFound(const QString &text)
{
    m_found->clear();
    for (const HelpTopic &t : m_topics.search(text))
        m_found->addItem(itemFor(t.title, t.context));
}

void HelpWindow::openItem(QListWidgetItem *item)
{
    if (!item)
        return;
    const qint32 context = item->data(Qt::UserRole).toInt();
    if (context == ContentsPage)
        showContents();
    else
        showTopic(context);
}

void HelpWindow::openLink(const QUrl &url)
{
    // Links between topics name the topic files; anything else stays put.
    if (!url.scheme().isEmpty() && !url.isLocalFile())
        return;
    const QString name = QFileInfo(url.isLocalFile() ? url.toLocalFile() : url.path()).fileName();
    if (name.compare(QLatin1String("index.html"), Qt::CaseInsensitive) == 0) {
        showContents();
        return;
    }
    bool ok = false;
    // The whole base name must be a number: "notes.html" and "12.old.html" (base "12.old") leave
    // the page as it is.
    const qint32 context = QFileInfo(name).completeBaseName().toInt(&ok);
    if (ok)
        showTopic(context);
}

void HelpWindow::showNote(const QString &title, const QString &text)
{
    // Both texts are escaped because a folder path may hold "&" or "<". They go into one arg()
    // call, so a "%1" inside the title is not replaced by the second text.
    m_browser->setHtml(QStringLiteral("<html><body><h2>%1</h2><p>%2</p></body></html>")
                           .arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
}

void HelpWindow::selectIn(QListWidget *list, qint32 context)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->data(Qt::UserRole).toInt() == context) {
            // Changing the row raises neither signal tied to openItem(), so marking an entry does
            // not load the page again.
            list->setCurrentRow(i);
            return;
        }
    }
    list->clearSelection();
}

void HelpWindow::showTopic(qint32 context)
{
    // Set before the lookup, so currentContext() reports the number asked for even when only a
    // note is shown.
    m_current = context;
    const QString file = m_topics.topicFile(context);
    if (file.isEmpty()) {
        // Tells a missing folder, where the whole help is absent, from a single missing topic.
        if (!QDir(m_topics.folder()).exists())
            showNote(QStringLiteral("File bantuan tidak ditemukan"),
                     QStringLiteral("Folder bantuan \"%1\" tidak ada. Pasang kembali program agar bantuan tersedia.")
                         .arg(QDir::toNativeSeparators(m_topics.folder())));
        else
            showNote(QStringLiteral("Topik bantuan tidak ditemukan"),
                     QStringLiteral("Topik bantuan nomor %1 tidak ada di file bantuan. Pilih topik lain dari Daftar "
                                    "Isi atau cari dengan kata kunci.")
                         .arg(context));
        setWindowTitle(WindowTitle);
    } else {
        m_browser->setSource(QUrl::fromLocalFile(file));
        // The title is read after setSource(), which has loaded the document by then.
        setWindowTitle(QStringLiteral("%1 - %2").arg(WindowTitle, m_browser->documentTitle()));
    }
    // The tab is left alone, unlike in showContents(), so that search results stay in view while
    // their topics are read.
    selectIn(m_contents, context);
}

void HelpWindow::showContents()
{
    m_current = ContentsPage;
    m_tabs->setCurrentIndex(0);
    const QString file = m_topics.contentsFile();
    // Without an index page a note stands in, and selectIn() below finds no entry to mark, because
    // fillContents() added none.
    if (file.isEmpty())
        showNote(QStringLiteral("Daftar Isi"), m_topics.topics().isEmpty()
                                                   ? QStringLiteral("Belum ada topik bantuan.")
                                                   : QStringLiteral("Pilih topik dari daftar di sebelah kiri."));
    else
        m_browser->setSource(QUrl::fromLocalFile(file));
    setWindowTitle(WindowTitle);
    selectIn(m_contents, ContentsPage);
}

void HelpWindow::showSearch()
{
    // The page has to be in front before its box can take the focus. Selecting the old text lets
    // typing replace it.
    m_tabs->setCurrentIndex(1);
    m_search->setFocus(Qt::OtherFocusReason);
    m_search->selectAll();
}
