#pragma once
#include "payments/PaymentFamily.h"

#include "common/IndexedBoxes.h"

#include <QHash>
#include <memory>

class QRadioButton;
class cPBK;
class cTerbilang;

// One PBK of the open return's period (by strKdForm): the draft "-" of a new
// one, or the stored one the list opened (strNoBukti). Every box hands its
// value to the open record when it is left or Enter is pressed; "&Simpan"
// stores the record; every way of closing drops the draft and shows the list.
class frmPBK : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmPBK(QWidget *parent = nullptr);
    ~frmPBK() override;

    QLineEdit *txtFld(int index) const { return m_boxes.value(index); }
    cPBK *record() const { return m_record.get(); }

    // The check of a box, a picker, a combo or an NPWP box, by its name; true
    // when accepted (the value is then with the record).
    bool check(QWidget *control);
    void optDasarPBK_Click(int basis);
    void cmdSimpan_Click();

protected:
    void onActivate() override;
    void onFirstActivate() override;
    void onUnload() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The text boxes bound to the record's fields, and the notice box.
    static const QHash<int, QString> &boundFields();
    // frmPBKLayout.cpp
    void build();
    QLineEdit *addBox(int index, int length, int rules);
    QComboBox *addCombo(const QString &name);
    QDateEdit *addPicker(const QString &name);
    // frmPBKFields.cpp
    void wire();
    bool checkBox(int index);
    bool checkNumber();
    bool checkMonth(int index);
    bool checkYear(int index);
    bool checkNpwp(int which);
    bool checkAmount();
    bool checkCombo(QComboBox *combo);
    bool checkPicker(QDateEdit *picker);
    QWidget *nextOf(QWidget *control) const;
    void moveOn(QWidget *from);
    void setBasisBox(bool open);
    void applyBasis(int basis, bool focus);
    void showWords();
    // frmPBK.cpp
    void open();
    void fillCodes(QComboBox *combo, const QStringList &items, const QStringList &codes, const QString &field,
                   bool isNew);
    int selectedBasis() const;
    bool checkBeforeSave(); // each refusal with its message and focus
    void store();

    PaymentFamily m_family;
    std::unique_ptr<cPBK> m_record;
    std::unique_ptr<cTerbilang> m_words;
    bool m_opened = false;
    bool m_new = false, m_fromList = false;
    QString m_noBukti;
    IndexedBoxes m_boxes;
    QRadioButton *optDasarPBK[5] = {};
    NpwpEdit *mskNPWP[2] = {};
    QComboBox *cmbKodeJnsPjk[2] = {}, *cmbKodeJnsSetoran[2] = {};
    QComboBox *cmbSKPLB = nullptr, *cmbSKPKB = nullptr;
    QDateEdit *dtpTanggalPBK = nullptr, *dtpTglBerlaku = nullptr, *dtpTglBuatPBK = nullptr;
    QPushButton *cmdSimpan = nullptr, *cmdTutup = nullptr, *cmdHelp = nullptr;
};
