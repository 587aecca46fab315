// The PBK entry window's checks: each box, picker and combo hands its value to
// the record when it is left, or when Enter (or Tab, where it runs the check)
// is pressed; then the focus moves to the next of the chain.
#include "payments/frmPBK.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/core/Scaled.h"
#include "library/core/cTerbilang.h"
#include "library/payments/cPBK.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Ties every control made by build() to check(), so build() has to run first: the member pointers
// used here are null until then. Leaving a control runs its validator. Enter doesn't call check()
// directly but runs the pending validation, so both ways share one set of rules and one place that
// hands values to the record.
void frmPBK::wire()
{
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it) {
        // Box 18 shows the amount in words and is written by showWords() alone, so it has no value
        // to check.
        if (it.key() == 18)
            continue;
        QLineEdit *box = it.value();
        Validation::setValidator(box, [this, box] { return check(box); });
        KeyAction::onEnter(box, [] { Validation::validatePending(); });
    }
    for (NpwpEdit *m : mskNPWP) {
        Validation::setValidator(m, [this, m] { return check(m); });
        KeyAction::onEnter(m, [] { Validation::validatePending(); });
    }
    for (QComboBox *c :
         {cmbKodeJnsPjk[0], cmbKodeJnsPjk[1], cmbKodeJnsSetoran[0], cmbKodeJnsSetoran[1], cmbSKPLB, cmbSKPKB}) {
        Validation::setValidator(c, [this, c] { return check(c); });
        KeyAction::onEnterOrTab(c, [] { Validation::validatePending(); });
    }
    for (QDateEdit *d : {dtpTanggalPBK, dtpTglBerlaku, dtpTglBuatPBK}) {
        Validation::setValidator(d, [this, d] { return check(d); });
        KeyAction::onEnterOrTab(d, [] { Validation::validatePending(); });
    }
    // Starts at 1 because optDasarPBK[0] stays null. clicked comes from the user's action and not
    // from setChecked(), so applyBasis() can check a button without setting this handler off
    // again.
    for (int i = 1; i <= 4; ++i) {
        QRadioButton *o = optDasarPBK[i];
        connect(o, &QRadioButton::clicked, this, [this, i] { Trap([this, i] { optDasarPBK_Click(i); }); });
        // Box 1 can be typed in only under basis 4; the other three bases go straight to box 2,
        // the number of the basis document.
        KeyAction::onEnterOrTab(o, [this] { (optDasarPBK[4]->isChecked() ? txtFld(1) : txtFld(2))->setFocus(); });
    }
    Validation::onAction(cmdSimpan, [this] { cmdSimpan_Click(); });
    // Tutup and Help are marked as causing no validation, so that a box holding a refused value
    // doesn't keep the user from closing the window or reading the help.
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
}

bool frmPBK::eventFilter(QObject *watched, QEvent *event)
{
    // A list that can't be edited still searches its items by typed letters, which would change
    // the choice. Printable keys, the space included, end here; Enter, Tab and the arrows carry no
    // printable text and go on to the normal handling, as do Ctrl combinations.
    if (event->type() == QEvent::KeyPress && qobject_cast<QComboBox *>(watched)) {
        // A combo takes its value from the list only: typed characters are dropped.
        auto *k = static_cast<QKeyEvent *>(event);
        if (!k->text().isEmpty() && k->text().at(0).isPrint() && !(k->modifiers() & Qt::ControlModifier))
            return true;
    }
    // Applies to widgets on which build() installed this filter. The amount is rewritten before
    // selectAll(), because setText() would drop a selection made earlier.
    if (event->type() == QEvent::FocusIn) {
        if (watched == txtFld(17)) {
            // Plain digits while the amount is typed.
            const Scaled::Reading r = Scaled::readIndonesian(txtFld(17)->text(), 0);
            // Text that can't be read as an amount stays as it is, so the user can correct it.
            if (r.ok())
                txtFld(17)->setText(QString::number(r.value));
            // Must come after the text is reduced to digits: setMaxLength() cuts text that is too
            // long. "1.234.567.890.123" has 17 characters and would lose its last two, while its
            // 13 digits fit.
            txtFld(17)->setMaxLength(15);
        }
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            box->selectAll();
    }
    return ChildWindow::eventFilter(watched, event);
}

