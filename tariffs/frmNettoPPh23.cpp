/*
 * Shows one regulation's services and lets their net-income percentages be changed, with caption,
 * page split, tab order and report month taken from a design table. Building the window appends
 * the cells to three parallel lists, where position i - 1 stands for service i, and the other
 * methods work through these positions. Loading repairs the stored list first and then fills the
 * rows by service code. bModeUbah is the state that cells and buttons share: Ubah sets it, and a
 * completed or declined save clears it.
 */
#include "tariffs/frmNettoPPh23.h"
#include "tariffs/FrmSettingTarif.h"
#include "tariffs/NumberBox.h"

#include "common/AppState.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/printing/cReportPrinter.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
QPushButton *button(const char *name, const char *text, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// The code and name cells: read-only; while editing, Enter moves on as Tab.
class EnterMoves : public QObject
{
public:
    // The cell is the parent, so the filter is deleted with it. The flag is held by pointer and
    // read at each Enter, so it follows bModeUbah as it changes.
    EnterMoves(QLineEdit *cell, const bool *editing) : QObject(cell), m_editing(editing)
    {
        cell->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (*m_editing) {
            // sendEvent delivers the Tab at once, so the event can live on the stack. It passes
            // through this filter again, is neither Return nor Enter, and so reaches the cell's
            // own Tab handling.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            QCoreApplication::sendEvent(watched, &tab);
        }
        return true;
    }

private:
    const bool *m_editing;
};
} // namespace

const frmNettoPPh23::Design &frmNettoPPh23::designOf(NetIncomeList::Regulation regulation)
{
    // The table is indexed by the regulation's value, so its order must match the enum's. It is
    // static because m_design keeps a reference into it for the life of the window.
    static const Design designs[] = {
        {"frmNettoPPh23", "Perkiraan Penghasilan Netto RAr Ivad Pasal 23 (SK. Norvadi No. Kep-170/QV./2002)", 21, false,
         1, 2006},
        {"frmNettoPPh23Per1782006",
         "Perkiraan Penghasilan Netto RAr Ivad Pasal 23 (Peraturan Norvadi No. PER-178/QV./2006)", 18, true, 1, 2007},
        {"frmNettoPPh23Per702007",
         "Perkiraan Penghasilan Netto RAr Ivad Pasal 23 (Peraturan Norvadi No. Per-70/QV./2007)", 21, false, 9, 2007},
    };
    return designs[regulation];
}

frmNettoPPh23::frmNettoPPh23(NetIncomeList::Regulation regulation, QWidget *parent)
    : ChildWindow(QString::fromLatin1(designOf(regulation).name), QString::fromLatin1(designOf(regulation).caption), 0,
                  parent),
      m_list(regulation), m_design(designOf(regulation))
{
    build();
}

void frmNettoPPh23::build()
{
    auto *top = new QVBoxLayout(this);
    const int n = serviceCount();
    // When the first page has room for all services there is one bare page and SSTab1 stays null.
    // Otherwise a firstPage of 18 puts services 1 to 18 on the first tab and 19 to n on the
    // second. The lower services must be built first, because buildPage appends to the cell lists.
    if (m_design.firstPage >= n) {
        top->addWidget(buildPage(1, n), 1);
    } else {
        SSTab1 = new QTabWidget(this);
        SSTab1->setObjectName(QStringLiteral("SSTab1"));
        SSTab1->addTab(buildPage(1, m_design.firstPage), QStringLiteral("Bagian &1"));
        SSTab1->addTab(buildPage(m_design.firstPage + 1, n), QStringLiteral("Bagian &2"));
        top->addWidget(SSTab1, 1);
    }
    cmdUbah = button("cmdUbah", "&Ubah", this);
    cmdSimpan = button("cmdSimpan", "&Simpan", this);
    cmdCetak = button("cmdCetak", "&Cetak", this);
    cmdTutup = button("cmdTutup", "&Tutup", this);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdCetak, cmdUbah, cmdSimpan})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdTutup);
    top->addLayout(buttons);
    // This waits until pages and buttons are in the window: the chain is taken from the filled
    // lists, and setTabOrder links only widgets of the same window.
    orderFocus();

    Validation::setCausesValidation(cmdTutup, false);
    connect(cmdUbah, &QPushButton::clicked, this, [this] { cmdUbah_Click(); });
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    resize(900, 620);
}

