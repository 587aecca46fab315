// The cells of the return window: keys, the bare number while a cell is being
// typed, the check when it is left, and the refresh from the record.
#include "common/BoxWidth.h"
#include "common/ReturnWindow.h"

#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/Services.h"
#include "common/Validation.h"

#include "library/core/NumberRefusals.h"
#include "library/core/Scaled.h"
#include "library/core/cTerbilang.h"
#include "library/documents/ReturnRecord.h"

#include <QApplication>
#include <QLineEdit>
#include <QValidator>

namespace {
const int ShownLength = BoxWidth::amountLength();
constexpr int TypedLength = 15;
constexpr int RateLength = 5;

using Kind = ReturnWindow::Cell::Kind;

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

// A typed text cell: most punctuation is refused (codes 33 to 44, 58 to 64,
// 91 to 96 and 123 to 127), everything else is written in capitals; letters,
// digits, the blank, the hyphen, the full stop and the slash remain.
class TextKeys : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        for (const QChar ch : std::as_const(input)) {
            const ushort c = ch.unicode();
            if ((c >= 33 && c <= 44) || (c >= 58 && c <= 64) || (c >= 91 && c <= 96) || (c >= 123 && c <= 127))
                return Invalid;
        }
        input = input.toUpper();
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

// A rate as typed ("2,5", "99,999"), rounded to the hundredth.
qint64 regionalRate(const QString &text, bool *ok)
{
    const Scaled::Reading r = Scaled::readIndonesian(text, 2);
    *ok = r.ok();
    return *ok ? r.value : 0;
}

// "2,50" shown; "2,5" and "0" while typed.
QString rateText(qint64 hundredths, bool plain)
{
    QString t = Scaled::text2(hundredths).replace(QLatin1Char('.'), QLatin1Char(','));
    if (plain) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(',')))
            t.chop(1);
    }
    return t;
}

