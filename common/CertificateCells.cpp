// The boxes of the certificate window: key filters, the formatting while a box
// has the focus, the leaving steps and the one-way refresh from the record.
#include "common/BoxWidth.h"
#include "common/CertificateWindow.h"

#include "common/CellBoxes.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"

#include "library/core/Scaled.h"
#include "library/documents/CertificateRecord.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace {
using K = CertificateWindow::CellKind;
using CellBoxes::isAmount;
using CellBoxes::isNumber;
using CellBoxes::isRate;
} // namespace

QLineEdit *CertificateWindow::addBox(int index, const Cell &cell, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("%1(%2)").arg(m_design.names.array).arg(index));
    if (!cell.locked) // a box only shown takes no keys, and its text is the record's as it stands
        CellBoxes::setKeys(box, cell.numericKeys);
    if (cell.maxLength > 0)
        box->setMaxLength(cell.maxLength);
    if (isAmount(cell.kind))
        box->setAlignment(Qt::AlignRight);
    else if (isRate(cell.kind))
        box->setAlignment(Qt::AlignCenter);
    if (isNumber(cell.kind))
        BoxWidth::fit(box, CellBoxes::widest(cell.kind, cell.focusedLength));
    if (cell.locked) {
        Look::setReadOnly(box, true);
        box->setFocusPolicy(Qt::ClickFocus);
    }
    m_boxes.insert(index, box);
    m_cells.insert(index, cell);
    box->installEventFilter(this);
    Validation::setValidator(box, [this, index] { return txtFld_Validate(index); });
    if (cell.enterValidates && !cell.locked)
        KeyAction::onEnter(box, [] { Validation::validatePending(); });
    return box;
}

bool CertificateWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (auto *npwp = qobject_cast<NpwpEdit *>(watched); npwp && (npwp == mskNPWPLT || npwp == mskNPWP))
            QTimer::singleShot(0, npwp, [npwp] { npwp->selectAll(); });
        else if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.key(box, -1) >= 0)
            focusGained(box, static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason);
    }
    return ChildWindow::eventFilter(watched, event);
}

void CertificateWindow::focusGained(QLineEdit *box, bool anew)
{
    bare(box);
    if (!anew)
        return;
    // The box left is checked once the focus has arrived here: what is shown
    // on entering waits for that check, and for it to let the focus stay.
    QMetaObject::invokeMethod(
        box,
        [this, box] {
            if (QApplication::focusWidget() == box)
                Trap([this, box] { boxEntered(m_boxes.key(box)); });
        },
        Qt::QueuedConnection);
}

void CertificateWindow::bare(QLineEdit *box)
{
    const Cell &c = m_cells[m_boxes.key(box)];
    CellBoxes::enter(box, c.kind, c.focusedLength);
}

qint64 CertificateWindow::amountOf(int index) const
{
    // A typed fraction ("100,4") is rounded to the whole rupiah.
    return CellBoxes::read(txtFld(index)->text(), 0);
}

qint64 CertificateWindow::hundredthsOf(int index) const
{
    return CellBoxes::read(txtFld(index)->text(), 2);
}

QVariant CertificateWindow::valueOf(int index, const Cell &c) const
{
    return CellBoxes::value(c.kind, txtFld(index)->text());
}

