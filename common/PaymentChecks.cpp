// The field checks of the payment window, run when a box is left or Enter is
// pressed in it: a refusal shows its message and keeps the focus; an accepted
// value goes to the record and the focus moves along the fixed chain.
#include "common/PaymentWindow.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/CellBoxes.h"
#include "common/CertificateWindow.h"
#include "common/CounterpartyCheck.h"
#include "common/Formats.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"

#include "library/documents/PaymentRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString NilNtpp = QStringLiteral("0000000000000000");
}

void PaymentWindow::moveOn(QWidget *from, QWidget *to)
{
    // Enter moves on along the chain; a click or Tab already chose where to go.
    QWidget *f = QApplication::focusWidget();
    // A combo box or date box may hold the focus in an inner editor, hence the ancestor test. When
    // the focus is elsewhere, or there is no target, nothing moves.
    if (to && f && (f == from || from->isAncestorOf(f)))
        to->setFocus(Qt::TabFocusReason);
}

qint64 PaymentWindow::amountOf(int index) const
{
    // Read once, a fraction rounded half up to the whole rupiah: the value
    // checked is the value stored.
    return CellBoxes::read(txtFld(index)->text(), 0);
}

// Picks the check by box number. The party boxes and the extra box count only when the design has
// them, as their numbers mean nothing otherwise. A box without a check is accepted.
bool PaymentWindow::validateBox(int index)
{
    const Boxes &b = m_design.boxes;
    if (hasParty() && index == b.nameLT)
        return nameValidate();
    if (hasParty() && index == b.addressLT)
        return addressValidate();
    if (index == b.ntpp)
        return ntppValidate();
    if (index == b.gross || index == b.tax)
        return amountValidate(index);
    if (!m_design.extraLabel.isEmpty() && index == m_design.extraBox)
        return extraValidate();
    if (index == b.remarks)
        return remarkValidate();
    return true;
}

bool PaymentWindow::remarkValidate()
{
    QLineEdit *box = txtFld(m_design.boxes.remarks);
    if (!m_design.remarkRequired.isEmpty() && box->text().trimmed().isEmpty()) { // as the save reads it
        ShowInfo(m_design.remarkRequired);
        box->setFocus();
        return false;
    }
    // Only the test for emptiness trims; the record gets the text with its spaces. Here and in the
    // other checks, a missing record means that the value is checked and the focus moves on, but
    // nothing is stored.
    if (m_record)
        m_record->set(m_design.remarkField, box->text());
    moveOn(box, saveOrClose());
    return true;
}

// The result of the counterparty check decides who supplies the party: on Nil the digits are
// stored and the user goes on to the name, on Registered the partner's own data fills record and
// boxes, and with anything else the focus stays here and nothing is stored.
bool PaymentWindow::npwpValidate()
{
    if (!collector())
        return true; // the box is off: the collector comes from the picker
    const Boxes &b = m_design.boxes;
    QLineEdit *name = txtFld(b.nameLT), *address = txtFld(b.addressLT);
    const QString digits = mskNPWPLT->digits();
    const auto out = CounterpartyCheck::check(digits, m_design.callerCode, {mskNPWPLT, name, address});
    switch (out.result) {
    case CounterpartyCheck::Result::Nil:
        if (m_record)
            m_record->set(QStringLiteral("NPWPLT"), digits);
        setPartyState(true, true);
        moveOn(mskNPWPLT, name);
        return true;
    case CounterpartyCheck::Result::Registered:
        if (m_record) {
            m_record->set(QStringLiteral("NPWPLT"), out.partner.npwp);
            m_record->set(QStringLiteral("NMWPLT"), out.partner.nama);
            m_record->set(QStringLiteral("ALMLT"), out.partner.alamat);
        }
        // The boxes take the same three values as the record, replacing whatever was typed, so
        // that both agree.
        mskNPWPLT->setDigits(out.partner.npwp);
        name->setText(out.partner.nama);
        address->setText(out.partner.alamat);
        setPartyState(false, false);
        // Name and address were just filled in, so the chain skips them.
        moveOn(mskNPWPLT, txtFld(b.ntpp));
        return true;
    default:
        mskNPWPLT->setFocus();
        return false;
    }
}