// The header of every return: the taxpayer and the period of its key.
QString headerValue(const ReturnRecord &r, const QStringList &names, const QString &field, bool *isHeader)
{
    *isHeader = true;
    const DocumentKey &k = r.key();
    if (field == names.value(0))
        return Fmt::npwp(k.npwp);
    if (field == names.value(1))
        return r.get(QStringLiteral("NAMA_WP")).toString();
    if (field == names.value(2))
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
    // The focus coming back with the window (a message box closed over it) is
    // no entering of the box: what it holds stays as it is.
    setFocusSteps(box, [this, box](Qt::FocusReason why) {
        if (why != Qt::ActiveWindowFocusReason)
            focusGained(box);
    });
    if (cell.isNumber()) {
        const bool rate = cell.kind == Kind::Rate || cell.kind == Kind::Percent;
        box->setAlignment(rate ? Qt::AlignCenter : Qt::AlignRight);
        BoxWidth::fit(box, rate ? QStringLiteral("100,00") : BoxWidth::amount(15, cell.bracketsBelowZero));
        box->setMaxLength(rate ? RateLength : ShownLength);
        box->setValidator(new NumberKeys(box));
    } else if (cell.typed) {
        box->setValidator(new TextKeys(box));
        if (cell.maxLength > 0)
            box->setMaxLength(cell.maxLength);
    }
    if (cell.isNumber() || cell.typed) {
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
    c.kind = Kind::Text;
    c.setter = false;
    QLineEdit *box = addBox(index, c, parent);
    m_wordBoxes.append({box, amountBox});
    return box;
}

void ReturnWindow::focusGained(QLineEdit *box)
{
    const Cell &c = m_cells[m_boxes.key(box)];
    if (c.typed && c.isNumber() && m_design.emptyRefused && box->text().trimmed().isEmpty())
        box->setText(QStringLiteral("0"));
    bool ok = false;
    if (c.kind == Kind::Amount) {
        // The bare whole number while it is typed: 1.500.000 becomes 1500000.
        const qint64 v = regionalNumber(box->text(), &ok);
        box->setMaxLength(TypedLength);
        if (ok)
            box->setText(QString::number(v));
    } else if (c.kind == Kind::Rate || c.kind == Kind::Percent) {
        // Two decimals without the trailing zeros: 2,50 becomes 2,5.
        const qint64 v = regionalRate(box->text(), &ok);
        box->setMaxLength(RateLength);
        if (ok)
            box->setText(rateText(v, true));
    }
    box->selectAll();
}

qint64 ReturnWindow::amountOf(int index) const
{
    bool ok = false;
    const qint64 v = regionalNumber(txtFld(index)->text(), &ok);
    return ok ? v : 0;
}

qint64 ReturnWindow::hundredthsOf(int index) const
{
    bool ok = false;
    const qint64 v = regionalRate(txtFld(index)->text(), &ok);
    return ok ? v : 0;
}

bool ReturnWindow::checkNumber(int index, const Cell &c)
{
    QLineEdit *box = txtFld(index);
    const bool rate = c.kind == Kind::Rate || c.kind == Kind::Percent;
    box->setMaxLength(rate ? RateLength : ShownLength);
    if (box->text().trimmed().isEmpty() && !m_design.emptyRefused)
        box->setText(QStringLiteral("0"));
    bool ok = false;
    const qint64 v = rate ? regionalRate(box->text(), &ok) : regionalNumber(box->text(), &ok);
    if (!ok) {
        MsgBox(NumberRefusals::notNumber(), MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("WARNING"));
        box->setFocus();
        return false;
    }
    if (c.kind == Kind::Rate && v >= 10000) { // as it shows with two decimals
        ShowInfo(NumberRefusals::rate100());
        box->setFocus();
        return false;
    }
    if (c.kind == Kind::Percent && !c.unbounded && v > 10000) {
        ShowInfo(NumberRefusals::returnNetPercent100());
        box->setFocus();
        return false;
    }
    return true;
}

void ReturnWindow::storeValue(int index, const Cell &c)
{
    QLineEdit *box = txtFld(index);
    if (c.store) {
        c.store(box->text().trimmed());
        return;
    }
    if (!c.setter || c.field.isEmpty())
        return;
    switch (c.kind) {
    case Kind::Amount:
        m_record->set(c.field, amountOf(index));
        break;
    case Kind::Rate:
    case Kind::Percent:
        m_record->set(c.field, Scaled::text2(hundredthsOf(index)));
        break;
    case Kind::Text:
        m_record->set(c.field, c.trimmed ? box->text().trimmed() : box->text());
        break;
    }
}

bool ReturnWindow::txtFld_Validate(int index)
{
    const Cell c = m_cells.value(index);
    QLineEdit *box = txtFld(index);
    if (!box)
        return true;
    bool accepted = true;
    if (c.typed || c.store) { // a count box has its own step though it is only shown
        // Neither stored nor recomputed after a number refused as such.
        if (c.isNumber() && !checkNumber(index, c)) {
            showRefused(box);
            return false;
        }
        if (const Cell::Divert d = c.divert ? c.divert() : Cell::Divert(); d.to) {
            ShowInfo(d.text);
            d.to->setFocus(Qt::TabFocusReason);
            return true;
        }
        const QString refusal = c.rule ? c.rule() : QString();
        accepted = refusal.isEmpty();
        const bool held = accepted && c.held && c.held();
        if (held)
            m_held.insert(index);
        else
            m_held.remove(index);
        if (!accepted)
            ShowInfo(refusal);
        else if (m_record && !held)
            storeValue(index, c);
    } else if (c.isNumber()) {
        box->setMaxLength(ShownLength);
    }
    // Enter (or Tab) moves on to the successor; a click already chose where to go.
    // A cell only shown hands nothing over: leaving it recomputes.
    if (accepted && c.next && QApplication::focusWidget() == box)
        if (QWidget *next = c.next())
            next->setFocus();
    if (m_record) {
        m_record->Recalc(1);
        // The cell just entered shows its new value as the bare number again;
        // a refused cell keeps what was typed.
        refreshBoxes(accepted ? nullptr : box);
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
    // A refused cell keeps the focus and its text as typed; every other cell
    // shows what the record holds.
    if (m_record)
        refreshBoxes(box);
    if (QApplication::focusWidget() == box)
        focusGained(box);
    else
        box->setFocus();
}

QString ReturnWindow::shownValue(const Cell &c) const
{
    bool isHeader = false;
    const QString header = headerValue(*m_record, m_design.headerFields, c.field, &isHeader);
    if (isHeader)
        return header;
    const QVariant v = m_record->get(c.field);
    switch (c.kind) {
    case Kind::Text:
        return v.toString();
    case Kind::Rate:
    case Kind::Percent:
        return rateText(Scaled::readOr0(v, 2), false);
    case Kind::Amount:
        break;
    }
    if (c.bracketsBelowZero && v.toLongLong() < 0)
        return QLatin1Char('(') + Fmt::amount(-v.toLongLong()) + QLatin1Char(')');
    return Fmt::amount(v.toLongLong()); // an empty count shows 0
}

void ReturnWindow::refreshBoxes(QWidget *keep)
{
    if (!m_record)
        return;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        QLineEdit *box = m_boxes.value(it.key());
        if (it.value().field.isEmpty() || box == keep || m_held.contains(it.key()))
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
        target->setText(m_words->GetTerbilang(amount, 1) + m_design.wordsSuffix);
    }
}

QWidget *ReturnWindow::toBox(int index) const
{
    return txtFld(index);
}
