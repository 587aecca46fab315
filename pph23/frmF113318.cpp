/*
 * Edits the bond-interest attachment of a certificate, working on a record obtained from that
 * certificate's window. Boxes and pickers are checked when left, and accepted values go straight
 * into the record; after a box the record is recomputed and the boxes are refilled from it.
 * onActivate must run before editing, since it fills the window and creates the object that spells
 * out the total. Ok checks the record, asks, and on Yes hands the total to the certificate. The
 * caller's name in the application state decides between Pasal 23 and 26.
 */
#include "pph23/frmF113318.h"

#include "pph23/Pph23Window.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/NamedButton.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/cTerbilang.h"
#include "library/pph23/cF113318.h"
#include "library/printing/cReportPrinter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
using K = CellBoxes::Kind;

} // namespace

frmF113318::frmF113318(Pph23Window *certificate)
    : ChildWindow(QStringLiteral("frmF113318"),
                  QStringLiteral("LAMPIRAN BUKTI PEMOTONGAN PAJAK PENGHASILAN PASAL 23/26 ATAS BUNGA & DISKONTO "
                                 "OBLIGASI YANG TIDAK DIPERDAGANGKAN"),
                  certificate->helpContext()),
      m_certificate(certificate)
{
    auto *top = new QVBoxLayout(this);
    // The header: agent, counterparty, period and number, all shown only.
    auto *header = new QGroupBox(this);
    auto *hl = new QGridLayout(header);
    const struct
    {
        // Indexes 1 to 10 stay below 11, the limit from which addBox attaches checks and key
        // handling. The column is the label's; the box goes one to its right.
        int index;
        const char *field, *label;
        int row, column;
    } shown[] = {
        {1, "NPWP", "N.P.W.P", 1, 0},
        {2, "NmWP", "Nama", 2, 0},
        {3, "ALM", "Alamat", 3, 0},
        {4, "NPWPLT", "N.P.W.P", 1, 2},
        {5, "NmWPLT", "Nama", 2, 2},
        {6, "ALMLT", "Alamat", 3, 2},
        {7, "MS_PAJAK", "Zuzo Pajak", 4, 0},
        {8, "TH_PAJAK", "", 4, 2},
        {9, "KD_PEMBETULAN_KE", "Kode Pembetulan", 5, 0},
        {10, "NOBUKTI", "Nomor Bukti", 5, 2},
    };
    hl->addWidget(new QLabel(QStringLiteral("Pemotong Pajak :"), header), 0, 0, 1, 2);
    hl->addWidget(new QLabel(QStringLiteral("Wajib Pajak Dipotong :"), header), 0, 2, 1, 2);
    for (const auto &s : shown) {
        Box b;
        b.field = QString::fromLatin1(s.field);
        b.kind = K::Plain;
        QLineEdit *box = addBox(s.index, b);
        Look::setReadOnly(box, true);
        // Reachable with the mouse, for instance to copy the text, but left out of the Tab
        // sequence.
        box->setFocusPolicy(Qt::ClickFocus);
        hl->addWidget(new QLabel(QString::fromLatin1(s.label), header), s.row, s.column);
        hl->addWidget(box, s.row, s.column + 1);
    }
    DTPicker6 = addPicker(QStringLiteral("DTPicker6"), [this](QDateEdit *p) { return withholdingDate(p); });
    hl->addWidget(new QLabel(QStringLiteral("Tanggal Pemotongan"), header), 6, 0);
    hl->addWidget(DTPicker6, 6, 1);
    top->addWidget(header);

    auto *kind = new QHBoxLayout;
    kind->addWidget(new QLabel(QStringLiteral("Pemotongan PPh  :"), this));
    for (int i = 0; i < 2; ++i) {
        optPPh[i] = new QRadioButton(i == 0 ? QStringLiteral("Pasal 23") : QStringLiteral("Pasal 26"), this);
        optPPh[i]->setObjectName(QStringLiteral("optPPh(%1)").arg(i));
        optPPh[i]->setFocusPolicy(Qt::NoFocus);
        kind->addWidget(optPPh[i]);
    }
    kind->addStretch();
    top->addLayout(kind);

    // The bond's rows a to k.
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("No."), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Uraian"), this), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Bunga/Diskonto"), this), 0, 2);
    // Returns a function that looks the box up when called, not now: when box 11 is made, its
    // successor 12 does not exist yet.
    auto to = [this](int i) { return [this, i]() -> QWidget * { return txtFld(i); }; };
    // The three bond dates are accepted as they stand and form a chain: DTPicker3, DTPicker1,
    // DTPicker2, then box 15. The successor is read from the member when the check runs, so it may
    // be created later. The pickers must exist before the table below, which copies their
    // pointers.
    DTPicker3 = addPicker(QStringLiteral("DTPicker3"), [this](QDateEdit *p) {
        record()->Lete1(p->date());
        moveOn(p, DTPicker1);
        return true;
    });
    DTPicker1 = addPicker(QStringLiteral("DTPicker1"), [this](QDateEdit *p) {
        record()->Letf1(p->date());
        moveOn(p, DTPicker2);
        return true;
    });
    DTPicker2 = addPicker(QStringLiteral("DTPicker2"), [this](QDateEdit *p) {
        record()->Letg1(p->date());
        moveOn(p, txtFld(15));
        return true;
    });
    const struct
    {
        // A row has either a picker or a box index with its field; next is not read for picker
        // rows. A refusal text makes the box mandatory.
        const char *letter, *label;
        int index;
        const char *field;
        K kind;
        const char *refusal;
        int next;
        QDateEdit *picker;
    } rows[] = {
        {"a.", "Nama obligasi", 11, "a1", K::Text, "Nama Obligasi Harus Diisi", 12, nullptr},
        {"b.", "Jumlah nilai nominal", 12, "b1", K::Amount, nullptr, 13, nullptr},
        {"c.", "Nomor seri", 13, "c1", K::Text, "Nomor Seri Obligasi Harus Diisi", 14, nullptr},
        {"d.", "Tingkat bunga/tahun (%)", 14, "d1", K::Rate3, nullptr, -1, nullptr},
        {"e.", "Tanggal jatuh tempo bunga", -1, nullptr, K::Plain, nullptr, 0, DTPicker3},
        {"f.", "Tanggal perolehan", -1, nullptr, K::Plain, nullptr, 0, DTPicker1},
        {"g.", "Tanggal penjualan", -1, nullptr, K::Plain, nullptr, 0, DTPicker2},
        {"h.", "Jumlah harga perolehan bersih (tanpa bunga)", 15, "h1", K::Amount, nullptr, 16, nullptr},
        {"i.", "Jumlah harga jual bersih (tanpa bunga)", 16, "i1", K::Amount, nullptr, 17, nullptr},
        {"j.", "Diskonto (i - h)", 17, "j2", K::SignedAmount, nullptr, 18, nullptr},
        {"k.", "Bunga", 18, "k2", K::Amount, nullptr, 22, nullptr},
    };
    int line = 1;
    for (const auto &r : rows) {
        grid->addWidget(new QLabel(QString::fromLatin1(r.letter), this), line, 0);
        grid->addWidget(new QLabel(QString::fromLatin1(r.label), this), line, 1);
        if (r.picker) {
            grid->addWidget(r.picker, line, 2);
        } else {
            Box b;
            b.field = QString::fromLatin1(r.field);
            b.kind = r.kind;
            b.emptyRefusal = r.refusal ? QString::fromLatin1(r.refusal) : QString();
            // Row d has next -1 because its successor is a picker and has no box index: from box
            // 14 focus goes to DTPicker3.
            b.next = r.next > 0 ? std::function<QWidget *()>(to(r.next)) : [this]() -> QWidget * { return DTPicker3; };
            QLineEdit *box = addBox(r.index, b);
            box->setMaxLength(r.kind == K::Text ? 50 : (r.kind == K::Rate3 ? 6 : BoxWidth::amountLength()));
            if (r.kind == K::Rate3)
                box->setAlignment(Qt::AlignCenter);
            else if (CellBoxes::isNumber(r.kind))
                BoxWidth::amountBox(box, 15, r.kind == K::SignedAmount);
            grid->addWidget(box, line, 2);
        }
        ++line;
    }
    Box total;
    total.field = QStringLiteral("JML");
    total.kind = K::SignedAmount;
    Box words;
    // Box 20 has no field, so refresh passes over it and refreshWords fills it from the total.
    for (auto [index, b, caption] : {std::tuple{19, total, "Jumlah"}, std::tuple{20, words, "Terbilang"}}) {
        QLineEdit *box = addBox(index, b);
        Look::setReadOnly(box, true);
        box->setFocusPolicy(Qt::ClickFocus);
        if (index == 19)
            BoxWidth::amountBox(box, 15, true);
        grid->addWidget(new QLabel(QString::fromLatin1(caption), this), line, 1);
        grid->addWidget(box, line++, 2);
    }
    Box remarks;
    remarks.field = QStringLiteral("INVOICE");
    // Decided when the box is left, because onActivate enables or disables the Ok button according
    // to whether the revision may be edited.
    remarks.next = [this]() -> QWidget * { return cmdSimpan->isEnabled() ? cmdSimpan : cmdTutup; };
    addBox(22, remarks)->setMaxLength(100);
    grid->addWidget(new QLabel(QStringLiteral("Keterangan"), this), line, 1);
    grid->addWidget(txtFld(22), line, 2);
    top->addLayout(grid);

    Check1 = new QCheckBox(
        QStringLiteral("PPh Pasal 23/tidak dipotong (Pasal 23 Ayat (4) Huruf a dan d Undang-Undang PPh)"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    top->addWidget(Check1);
    // clicked, unlike toggled, is not emitted by setChecked, so showing the stored value in load
    // does not write it back or recompute.
    connect(Check1, &QCheckBox::clicked, this, [this](bool ticked) {
        Trap([&] {
            record()->LetoptPPhPs23(ticked ? 1 : 0);
            record()->Recalc(1);
            refresh();
        });
    });

    auto *buttons = new QHBoxLayout;
    cmdBaru = namedButton("cmdBaru", "&Baru", this);
    cmdBaru->hide();
    cmdSimpan = namedButton("cmdSimpan", "&Ok", this);
    cmdCetak = namedButton("cmdCetak", "&Cetak", this);
    cmdCetak->hide();
    cmdTutup = namedButton("cmdTutup", "&Tutup", this);
    cmdHelp = namedButton("cmdHelp", "&Help", this);
    buttons->addStretch();
    for (QPushButton *b : {cmdBaru, cmdSimpan, cmdCetak, cmdTutup, cmdHelp})
        buttons->addWidget(b);
    top->addLayout(buttons);
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    Validation::onAction(cmdCetak, [this] { cmdCetak_Click(); });
    // Closing and help do not trigger the pending check of the box being left, so a value that
    // would be refused does not stand in their way.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });

    const QList<QWidget *> order{DTPicker6,  txtFld(11), txtFld(12), txtFld(13), txtFld(14), DTPicker3,
                                 DTPicker1,  DTPicker2,  txtFld(15), txtFld(16), txtFld(17), txtFld(18),
                                 txtFld(22), Check1,     cmdSimpan,  cmdCetak,   cmdTutup,   cmdHelp};
    // setTabOrder links two widgets at a time, so the chain has to be built pair by pair from the
    // front.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

frmF113318::~frmF113318() = default;

// Any caller other than "F113306" counts as Pasal 26. The name is read again on each call, so it
// must stay the same from opening to confirming.
bool frmF113318::pasal23() const
{
    return App().strCallerForm == QLatin1String("F113306");
}

// Asked of the certificate window on each call and not kept here, so m_certificate must stay valid
// as long as this window is used.
cF113318 *frmF113318::record() const
{
    return m_certificate->objF113318();
}

// Box and cell are stored under the same index in two maps, which refresh, eventFilter and
// txtFld_Validate rely on. The cell is stored as a copy, so it must be complete when passed in.
// Placing the box in a layout is left to the caller.
QLineEdit *frmF113318::addBox(int index, const Box &b)
{
    auto *box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtFld(%1)").arg(index));
    // Header boxes and the two computed ones, 19 and 20, take no typing and get no key rules.
    if (index >= 11 && index != 19 && index != 20)
        CellBoxes::setKeys(box, CellBoxes::isNumber(b.kind));
    m_boxes.insert(index, box);
    m_cells.insert(index, b);
    if (index >= 11) {
        box->installEventFilter(this);
        Validation::setValidator(box, [this, index] { return txtFld_Validate(index); });
        KeyAction::onEnter(box, [] { Validation::validatePending(); });
    }
    return box;
}

// accept stores the date and returns whether the picker may be left. Enter and Tab both run the
// pending check, so accept also moves the focus on through moveOn.
QDateEdit *frmF113318::addPicker(const QString &name, std::function<bool(QDateEdit *)> accept)
{
    auto *p = new QDateEdit(this);
    p->setObjectName(name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(RegionalSettings::shortDateFormat());
    Validation::setValidator(p, [p, accept] { return accept(p); });
    KeyAction::onEnterOrTab(p, [] { Validation::validatePending(); });
    return p;
}

void frmF113318::moveOn(QWidget *from, QWidget *to)
{
    // Enter moves on to the successor; a click or Tab already chose where to go.
    QWidget *focus = QApplication::focusWidget();
    // A date edit may hold the focus in its inner line edit, hence the ancestor test. With no
    // focus widget at all both tests fail and nothing moves.
    if (to && (focus == from || from->isAncestorOf(focus)))
        to->setFocus(Qt::TabFocusReason);
}

// Accepts only days in the open Pasal 23 period: for month 3 of 2004, 31 March passes and 1 April
// is refused. The record changes only on acceptance. checkBeforeSave calls this too; the focus is
// then normally on a button, so moveOn leaves it there.
bool frmF113318::withholdingDate(QDateEdit *picker)
{
    const QDate d = picker->date();
    if (d.year() == App().strTahunPajak23.toInt() && d.month() == App().strMasaPajak23.toInt()) {
        record()->LetTanggal(d);
        moveOn(picker, txtFld(11));
        return true;
    }
    ShowInfo(QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"));
    // After a refusal the picker returns to the record's date, if that is valid, so that the two
    // agree again.
    const QDate back = record()->GetTanggal();
    if (back.isValid())
        picker->setDate(back);
    picker->setFocus();
    return false;
}

// Only the radio button of the caller's article is enabled, so the article is shown but cannot be
// switched. The "tidak dipotong" box is offered for Pasal 23 alone.
void frmF113318::onActivate()
{
    AppState &s = App();
    cmdSimpan->setEnabled(s.bEdit23);
    const bool p23 = pasal23();
    optPPh[0]->setEnabled(p23);
    optPPh[1]->setEnabled(!p23);
    optPPh[p23 ? 0 : 1]->setChecked(true);
    Check1->setVisible(p23);
    if (!p23)
        Check1->setChecked(false);
    // Must exist before load, whose refresh ends in refreshWords and uses it.
    m_words = std::make_unique<cTerbilang>();
    Trap([this] { load(); });
    cmdCetak->setVisible(s.intDariDaftar == 1);
    DTPicker6->setFocus(Qt::TabFocusReason); // its first part selected for typing
    clearTypedChanges();                     // what the opening showed is nobody's typing
}

// An unknown (null) option leaves the check box as it is. Recalc precedes refresh so that the
// boxes start from computed values. QDateEdit ignores an invalid date, so a missing one leaves its
// picker unchanged.
void frmF113318::load()
{
    cF113318 *r = record();
    const QVariant opt = r->GetoptPPhPs23();
    if (!opt.isNull())
        Check1->setChecked(opt.toInt() != 0);
    r->Recalc(1);
    refresh();
    DTPicker6->setDate(r->GetTanggal());
    DTPicker3->setDate(r->Gete1());
    DTPicker1->setDate(r->Getf1());
    DTPicker2->setDate(r->Getg1());
}

// Rewrites each box that has a field from the record, except keep, whose typed text is preserved
// after a refusal. The prefix test covers both tax numbers, NPWP and NPWPLT. The words come last
// because they depend on box 19 being filled.
void frmF113318::refresh(QWidget *keep)
{
    const Recordset rs = record()->rsData();
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        QLineEdit *box = m_boxes.value(it.key());
        if (it->field.isEmpty() || box == keep)
            continue;
        QString text = CellBoxes::shown(it->kind, rs.value(it->field));
        if (it->field.startsWith(QLatin1String("NPWP")))
            text = Fmt::npwp(text);
        if (it->field == QLatin1String("NOBUKTI") && text == QLatin1String("-"))
            text.clear(); // a draft certificate has no number yet
        box->setText(text);
    }
    refreshWords();
}

void frmF113318::refreshWords()
{
    if (txtFld(19)->text().trimmed().isEmpty())
        return;
    // The words of the total's value, never of its bracketed text.
    txtFld(20)->setText(m_words->GetTerbilang(QString::number(record()->GetJML()), 1) + QStringLiteral("Rupiah"));
}

// Passes the box's kind to CellBoxes::enter when it gains focus. The index is found by searching
// the map for the pointer, with -1 for a widget that is not one of the boxes. The event is not
// consumed.
bool frmF113318::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.key(box, -1) >= 0)
            CellBoxes::enter(box, m_cells.value(m_boxes.key(box)).kind);
    return ChildWindow::eventFilter(watched, event);
}

// Returns false to keep the user in the box. A number refusal ends at once, with record and boxes
// untouched. An empty mandatory box is not stored, but the rest is still recomputed and refreshed.
// An accepted value is stored, then recomputed, and only then does the focus move.
bool frmF113318::txtFld_Validate(int index)
{
    const Box b = m_cells.value(index);
    QLineEdit *box = txtFld(index);
    if (CellBoxes::isNumber(b.kind)) {
        const CellBoxes::Check c = CellBoxes::check(b.kind, box->text());
        if (c != CellBoxes::Check::Ok) {
            CellBoxes::refuse(c);
            return false; // no recomputation after a number refusal
        }
        if (CellBoxes::isAmount(b.kind))
            box->setMaxLength(BoxWidth::amountLength());
    }
    bool accepted = true;
    QWidget *moveTo = nullptr;
    if (!b.emptyRefusal.isEmpty() && box->text().isEmpty()) {
        ShowInfo(b.emptyRefusal);
        accepted = false;
    } else if (!b.field.isEmpty()) {
        record()->set(b.field, CellBoxes::value(b.kind, box->text()));
        // Enter moves on to the successor; a click or Tab already chose where to go.
        if (b.next && QApplication::focusWidget() == box)
            moveTo = b.next();
    }
    // Recomputed before the focus moves on: the next box shows what the record holds.
    record()->Recalc(1);
    // An accepted box is rewritten too, so it shows the value as the record holds it; a refused
    // one stays as typed.
    refresh(!accepted ? box : nullptr);
    if (!accepted) {
        box->setFocus();
        return false;
    }
    // If the user clicked into another box, refresh has just rewritten its text, so its entry
    // handling is applied once more. With Enter the focus change itself does this through
    // eventFilter.
    if (moveTo)
        moveTo->setFocus(Qt::TabFocusReason);
    else if (auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
             focus && m_boxes.key(focus, -1) >= 11)
        CellBoxes::enter(focus, m_cells.value(m_boxes.key(focus)).kind);
    return true;
}

// Cancel returns to the window. No closes it without confirm, so the certificate receives no new
// total from here.
void frmF113318::cmdSimpan_Click()
{
    if (!canSaveTypedWork() || !checkBeforeSave())
        return;
    const MsgResult answer = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == MsgResult::Cancel)
        return;
    if (answer == MsgResult::Yes)
        confirm();
    // Has to come before closeWindow, so that closing does not ask about changes that were just
    // answered for.
    clearTypedChanges(); // confirmed, or dropped on purpose
    closeWindow();
}

