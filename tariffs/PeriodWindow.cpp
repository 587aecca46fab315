/*
 * Builds the shared frame of a window that edits dated amounts, from a Design that supplies texts,
 * columns, help topics and button order. The constructor creates the controls with the entry
 * fields disabled; the derived window then switches fields and buttons through setFields() and
 * setButtons() and connects its own actions. Amounts travel as whole numbers of hundredths:
 * amount() reads them from a box and showAmount() writes the formatted text back.
 */
#include "tariffs/PeriodWindow.h"
#include "tariffs/NumberBox.h"

#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/Grid.h"
#include "common/KeyAction.h"
#include "common/MsgBox.h"
#include "common/RowsModel.h"
#include "common/Validation.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Right-aligned columns of the list.
class AlignedRows : public TextRowsModel
{
public:
    AlignedRows(QStringList headers, QList<int> right, QObject *parent)
        : TextRowsModel(std::move(headers), true, parent), m_right(std::move(right))
    {
    }

protected:
    // Only the alignment of the listed columns is answered here; other roles and columns go to the
    // base model.
    QVariant roleData(const QModelIndex &index, int role) const override
    {
        if (role == Qt::TextAlignmentRole && m_right.contains(index.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return TextRowsModel::roleData(index, role);
    }

private:
    QList<int> m_right;
};

QPushButton *button(const char *name, const char *text, QWidget *parent)
{
    auto *b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, Qt lets auto-default buttons answer Enter; switching this off keeps Enter in a
    // box from pressing one of them.
    b->setAutoDefault(false);
    return b;
}
} // namespace

PeriodWindow::PeriodWindow(const Design &d, QWidget *parent) : ChildWindow(d.name, d.caption, d.helpContext, parent)
{
    auto *top = new QVBoxLayout(this);
    auto *entry = new QGridLayout;
    static const QRegularExpression amountKeys(QStringLiteral("[0-9,]*"));
    for (int i = 0; i < d.boxLabels.size(); ++i) {
        auto *l = new QLabel(d.boxLabels.at(i), this);
        // The list label below is named lblLabels(3) and the date labels 4 and 5, so object names
        // stay unique only with at most three box labels.
        l->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtFields(%1)").arg(i));
        box->setEnabled(false);
        // Box 0 holds the code: it takes no focus and gets neither the number validator nor the
        // amount width.
        if (i == 0) {
            box->setFocusPolicy(Qt::NoFocus);
        } else {
            box->setValidator(new QRegularExpressionValidator(amountKeys, box));
            BoxWidth::amountBox(box);
        }
        entry->addWidget(l, i, 0);
        entry->addWidget(box, i, 1);
        txtFields << box;
    }
    const QString labels[2] = {d.startLabel, d.endLabel};
    for (int i = 0; i < 2; ++i) {
        auto *l = new QLabel(labels[i], this);
        l->setObjectName(QStringLiteral("lblLabels(%1)").arg(4 + i));
        auto *p = new QDateEdit(this);
        p->setObjectName(QStringLiteral("DTPicker1(%1)").arg(i));
        p->setCalendarPopup(true);
        p->setDisplayFormat(RegionalSettings::shortDateFormat());
        p->setEnabled(false);
        // The pickers start at grid row 1, so they stand beside boxes 1 and 2 and leave the code's
        // row to itself.
        entry->addWidget(l, i + 1, 2);
        entry->addWidget(p, i + 1, 3);
        DTPicker1[i] = p;
    }
    entry->setColumnStretch(1, 1);
    top->addLayout(entry);

    auto *listLabel = new QLabel(d.listLabel, this);
    listLabel->setObjectName(QStringLiteral("lblLabels(3)"));
    top->addWidget(listLabel);
    lvPTKP = new QTableView(this);
    lvPTKP->setObjectName(QStringLiteral("lvPTKP"));
    m_rows = new AlignedRows(d.headers, d.rightAligned, this);
    Grid::setUp(lvPTKP, m_rows, d.widthsTwips);
    top->addWidget(lvPTKP, 1);

    Check1 = new QCheckBox(d.checkCaption, this);
    Check1->setObjectName(QStringLiteral("Check1"));
    cmdAdd = button("cmdAdd", "&Baru", this);
    cmdEd = button("cmdEd", "&Ubah", this);
    cmdDelete = button("cmdDelete", "&Hapus", this);
    cmdUpdate = button("cmdUpdate", "&Simpan", this);
    cmdClose = button("cmdClose", "&Tutup", this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Check1);
    buttons->addStretch(1);
    // Only the places of Simpan and Hapus in the row differ between the two orders.
    const QList<QPushButton *> order = d.updateBeforeDelete
                                           ? QList<QPushButton *>{cmdAdd, cmdEd, cmdUpdate, cmdDelete, cmdClose}
                                           : QList<QPushButton *>{cmdAdd, cmdEd, cmdDelete, cmdUpdate, cmdClose};
    for (QPushButton *b : order)
        buttons->addWidget(b);
    top->addLayout(buttons);
    Validation::setCausesValidation(cmdClose, false);

    setHelpContext(cmdAdd, d.helpAdd);
    setHelpContext(cmdEd, d.helpEd);
    setHelpContext(cmdDelete, d.helpDelete);
    // Asked for after the layouts are filled, so that the minimum covers the longest texts; a
    // window that needs more than 560 by 360 opens larger.
    resize(QSize(560, 360).expandedTo(minimumSizeHint()));
}

// The loop starts at 1, so the code box stays disabled as the constructor left it.
void PeriodWindow::setFields(bool amounts, bool pickers)
{
    for (int i = 1; i < txtFields.size(); ++i)
        txtFields.at(i)->setEnabled(amounts);
    DTPicker1[0]->setEnabled(pickers);
    DTPicker1[1]->setEnabled(pickers);
}

// The order of the arguments is add, edit, update, delete, which is not the order in which the
// buttons are declared; check it when changing a call.
void PeriodWindow::setButtons(bool add, bool ed, bool update, bool del)
{
    cmdAdd->setEnabled(add);
    cmdEd->setEnabled(ed);
    cmdUpdate->setEnabled(update);
    cmdDelete->setEnabled(del);
}

QDate PeriodWindow::date(int picker) const
{
    return DTPicker1[picker]->date();
}

// picker is 0 for the start and 1 for the end. QDateEdit ignores an invalid date, so the picker
// then keeps the day it had.
void PeriodWindow::setDate(int picker, const QDate &d)
{
    DTPicker1[picker]->setDate(d);
}

// Two decimals are read, so 1500000,5 gives 150000050. Text that cannot be read gives 0 with ok
// false.
qint64 PeriodWindow::amount(int box, bool *ok) const
{
    return NumberBox::readPlaces(txtFields.at(box)->text(), 2, ok);
}

// Any answer other than Yes counts as a refusal.
bool PeriodWindow::ask(const QString &text)
{
    return MsgBox(text, MsgButtons::YesNo, MsgIcon::Question, QStringLiteral("KONFIRMASI")) == MsgResult::Yes;
}

void PeriodWindow::onAmountEnter(int box, std::function<void()> action)
{
    KeyAction::onEnter(txtFields.at(box), std::move(action));
}

void PeriodWindow::showAmount(int box)
{
    QLineEdit *b = txtFields.at(box);
    bool ok = false;
    const qint64 v = amount(box, &ok);
    if (!ok)
        return;
    const QString text = Fmt::amount2(v);
    // The limit is only ever raised here, and before the text is set, because the dots and
    // decimals make the text longer: 1500000 has 7 characters, 1.500.000,00 has 12.
    if (b->maxLength() < text.size())
        b->setMaxLength(int(text.size())); // the typed limit never cuts the display
    b->setText(text);
}
