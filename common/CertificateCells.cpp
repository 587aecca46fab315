// The boxes of the certificate window: key filters, the formatting while a box
// has the focus, the leaving steps and the one-way refresh from the record.
#include "CertificateWindow.h"

#include "Formats.h"
#include "KeyAction.h"
#include "MsgBox.h"
#include "NpwpEdit.h"
#include "Services.h"
#include "Validation.h"

#include "library/CertificateRecord.h"
#include "library/Decimal.h"
#include "library/Scaled.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace {
// The certificates' key rules: ; ' * + never; number boxes take digits and the
// comma; text boxes drop the listed punctuation and write capitals. Pasted text
// passes the same rules.
class CertKeys : public QValidator
{
public:
    CertKeys(bool numeric, QObject *parent) : QValidator(parent), m_numeric(numeric) {}
    State validate(QString &input, int &) const override
    {
        for (const QChar ch : std::as_const(input)) {
            const ushort c = ch.unicode();
            if (c == ';' || c == '\'' || c == '*' || c == '+')
                return Invalid;
            if (m_numeric) {
                if (!ch.isDigit() && c != ',')
                    return Invalid;
            } else if ((c >= 33 && c <= 37) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || c == 126 || c == 127) {
                return Invalid;
            }
        }
        if (!m_numeric)
            input = input.toUpper();
        return Acceptable;
    }

private:
    bool m_numeric;
};

bool isNumberKind(CertificateWindow::CellKind k)
{
    using K = CertificateWindow::CellKind;
    return k == K::Amount || k == K::Rate || k == K::Percent;
}

// A typed number scaled to `places`; too large a number reads as the largest of
// its sign, anything else not a number as 0.
qint64 typedNumber(const QString &text, int places)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, places);
    return r.ok() || r.fault == Scaled::Fault::TooLarge ? r.value : 0;
}

// A rate without its decimals when they are zero: "20,00" → "20".
QString plainRate(qint64 h)
{
    return h % 100 == 0 ? QString::number(h / 100) : Fmt::rate(h);
}
} // namespace

QLineEdit *CertificateWindow::addBox(int index, const Cell &cell, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtFld(%1)").arg(index));
    box->setValidator(new CertKeys(cell.numericKeys, box));
    if (cell.maxLength > 0)
        box->setMaxLength(cell.maxLength);
    if (cell.kind == CellKind::Amount)
        box->setAlignment(Qt::AlignRight);
    else if (cell.kind == CellKind::Rate || cell.kind == CellKind::Percent)
        box->setAlignment(Qt::AlignCenter);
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
        if (watched == mskNPWPLT)
            QTimer::singleShot(0, mskNPWPLT, [this] { mskNPWPLT->selectAll(); });
        else if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.key(box, -1) >= 0)
            focusGained(box);
    }
    return ChildWindow::eventFilter(watched, event);
}

void CertificateWindow::focusGained(QLineEdit *box)
{
    const int index = m_boxes.key(box);
    const Cell &c = m_cells[index];
    bool ok = true;
    if (c.kind == CellKind::Amount) {
        const qint64 v = Fmt::parseAmount(box->text(), &ok);
        box->setMaxLength(15);
        if (ok && !box->text().isEmpty())
            box->setText(QString::number(v));
    } else if (c.kind == CellKind::Rate || c.kind == CellKind::Percent) {
        const Scaled::Reading h = Scaled::readIndonesian(box->text(), 2);
        box->setMaxLength(5);
        if (h.ok())
            box->setText(plainRate(h.value));
    }
    box->selectAll();
    boxEntered(index);
}

qint64 CertificateWindow::amountOf(int index) const
{
    // A typed fraction ("100,4") is rounded to the whole rupiah.
    return typedNumber(txtFld(index)->text(), 0);
}

qint64 CertificateWindow::hundredthsOf(int index) const
{
    return typedNumber(txtFld(index)->text(), 2);
}

bool CertificateWindow::isEmptyOrZero(int index) const
{
    const QString t = txtFld(index)->text().trimmed();
    return t.isEmpty() || t == QLatin1String("0");
}

QString CertificateWindow::taxChecks(qint64 gross, qint64 tax, bool checkOne, bool blank)
{
    const QString above = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Penghasilan Bruto") +
                          (blank ? QStringLiteral(" ") : QString());
    if (checkOne && gross != 0 && tax <= 0)
        return QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    if ((gross != 0 && tax >= gross) || (gross == 0 && tax > 0))
        return above;
    return QString();
}

