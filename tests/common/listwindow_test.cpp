// The list-window pattern on rows held in memory: paging and the caption,
// search, sort, selection, Ubah and Hapus.
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestRegistry.h"

#include "common/AppState.h"
#include "common/ListWindow.h"
#include "common/MsgBox.h"
#include "common/WindowRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace {
using Col = ListPageModel::Column;

// Builds one section whose object names all end in n, so the tests can reach its widgets by name:
// for "A" the view is lvA and the search button cmdCariA. The paging buttons get an index as well:
// cmdPrevNextA(0) goes back and cmdPrevNextA(1) forward.
ListSectionDesign sectionDesign(const QString &n, int option)
{
    ListSectionDesign s;
    s.title = n;
    // Links a row's kdForm to the window that edits it: FAA opens frmProbeA. A row with a code
    // that is not listed here has no editor.
    s.editors = {{QStringLiteral("FA") + n, QStringLiteral("frmProbe") + n}};
    s.view = QStringLiteral("lv") + n;
    s.pageSize = QStringLiteral("txtData") + n;
    s.page = QStringLiteral("txtPage") + n;
    s.firstLast = QStringLiteral("cmdFirstLast") + n;
    s.prevNext = QStringLiteral("cmdPrevNext") + n;
    s.criterion = QStringLiteral("cmbCari") + n;
    s.keyword = QStringLiteral("txtCari") + n;
    s.search = QStringLiteral("cmdCari") + n;
    s.searchCaption = QStringLiteral("Tampilkan");
    s.selectAll = QStringLiteral("chkAll") + n;
    s.selectAllCaption = QStringLiteral("Pilih Semua");
    s.range = QStringLiteral("chkRange") + n;
    s.rangeCaption = QStringLiteral("Baris");
    s.rangeFrom = QStringLiteral("txtFrom") + n;
    s.rangeTo = QStringLiteral("txtTo") + n;
    s.printOption = option;
    return s;
}

ListWindow::Design probeDesign()
{
    ListWindow::Design d;
    d.windowName = QStringLiteral("frmListProbe");
    d.caption = QStringLiteral("DAFTAR");
    d.family = 21;
    d.listForm = QStringLiteral("DLIST");
    // The order matters: the tests click headers by position, so 1 is the NPWP, 2 the name, 3 the
    // number and 4 the date.
    d.columns = {{Col::RowNumber, "No."}, {Col::NpwpAlamat, "NPWP / Alamat"}, {Col::Nama, "Nama"},
                 {Col::NoBukti, "Nomor"}, {Col::Tanggal, "Tanggal"},          {Col::Objek, "Objek"},
                 {Col::Pph, "PPh"}};
    // Also addressed by position in the search tests. The first entry names no field and therefore
    // filters nothing.
    d.criteria = {{"Semua Data", {}},
                  {"N P W P", "NPWPdetails"},
                  {"Nama WP", "NmWPdetails"},
                  {"Alamat WP", "ALMdetails"},
                  {"Nomor Bukti", "NoBukti"}};
    d.sections = {sectionDesign("A", 1), sectionDesign("B", 2)};
    // The numbers 1 and 2 are the ones passed to txtFld(); the keys Tot and NPWP must match those
    // of the header that ProbeList::openList() returns.
    d.header = {{1, "Tot", "Jumlah", ListWindow::HeaderBox::Format::Amount, 0},
                {2, "NPWP", "NPWP", ListWindow::HeaderBox::Format::Npwp}};
    d.listPrintOption = 3;
    // With tabs just one section is in front, so a test has to call toSection() before it clicks
    // inside the other one.
    d.sectionsInTabs = true;
    return d;
}

