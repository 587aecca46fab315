#pragma once
#include "common/IndexedBoxes.h"

#include <QHash>
#include <array>

class QTabWidget;

// The taxpayer's profile: the one PROFILE row, the signers of each return and
// the certificate-number formats. Always shown modally; with the tag
// "INITIALIZE" it is the first-run window in which the NPWP and the collector
// kind are entered, once.
class FrmProfile : public ChildWindow
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 2104;
    explicit FrmProfile(QWidget *parent = nullptr);

    bool profilAda() const { return bProfilAda; }
    bool modeUbah() const { return bModeUbah; }

    // Handlers, public so that the window can be driven step by step.
    void Form_Load();
    void Form_Activate();
    void cmdModify_Click();
    void cmdSave_Click();
    void cmdPindahKPP_Click();
    void cmdCloseForm_Click();
    bool SimpanProfile();
    // After a move to another tax office: the stored profile again, read-only.
    void reloadAfterMove();

protected:
    void onLoad() override;
    void onActivate() override;
    bool canSaveTypedWork() const override;
    bool saveTypedWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // layout (FrmProfileLayout.cpp)
    void buildLayout();
    QWidget *buildPage1();
    QWidget *buildPage2();
    QLineEdit *makeBox(int index, QWidget *parent);
    void setTabOrder();

    // typing and field rules (FrmProfileFields.cpp)
    void setupFieldRules();
    bool validateNpwp();
    static QString npwpError(const QString &digits);
    void acceptNpwp(const QString &digits);
    void fillKppName(const QString &kdKpp);
    void autoNoFocusIn(int index);
    void autoNoFocusOut(int index);
    bool pickerKey(QObject *watched, int key);
    void bookYearStartChanged();

    // modes (FrmProfile.cpp)
    void setProfileBoxesReadOnly(bool readOnly);
    void setNumberingReadOnly(bool readOnly);
    void fillFromRow(const QHash<QString, QVariant> &row);
    void fillNumbering();
    void takeOutOfTabOrder(QWidget *w);
    void backToViewing();
    // The checks of Simpan in their order, then the store; false when a check
    // refused (its message shown) or the store failed.
    bool checkAndStore();

public:
    QLineEdit *Txt_Aktivasi(int index) const { return m_txt.value(index); }

private:
    bool bProfilAda = false;
    bool bModeUbah = false;
    bool m_filling = false;
    QString m_npwpRead;

    QTabWidget *SSTab1 = nullptr;
    NpwpEdit *mskNPWP = nullptr;
    NpwpEdit *mskNPPKP = nullptr;
    IndexedBoxes m_txt;
    QComboBox *CB_Aktivasi14 = nullptr;
    QDateEdit *DTPicker1 = nullptr, *DTPicker2 = nullptr, *DTPicker3 = nullptr, *DTPicker4 = nullptr;
    std::array<QLineEdit *, 5> txtAutoNo{};
    std::array<QLineEdit *, 5> txtFormat{};
    QPushButton *cmdModify = nullptr, *cmdSave = nullptr, *cmdPindahKPP = nullptr, *cmdCloseForm = nullptr;
};
