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
    CertKeys(bool numeric, QLineEdit *box) : QValidator(box), m_numeric(numeric), m_box(box) {}
    State validate(QString &input, int &) const override
    {
        // A box that shows a value below zero keeps its sign while it is edited;
        // a minus is never typed.
        const bool signedNow = m_numeric && m_box->text().startsWith(QLatin1Char('-'));
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar ch = input.at(i);
            const ushort c = ch.unicode();
            if (c == ';' || c == '\'' || c == '*' || c == '+')
                return Invalid;
            if (m_numeric) {
                if (!ch.isDigit() && c != ',' && !(c == '-' && i == 0 && signedNow))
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
    QLineEdit *m_box;
};

using K = CertificateWindow::CellKind;

bool isNumberKind(K k)
{
    return k == K::Amount || k == K::SignedAmount || k == K::Rate || k == K::Rate3 || k == K::Percent;
}

bool isAmountKind(K k)
{
    return k == K::Amount || k == K::SignedAmount;
}

bool isRateKind(K k)
{
    return k == K::Rate || k == K::Rate3 || k == K::Percent;
}

int placesOf(K k)
{
    return k == K::Rate3 ? 3 : 2;
}

// A typed decimal ("5,125", "5", "1.500") scaled to `places`; ok false unless it
// is a number of at most `places` decimals. Too large a number reads as the
// largest of its sign, so that the range checks refuse it for what it is.
qint64 readScaled(const QString &text, int places, bool *ok = nullptr)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, places);
    const bool number = r.ok() || r.fault == Scaled::Fault::TooLarge;
    if (ok)
        *ok = number && r.decimals <= places;
    return number ? r.value : 0;
}

// "5,125": the display of a scaled decimal, Indonesian notation.
QString showScaled(qint64 v, int places)
{
    return Scaled::text(v, places).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A rate without its decimals when they are zero: "20,00" → "20", "5,125" stays.
QString plainRate(qint64 v, int places)
{
    qint64 unit = 1;
    for (int i = 0; i < places; ++i)
        unit *= 10;
    return v % unit == 0 ? QString::number(v / unit) : showScaled(v, places);
}

// "(1.234)": an amount below zero in brackets.
QString bracketed(qint64 v)
{
    return v < 0 ? QLatin1Char('(') + Fmt::amount(-v) + QLatin1Char(')') : Fmt::amount(v);
}
} // namespace

QLineEdit *CertificateWindow::addBox(int index, const Cell &cell, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("%1(%2)").arg(m_design.names.array).arg(index));
    if (!cell.locked) // a box only shown takes no keys, and its text is the record's as it stands
        box->setValidator(new CertKeys(cell.numericKeys, box));
    if (cell.maxLength > 0)
        box->setMaxLength(cell.maxLength);
    if (isAmountKind(cell.kind))
        box->setAlignment(Qt::AlignRight);
    else if (isRateKind(cell.kind))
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
        if (auto *npwp = qobject_cast<NpwpEdit *>(watched); npwp && (npwp == mskNPWPLT || npwp == mskNPWP))
            QTimer::singleShot(0, npwp, [npwp] { npwp->selectAll(); });
        else if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.key(box, -1) >= 0)
            focusGained(box);
    }
    return ChildWindow::eventFilter(watched, event);
}

void CertificateWindow::focusGained(QLineEdit *box)
{
    bare(box);
    boxEntered(m_boxes.key(box));
}

void CertificateWindow::bare(QLineEdit *box)
{
    const int index = m_boxes.key(box);
    const Cell &c = m_cells[index];
    bool ok = true;
    const QString t = box->text().trimmed();
    if (isAmountKind(c.kind)) {
        // "(1.234)" is -1234 being edited.
        const bool negative = t.startsWith(QLatin1Char('(')) && t.endsWith(QLatin1Char(')'));
        const qint64 v = Fmt::parseAmount(negative ? t.mid(1, t.size() - 2) : t, &ok);
        box->setMaxLength(c.focusedLength > 0 ? c.focusedLength : 15);
        if (ok && !t.isEmpty())
            box->setText(QString::number(negative ? -v : v));
    } else if (isRateKind(c.kind)) {
        const int places = placesOf(c.kind);
        const qint64 v = readScaled(t, places, &ok);
        box->setMaxLength(c.focusedLength > 0 ? c.focusedLength : (places == 3 ? 6 : 5));
        if (ok && !t.isEmpty())
            box->setText(plainRate(v, places));
    }
    box->selectAll();
}

qint64 CertificateWindow::amountOf(int index) const
{
    // A typed fraction ("100,4") is rounded to the whole rupiah.
    return readScaled(txtFld(index)->text(), 0);
}