// Rows "N-000".."N-(count-1)": names TOKO for every tenth row, an empty NPWP for every seventh.
std::vector<CertificateListRow> makeRows(const QString &prefix, int count)
{
    std::vector<CertificateListRow> rows;
    for (int i = 0; i < count; ++i) {
        CertificateListRow r;
        // Row 9 is the one that ubahWithoutAnEditorReloads() clicks.
        r.kdForm = i == 9 ? QStringLiteral("OTHER") : QStringLiteral("FA") + prefix; // no window for it
        // Padded to three digits so that sorting as text gives the same order as sorting by
        // number.
        r.noBukti = QStringLiteral("%1-%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        // The empty ones are rows 3, 10, 17 and so on, 36 of them in 250 rows. The others have
        // fifteen digits whose last three are the row index.
        r.npwp = i % 7 == 3 ? QString() : QStringLiteral("%1").arg(100000000000000LL + i);
        // One name stored in mixed case: the search ignores the letter case.
        r.nama = (i == 10       ? QStringLiteral("Toko %1")
                  : i % 10 == 0 ? QStringLiteral("TOKO %1")
                                : QStringLiteral("WP %1"))
                     .arg(i, 3, 10, QLatin1Char('0'));
        r.alamat = i < 5 ? QStringLiteral("JL. MAWAR") : QStringLiteral("JL. MELATI");
        // The day stays between 1 and 28, so the date is valid. With 250 rows, row 27 gets 1 + 223
        // % 28 = 28, the latest date, and row 26 gets 1 + 224 % 28 = 1, the earliest; the sort
        // test relies on both.
        r.tanggal = QDate(2007, 5, 1 + (count - i) % 28);
        r.objek = 1000 * (i + 1);
        r.pph = 50;
        rows.push_back(r);
    }
    return rows;
}

// A list window whose data is made up in memory. It counts how often the list is read and records
// which numbers it was asked to delete, so the tests can check the calls as well as the screen.
class ProbeList : public ListWindow
{
public:
    // a and b are the row counts of the two sections.
    ProbeList(int a, int b) : ListWindow(probeDesign()), m_a(a), m_b(b) {}
    QStringList deleteAsked;
    int deleteAnswer = -1; // -1: as many as asked
    int opened = 0;

protected:
    ListData openList() override
    {
        // The rows are built anew on each read, in the order of the sections in probeDesign(). A
        // reload therefore brings back rows that were "deleted" and is visible in the counter
        // alone.
        ++opened;
        ListData d;
        d.sections = {std::make_shared<CertificateListRows>(makeRows("A", m_a), "DtA"),
                      std::make_shared<CertificateListRows>(makeRows("B", m_b), "DtB")};
        d.header = {{"Tot", qint64(1234567)}, {"NPWP", "092542943407000"}};
        return d;
    }
    int deleteCertificates(const QStringList &numbers) override
    {
        // Nothing is removed; the answer is the count the window gets to report. A value of 0 or
        // more lets a test claim that fewer rows went than were asked for.
        deleteAsked = numbers;
        return deleteAnswer < 0 ? int(numbers.size()) : deleteAnswer;
    }

private:
    int m_a, m_b;
};

// Stands in for a certificate editor and notes what the list handed over in App() by the time the
// editor loads.
class ProbeEditor : public ChildWindow
{
public:
    explicit ProbeEditor(const QString &name) : ChildWindow(name, name, 0) {}
    // Static, because the list creates the editor through the registry and the test holds no
    // pointer to it. It keeps its value between tests, so it must be cleared before use.
    static inline QString openedWith;

protected:
    void onLoad() override
    {
        // The number, a blank, then the three flags without separators: "A-007 011" means intBaru
        // 0, intUbah 1 and intDariDaftar 1.
        openedWith = QStringLiteral("%1 %2%3%4")
                         .arg(App().strNoBukti)
                         .arg(App().intBaru)
                         .arg(App().intUbah)
                         .arg(App().intDariDaftar);
    }
};

// Puts App() into a known state for one tax period. reset() comes first, so nothing set by an
// earlier test remains; editable decides between the normal and the read-only list.
void period(bool editable)
{
    App().reset();
    App().strNPWP = QStringLiteral("092542943407000");
    App().strMasaPajak21 = QStringLiteral("05");
    App().strTahunPajak21 = QStringLiteral("2007");
    App().strKdPemb21 = QStringLiteral("0");
    App().bEdit21 = editable;
}

// The row indexes count from 0 within the page shown, while the number column on screen counts
// from 1.
QList<int> checked(ListSection *s)
{
    return s->model()->checkedRows();
}

void click(QWidget *w, const QString &name)
{
    auto *b = w->findChild<QPushButton *>(name);
    // On failure this leaves the helper and not the test, but it also keeps a null button from
    // being clicked.
    QVERIFY2(b, qPrintable(name));
    Drive::click(b);
}

// Brings a section's tab to the front by a click on it.
void toSection(ListWindow *w, int section)
{
    auto *tabs = w->findChild<QTabWidget *>();
    // Nothing to do without tabs or when the section is already in front.
    if (!tabs || tabs->currentIndex() == section)
        return;
    QTabBar *bar = tabs->tabBar();
    Drive::click(bar, bar->tabRect(section).center());
    QCOMPARE(tabs->currentIndex(), section);
}

// A click on a row of a section (its tab brought to the front first).
void clickRow(ListWindow *w, int section, int row)
{
    toSection(w, section);
    QTableView *view = w->section(section)->view();
    // The row is aimed at through its name column.
    const QModelIndex at = view->model()->index(row, 2);
    // Scrolled first, because visualRect() is relative to the viewport and a row outside it could
    // not be hit.
    view->scrollTo(at);
    Drive::click(view->viewport(), view->visualRect(at).center());
}

// A click on a column's header.
void clickHeader(ListSection *s, int column)
{
    QHeaderView *header = s->view()->horizontalHeader();
    // Brings the column into view before its position is read. The click goes to the middle of the
    // header, away from the edges where the mouse would resize the column.
    s->view()->scrollTo(s->view()->model()->index(0, column));
    Drive::click(header->viewport(), QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                            header->height() / 2));
}

