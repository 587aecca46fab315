// The attachment block of the return window: a check box per line, and beside
// the lines that have one the count of sheets, counted afresh when ticked; the
// lines' states in the return's attachment boxes.
#include "common/ReturnWindow.h"

#include "common/KeyAction.h"
#include "common/Services.h"

#include "library/documents/ReturnRecord.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {
// A caption wider than this wraps in a label beside its check box.
constexpr int WidestCheckCaption = 600;

// A click on the label of a wrapped caption ticks its check box.
class TicksOnClick : public QObject
{
public:
    TicksOnClick(QLabel *label, QCheckBox *check) : QObject(label), m_check(check) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_check->isEnabled())
            m_check->click();
        return false;
    }

private:
    QCheckBox *m_check;
};

// The line's check box in the grid's first column: with its caption, or a
// long caption wrapped in a label beside it.
QCheckBox *addCheck(QGridLayout *grid, int row, const QString &caption, bool counted, QWidget *parent)
{
    auto *check = new QCheckBox(parent);
    if (check->fontMetrics().horizontalAdvance(caption) <= WidestCheckCaption) {
        check->setText(caption);
        grid->addWidget(check, row, 0);
        return check;
    }
    auto *line = new QHBoxLayout;
    line->addWidget(check, 0, Qt::AlignTop);
    auto *text = new QLabel(caption, parent);
    text->setWordWrap(true);
    new TicksOnClick(text, check);
    line->addWidget(text, 1);
    // A line without a count takes the whole width of the block.
    grid->addLayout(line, row, 0, 1, counted ? 1 : 4);
    return check;
}
} // namespace

QWidget *ReturnWindow::afterAttachments() const
{
    return m_report;
}

int ReturnWindow::recordBox(int line) const
{
    const int box = m_design.attachments.at(line - 1).box;
    return box < 0 ? line : box;
}

QVariant ReturnWindow::attachmentState(int line) const
{
    return m_record->GetLampiran(recordBox(line));
}

void ReturnWindow::letAttachment(int line, int state)
{
    m_record->LetLampiran(recordBox(line), state);
}

QVariant ReturnWindow::attachmentCount(int line) const
{
    return m_record->GetCount(m_design.attachments.at(line - 1).countField);
}

void ReturnWindow::letAttachmentCount(int line, const QVariant &count)
{
    m_record->LetCount(m_design.attachments.at(line - 1).countField, count);
}

QGroupBox *ReturnWindow::attachmentBlock(const QString &title, QWidget *parent)
{
    auto *block = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(block);
    const QList<Attachment> &lines = m_design.attachments;
    QList<int> countBoxes;
    for (const Attachment &a : lines)
        if (a.countBox >= 0)
            countBoxes << a.countBox;
    for (int i = 0; i < lines.size(); ++i) {
        const Attachment &a = lines.at(i);
        const int line = i + 1;
        QCheckBox *check = addCheck(grid, i, a.caption, a.countBox >= 0, block);
        check->setObjectName(a.checkName);
        check->setFocusPolicy(Qt::ClickFocus); // outside the tab order; Enter leads along the lines
        m_checks << check;
        connect(check, &QCheckBox::clicked, this, [this, line] { Trap([this, line] { attachment_Click(line); }); });
        KeyAction::onEnterOrTab(check, [this, line] {
            QWidget *next = line < m_checks.size() ? static_cast<QWidget *>(m_checks.at(line)) : afterAttachments();
            next->setFocus();
        });
        if (a.countBox < 0)
            continue;
        Cell count;
        count.field = a.countField;
        count.store = [this, line](const QString &text) { letAttachmentCount(line, text); };
        const int at = int(countBoxes.indexOf(a.countBox));
        count.next = [this, countBoxes, at]() -> QWidget * {
            return at + 1 < countBoxes.size() ? toBox(countBoxes.at(at + 1)) : afterAttachments();
        };
        QLineEdit *countBox = addBox(a.countBox, count, block);
        countBox->setMaximumWidth(countBox->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 12);
        grid->addWidget(countBox, i, 1);
        auto *after = new QLabel(a.afterCount, block);
        after->setWordWrap(true);
        grid->addWidget(after, i, 2);
    }
    grid->setColumnStretch(3, 1);
    return block;
}

void ReturnWindow::attachment_Click(int line)
{
    const Attachment &a = m_design.attachments.at(line - 1);
    const bool ticked = attachmentBox(line)->isChecked();
    if (!m_record)
        return;
    if (a.countBox < 0) {
        letAttachment(line, ticked ? 1 : 0);
        return;
    }
    const int n = m_record->sheetsBeside(recordBox(line)).now;
    QLineEdit *box = txtFld(a.countBox);
    if (ticked) {
        letAttachment(line, 1);
        letAttachmentCount(line, n);
        box->setText(QString::number(n));
    } else {
        letAttachment(line, 0);
        box->setText(QStringLiteral("0"));
        letAttachmentCount(line, 0);
    }
}