bool CertificateWindow::validateNumberCell(int index, const Cell &c)
{
    QLineEdit *box = txtFld(index);
    const QString t = box->text().trimmed();
    bool ok = true;
    if (t.isEmpty()) {
        ok = c.emptyIsZero;
    } else {
        // At most two decimals; an amount's are rounded to the rupiah. A number
        // too large passes on to the range checks, which name the reason.
        const Scaled::Reading r = Scaled::readIndonesian(t, c.kind == CellKind::Amount ? 0 : 2);
        ok = (r.ok() || r.fault == Scaled::Fault::TooLarge) && r.decimals <= 2;
    }
    if (!ok) {
        MsgBox(QStringLiteral("Invalid Number Format"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        return false;
    }
    if (c.kind == CellKind::Amount)
        box->setMaxLength(19);
    if (!t.isEmpty() && c.kind == CellKind::Rate && hundredthsOf(index) >= 10000) {
        info(QStringLiteral("Tarif Tidak Boleh Lebih Besar Atau Sama Dengan 100 %"));
        return false;
    }
    if (!t.isEmpty() && c.kind == CellKind::Percent && hundredthsOf(index) > 10000) {
        info(QStringLiteral("Tarif Perkiraan Penghasilan Netto Tidak Boleh Lebih Besar Dari 100 %"));
        return false;
    }
    if (t.isEmpty())
        box->setText(QStringLiteral("0"));
    return true;
}

bool CertificateWindow::txtFld_Validate(int index)
{
    if (!m_cells.contains(index))
        return true;
    const Cell c = m_cells.value(index);
    QLineEdit *box = txtFld(index);
    bool accepted = true;
    if (index == m_design.boxes.number) {
        accepted = checkNumberBox();
    } else {
        if (isNumberKind(c.kind) && !validateNumberCell(index, c))
            return false; // no recomputation after a number-format or bound refusal
        const QString refusal = c.rule ? c.rule() : QString();
        if (!refusal.isEmpty()) {
            info(refusal);
            accepted = false;
            if (!c.recalcOnRefusal)
                return false;
        } else {
            const bool fromRegister = index == m_design.boxes.nameLT &&
                                      txtFld(m_design.boxes.addressLT)->focusPolicy() != Qt::StrongFocus;
            if (c.setter && !c.field.isEmpty() && m_record && !fromRegister && !c.locked) {
                QVariant v;
                if (c.kind == CellKind::Amount)
                    v = amountOf(index);
                else if (c.kind == CellKind::Rate || c.kind == CellKind::Percent)
                    v = Decimal::formatHundredths(hundredthsOf(index));
                else
                    v = box->text();
                m_record->set(c.field, v);
            } else if (c.setter && c.locked && m_record && !c.field.isEmpty() && isNumberKind(c.kind)) {
                // A locked cell the user clicked into sends what it shows again.
                m_record->set(c.field, c.kind == CellKind::Amount
                                           ? QVariant(amountOf(index))
                                           : QVariant(Decimal::formatHundredths(hundredthsOf(index))));
            }
            // Enter moves on to the successor; a click or Tab already chose where to go.
            if (c.next && QApplication::focusWidget() == box)
                if (QWidget *next = c.next())
                    next->setFocus();
        }
    }
    if (m_record) {
        m_record->Recalc(1);
        // A refused box keeps what was typed; a box just entered keeps its bare number.
        QWidget *focus = QApplication::focusWidget();
        refreshBoxes(!accepted ? box : (focus != box ? focus : nullptr));
    }
    refreshTerbilang();
    if (!accepted)
        box->setFocus();
    return accepted;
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
        QString text;
        switch (c.kind) {
        case CellKind::Amount:
            text = v.isNull() ? QString() : Fmt::amount(v.toLongLong());
            break;
        case CellKind::Rate:
        case CellKind::Percent:
            text = v.isNull() ? QString() : Fmt::rate(Scaled::readOr0(v, 2));
            break;
        default:
            text = v.isNull() ? QString() : v.toString();
            if (c.field == QLatin1String("NPWP"))
                text = Fmt::npwp(text);
            break;
        }
        if (it.key() == m_design.boxes.number && text == m_draft)
            continue; // the draft's key is never shown
        box->setText(text);
    }
}
