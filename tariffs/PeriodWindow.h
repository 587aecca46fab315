#pragma once
#include "common/ChildWindow.h"

#include <QDate>
#include <QList>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TextRowsModel;

// The twin windows of the PTKP and minimum-wage periods: a code box and amount
// boxes beside two date pickers, above a list of the stored periods with a
// check box per row and a box that ticks them all, and the buttons Baru, Ubah,
// Hapus, Simpan and Tutup. A window states its texts, columns and help topics
// and what its buttons do.
class PeriodWindow : public ChildWindow
{
    Q_OBJECT
public:
    QList<QLineEdit *> txtFields; // (0) the code, then the amounts
    QDateEdit *DTPicker1[2] = {nullptr, nullptr};
    QTableView *lvPTKP = nullptr;
    QCheckBox *Check1 = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdEd = nullptr, *cmdDelete = nullptr, *cmdUpdate = nullptr, *cmdClose = nullptr;
    TextRowsModel *rows() const { return m_rows; }

protected:
    struct Design
    {
        QString name, caption;
        qint32 helpContext;
        QStringList boxLabels; // the code first
        QString startLabel, endLabel, listLabel, checkCaption;
        QStringList headers;
        QList<int> widthsTwips;
        QList<int> rightAligned; // columns
        bool updateBeforeDelete; // button order: Baru, Ubah, Simpan, Hapus
        qint32 helpAdd, helpEd, helpDelete;
    };
    PeriodWindow(const Design &design, QWidget *parent);

    // The code box never takes the focus; the amount boxes, the pickers.
    void setFields(bool amounts, bool pickers);
    void setButtons(bool add, bool ed, bool update, bool del);
    QDate date(int picker) const;
    void setDate(int picker, const QDate &d);
    // An amount box's text read as Indonesian text in hundredths.
    qint64 amount(int box, bool *ok) const;
    static bool ask(const QString &text);
    // Enter in an amount box: `action` runs instead of reaching the window.
    void onAmountEnter(int box, std::function<void()> action);
    // Shows the amount in "#,##0.00" (a text that is no number stays as it is).
    void showAmount(int box);

private:
    TextRowsModel *m_rows = nullptr;
};