// Gives the control that follows in the Enter chain, or null when there is none. The table holds
// object names, not pointers, so one static copy serves every window and findChild() looks the
// name up in this one. The names must match those set in build(); a renamed control would silently
// end the chain.
QWidget *frmPBK::nextOf(QWidget *control) const
{
    static const QHash<QString, QString> next = {{"txtFld(1)", "txtFld(2)"},
                                                 {"txtFld(2)", "dtpTanggalPBK"},
                                                 {"dtpTanggalPBK", "txtFld(3)"},
                                                 {"txtFld(3)", "txtFld(4)"},
                                                 {"txtFld(4)", "mskNPWP(0)"},
                                                 {"mskNPWP(0)", "txtFld(5)"},
                                                 {"txtFld(5)", "cmbKodeJnsPjk(0)"},
                                                 {"cmbKodeJnsPjk(0)", "txtFld(6)"},
                                                 {"txtFld(6)", "txtFld(22)"},
                                                 {"txtFld(22)", "cmbSKPLB"},
                                                 {"cmbSKPLB", "txtFld(7)"},
                                                 {"txtFld(7)", "cmbKodeJnsSetoran(0)"},
                                                 {"cmbKodeJnsSetoran(0)", "txtFld(8)"},
                                                 {"txtFld(8)", "txtFld(9)"},
                                                 {"txtFld(9)", "txtFld(10)"},
                                                 {"txtFld(10)", "txtFld(11)"},
                                                 {"txtFld(11)", "txtFld(12)"},
                                                 {"mskNPWP(1)", "txtFld(12)"},
                                                 {"txtFld(12)", "cmbKodeJnsPjk(1)"},
                                                 {"cmbKodeJnsPjk(1)", "txtFld(13)"},
                                                 {"txtFld(13)", "txtFld(23)"},
                                                 {"txtFld(23)", "cmbSKPKB"},
                                                 {"cmbSKPKB", "txtFld(14)"},
                                                 {"txtFld(14)", "cmbKodeJnsSetoran(1)"},
                                                 {"cmbKodeJnsSetoran(1)", "txtFld(15)"},
                                                 {"txtFld(15)", "txtFld(16)"},
                                                 {"txtFld(16)", "dtpTglBerlaku"},
                                                 {"dtpTglBerlaku", "txtFld(17)"},
                                                 {"txtFld(17)", "txtFld(19)"},
                                                 {"txtFld(19)", "dtpTglBuatPBK"},
                                                 {"dtpTglBuatPBK", "txtFld(20)"},
                                                 {"txtFld(20)", "txtFld(21)"}};
    // From the number the focus goes to the radio button of the record's basis, not always to the
    // first. The value is held within 1 to 4, so a basis of 0 leads to button 1 and never to the
    // null entry 0.
    if (control == txtFld(0))
        return optDasarPBK[qBound(1, m_record ? m_record->GetOptDasarPBK() : 1, 4)];
    // Last box of the chain: a disabled button can't take the focus, so Tutup stands in when
    // Simpan is off.
    if (control == txtFld(21))
        return cmdSimpan->isEnabled() ? static_cast<QWidget *>(cmdSimpan) : cmdTutup;
    const QString name = next.value(control->objectName());
    return name.isEmpty() ? nullptr : findChild<QWidget *>(name);
}

// Called by check() after a value is accepted. The focus moves only if it is still on the control,
// or on a child widget inside it; when the check ran because the user left, the focus is already
// elsewhere and must not be pulled away.
void frmPBK::moveOn(QWidget *from)
{
    // Enter moves on; a click or Tab already chose where to go.
    if (QApplication::focusWidget() == from || (from && from->isAncestorOf(QApplication::focusWidget())))
        if (QWidget *n = nextOf(from))
            n->setFocus();
}

// Single entry point for all checks: it finds the kind of control, calls the matching check and
// moves the focus on if the value was accepted. A control of no known kind is refused, since
// accepted starts as false.
bool frmPBK::check(QWidget *control)
{
    // With no open record there is nothing to hand the value to, so the control may be left
    // freely.
    if (!m_record)
        return true;
    bool accepted = false;
    // A setter of the record may refuse a value by failing inside Trap; that counts as a refusal
    // here, and the focus isn't moved on.
    if (!Trap([&] {
            if (auto *box = qobject_cast<QLineEdit *>(control); box && m_boxes.key(box, -1) >= 0)
                accepted = checkBox(m_boxes.key(box));
            else if (control == mskNPWP[0] || control == mskNPWP[1])
                accepted = checkNpwp(control == mskNPWP[0] ? 0 : 1);
            else if (auto *c = qobject_cast<QComboBox *>(control))
                accepted = checkCombo(c);
            else if (auto *d = qobject_cast<QDateEdit *>(control))
                accepted = checkPicker(d);
        }))
        return false;
    if (accepted)
        moveOn(control);
    return accepted;
}

