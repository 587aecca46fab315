#pragma once
#include "tariffs/PeriodWindow.h"

#include "library/tariffs/cPTKP.h"

// The PTKP periods: the allowance and the allowance per dependant, each valid
// from a start to an end day. No two periods share a day.
class frmSettingPTKP : public PeriodWindow
{
    Q_OBJECT
public:
    enum Mode { Browse, New, Edit };
    explicit frmSettingPTKP(QWidget *parent = nullptr);
    Mode mode() const { return m_mode; }
    int currentRow() const { return m_current; }

    void IsiDaftarPTKP();
    // Returns false when a check refused the period (nothing stored).
    bool cmdUpdate_Click();

protected:
    void onLoad() override;

private:
    void cmdAdd_Click();
    void cmdEd_Click();
    void cmdDelete_Click();
    void Check1_Click();
    void cmdClose_Click();
    void toBrowse();
    void editing(Mode mode);
    void warnDates();
    // The refusal of the period in the boxes, or an empty text.
    QString refusal() const;

    cPTKP m_ptkp;
    Mode m_mode = Browse;
    int m_current = -1;
};
