#pragma once
#include "profile/ReturnSetting.h"

#include "common/ChildWindow.h"

#include <QHash>

class QButtonGroup;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The "Setting SPT" wizard: the mode and the tax family on the first tab, the
// period and the revision on the second; "&Finish" hands the choice to SetSPT.
class frmSettingSPT : public ChildWindow, public SettingWizard
{
    Q_OBJECT
public:
    static constexpr qint32 HelpContext = 10033;
    explicit frmSettingSPT(QWidget *parent = nullptr);

    // Handlers, public so that tests can drive the wizard step by step.
    void Form_Load();
    void Form_Activate(); // the family options from the user's rights
    void cmdLanjutkan_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    bool Text1_Validate();

    // SettingWizard
    QDate periodDate() const override;
    QString revisionText() const override;
    int selectedPasal() const override;
    void showFirstTab() override;
    void closeWizard() override;
    void runWithWaitCursor(const std::function<void()> &work) override;

protected:
    void onLoad() override { Form_Load(); }
    void onActivate() override { Form_Activate(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildFirstTab(QWidget *page);
    void buildSecondTab(QWidget *page);
    QRadioButton *option(const char *name, const QString &caption, QWidget *parent);

    QTabWidget *ssTabNewWizard = nullptr;
    QRadioButton *Option12 = nullptr, *Option13 = nullptr;
    QHash<int, QRadioButton *> m_family; // by family number
    QButtonGroup *m_families = nullptr;
    QDateEdit *DTPicker4 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *cmdCancelWizard = nullptr, *cmdLanjutkan = nullptr, *cmdBack = nullptr, *cmdCancelAll = nullptr,
                *cmdFinish = nullptr;
};