// Types over a box's text and leaves it with Tab: its check runs.
void typeAndLeave(QWidget *box, const QString &text)
{
    Drive::typeIn(box, text);
    Drive::tab();
}

// Chooses an entry of a combo with the keyboard (a click into it, the list
// closed again, Home and the arrow down).
void choose(QComboBox *combo, int index)
{
    Drive::click(combo);
    if (combo->view()->isVisible())
        Drive::escape();
    // Home makes the start certain whatever was chosen before, so index presses of Down end on the
    // entry wanted.
    Drive::key(Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        Drive::key(Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), index);
}
} // namespace

class ListWindowTest : public QObject
{
    Q_OBJECT
    std::unique_ptr<FakeHost> host;
    // A QPointer, since a list may close and delete itself during a test, as it can after Ubah.
    QPointer<ProbeList> w;

    ProbeList *open(int a, int b, bool editable = true)
    {
        // The period and the host are in place before the window is built and shown. The window is
        // created with new and later closed by cleanup(), not deleted directly.
        period(editable);
        host = std::make_unique<FakeHost>();
        w = new ProbeList(a, b);
        Drive::show(w);
        return w;
    }

private slots:
    void cleanup()
    {
        if (w)
            w->closeWindow();
        // Carries out deletions that deleteLater() has queued. Without it they could still be
        // waiting when the host is destroyed on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        host.reset();
    }