// The date is written first because record()->refusal() judges what the record holds. A failure
// inside Trap also counts as not passed, so nothing is confirmed after it. An incomplete
// attachment brings a warning and leaves the focus alone.
bool frmF113318::checkBeforeSave()
{
    // The picker's day reaches the record as leaving it does; then what the
    // attachment refuses, in its words.
    if (!withholdingDate(DTPicker6))
        return false;
    CertificateRefusal why;
    if (!Trap([&] { why = record()->refusal(); }))
        return false;
    if (!why.refused())
        return true;
    if (why.incomplete) {
        MsgBox(why.text, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("PERINGATAN"));
    } else {
        ShowInfo(why.text);
        DTPicker6->setFocus(); // the one cell a refusal names
    }
    return false;
}

// Confirms the attachment first, then passes its total on. For Pasal 26 the total always goes
// over; for Pasal 23 only when the option is 0, so with a total of 500 the certificate receives
// 500 for option 0, and 0 for option 1 or null.
void frmF113318::confirm()
{
    cF113318 *r = record();
    r->Confirm();
    // Pasal 23: nothing withheld when "tidak dipotong" is ticked (or unknown).
    const QVariant opt = r->GetoptPPhPs23();
    const bool withheld = !pasal23() || (!opt.isNull() && opt.toInt() == 0);
    m_certificate->takeAttachmentTotal(withheld ? r->GetJML() : 0);
    handTypedWorkToOwner(); // the certificate holds it now, not stored yet
}

bool frmF113318::canSaveTypedWork() const
{
    return App().bEdit23; // an older revision is only looked at
}

// False tells the caller that nothing was confirmed, after the user has seen the reason.
bool frmF113318::saveTypedWork()
{
    // The closing question's Ya: the checks of Simpan without its question.
    if (!checkBeforeSave())
        return false;
    confirm();
    return true;
}

// The certificate number is taken from box 10 as shown, so a draft, whose "-" refresh clears, is
// passed with an empty number.
void frmF113318::cmdCetak_Click()
{
    cReportPrinter().PreviewReport(App().strNPWP, QStringLiteral("F113318"), App().strMasaPajak23.toInt(),
                                   App().strTahunPajak23.toInt(), txtFld(10)->text().trimmed(),
                                   App().strKdPemb23.toInt(), QString());
}