bool frmPBK::checkBox(int index)
{
    QLineEdit *box = txtFld(index);
    const QString t = box->text().trimmed();
    switch (index) {
    case 0:
        return checkNumber();
    case 1:
        // The text of box 1 belongs to basis 4 and is required there. Under any other basis the
        // record's text is emptied, so an earlier entry isn't stored along with a basis it doesn't
        // belong to.
        if (optDasarPBK[4]->isChecked()) {
            if (t.isEmpty()) {
                ShowInfo(QStringLiteral("Dasar Dilakukannya PemindahBukuan Harus Diisi"));
                return false;
            }
            m_record->LetDasarPBK(t);
        } else {
            m_record->LetDasarPBK(QString());
        }
        return true;
    case 6:
    case 13:
        return checkMonth(index);
    case 22:
    case 23:
        return checkYear(index);
    case 17:
        return checkAmount();
    default:
        // Boxes without a rule of their own are passed on trimmed, under the field name that
        // boundFields() gives for their index; an index without a field is accepted and passes
        // nothing.
        if (boundFields().contains(index)) // a plain box (0, 1 and 17 are checked above)
            m_record->set(boundFields().value(index), t);
        return true;
    }
}

// The number is required and must not be in use for the same taxpayer, pasal, month and year. It
// reaches the record only after these tests, so a refused number leaves the record's old one in
// place.
bool frmPBK::checkNumber()
{
    const QString t = txtFld(0)->text().trimmed();
    if (t.isEmpty()) {
        ShowInfo(QStringLiteral("Nomor Bukti PemindahBukuan Harus Diisi"));
        return false;
    }
    if (!m_new && !m_fromList)
        return true; // neither tested nor passed
    // A stored record that keeps its number would be found by the search below and be refused as
    // its own duplicate, so the unchanged number is accepted first.
    if (m_fromList && t == m_noBukti) {
        m_record->LetNoBuktiPBK(t);
        return true;
    }
    // The search runs on a temporary cPBK and not on the open record.
    if (cPBK().IsPBKAda(App().strNPWP, m_family.pasal, t, m_family.month, m_family.year)) {
        ShowInfo(QStringLiteral("Nomor Bukti PemindahBukuan Tersebut Telah Dipakai\r\nSilahkan Ganti Nomor Bukti"));
        return false;
    }
    m_record->LetNoBuktiPBK(t);
    return true;
}

// Serves both blocks: box 6 fills the Dari month, box 13 the Kepada month. An empty box is allowed
// and stored as 0.
bool frmPBK::checkMonth(int index)
{
    QLineEdit *box = txtFld(index);
    const QString t = box->text().trimmed();
    const QString field = index == 6 ? QStringLiteral("MsPjk") : QStringLiteral("MsPjkTertuju");
    if (t.isEmpty()) {
        m_record->set(field, 0);
        box->clear();
        return true;
    }
    bool ok = false;
    const int m = t.toInt(&ok);
    // toInt() also fails on a comma, which the box's key rule lets through: "1,5" is refused like
    // "0" and "13", while "7" and "07" pass.
    if (!ok || m < 1 || m > 12) {
        ShowInfo(QStringLiteral("Kode Zuzo Pajak Harus Dalam Kisaran (1 - 12)"));
        return false;
    }
    m_record->set(field, t);
    return true;
}

// Box 22 is the Dari year, box 23 the Kepada year. Empty is stored as 0, as for the month; other
// text goes to the record as typed, with no range tested here.
bool frmPBK::checkYear(int index)
{
    QLineEdit *box = txtFld(index);
    const QString t = box->text().trimmed();
    const QString field = index == 22 ? QStringLiteral("ThPjk") : QStringLiteral("ThPjkTertuju");
    if (t.isEmpty()) {
        m_record->set(field, 0);
        box->clear();
    } else {
        m_record->set(field, t);
    }
    return true;
}

// The tests run from cheap to specific: empty, all zeros, length, office code, then Cek_NPWP().
// The all-zero number must be let through before the office code test, which would otherwise
// refuse it.
bool frmPBK::checkNpwp(int which)
{
    NpwpEdit *box = mskNPWP[which];
    const QString field = which == 0 ? QStringLiteral("NPWP") : QStringLiteral("NPWPTertuju");
    const QString zeros(15, QLatin1Char('0'));
    QString d = box->digits();
    if (d.isEmpty()) {
        if (which == 1)
            return true; // the Kepada box passes nothing
        // An empty Dari box counts as fifteen zeros, which are stored and also written back into
        // the box.
        d = zeros;
    }
    if (d == zeros) {
        m_record->set(field, zeros);
        box->setDigits(zeros);
        return true;
    }
    if (d.size() != 15) {
        ShowInfo(QStringLiteral("Data NPWP Harus 15 Karakter"));
        return false;
    }
    // Characters 10 to 12 hold the office code: in "012345678000000" they are "000", so it is
    // refused. The length test above ensures that they exist.
    if (d.mid(9, 3) == QLatin1String("000")) {
        ShowInfo(QStringLiteral("Kode KPP Tidak Valid"));
        return false;
    }
    if (!Cek_NPWP(d)) {
        ShowInfo(QStringLiteral("NPWP Tersebut Tidak Valid"));
        return false;
    }
    m_record->set(field, d);
    return true;
}