qint64 CertificateWindow::hundredthsOf(int index) const
{
    return readScaled(txtFld(index)->text(), 2);
}

QVariant CertificateWindow::valueOf(int index, const Cell &c) const
{
    if (isAmountKind(c.kind))
        return amountOf(index);
    if (isRateKind(c.kind)) {
        const int places = placesOf(c.kind);
        return Scaled::text(readScaled(txtFld(index)->text(), places), places);
    }
    return txtFld(index)->text();
}

bool CertificateWindow::recheck(const QList<int> &boxes)
{
    for (int index : boxes) {
        const Cell c = m_cells.value(index);
        const QString refusal = c.rule ? c.rule() : QString();
        if (!refusal.isEmpty()) {
            info(refusal);
            txtFld(index)->setFocus();
            return false;
        }
    }
    return true;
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
    } else if (isAmountKind(c.kind)) {
        // At most two decimals, rounded to the rupiah; a number too large passes
        // on to the range checks, which name the reason.
        const Scaled::Reading r = Scaled::readIndonesian(t, 0);
        ok = (r.ok() || r.fault == Scaled::Fault::TooLarge) && r.decimals <= 2;
        if (ok && c.kind == CellKind::Amount && t.startsWith(QLatin1Char('-')))
            ok = false;
    } else {
        readScaled(t, placesOf(c.kind), &ok);
    }
    if (!ok) {
        MsgBox(QStringLiteral("Invalid Number Format"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        return false;
    }
    if (isAmountKind(c.kind))
        box->setMaxLength(c.maxLength > 0 ? c.maxLength : 19);
    // A rate is compared as it shows with two decimals.
    if (!t.isEmpty() && (c.kind == CellKind::Rate || c.kind == CellKind::Rate3) && hundredthsOf(index) >= 10000) {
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
    QWidget *diverted = nullptr;
    if (index == m_design.boxes.number) {
        accepted = checkNumberBox();
    } else {
        if (isNumberKind(c.kind) && !validateNumberCell(index, c)) {
            showRefused(box); // no recomputation after a number-format or bound refusal
            return false;
        }
        const Divert divert = c.divert ? c.divert() : Divert();
        const QString refusal = divert.to ? QString() : c.rule ? c.rule() : QString();
        if (divert.to) {
            info(divert.text);
            diverted = divert.to;
        } else if (!refusal.isEmpty()) {
            info(refusal);
            accepted = false;
            if (!c.recalcOnRefusal) {
                showRefused(box);
                return false;
            }
        } else {
            const bool fromRegister = index == counterpartyName() && !counterpartyTyped();
            if (c.setter && !c.field.isEmpty() && m_record && !fromRegister && !c.locked) {
                m_record->set(c.field, valueOf(index, c));
            } else if (c.setter && c.locked && m_record && !c.field.isEmpty() && isNumberKind(c.kind)) {
                // A locked cell the user clicked into sends what it shows again.
                m_record->set(c.field, valueOf(index, c));
            }
            // Enter moves on to the successor; a click or Tab already chose where to go.
            if (c.next && QApplication::focusWidget() == box)
                if (QWidget *next = c.next())
                    next->setFocus();
        }
    }
    if (m_record) {
        m_record->Recalc(1);
        // The box just entered shows the record's value again, as its bare
        // number while it is typed in.
        QWidget *focus = QApplication::focusWidget();
        refreshBoxes(!accepted && index == m_design.boxes.number ? box : nullptr);
        if (auto *entered = qobject_cast<QLineEdit *>(focus); accepted && entered && entered != box && m_boxes.key(entered, -1) >= 0)
            bare(entered);
    }
    refreshTerbilang();
    if (!accepted)
        showRefused(box);
    else if (diverted)
        diverted->setFocus();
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
        QString text;
        switch (c.kind) {
        case CellKind::Amount:
            text = v.isNull() ? QString() : Fmt::amount(v.toLongLong());
            break;
        case CellKind::SignedAmount:
            text = v.isNull() ? QString() : bracketed(v.toLongLong());
            break;
        case CellKind::Rate:
        case CellKind::Rate3:
        case CellKind::Percent:
            text = v.isNull() ? QString() : showScaled(Scaled::readOr0(v, placesOf(c.kind)), placesOf(c.kind));
            break;
        default:
            text = v.isNull() ? QString() : v.toString();
            if (c.field == QLatin1String("NPWP"))
                text = Fmt::npwp(text);
            break;
        }
        if (it.key() == m_design.boxes.number && text == m_draft)
            continue; // the draft's key is never shown
        if (isNumberKind(c.kind)) // the shown value whole, whatever the box took while typed in
            box->setMaxLength(qMax(c.maxLength > 0 ? c.maxLength : 19, int(text.size())));
        box->setText(text);
    }
}
