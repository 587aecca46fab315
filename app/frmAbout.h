#pragma once
#include "common/ChildWindow.h"

#include <array>

// The about box: title, version and the system-information tool. It locks the
// main menus while it is open and gives them back as it found them.
class frmAbout : public ChildWindow
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget *parent = nullptr);

    void StartSysInfo();
    void cmdOK_Click();
    void cmdSystem_Click();

protected:
    void onLoad() override;
    void onUnload() override;

private:
    static const std::array<const char *, 4> Remembered;
    std::array<bool, 4> m_found{};
    bool m_remembered = false;
};
