/*
 * Lets the user enter or change one Pasal 24 row. start() takes the mode and the period from
 * App(), drafts or opens the row in m_record, and show() fills the boxes from it; validate() then
 * checks a typed box and writes it to the row. save() writes the boxes to the row once more, asks,
 * and has the row stored in a transaction or the draft cancelled. A null m_record means there is
 * no row to write to. m_draft means the row was added but not yet saved, so it has to be stored or
 * cancelled before the record is let go.
 */
#include "pph15/frmPPhPs24.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/CellBoxes.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/NamedButton.h"
#include "common/SaveQuestion.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cTerbilang.h"
#include "library/pph15/cPPh24.h"

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
using K = CellBoxes::Kind;
// The boxes the user types into, and their fields.
const QMap<int, QString> RowFields = {{6, QStringLiteral("NegSP")},
                                      {7, QStringLiteral("JmlBruto")},
                                      {8, QStringLiteral("JmlPjkLN")},
                                      {12, QStringLiteral("PPh24")},
                                      {14, QStringLiteral("INVOICE")}};
// The open period is held as text in the shared state. toInt() gives 0 for empty or non-numeric
// text, so these three helpers never throw.
int month15()
{
    return App().strMasaPajak15.toInt();
}
int year15()
{
    return App().strTahunPajak15.toInt();
}
int revision15()
{
    return App().strKdPemb15.toInt();
}

// Decides for a box whether it is checked and shown as an amount and reaches the row as a whole
// number, or is handled as plain text. A new amount box has to be added here as well as in
// RowFields.
bool isAmount(int index)
{
    return index == 7 || index == 8 || index == 12;
}

} // namespace