bool CertificateWindow::isEmptyOrZero(int index) const
{
    const QString t = txtFld(index)->text().trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

QString CertificateWindow::taxChecks(qint64 gross, qint64 tax, bool checkOne, const QString &verb,
                                     const QString &against)
{
    return TaxWords::of(verb, against, checkOne).refusal(gross, tax);
}

bool CertificateWindow::validateNumberCell(int index, const Cell &c)
{
    QLineEdit *box = txtFld(index);
    const bool empty = box->text().trimmed().isEmpty();
    const CellBoxes::Check check =
        empty && c.emptyIsZero ? CellBoxes::Check::Ok : CellBoxes::check(c.kind, box->text());
    if (check == CellBoxes::Check::NotNumber) {
        CellBoxes::refuse(check);
        return false;
    }
    if (isAmount(c.kind))
        box->setMaxLength(c.maxLength > 0 ? c.maxLength : BoxWidth::amountLength());
    if (check != CellBoxes::Check::Ok) {
        if (check == CellBoxes::Check::Over100 && !c.overMessage.isEmpty())
            ShowInfo(c.overMessage);
        else
            CellBoxes::refuse(check);
        return false;
    }
    if (empty)
        box->setText(QStringLiteral("0"));
    return true;
}

bool CertificateWindow::txtFld_Validate(int index)
{
    if (!m_cells.contains(index))
        return true;
    const Cell c = m_cells.value(index);
    QLineEdit *box = txtFld(index);
    if (!editable()) { // a certificate only looked at refuses and stores nothing
        if (c.next && QApplication::focusWidget() == box)
            if (QWidget *next = c.next())
                next->setFocus(Qt::TabFocusReason);
        return true;
    }
    bool accepted = true;
    QWidget *diverted = nullptr;
    if (index == m_design.boxes.number) {
        accepted = checkNumberBox();
    } else {
        if (isNumber(c.kind) && !validateNumberCell(index, c)) {
            showRefused(box); // no recomputation after a number-format or bound refusal
            return false;
        }
        const Divert divert = c.divert ? c.divert() : Divert();
        const QString refusal = divert.to ? QString() : c.rule ? c.rule() : QString();
        if (divert.to) {
            ShowInfo(divert.text);
            diverted = divert.to;
        } else if (!refusal.isEmpty()) {
            ShowInfo(refusal);
            accepted = false;
            if (!c.recalcOnRefusal) {
                showRefused(box);
                return false;
            }
        } else {
            const bool fromRegister = index == counterpartyName() && !counterpartyTyped();
            if (c.setter && !c.field.isEmpty() && m_record && !fromRegister && !c.locked) {
                m_record->set(c.field, valueOf(index, c));
            } else if (c.setter && c.locked && m_record && !c.field.isEmpty() && isNumber(c.kind)) {
                // A locked cell the user clicked into sends what it shows again.
                m_record->set(c.field, valueOf(index, c));
            }
            // Enter moves on to the successor, as Tab does; a click or Tab
            // already chose where to go.
            if (c.next && QApplication::focusWidget() == box)
                if (QWidget *next = c.next())
                    next->setFocus(Qt::TabFocusReason);
        }
    }
    if (m_record) {
        m_record->Recalc(1);
        // The box just entered shows the record's value again, as its bare
        // number while it is typed in.
        QWidget *focus = QApplication::focusWidget();
        refreshBoxes(!accepted && index == m_design.boxes.number ? box : nullptr);
        if (auto *entered = qobject_cast<QLineEdit *>(focus);
            accepted && entered && entered != box && m_boxes.key(entered, -1) >= 0)
            bare(entered);
    }
    refreshTerbilang();
    if (!accepted)
        showRefused(box);
    else if (diverted)
        diverted->setFocus(Qt::TabFocusReason);
    return accepted;
}

void CertificateWindow::showRefused(QLineEdit *box)
{
    // A refused box shows what the record holds (the screen never shows a value
    // the record did not take) and keeps the focus; every other box shows the
    // record too, also the one the refused move was heading for. A number in
    // use is emptied, or gets the certificate's own number back, by its check.
    const bool number = box == txtFld(m_design.boxes.number);
    refreshBoxes(number ? box : nullptr);
    if (QApplication::focusWidget() == box)
        bare(box);
    else
        box->setFocus(); // its formatting for typing comes with the focus
}

void CertificateWindow::refreshBoxes(QWidget *keep)
{
    if (!m_record)
        return;
    const Recordset rs = m_record->rsData();
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const Cell &c = it.value();
        QLineEdit *box = m_boxes.value(it.key());
        if (c.field.isEmpty() || box == keep)
            continue;
        const QVariant v = rs.value(c.field);
        QString text = CellBoxes::shown(c.kind, v);
        if (c.field == QLatin1String("NPWP") && !CellBoxes::isNumber(c.kind))
            text = Fmt::npwp(text);
        if (it.key() == m_design.boxes.number && text == m_draft)
            continue;         // the draft's key is never shown
        if (isNumber(c.kind)) // the shown value whole, whatever the box took while typed in
            CellBoxes::showValue(box, c.kind, v, c.maxLength);
        else
            box->setText(text);
    }
}