bool PaymentWindow::nameValidate()
{
    QLineEdit *name = txtFld(m_design.boxes.nameLT);
    QLineEdit *address = txtFld(m_design.boxes.addressLT);
    // The address box's focus policy serves as the flag for a party typed by hand. Giving that box
    // another policy for any other reason would make this check pass an empty name and store
    // nothing.
    if (address->focusPolicy() != Qt::StrongFocus) { // the party came from the register
        moveOn(name, txtFld(m_design.boxes.ntpp));
        return true;
    }
    if (name->text().isEmpty()) {
        ShowInfo(QStringLiteral("Nama WP Harus Diisi"));
        name->setFocus();
        return false;
    }
    if (m_record)
        m_record->set(QStringLiteral("NMWPLT"), name->text());
    moveOn(name, address);
    return true;
}

bool PaymentWindow::addressValidate()
{
    QLineEdit *address = txtFld(m_design.boxes.addressLT);
    if (address->text().isEmpty()) {
        ShowInfo(QStringLiteral("Alamat WP Harus Diisi"));
        address->setFocus();
        return false;
    }
    if (m_record)
        m_record->set(QStringLiteral("ALMLT"), address->text());
    moveOn(address, txtFld(m_design.boxes.ntpp));
    return true;
}

bool PaymentWindow::extraValidate()
{
    QLineEdit *box = txtFld(m_design.extraBox);
    if (box->text().isEmpty()) {
        ShowInfo(m_design.extraRefused);
        box->setFocus();
        return false;
    }
    if (m_record)
        m_record->set(m_design.extraField, box->text());
    // The extra box stands between the date, or the group where there is one, and the gross
    // amount; dateValidate and groupValidate lead here.
    moveOn(box, txtFld(m_design.boxes.gross));
    return true;
}

// The lookup runs only for a design that wants unique numbers.
bool PaymentWindow::ntppFree(const QString &ntpp)
{
    if (!m_design.ntppUnique || ntpp == NilNtpp)
        return true; // a payment not yet validated: any number of them
    const Recordset rs = ntppUsers(ntpp);
    if (rs.RecordCount() == 0)
        return true;
    // A stored payment keeps its own NTPP.
    return App().intDariDaftar == 1 && rs.text(QStringLiteral("Nobukti")) == App().strNoBukti;
}

bool PaymentWindow::ntppValidate()
{
    QLineEdit *box = txtFld(m_design.boxes.ntpp);
    const QString n = box->text().trimmed();
    QString refusal;
    // The first rule broken gives the message. Uniqueness comes last, so the lookup is made only
    // for a text of 16 characters. Spaces alone are not empty here and get the length message.
    if (box->text().isEmpty())
        refusal = QStringLiteral("NTPP Harus Diisi");
    else if (n.size() != 16)
        refusal = QStringLiteral("Data NTPP Harus 16 Digit");
    else if (!ntppFree(n)) {
        refusal = QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP");
        box->setText(App().intDariDaftar == 1 ? App().strNoBukti : QString());
    }
    if (!refusal.isEmpty()) {
        ShowInfo(refusal);
        box->setFocus();
        return false;
    }
    // The record's field is spelt NTTP, unlike the box; it takes the trimmed text that was
    // checked.
    if (m_record)
        m_record->set(QStringLiteral("NTTP"), n);
    moveOn(box, DTPicker3);
    return true;
}

// For a period of March 2024, 15 March passes and 29 February is refused under either rule; 15
// April passes only when the design does not hold the date to the month.
bool PaymentWindow::dateInRange(const QDate &d) const
{
    const QDate first(year(), month(), 1);
    if (m_design.dateInMonth)
        return d.isValid() && d.year() == year() && d.month() == month();
    return d.isValid() && d >= first; // no upper bound
}

