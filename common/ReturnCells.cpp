// The cells of the return window: keys, the bare number while a cell is being
// typed, the check when it is left, and the refresh from the record.
#include "ReturnWindow.h"

#include "Formats.h"
#include "KeyAction.h"
#include "MsgBox.h"
#include "Services.h"
#include "Validation.h"

#include "library/ReturnRecord.h"
#include "library/Scaled.h"
#include "library/cTerbilang.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QValidator>

namespace {
constexpr int ShownLength = 19;
constexpr int TypedLength = 15;

// Digits and the comma; every other key (the semicolon too) is dropped, pasted
// text alike.
class NumberKeys : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (const QChar ch : std::as_const(input))
            if (!ch.isDigit() && ch != QLatin1Char(','))
                return Invalid;
        return Acceptable;
    }
};

// A number in the regional format ("1.500.000", "1500000", "1,5", "-7") of at
// most fifteen digits, rounded to the whole rupiah; ok false for anything else
// ("1,2,3").
qint64 regionalNumber(const QString &text, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, 0);
    *ok = r.ok() && r.value >= -999999999999999LL && r.value <= 999999999999999LL;
    return *ok ? r.value : 0;
}

// The header of every return: the taxpayer and the period of its key.
QString headerValue(const ReturnRecord &r, const QString &field, bool *isHeader)
{
    *isHeader = true;
    const DocumentKey &k = r.key();
    if (field == QLatin1String("NPWPLT"))
        return Fmt::npwp(k.npwp);
    if (field == QLatin1String("NmWPLT"))
        return r.get(QStringLiteral("NAMA_WP")).toString();
    if (field == QLatin1String("ALMLT"))
        return r.get(QStringLiteral("ALAMAT_WP")).toString().trimmed();
    if (field == QLatin1String("MS_PAJAK"))
        return QStringLiteral("%1").arg(k.msPajak, 2, 10, QLatin1Char('0'));
    if (field == QLatin1String("TH_PAJAK"))
        return QString::number(k.thPajak);
    if (field == QLatin1String("KD_PEMBETULAN_KE"))
        return QString::number(k.pembetulan);
    *isHeader = false;
    return QString();
}
} // namespace

QLineEdit *ReturnWindow::addBox(int index, const Cell &cell, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtFld(%1)").arg(index));
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    box->setPalette(pal);
    m_boxes.insert(index, box);
    m_cells.insert(index, cell);
    if (!cell.typed) {
        Look::setReadOnly(box, true);
        box->setFocusPolicy(Qt::ClickFocus);
    }
    box->installEventFilter(this);
    if (cell.number) {
        box->setAlignment(Qt::AlignRight);
        box->setMaxLength(ShownLength);
        box->setValidator(new NumberKeys(box));
        Validation::setValidator(box, [this, index] { return txtFld_Validate(index); });
        KeyAction::onEnterOrTab(box, [] { Validation::validatePending(); });
    }
    return box;
}

QLineEdit *ReturnWindow::addWords(const QString &objectName, int amountBox, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    Look::setReadOnly(box, true);
    box->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = box->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    box->setPalette(pal);
    m_wordBoxes.append({box, amountBox});
    return box;
}

QLineEdit *ReturnWindow::addWords(int index, int amountBox, QWidget *parent)
{
    Cell c;
    c.number = false;
    c.setter = false;
    QLineEdit *box = addBox(index, c, parent);
    m_wordBoxes.append({box, amountBox});
    return box;
}

bool ReturnWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_boxes.key(box, -1) >= 0)
            focusGained(box);
    return ChildWindow::eventFilter(watched, event);
}

void ReturnWindow::focusGained(QLineEdit *box)
{
    if (m_cells.value(m_boxes.key(box)).number) {
        // The bare whole number while it is typed: 1.500.000 becomes 1500000.
        bool ok = false;
        const qint64 v = regionalNumber(box->text(), &ok);
        box->setMaxLength(TypedLength);
        if (ok)
            box->setText(QString::number(v));
    }
    box->selectAll();
}

qint64 ReturnWindow::amountOf(int index) const
{
    bool ok = false;
    const qint64 v = regionalNumber(txtFld(index)->text(), &ok);
    return ok ? v : 0;
}

bool ReturnWindow::txtFld_Validate(int index)
{
    const Cell c = m_cells.value(index);
    QLineEdit *box = txtFld(index);
    if (!box || !c.number)
        return true;
    box->setMaxLength(ShownLength);
    if (box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    bool ok = false;
    regionalNumber(box->text(), &ok);
    if (!ok) {
        MsgBox(QStringLiteral("Invalid Number Format"), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        showRefused(box);
        return false; // neither stored nor recomputed
    }
    const QString refusal = c.rule ? c.rule() : QString();
    const bool accepted = refusal.isEmpty();
    if (!accepted) {
        info(refusal);
    } else {
        if (m_record) {
            if (c.store)
                c.store(box->text().trimmed());
            else if (c.setter && !c.field.isEmpty())
                m_record->set(c.field, amountOf(index));
        }
        // Enter (or Tab) moves on to the successor; a click already chose where to go.
        if (c.next && QApplication::focusWidget() == box)
            if (QWidget *next = c.next())
                next->setFocus();
    }
    if (m_record) {
        m_record->Recalc(1);
        // The cell just entered shows its new value as the bare number again.
        refreshBoxes();
        auto *focus = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        if (accepted && focus && focus != box && m_boxes.key(focus, -1) >= 0)
            focusGained(focus);
    }
    refreshWords();
    if (!accepted)
        showRefused(box);
    return accepted;
}

void ReturnWindow::showRefused(QLineEdit *box)
{
    // A refused cell shows what the record holds and keeps the focus.
    if (m_record)
        refreshBoxes();
    if (QApplication::focusWidget() == box)
        focusGained(box);
    else
        box->setFocus();
}

QString ReturnWindow::shownValue(const Cell &c) const
{
    bool isHeader = false;
    const QString header = headerValue(*m_record, c.field, &isHeader);
    if (isHeader)
        return header;
    const QVariant v = m_record->get(c.field);
    if (!c.number)
        return v.toString();
    return Fmt::amount(v.toLongLong()); // an empty count shows 0
}

void ReturnWindow::refreshBoxes(QWidget *keep)
{
    if (!m_record)
        return;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        QLineEdit *box = m_boxes.value(it.key());
        if (it.value().field.isEmpty() || box == keep)
            continue;
        box->setText(shownValue(it.value()));
    }
}

void ReturnWindow::refreshWords()
{
    for (const auto &[target, amountBox] : std::as_const(m_wordBoxes)) {
        const QString amount = txtFld(amountBox)->text().trimmed();
        if (amount.isEmpty())
            continue; // an empty amount leaves its words as they were
        if (!m_words)
            m_words = std::make_unique<cTerbilang>();
        target->setText(m_words->GetTerbilang(amount, 1) + QStringLiteral("Rupiah"));
        target->setCursorPosition(0); // the words read from their start
    }
}

QWidget *ReturnWindow::toBox(int index) const
{
    return txtFld(index);
}
