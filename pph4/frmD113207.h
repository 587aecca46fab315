#pragma once
#include "common/ChildWindow.h"

#include <QMap>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableView;
class TextRowsModel;

// "DAFTAR JUMLAH BRUTO NILAI TRANSAKSI PENJUALAN SAHAM DAN ATAU OBLIGASI PER
// HARI": for one exchange of the period, the gross sales of each exchange day
// 1 to 31 and the totals; printed with the exchange as its remark.
class frmD113207 : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmD113207(QWidget *parent = nullptr);

    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    QComboBox *combo() const { return Combo1; }
    TextRowsModel *days() const { return m_days; }

    void IsiBursa();
    void TampilDaftar();
    void cmdCetak_Click();

protected:
    void onActivate() override;
    void onUnload() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int month() const;
    int year() const;
    int revision() const;

    QMap<int, QLineEdit *> m_boxes;
    QComboBox *Combo1 = nullptr;
    QRadioButton *m_opt5 = nullptr;
    QTableView *LvTrans = nullptr;
    TextRowsModel *m_days = nullptr;
    bool m_filling = false;
};
