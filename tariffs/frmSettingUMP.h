#pragma once
#include "tariffs/PeriodWindow.h"

// The provincial minimum wages as a chain of validity periods: a period may
// start on the last day of the one before it (the code one less), and ends
// after it starts.
class frmSettingUMP : public PeriodWindow
{
    Q_OBJECT
public:
    explicit frmSettingUMP(QWidget *parent = nullptr);
    void IsiDaftarUMP();

protected:
    void onLoad() override;

private:
    void lvPTKP_Click(int row);
    void Check1_Changed();
    void cmdAdd_Click();
    void cmdEd_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void TampilData(bool show, int row);
    void KosongkanData();
    void clearSelectAll();
    void enterMode();
    // The checks of the pickers; each shows its message.
    bool startAccepted();
    bool endAccepted();
};