    void pagingAndCaption_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("steps"); // button or "size N"
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QList<int>>("shown"); // rows on the page after each step
        // The index 0 means back or first, 1 means on or last. The walk tries to leave the list at
        // both ends: back from page 1, and on from the last page.
        const QStringList walk = {"cmdPrevNextA(0)", "cmdPrevNextA(1)",  "cmdPrevNextA(1)",
                                  "cmdPrevNextA(1)", "cmdFirstLastA(0)", "cmdFirstLastA(1)"};
        // A list without rows still counts as one page, so the caption does not read 0.
        QTest::newRow("empty") << 0 << walk << QStringList(6, "Halaman 1 Dari 1 Halaman") << QList<int>(6, 0);
        QTest::newRow("100 rows, one page")
            << 100 << walk << QStringList(6, "Halaman 1 Dari 1 Halaman") << QList<int>(6, 100);
        QTest::newRow("250 rows, three pages")
            << 250 << walk
            << QStringList{"Halaman 1 Dari 3 Halaman", "Halaman 2 Dari 3 Halaman", "Halaman 3 Dari 3 Halaman",
                           "Halaman 3 Dari 3 Halaman", "Halaman 1 Dari 3 Halaman", "Halaman 3 Dari 3 Halaman"}
            << QList<int>{100, 100, 50, 50, 100, 50};
        // 250 rows at 20 a page make 12.5, so 13 pages. The new size returns to page 1, and the
        // next step shows page 2.
        QTest::newRow("page size 20 returns to page 1")
            << 250 << QStringList{"cmdFirstLastA(1)", "size 20", "cmdPrevNextA(1)"}
            << QStringList{"Halaman 3 Dari 3 Halaman", "Halaman 1 Dari 13 Halaman", "Halaman 2 Dari 13 Halaman"}
            << QList<int>{50, 20, 20};
    }
    void pagingAndCaption()
    {
        QFETCH(int, count);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, captions);
        QFETCH(QList<int>, shown);
        open(count, 3);
        ListSection *a = w->section(0);
        // The page size starts at 100, so of the counts used here 250 alone needs more than one
        // page.
        QCOMPARE(a->pageLabel()->text(),
                 count > 100 ? QStringLiteral("Halaman 1 Dari 3 Halaman") : QStringLiteral("Halaman 1 Dari 1 Halaman"));
        QCOMPARE(a->model()->rowCount(), qMin(count, 100));
        for (int i = 0; i < steps.size(); ++i) {
            if (steps[i].startsWith("size ")) {
                // mid(5) cuts off "size " and leaves the number. The new size takes effect when
                // the box is left, and the focus moving on shows that it was accepted.
                typeAndLeave(a->pageSizeBox(), steps[i].mid(5));
                QVERIFY(!a->pageSizeBox()->hasFocus());
            } else {
                click(w, steps[i]);
            }
            QCOMPARE(a->pageLabel()->text(), captions[i]);
            QCOMPARE(a->model()->rowCount(), shown[i]);
        }
        // The walk ends on the last page, which holds rows 200 to 249; its index 49 is therefore
        // A-249, although it is numbered 50 there. The check on six steps keeps out the page size
        // case, which ends on page 2 of 13.
        if (count == 250 && steps.size() == 6) { // the last page: 50 rows numbered from 1
            QCOMPARE(a->model()->text(0, 0), QStringLiteral("1"));
            QCOMPARE(a->model()->text(49, 0), QStringLiteral("50"));
            QCOMPARE(a->model()->row(49).noBukti, QStringLiteral("A-249"));
        }
        QCOMPARE(w->section(1)->pageLabel()->text(),
                 QStringLiteral("Halaman 1 Dari 1 Halaman")); // the other section stays
    }

    void pageSizeRefusesZeroAndEmpty_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("empty") << "";
        // The box accepts a comma, so a value above zero can still round down to no rows at all.
        QTest::newRow("rounds below one") << "0,4";
    }
    void pageSizeRefusesZeroAndEmpty()
    {
        QFETCH(QString, typed);
        open(250, 0);
        ListSection *a = w->section(0);
        // Moves to page 2 first, so that the last check can tell an untouched list from one that
        // was set back to page 1.
        click(w, "cmdPrevNextA(1)");
        MsgBoxScript script;
        // The expected message is queued before the box is left, because leaving it is what brings
        // the message up.
        script.answer(MsgResult::Ok, "Jumlah Data Per Halaman Harus Lebih Besar Dari Nol");
        typeAndLeave(a->pageSizeBox(), typed);
        QVERIFY(a->pageSizeBox()->hasFocus()); // refused: the focus stays
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.pending(), 0);
        // The refused text is replaced by the last valid size.
        QCOMPARE(a->pageSizeBox()->text(), QStringLiteral("100"));
        QCOMPARE(a->pageLabel()->text(), QStringLiteral("Halaman 2 Dari 3 Halaman"));
    }

    void searchByEachCriterion_data()
    {
        QTest::addColumn<int>("criterion");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("first");
        // The criterion for all rows ignores the keyword and clears it. Page 3 starts with row
        // 200.
        QTest::newRow("all rows, keyword emptied: page 3 stays") << 0 << "TOKO" << 250 << "A-200";
        // The keyword fits the rows 120 to 129, but 122 and 129 have no NPWP, which leaves 8.
        QTest::newRow("NPWP contains") << 1 << "10000000000012" << 8 << "A-120";
        // An empty keyword does not mean all rows here: it finds the rows whose NPWP is empty.
        QTest::newRow("NPWP empty") << 1 << "" << 36 << "A-003";
        QTest::newRow("name contains TOKO") << 2 << "TOKO" << 25 << "A-000";
        // Nine of every ten rows are named WP, 225 in all. The first 220 rows hold 198 of them, so
        // the 201st, which opens page 3, is row 223.
        QTest::newRow("name WP: three pages, page 3 stays") << 2 << "WP" << 225 << "A-223";
        // The digit 1 occurs in 19 numbers below 100, in all hundred from 100 to 199, and in 14
        // from 200 to 249: 133 rows. With two pages, page 3 no longer exists and the list goes to
        // page 1, not to the last page.
        QTest::newRow("number 1: two pages, page 1") << 4 << "1" << 133 << "A-001";
        // Row 10 is the one stored as "Toko 010"; typing raises the keyword to capitals, so the
        // stored name has to be compared without regard to case.
        QTest::newRow("name, letter case ignored") << 2 << "toko 01" << 1 << "A-010";
        QTest::newRow("address") << 3 << "MAWAR" << 5 << "A-000";
        QTest::newRow("number") << 4 << "A-24" << 10 << "A-240";
        QTest::newRow("a pattern character is plain text") << 4 << "A-%" << 0 << "";
    }
    void searchByEachCriterion()
    {
        QFETCH(int, criterion);
        QFETCH(QString, keyword);
        QFETCH(int, found);
        QFETCH(QString, first);
        open(250, 4);
        ListSection *a = w->section(0);
        click(w, "cmdFirstLastA(1)"); // page 3: it stays while the rows found reach it
        choose(a->criterion(), criterion);
        if (keyword.contains(QLatin1Char('%')))
            a->keyword()->setText(keyword); // refused by the keys: as from elsewhere, it stays plain text
        else
            Drive::typeIn(a->keyword(), keyword);
        click(w, "cmdCariA");
        QCOMPARE(a->filteredCount(), found);
        // Rounds up and gives at least one page: 133 rows make 2, no rows make 1.
        const int pages = qMax(1, (found + 99) / 100);
        const int page = pages == 3 ? 3 : 1;
        QCOMPARE(a->currentPage(), page);
        QCOMPARE(a->pageLabel()->text(), QStringLiteral("Halaman %1 Dari %2 Halaman").arg(page).arg(pages));
        // What is left for the page shown, between 0 and 100: for 225 rows on page 3 this is 25.
        QCOMPARE(a->model()->rowCount(), qBound(0, found - 100 * (page - 1), 100));
        if (found)
            QCOMPARE(a->model()->row(0).noBukti, first);
        // The filter stays what was asked for: criterion and keyword are kept.
        QCOMPARE(a->criterion()->currentIndex(), criterion);
        // Capitals come from the box's own key rule, which is why the keyword is compared in upper
        // case.
        QCOMPARE(a->keyword()->text(), criterion == 0 ? QString() : keyword.toUpper());
        // The other section has its own filter and keeps its four rows.
        QCOMPARE(w->section(1)->filteredCount(), 4);
    }

    void pagingAfterAnEditedKeywordStartsTheNewRowsAtPageOne()
    {
        open(250, 0);
        ListSection *a = w->section(0);
        choose(a->criterion(), 2);
        Drive::typeIn(a->keyword(), "WP");
        click(w, "cmdCariA");
        click(w, "cmdPrevNextA(1)");
        QCOMPARE(a->pageLabel()->text(), QStringLiteral("Halaman 2 Dari 3 Halaman"));
        Drive::typeIn(a->keyword(), "TOKO 1"); // typed, not searched: the next page uses it
        click(w, "cmdPrevNextA(1)");
        // The ten are TOKO 100 to TOKO 190. Had the button moved on in the old result, the caption
        // would show page 3 of 3.
        QCOMPARE(a->filteredCount(), 10);
        QCOMPARE(a->pageLabel()->text(), QStringLiteral("Halaman 1 Dari 1 Halaman"));
        QCOMPARE(a->keyword()->text(), QStringLiteral("TOKO 1"));
    }

    void sortByColumnFlipsOnEveryClick_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("descending");
        // There is one direction for the whole section, not one per column. It starts ascending,
        // and each click on a sortable header turns it round, whichever column is clicked.
        QTest::newRow("opened: number ascending") << QList<int>{} << "A-000" << false;
        QTest::newRow("name: descending first") << QList<int>{2} << "A-249" << true;
        QTest::newRow("then number: ascending") << QList<int>{2, 3} << "A-000" << false;
        // A single click is enough, since the list already opens sorted by number.
        QTest::newRow("number twice: descending") << QList<int>{3} << "A-249" << true;
        QTest::newRow("NPWP descending") << QList<int>{1} << "A-249" << true;
        // Several rows share the latest day, the 28th; A-027 has the lowest number among them and
        // comes first.
        QTest::newRow("date descending") << QList<int>{4} << "A-027" << true;
        QTest::newRow("date, then ascending") << QList<int>{4, 4} << "A-026" << false;
        // Three clicks, an odd number: if these columns turned the direction without sorting, the
        // list would end up descending and the test would notice.
        QTest::newRow("No. and amounts do nothing") << QList<int>{0, 5, 6} << "A-000" << false;
    }
    void sortByColumnFlipsOnEveryClick()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, first);
        QFETCH(bool, descending);
        open(250, 0);
        ListSection *a = w->section(0);
        // Leaves page 1 so that the test can see whether a sort keeps the page.
        click(w, "cmdPrevNextA(1)");
        for (int c : clicks)
            clickHeader(a, c);
        QCOMPARE(a->descending(), descending);
        QCOMPARE(a->currentPage(), 2); // the page stays
        // The first row of the whole order can be read on page 1 alone.
        click(w, "cmdFirstLastA(0)");
        QCOMPARE(a->model()->row(0).noBukti, first);
    }

    // A click on a header sorts by it and the header shows the indicator; the
    // columns start wide enough for their header and a grouped NPWP.
    void headersShowTheSortAndFitTheirTexts()
    {
        open(30, 0);
        auto *view = w->findChild<QTableView *>(QStringLiteral("lvA"));
        QHeaderView *header = view->horizontalHeader();
        QVERIFY(header->isSortIndicatorShown());
        // Position 3 in the columns of probeDesign().
        QCOMPARE(header->sortIndicatorSection(), 3); // the number, ascending
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        Drive::click(header->viewport(),
                     QPoint(header->sectionViewportPosition(2) + header->sectionSize(2) / 2, header->height() / 2));
        QCOMPARE(header->sortIndicatorSection(), 2);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        // With 30 rows the highest name is WP 029, so the rows themselves have moved and not just
        // the indicator.
        QCOMPARE(w->section(0)->model()->row(0).noBukti, QStringLiteral("A-029"));
        const QFontMetrics fm(header->font());
        for (int c = 0; c < view->model()->columnCount(); ++c) {
            const QString text = view->model()->headerData(c, Qt::Horizontal).toString();
            // Strictly wider than the bare text, so that some room is left beside it; the message
            // names the column that is too narrow.
            QVERIFY2(view->columnWidth(c) > fm.horizontalAdvance(text), qPrintable(text));
        }
        // Column 1 shows the NPWP with its dots and hyphen, which is longer than its header.
        QVERIFY(view->columnWidth(1) > view->fontMetrics().horizontalAdvance(QStringLiteral("09.254.294.3-407.000")));
    }

    void selection()
    {
        open(10, 5);
        ListSection *a = w->section(0), *b = w->section(1);
        // A click makes the row the only checked one of the window; a second click unchecks it.
        clickRow(w, 1, 2);
        QCOMPARE(checked(b), QList<int>{2});
        clickRow(w, 0, 4);
        QCOMPARE(checked(a), QList<int>{4});
        // Checking a row in A has cleared the one in B: the two sections share one selection.
        QVERIFY(checked(b).isEmpty());
        clickRow(w, 0, 4);
        QVERIFY(checked(a).isEmpty());
        // Baris in A: 12..3 becomes 10..3 and checks rows 3 to 10.
        Drive::click(a->range());
        QVERIFY(a->range()->isChecked());
        QVERIFY(a->rangeFrom()->isEnabled());
        // Ticking Baris enables the two boxes and puts the cursor in the first, so the test can
        // type without a click.
        QCOMPARE(QApplication::focusWidget(), a->rangeFrom());
        Drive::type("12");
        Drive::tab();
        QCOMPARE(QApplication::focusWidget(), a->rangeTo());
        Drive::type("3");
        Drive::tab();
        // 12 is cut to the ten rows on the page. The range runs from 10 down to 3, and the order
        // of its ends makes no difference: rows 3 to 10 are the indexes 2 to 9.
        QCOMPARE(a->rangeFrom()->text(), QStringLiteral("10"));
        QCOMPARE(checked(a), (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
        typeAndLeave(a->rangeFrom(), "");
        typeAndLeave(a->rangeTo(), "2");
        // An empty start counts as row 1, so the range 1 to 2 checks the indexes 0 and 1.
        QCOMPARE(a->rangeFrom()->text(), QStringLiteral("1"));
        QCOMPARE(checked(a), (QList<int>{0, 1}));
        // Pilih Semua in B clears A and its Baris.
        toSection(w, 1);
        // B has to be in front for the click to reach its box; the same goes for each later change
        // between the sections.
        Drive::click(b->selectAll());
        toSection(w, 0);
        QVERIFY(checked(a).isEmpty());
        QVERIFY(!a->range()->isChecked());
        QVERIFY(!a->rangeFrom()->isEnabled());
        QCOMPARE(checked(b), (QList<int>{0, 1, 2, 3, 4}));
        toSection(w, 1);
        Drive::click(b->selectAll());
        QVERIFY(checked(b).isEmpty());
        // Showing another page clears the selection.
        toSection(w, 0);
        Drive::click(a->selectAll());
        QCOMPARE(checked(a).size(), 10);
        // The search shows the rows again even though nothing was typed, and that is enough to
        // drop the selection.
        click(w, "cmdCariA");
        QVERIFY(checked(a).isEmpty());
        QVERIFY(!a->selectAll()->isChecked());
    }

    void anEmptySectionRefusesSelection()
    {
        open(0, 3);
        ListSection *a = w->section(0);
        // With no rows to check, the box falls back to unchecked instead of staying ticked over an
        // empty page.
        Drive::click(a->selectAll());
        QVERIFY(!a->selectAll()->isChecked());
        Drive::click(a->range());
        QVERIFY(!a->range()->isChecked());
        QVERIFY(!a->rangeFrom()->isEnabled());
    }

    void ubahOpensTheCheckedCertificateAndClosesTheList()
    {
        // The editors must be registered before Ubah looks them up by name. The lambda keeps the
        // pointer n, which stays valid because it points to a string literal.
        for (const char *n : {"frmProbeA", "frmProbeB"})
            WindowRegistry::add(n, [n] { return new ProbeEditor(n); });
        open(10, 5);
        MsgBoxScript script;
        // Answered in this order: the first click finds nothing checked, the second finds all ten
        // rows of A.
        script.answer(MsgResult::Ok, "Pilih Data Yang Akan Diubah")
            .answer(MsgResult::Ok, "Pilih Salah Satu Data Yang Akan Diubah");
        click(w, "cmdUbah");
        Drive::click(w->section(0)->selectAll());
        click(w, "cmdUbah");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.pending(), 0);
        QVERIFY(!w->isClosed());
        // One row checked in each section (as no click can leave them): A's opens.
        Drive::click(w->section(0)->selectAll());
        // setChecked() on the model goes past the window's rule of one checked row, which a click
        // would apply.
        w->section(1)->model()->setChecked(1, true);
        w->section(0)->model()->setChecked(7, true);
        ProbeEditor::openedWith.clear();
        // Alt+U uses the button's mnemonic, a second way in besides the click.
        Drive::alt('U');
        QCOMPARE(ProbeEditor::openedWith, QStringLiteral("A-007 011"));
        // After opening the editor the list may already be deleted or just closed; either is
        // accepted.
        QVERIFY(!w || w->isClosed());
        // The registry outlives this test, so the probe factories are taken out again.
        for (const char *n : {"frmProbeA", "frmProbeB"})
            WindowRegistry::add(n, nullptr);
        // The editor is still open in the host's area and is closed here, before cleanup()
        // destroys the host.
        ChildWindow::closeAll(host->mdiArea());
    }

    void ubahWithoutAnEditorReloads()
    {
        open(10, 0);
        QCOMPARE(w->opened, 1);
        // Row 9 carries the form code OTHER, which no section's editors list knows.
        clickRow(w, 0, 9);
        MsgBoxScript script;
        script.answer(MsgResult::Ok, "Tidak Ada Data Yang Dapat Diubah");
        click(w, "cmdUbah");
        QVERIFY(script.failures().isEmpty());
        QVERIFY(!w->isClosed());
        // The first read came from opening the window, the second from the refused Ubah.
        QCOMPARE(w->opened, 2);
    }

    void hapusReportsWhatWasReallyDeleted_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        // Three rows are always asked for; the message must give the number returned by
        // deleteCertificates(), which is why the second case says 2.
        QTest::newRow("all") << -1 << "Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 3";
        QTest::newRow("fewer") << 2 << "Data Berhasil Dihapus\nJumlah Data Yang Dihapus : 2";
        QTest::newRow("none") << 0 << "Tidak Ada Data Yang Dihapus";
    }
    void hapusReportsWhatWasReallyDeleted()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        open(10, 4);
        w->deleteAnswer = answer;
        // Rows checked in both sections (as no click can leave them): only
        // those of the first section go.
        w->section(1)->model()->setAllChecked(true);
        for (int r : {1, 2, 5})
            w->section(0)->model()->setChecked(r, true);
        MsgBoxScript script;
        // The second message is accepted with whatever text it has and compared below, as it
        // differs from case to case.
        script.answer(MsgResult::Yes, "Apakah Data Tersebut Akan Dihapus?").answer(MsgResult::Ok);
        click(w, "cmdHapus");
        QVERIFY(script.failures().isEmpty());
        QCOMPARE(script.texts().last(), message);
        QCOMPARE(w->deleteAsked, (QStringList{"A-001", "A-002", "A-005"}));
        // The list is read again even when nothing was deleted.
        QCOMPARE(w->opened, 2); // read again
    }

    void keysOfTheBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // Quotes, brackets and the other signs are dropped one by one; the letters between and
        // after them still arrive.
        QTest::newRow("keyword: capitals, refused punctuation") << "txtCariA"
                                                                << "toko!\"#$%&'()*+,a:;<=>?@[\\]^_`{|}~b"
                                                                << "TOKOAB";
        QTest::newRow("keyword: blanks, digits - . /") << "txtCariA"
                                                       << "jl. 1-2/3"
                                                       << "JL. 1-2/3";
        // Dropping the letters leaves "2,599". The comma counts towards the four places, so the
        // last 9 no longer fits.
        QTest::newRow("page size: digits and the comma, 4 at most") << "txtDataA"
                                                                    << "2a,5x99"
                                                                    << "2,59";
        // The comma is refused here, unlike in the page size box, and the digits after the fifth
        // are ignored.
        QTest::newRow("range: digits, 5 at most") << "txtFromA"
                                                  << "1,2a345678"
                                                  << "12345";
        // A combo box would normally jump to the entry that starts with the typed letters, here
        // "Nama WP".
        QTest::newRow("criterion: typing discarded") << "cmbCariA"
                                                     << "nama"
                                                     << "Semua Data";
    }
    void keysOfTheBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        open(10, 0);
        Drive::click(w->section(0)->range()); // the range boxes take keys only while enabled
        QWidget *target = w->findChild<QWidget *>(box);
        QVERIFY(target);
        if (auto *e = qobject_cast<QLineEdit *>(target)) {
            Drive::typeIn(e, typed);
            QCOMPARE(e->text(), kept);
        } else {
            auto *c = qobject_cast<QComboBox *>(target);
            // Gives the combo the focus and a known entry before the typing starts.
            choose(c, 0);
            Drive::type(typed);
            QCOMPARE(c->currentText(), kept);
        }
    }

    void aMouseClickOnARowChecksIt()
    {
        open(10, 0);
        clickRow(w, 0, 2);
        QCOMPARE(checked(w->section(0)), QList<int>{2});
    }

    // Space on the current row checks it as a click does: one row at a time,
    // a second Space unchecks it.
    void spaceOnTheCurrentRowChecksIt()
    {
        open(10, 0);
        clickRow(w, 0, 2);
        // The arrows move the current row from 2 to 4 without checking anything; Space then checks
        // row 4 and unchecks row 2, which the click had checked.
        Drive::key(Qt::Key_Down);
        Drive::key(Qt::Key_Down);
        QCOMPARE(w->section(0)->view()->currentIndex().row(), 4);
        Drive::key(Qt::Key_Space);
        QCOMPARE(checked(w->section(0)), QList<int>{4});
        Drive::key(Qt::Key_Space);
        QCOMPARE(checked(w->section(0)), QList<int>{});
    }

    void readOnlyPeriodLooksAndDeletesNothing()
    {
        open(10, 4, false);
        auto *ubah = w->findChild<QPushButton *>("cmdUbah");
        // In a read-only period the same button is there to look at a certificate, and its caption
        // says so.
        QCOMPARE(ubah->text(), QStringLiteral("&Lihat"));
        QVERIFY(!w->findChild<QPushButton *>("cmdHapus")->isEnabled());
        clickRow(w, 0, 1);
        MsgBoxScript script; // no question, no deletion: not by a click, nor any other caller
        click(w, "cmdHapus");
        // A disabled button ignores the click, so this direct call is what shows that the method
        // itself refuses to delete.
        w->cmdHapus_Click();
        QVERIFY(script.shown().isEmpty());
        QVERIFY(w->deleteAsked.isEmpty());
        // The header boxes show the list's header in their formats.
        QCOMPARE(w->txtFld(1)->text(), QStringLiteral("1.234.567"));
        QCOMPARE(w->txtFld(2)->text(), QStringLiteral("09.254.294.3-407.000"));
    }
};

ZZ_TEST(ListWindowTest)
#include "listwindow_test.moc"