frmPPhPs24::frmPPhPs24(QWidget *parent)
    : ChildWindow(QStringLiteral("frmPPhPs24"), QStringLiteral("PERHITUNGAN PPh PASAL 24"), HelpContext, parent)
{
    setEscapeCloses(true);
    auto *top = new QVBoxLayout(this);
    auto *head = new QGroupBox(QStringLiteral("Pemotong Pajak :"), this);
    auto *form = new QFormLayout(head);
    // The header boxes are made here and not by addBox(), so they get no validator, key handling
    // or place in the tab order; show() is what fills them.
    for (int i = 0; i <= 5; ++i) {
        auto *b = new QLineEdit(head);
        b->setObjectName(QStringLiteral("txtfld(%1)").arg(i));
        Look::setReadOnly(b, true);
        b->setFocusPolicy(Qt::NoFocus);
        m_boxes.insert(i, b);
    }
    form->addRow(QStringLiteral("N.P.W.P"), m_boxes[0]);
    form->addRow(QStringLiteral("Nama"), m_boxes[1]);
    form->addRow(QStringLiteral("Alamat"), m_boxes[2]);
    auto *period = new QHBoxLayout;
    period->addWidget(m_boxes[3]);
    period->addWidget(m_boxes[4]);
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), head));
    period->addWidget(m_boxes[5]);
    form->addRow(QStringLiteral("Zuzo Pajak"), period);
    top->addWidget(head);

    auto *grid = new QGridLayout;
    const char *const headers[] = {"No.", "Negara Sumber Penghasilan", "Jumlah Bruto (Rp.)",
                                   "Jumlah Pajak Terutang Yang Dibayar Diluar Negeri (Rp.)",
                                   "PPh Pasal 24 Yang Dapat Diperhitungkan (Rp.)"};
    for (int c = 0; c < 5; ++c) {
        grid->addWidget(new QLabel(QString::fromLatin1(headers[c]), this), 0, c);
        grid->addWidget(new QLabel(QString::number(c + 1), this), 1, c);
    }
    grid->addWidget(new QLabel(QStringLiteral("1."), this), 2, 0);
    // The boxes must exist before the layout lines below, because m_boxes[n] on a missing key
    // would insert a null pointer and hand that to the grid.
    addBox(6, 50, false);
    addBox(7, 19, true);
    addBox(8, 19, true);
    addBox(12, 19, true);
    addBox(14, 100, false);
    grid->addWidget(m_boxes[6], 2, 1);
    grid->addWidget(m_boxes[7], 2, 2);
    grid->addWidget(m_boxes[8], 2, 3);
    grid->addWidget(m_boxes[12], 2, 4);
    top->addLayout(grid);
    auto *lower = new QFormLayout;
    m_words = new QLineEdit(this);
    m_words->setObjectName(QStringLiteral("txtTerbilang"));
    Look::setReadOnly(m_words, true);
    // Tab passes over the words, but a click still gives the box the focus so that the text can be
    // selected and copied.
    m_words->setFocusPolicy(Qt::ClickFocus);
    lower->addRow(QStringLiteral("Terbilang"), m_words);
    lower->addRow(QStringLiteral("Keterangan"), m_boxes[14]);
    top->addLayout(lower);

    auto *buttons = new QHBoxLayout;
    auto *insert = namedButton("cmdInsert", "&Baru", this);
    insert->hide();
    m_save = namedButton("cmdUpdate", "&Simpan", this);
    m_close = namedButton("cmdTutup", "&Tutup", this);
    auto *help = namedButton("cmdHelp", "&Help", this);
    buttons->addStretch();
    for (QPushButton *b : {insert, m_save, m_close, help})
        buttons->addWidget(b);
    top->addLayout(buttons);
    Validation::onAction(m_save, [this] { Trap([this] { save(); }); });
    // Closing and help must stay reachable while the current box holds a value its validator
    // refuses.
    Validation::setCausesValidation(m_close, false);
    Validation::setCausesValidation(help, false);
    connect(m_close, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(help, &QPushButton::clicked, this, [this] { showHelp(); });
    QList<QWidget *> order = {m_boxes[6], m_boxes[7], m_boxes[8], m_boxes[12], m_boxes[14], m_save, m_close, help};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Defined here, where cPPh24 and cTerbilang are complete types; the header only declares them, and
// unique_ptr needs the full type to delete its object.
frmPPhPs24::~frmPPhPs24() = default;

// Makes one typed box and ties it to its index, which later selects its rule in rule(), its field
// in RowFields and its successor in validate().
void frmPPhPs24::addBox(int index, int maxLength, bool amount)
{
    auto *b = new QLineEdit(this);
    b->setObjectName(QStringLiteral("txtfld(%1)").arg(index));
    CellBoxes::setKeys(b, amount);
    b->setMaxLength(maxLength);
    if (amount)
        BoxWidth::amountBox(b);
    // The lambdas run long after this function has returned, so they hold the pointer and the
    // index by value.
    setFocusSteps(
        b, [b, index](Qt::FocusReason) { CellBoxes::enter(b, isAmount(index) ? K::Amount : K::Text); },
        [this] { refreshWords(); });
    m_boxes.insert(index, b);
    Validation::setValidator(b, [this, index] { return validate(index); });
    // Enter only asks for the check. Moving on to the next box is done by validate(), and only
    // once the value is accepted.
    KeyAction::onEnter(b, [] { Validation::validatePending(); });
}

void frmPPhPs24::onFirstActivate()
{
    start();
}

// Runs on first activation and again after a save that leaves the window open, so it resets what
// the previous row left behind. By then the old draft must already be stored or cancelled, since
// m_draft is simply cleared. If neither mode applies, m_record stays null and show() falls back on
// the taxpayer data in App().
void frmPPhPs24::start()
{
    AppState &s = App();
    m_save->setEnabled(s.bEdit15);
    m_terbilang = std::make_unique<cTerbilang>();
    m_record.reset();
    m_draft = false;
    if (s.intBaru == 1) {
        // An older revision is only looked at: no row is drafted in it.
        if (s.bEdit15)
            newRow();
    } else if (s.intUbah == 1) {
        m_stored = true;
        m_record = std::make_unique<cPPh24>();
        m_record->OpenRecord(s.strNPWP, month15(), year15(), revision15(), s.strNoBukti);
        m_record->SetMode(0, -1, 0);
        m_record->RefreshData();
    }
    show();
    refreshWords();
    m_boxes[6]->setFocus();
    clearTypedChanges(); // what the start showed is nobody's typing
}

// Adds the draft under an empty strNoBukti, then opens that same key to work on the row just
// added. Clearing the key first matters: a number left from an earlier row would otherwise be used
// for the draft.
void frmPPhPs24::newRow()
{
    AppState &s = App();
    s.strNoBukti.clear();
    // For month 3, year 2008 and revision 0 this gives "3;2008;;NPWP;name;address;0", with the
    // third place left empty. All values go in through one arg() call, so a "%1" inside a name or
    // address is not itself replaced.
    const QString header = QStringLiteral("%1;%2;;%3;%4;%5;%6")
                               .arg(QString::number(month15()), QString::number(year15()), s.strNPWP, s.strNamaWP,
                                    s.strAlamatWP, QString::number(revision15()));
    m_record = std::make_unique<cPPh24>();
    m_record->AddNew(s.strNPWP, s.strNamaWP, month15(), year15(), revision15(), s.strNoBukti, header);
    // Set straight after AddNew(), so that if one of the next calls throws, onUnload() still
    // cancels the row.
    m_draft = true;
    m_record->OpenRecord(s.strNPWP, month15(), year15(), revision15(), s.strNoBukti);
    m_record->SetMode(-1, 0, 0);
    m_record->RefreshData();
    m_record->InitNew();
}

// Fills the boxes from the row or, without one, from App(). It hides QWidget::show() inside this
// class, so the call in start() does not make the window visible.
void frmPPhPs24::show()
{
    const AppState &s = App();
    const auto text = [this](const char *f) {
        return m_record ? m_record->rsData().text(QString::fromLatin1(f)) : QString();
    };
    m_boxes[0]->setText(Fmt::npwp(m_record ? text("NPWP") : s.strNPWP));
    m_boxes[1]->setText(m_record ? text("NmWP") : s.strNamaWP);
    m_boxes[2]->setText(m_record ? text("ALMP") : s.strAlamatWP);
    m_boxes[3]->setText(s.strMasaPajak15);
    m_boxes[4]->setText(s.strTahunPajak15);
    m_boxes[5]->setText(s.strKdPemb15);
    for (auto it = RowFields.cbegin(); it != RowFields.cend(); ++it) {
        const QVariant v = m_record ? m_record->rsData().value(it.value()) : QVariant();
        if (isAmount(it.key()))
            CellBoxes::showValue(m_boxes[it.key()], K::Amount, v);
        else
            m_boxes[it.key()]->setText(v.toString());
    }
}

// Spells out box 12 in words. m_terbilang is null between the cleanup in save() and the next
// start(), hence the test.
void frmPPhPs24::refreshWords()
{
    const QString shown = m_boxes[12]->text().trimmed();
    if (shown.isEmpty() || !m_terbilang)
        return;
    try {
        m_words->setText(m_terbilang->GetTerbilang(shown, 1) + QStringLiteral("Rupiah"));
    } catch (const std::exception &) {
        // a box still being typed in spells nothing yet
    }
}

// Reads the box without decimals. The index must belong to an existing box, as the pointer is used
// unchecked.
qint64 frmPPhPs24::amountOf(int index) const
{
    return CellBoxes::read(m_boxes.value(index)->text(), 0);
}

// Returns the message that refuses the box, or an empty string if its value is acceptable. It only
// reads the boxes, so validate() decides what to show and what to store.
QString frmPPhPs24::rule(int index) const
{
    // In hundredths: the box left as typed, the others as shown ("#,##0").
    const auto at = [&](int i) {
        // Both sides must have the same scale to be compared. With a gross of 1000 shown, g is
        // 100000; a foreign tax typed as 999.5 reads as 99950 and passes, while 1000 gives 100000
        // and is refused.
        return i == index ? CellBoxes::read(m_boxes.value(i)->text(), 2) : amountOf(i) * 100;
    };
    const qint64 g = at(7), t = at(8), p = at(12);
    // Boxes 8 and 12 refuse equality and box 7 does not, so a row that has passed all three holds
    // 0 < PPh 24 < foreign tax < gross. Box 14 has no rule and falls to the default.
    switch (index) {
    case 6:
        return m_boxes[6]->text().isEmpty() ? QStringLiteral("Data Negara Sumber Penghasilan Harus Diisi") : QString();
    case 7:
        if (g <= 0)
            return QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        if (t > g)
            return QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang");
        if (p > g)
            return QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Dari PPh Pasal 24");
        return QString();
    case 8:
        if (t <= 0)
            return QStringLiteral("Jumlah Pajak Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        if (t >= g)
            return QStringLiteral("Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto");
        return QString();
    case 12:
        if (p <= 0)
            return QStringLiteral("PPh Pasal 24 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
        if (p >= t)
            return QStringLiteral("PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang");
        return QString();
    default:
        return QString();
    }
}

// Works in a fixed order: number format, rule, row, focus. A false return at any of the first
// three leaves the focus where it is.
bool frmPPhPs24::validate(int index)
{
    QLineEdit *b = m_boxes.value(index);
    if (isAmount(index)) {
        // The format comes first because rule() reads the text as a number.
        const CellBoxes::Check c = CellBoxes::check(K::Amount, b->text());
        if (c != CellBoxes::Check::Ok) {
            CellBoxes::refuse(c);
            return false;
        }
        b->setMaxLength(BoxWidth::amountLength());
    }
    if (const QString refusal = rule(index); !refusal.isEmpty()) {
        ShowInfo(refusal);
        return false;
    }
    if (!m_record)
        return true; // nothing is held in an older revision's new row
    bool ok = Trap([&] {
        if (!isAmount(index)) {
            m_record->set(RowFields.value(index), b->text());
            return;
        }
        // Integer division cuts the fraction instead of rounding: 1500.75 reads as 150075 and
        // becomes 1500. The box is rewritten below so that it shows what the row holds.
        const qint64 whole = CellBoxes::read(b->text(), 2) / 100; // the whole-number part of what was typed
        m_record->set(RowFields.value(index), whole);
        CellBoxes::showValue(b, K::Amount, whole);
    });
    if (!ok)
        return false;
    // The focus is still here when Enter asked for the check; if the user is already moving
    // elsewhere, that move is left alone. Box 14 has no successor, so it leads to Simpan, or to
    // Tutup when Simpan is disabled.
    if (QApplication::focusWidget() == b) {
        static const QMap<int, int> next = {{6, 7}, {7, 8}, {8, 12}, {12, 14}};
        if (next.contains(index))
            m_boxes[next.value(index)]->setFocus(Qt::TabFocusReason);
        else
            (m_save->isEnabled() ? m_save : m_close)->setFocus(Qt::TabFocusReason);
    }
    return true;
}

void frmPPhPs24::save()
{
    AppState &s = App();
    if (!canSaveTypedWork() || !checkBeforeSave())
        return; // an older revision is only looked at
    // store() runs from inside the question, so after a successful Yes m_draft is already false
    // below.
    const MsgResult answer =
        askToSave(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), [this] { return store(); });
    if (answer == MsgResult::Cancel)
        return;
    if (answer != MsgResult::Yes && m_draft) { // Tidak: the draft is dropped
        // If cancelling the draft fails, the window keeps the record and m_draft, so the user can
        // try again. No on a stored row has no draft to cancel.
        if (!Trap([&] {
                m_record->CancelNew(s.strNPWP, cPPh24::KdForm, QStringLiteral("05"), month15(), year15(), revision15(),
                                    QString(), QStringLiteral("118"));
            }))
            return;
        m_draft = false;
    }
    // Has to come before closeWindow(), or the closing would still find typed changes to ask
    // about.
    clearTypedChanges(); // stored, or dropped on purpose
    m_record.reset();
    m_terbilang.reset();
    // The next round is a new row: start() below reads intBaru and drafts one.
    s.intBaru = 1;
    s.intUbah = 0;
    if (s.intDariDaftar != 0) {
        closeWindow(); // the closing shows the list again
        return;
    }
    for (auto it = RowFields.cbegin(); it != RowFields.cend(); ++it)
        m_boxes[it.key()]->clear();
    Trap([this] { start(); });
}

bool frmPPhPs24::checkBeforeSave()
{
    // What the boxes show reaches the row as leaving them hands it over (an
    // amount box left empty, which no leaving takes, keeps the row's cell);
    // then what the row refuses, in its words: an incomplete row warned of, a
    // value refused with the focus in its box.
    CertificateRefusal why;
    if (!Trap([&] {
            for (auto it = RowFields.cbegin(); it != RowFields.cend(); ++it) {
                const QString shown = m_boxes.value(it.key())->text();
                if (!isAmount(it.key()))
                    m_record->set(it.value(), shown);
                else if (!shown.trimmed().isEmpty())
                    m_record->set(it.value(), CellBoxes::read(shown, 2) / 100);
            }
            // Asked inside the same Trap as the writes, so an error while filling the row also
            // stops the save.
            why = m_record->refusal();
        }))
        return false;
    if (!why.refused())
        return true;
    if (why.incomplete) {
        MsgBox(why.text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("PERINGATAN"));
        return false;
    }
    ShowInfo(why.text);
    // A field without a box gives key -1, for which m_boxes returns null; the message is then
    // shown without moving the focus.
    if (QLineEdit *box = m_boxes.value(RowFields.key(why.field, -1)))
        box->setFocus();
    return false;
}

// The sequence number and the row are written under one guard, so an exception before commit()
// keeps neither.
bool frmPPhPs24::store()
{
    WaitCursor wait;
    const bool stored = Trap([&] {
        TransactionGuard tx;
        qint64 seq = m_record->GetSeqNumber();
        if (m_draft) // a stored row keeps its sequence number
            m_record->NewSeqNumber(month15(), year15(), revision15(), 2, seq);
        m_record->LetSeqNumber(seq);
        m_record->SaveRecord();
        tx.commit();
    });
    // Only cleared after the commit; a draft whose save failed is still cancelled in onUnload().
    if (stored)
        m_draft = false;
    return stored;
}

// save() tests this first, which is why checkBeforeSave() and store() can use m_record without a
// null test.
bool frmPPhPs24::canSaveTypedWork() const
{
    return App().bEdit15 && m_record; // an older revision is only looked at
}

bool frmPPhPs24::saveTypedWork()
{
    // The closing question's Ya: the save's checks without its own question.
    return checkBeforeSave() && store();
}

// m_done makes a second call harmless. The draft is cancelled before m_record is reset, because
// the cancel goes through it, and in its own Trap, so that a failure there does not keep the list
// from being shown again.
void frmPPhPs24::onUnload()
{
    if (m_done)
        return;
    m_done = true;
    AppState &s = App();
    if (m_draft && m_record)
        Trap([&] {
            m_record->CancelNew(s.strNPWP, cPPh24::KdForm, QStringLiteral("05"), month15(), year15(), revision15(),
                                QString(), QStringLiteral("118"));
        });
    m_record.reset();
    m_terbilang.reset();
    s.setEntryModeNew();
    hide();
    Trap([] { WindowRegistry::create(QStringLiteral("frmD113209"))->showChild(); });
}