// Hands the amount to the record, then shows it formatted, with its words in box 18. An empty box
// counts as 0.
bool frmPBK::checkAmount()
{
    QLineEdit *box = txtFld(17);
    QString t = box->text().trimmed();
    if (t.isEmpty())
        t = QStringLiteral("0");
    m_record->LetJumlahPBK(t); // refused: the box keeps the focus with what was typed
    // Widened before the formatted text is set, because setText() cuts at the limit of 15 that the
    // box has while it is being typed in; the separators would push a long amount past it.
    box->setMaxLength(BoxWidth::amountLength());
    // Read back from the record, so the box shows the value that will be stored and not the typed
    // text.
    box->setText(Fmt::amount(m_record->get(QStringLiteral("JumlahPBK")).toLongLong()));
    showWords();
    return true;
}

void frmPBK::showWords()
{
    const qint64 v = m_record->get(QStringLiteral("JumlahPBK")).toLongLong();
    txtFld(18)->setText(m_words->GetTerbilang(QString::number(v), 1) + QStringLiteral("Rupiah"));
}

// Hands the chosen text to the setter that belongs to the combo. There is nothing to refuse, as
// the choice can only come from the list.
bool frmPBK::checkCombo(QComboBox *c)
{
    const QString t = c->currentText().trimmed();
    if (c == cmbSKPLB)
        m_record->LetOptSKPLB(t);
    else if (c == cmbSKPKB)
        m_record->LetOptSKPKB(t);
    else if (c == cmbKodeJnsSetoran[0])
        m_record->LetKodeJnsSetoran(t);
    else if (c == cmbKodeJnsSetoran[1])
        m_record->LetKodeJnsSetoranTertuju(t);
    else if (c == cmbKodeJnsPjk[0] || c == cmbKodeJnsPjk[1]) {
        // The bracket stands at index 6, so the code is the four characters from index 7. A
        // shorter text, such as that of an empty list, gives an empty code.
        const QString old = t.mid(7, 4); // "411121(0111)": the old code in the brackets
        if (c == cmbKodeJnsPjk[0])
            m_record->LetKodeJnsPjk(old);
        else
            m_record->LetKodeJnsPjkTertuju(old);
    }
    return true;
}

// The last branch takes every picker that isn't named above it, so a new picker needs its own
// branch or its date would land in the date of making.
bool frmPBK::checkPicker(QDateEdit *d)
{
    if (d == dtpTanggalPBK)
        m_record->LetTanggalPBK(d->date());
    else if (d == dtpTglBerlaku)
        m_record->LetTanggalBerlaku(d->date());
    else
        m_record->LetTanggalPembuatanPBK(d->date());
    return true;
}

// Read-only alone would still let Tab and clicks stop at the box, so the focus policy is switched
// along with it.
void frmPBK::setBasisBox(bool open)
{
    QLineEdit *b = txtFld(1);
    Look::setReadOnly(b, !open);
    b->setFocusPolicy(open ? Qt::StrongFocus : Qt::NoFocus);
}

void frmPBK::optDasarPBK_Click(int basis)
{
    applyBasis(basis, true);
}

// Makes the radio button, box 1 and the record agree on one basis. basis must be 1 to 4, as entry
// 0 of the array is null. With focus false the same state is set without moving the cursor.
void frmPBK::applyBasis(int basis, bool focus)
{
    optDasarPBK[basis]->setChecked(true);
    if (basis == 4) {
        // Leaving basis 4 empties only the box, not the record's text, so coming back to 4 can
        // show that text again as long as checkBox() hasn't emptied it meanwhile.
        txtFld(1)->setText(m_record ? m_record->get(QStringLiteral("DasarPBK")).toString() : QString());
        setBasisBox(true);
        if (focus)
            txtFld(1)->setFocus();
    } else {
        txtFld(1)->clear();
        setBasisBox(false);
    }
    if (m_record)
        m_record->LetOptDasarPBK(basis);
}