bool PaymentWindow::dateValidate()
{
    const QDate d = DTPicker3->date();
    if (dateInRange(d)) {
        if (m_record)
            m_record->set(QStringLiteral("TGL_PUNGUT"), d);
        // The next stop depends on the design: the group list if it exists, else the extra box if
        // it has a label, else the gross amount.
        QWidget *next = Combo1                           ? static_cast<QWidget *>(Combo1)
                        : !m_design.extraLabel.isEmpty() ? txtFld(m_design.extraBox)
                                                         : txtFld(m_design.boxes.gross);
        moveOn(DTPicker3, next);
        return true;
    }
    ShowInfo(QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
    // A refused date does not stay in the box: the record's date replaces it, or the first of the
    // period's month when the record has none.
    const QDate back = m_record ? m_record->GetTanggal() : QDate();
    // setDate signals a change just as a user's edit does; the flag is up only during the call, so
    // that the two can be told apart.
    m_settingDate = true;
    DTPicker3->setDate(back.isValid() ? back : QDate(year(), month(), 1));
    m_settingDate = false;
    DTPicker3->setFocus();
    return false;
}

// Needs Combo1, which not every design has: dateValidate leads here only when it exists. Unlike
// the remarks, the group is stored trimmed.
bool PaymentWindow::groupValidate()
{
    const QString text = Combo1->currentText().trimmed();
    if (text.isEmpty()) {
        ShowInfo(m_design.groupRefused);
        Combo1->setFocus();
        return false;
    }
    if (m_record)
        m_record->set(m_design.groupField, text);
    moveOn(Combo1, !m_design.extraLabel.isEmpty() ? txtFld(m_design.extraBox) : txtFld(m_design.boxes.gross));
    return true;
}

// Borrows the certificate window's tax rules and returns their refusal, empty when the tax is
// accepted. Both amounts are read from the boxes, not from the record.
QString PaymentWindow::taxRule() const
{
    QString refusal = CertificateWindow::taxChecks(amountOf(m_design.boxes.gross), amountOf(m_design.boxes.tax), true,
                                                   QStringLiteral("Dipungut"), m_design.taxAgainst);
    const QString subject = QStringLiteral("PPh Yang Dipungut");
    // Only a subject at the very start is exchanged for the design's own wording; the rest of the
    // message stays, and an empty refusal passes through unchanged.
    if (refusal.startsWith(subject))
        refusal.replace(0, subject.size(), m_design.taxSubject);
    return refusal;
}

bool PaymentWindow::amountValidate(int index)
{
    QLineEdit *box = txtFld(index);
    // Tested on the raw text, before amountOf turns it into a figure. NotNumber is the only result
    // refused at this point.
    if (CellBoxes::check(CellBoxes::Kind::Amount, box->text()) == CellBoxes::Check::NotNumber) {
        CellBoxes::refuse(CellBoxes::Check::NotNumber);
        box->setFocus();
        return false;
    }
    box->setMaxLength(BoxWidth::amountLength());
    const bool tax = index == m_design.boxes.tax;
    // The rule compares tax with gross, so it waits for the tax box, the later of the two in the
    // chain.
    if (tax) {
        if (const QString refusal = taxRule(); !refusal.isEmpty()) {
            ShowInfo(refusal);
            box->setFocus();
            box->selectAll();
            return false;
        }
    }
    const qint64 v = amountOf(index);
    if (m_record)
        m_record->set(tax ? m_design.taxField : m_design.grossField, v);
    // The stored figure is written back, so an entry of 1500 and a half shows as 1501, the same as
    // in the record.
    CellBoxes::showValue(box, CellBoxes::Kind::Amount, v);
    moveOn(box, txtFld(tax ? m_design.boxes.remarks : m_design.boxes.tax));
    refreshWords();
    return true;
}