// Builds the rows of services first to last below a heading row. The grid row counts from the
// start of the page, the list position from service 1: with first = 19, service 20 sits in grid
// row 2 and at position 19.
QWidget *frmNettoPPh23::buildPage(int first, int last)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    grid->setColumnStretch(1, 1);
    const char *heads[] = {"Kode Jasa", "Nama Jasa", "Perkiraan Penghasilan Netto (%)"};
    for (int c = 0; c < 3; ++c) {
        auto *l = new QLabel(QString::fromLatin1(heads[c]), page);
        l->setAlignment(Qt::AlignCenter);
        grid->addWidget(l, 0, c);
    }
    for (int i = first; i <= last; ++i) {
        auto cell = [&](const char *array) {
            auto *e = new QLineEdit(page);
            e->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i - 1));
            QPalette pal = e->palette();
            pal.setColor(QPalette::Text, Qt::blue);
            e->setPalette(pal);
            return e;
        };
        QLineEdit *code = cell("txtKodeJasa");
        QLineEdit *name = cell("txtNamaJasa");
        QLineEdit *netto = cell("txtNetto");
        code->setAlignment(Qt::AlignCenter);
        code->setFixedWidth(70);
        for (QLineEdit *e : {code, name}) {
            Look::setReadOnly(e, true);
            new EnterMoves(e, &bModeUbah);
        }
        NumberBox::attach(netto, NumberBox::Rate, [this] { return bModeUbah; });
        netto->setFixedWidth(90);
        const int index = i - 1;
        Validation::setValidator(netto, [this, index] { return txtNetto_Validate(index); });
        grid->addWidget(code, i - first + 1, 0);
        grid->addWidget(name, i - first + 1, 1);
        grid->addWidget(netto, i - first + 1, 2, Qt::AlignCenter);
        txtKodeJasa << code;
        txtNamaJasa << name;
        txtNetto << netto;
    }
    grid->setRowStretch(last - first + 2, 1);
    scroll->setWidget(page);
    return scroll;
}

// Collects the wanted order in one list, then links neighbours pair by pair. With percentagesFirst
// and three services the chain is percentages 0, 1, 2, the four buttons, then name and code of 2,
// 1 and 0. Otherwise it runs code, name, percentage row by row and ends with the buttons.
void frmNettoPPh23::orderFocus()
{
    QList<QWidget *> chain;
    const int n = serviceCount();
    if (m_design.percentagesFirst) {
        for (int i = 0; i < n; ++i)
            chain << txtNetto.at(i);
        chain << cmdCetak << cmdUbah << cmdSimpan << cmdTutup;
        for (int i = n - 1; i >= 0; --i)
            chain << txtNamaJasa.at(i) << txtKodeJasa.at(i);
    } else {
        for (int i = 0; i < n; ++i)
            chain << txtKodeJasa.at(i) << txtNamaJasa.at(i) << txtNetto.at(i);
        chain << cmdCetak << cmdUbah << cmdSimpan << cmdTutup;
    }
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void frmNettoPPh23::onLoad()
{
    WaitCursor wait;
    Trap([this] {
        // Repair comes before services() so that the rows show the completed list. Added codes are
        // announced only when the list already held something.
        const NetIncomeList::Repaired r = m_list.Repair();
        if (!r.wasEmpty && !r.added.isEmpty())
            ShowInfo(QStringLiteral("Daftar Jasa Dilengkapi Dengan Kode: %1").arg(r.added.join(QStringLiteral(", "))));
        fill(m_list.services());
    });
}

// Walks the built-in services, so the rows keep their number and order whatever is stored. A
// stored service replaces the built-in one of the same code; without a match the built-in name and
// percentage are shown, and a stored code that is not built in gets no row.
void frmNettoPPh23::fill(const QList<NetIncomeList::Service> &services)
{
    const QList<NetIncomeList::Service> &builtIn = m_list.builtIn();
    for (int i = 0; i < serviceCount(); ++i) {
        NetIncomeList::Service s = builtIn.at(i);
        for (const NetIncomeList::Service &stored : services)
            if (stored.code == s.code)
                s = stored;
        txtKodeJasa.at(i)->setText(s.code);
        txtNamaJasa.at(i)->setText(s.name);
        txtNamaJasa.at(i)->setCursorPosition(0);
        txtNamaJasa.at(i)->setToolTip(s.name);
        txtNetto.at(i)->setText(NumberBox::display(s.percent, NumberBox::Rate));
    }
}

void frmNettoPPh23::onActivate()
{
    setPercentagesReadOnly(true);
    bModeUbah = false;
    cmdSimpan->setEnabled(false);
    cmdUbah->setEnabled(true);
    cmdUbah->setFocus();
}

void frmNettoPPh23::onUnload()
{
    // The tariff window comes back, reading the stored values afresh.
    auto *tariffs = new FrmSettingTarif;
    tariffs->showChild();
}

void frmNettoPPh23::setPercentagesReadOnly(bool readOnly)
{
    for (QLineEdit *e : std::as_const(txtNetto))
        Look::setReadOnly(e, readOnly);
}

void frmNettoPPh23::cmdUbah_Click()
{
    cmdSimpan->setEnabled(true);
    cmdUbah->setEnabled(false);
    setPercentagesReadOnly(false);
    bModeUbah = true;
    // The first percentage lies on the first page, which has to be in front before its cell can
    // take the focus.
    if (SSTab1)
        SSTab1->setCurrentIndex(0);
    txtNetto.first()->setFocus();
}

void frmNettoPPh23::toViewing()
{
    setPercentagesReadOnly(true);
    bModeUbah = false;
    cmdSimpan->setEnabled(false);
    cmdUbah->setEnabled(true);
    cmdTutup->setFocus();
}

// Checks one percentage in hundredths: 100 % reads as 10000 and passes, 10001 is refused, and so
// are 0 and anything below. Text that is no number is caught first, since its value means nothing.
// Outside editing any content passes, and an accepted value is rewritten in its display form.
bool frmNettoPPh23::txtNetto_Validate(int index)
{
    if (!bModeUbah)
        return true;
    QLineEdit *cell = txtNetto.at(index);
    bool ok = false;
    const qint64 v = NumberBox::value(cell, NumberBox::Rate, &ok);
    if (!ok) {
        ShowInfo(QStringLiteral("Nilai Harus Berupa Angka"));
        return false;
    }
    if (v > 10000) {
        ShowInfo(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        return false;
    }
    if (v <= 0) {
        ShowInfo(QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan 0 %"));
        return false;
    }
    NumberBox::showDisplay(cell, NumberBox::Rate);
    return true;
}

void frmNettoPPh23::cmdSimpan_Click()
{
    if (MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), MsgButtons::YesNo, MsgIcon::Question,
               QStringLiteral("KONFIRMASI")) != MsgResult::Yes) {
        toViewing();
        return;
    }
    // The values are collected in service order, since they are handed over without their codes.
    // One unreadable cell ends the save before anything is written, and editing goes on.
    QList<qint64> percentages;
    for (int i = 0; i < serviceCount(); ++i) {
        bool ok = false;
        percentages << NumberBox::value(txtNetto.at(i), NumberBox::Rate, &ok);
        if (!ok) {
            ShowInfo(QStringLiteral("Kode Jasa %1: Nilai Harus Berupa Angka").arg(txtKodeJasa.at(i)->text()));
            return;
        }
    }
    {
        WaitCursor wait;
        if (!Trap([&] { m_list.SavePercentages(percentages); }))
            return; // still editing: nothing was written
    }
    ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    toViewing();
}

void frmNettoPPh23::cmdCetak_Click()
{
    cReportPrinter printer;
    printer.PreviewReport(App().strNPWP, QStringLiteral("JenisJasa"), m_design.previewMonth, m_design.previewYear,
                          QStringLiteral("-"), 0, QString(), true, 1);
}
