/*
 * Lays out the about box and puts the main menus back when it closes. onLoad saves the enabled
 * state of four menus and then locks them, onUnload writes the saved states back, and m_remembered
 * links the two so that nothing is restored unless it was saved. The system button looks for a
 * tool and starts it, with one message for either failure.
 */
#include "app/frmAbout.h"

#include "app/SysInfo.h"

#include "common/AppState.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The position here is also the index into m_found, so both arrays have to keep the same size and
// order.
const std::array<const char *, 4> frmAbout::Remembered = {"mnuSetting", "mnuPPh", "mnuTools", "mnuFile"};

frmAbout::frmAbout(QWidget *parent) : ChildWindow(QStringLiteral("frmAbout"), QStringLiteral(" ABOUT MyApp"), 0, parent)
{
    // The menus are given back as found, not simply unlocked.
    setLocksMenus(false);
    setEscapeCloses(true); // as its OK does
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    auto *top = new QHBoxLayout;
    auto *Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);
    top->addWidget(Image1);

    auto *Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *frameLayout = new QVBoxLayout(Frame1);
    auto *version = new QLabel(QStringLiteral("Version 2.0"), Frame1);
    version->setObjectName(QStringLiteral("Label1(0)"));
    auto *title = new QLabel(QStringLiteral("SPT Pajak Penghasilan Zuzo"), Frame1);
    title->setObjectName(QStringLiteral("Label1(1)"));
    QFont big = title->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 3);
    title->setFont(big);
    frameLayout->addWidget(title);
    frameLayout->addWidget(version);
    top->addWidget(Frame1, 1);

    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    auto *Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    main->addWidget(Label4);
    const char *notice[] = {"Peringatan: program ini dilindungi oleh undang-undang hak cipta.",
                            "Memperbanyak atau menyebarkan program ini, seluruhnya atau sebagian,",
                            "tanpa izin dapat dikenai sanksi perdata maupun pidana."};
    int n = 0;
    // n++ hands out the old value, so the labels are named lblNotice(0) to lblNotice(2).
    for (const char *line : notice) {
        auto *l = new QLabel(QString::fromUtf8(line), this);
        l->setObjectName(QStringLiteral("lblNotice(%1)").arg(n++));
        main->addWidget(l);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    auto *cmdSystem = new QPushButton(QStringLiteral("&System Info.."), this);
    cmdSystem->setObjectName(QStringLiteral("cmdSystem"));
    cmdSystem->setToolTip(QStringLiteral("Klik Tombol Ini Untuk Check Informasi System"));
    auto *cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setToolTip(QStringLiteral("Klik Tombol Ini Untuk Keluar"));
    cmdOK->setDefault(true);
    buttons->addWidget(cmdSystem);
    buttons->addWidget(cmdOK);
    main->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSystem, &QPushButton::clicked, this, &frmAbout::cmdSystem_Click);
    // The layout decides the height. The width is at least 420 pixels, and a longer notice line
    // widens the box, since these labels do not wrap.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void frmAbout::onLoad()
{
    MainWindowHost *host = mainWindowHost();
    if (!host)
        return;
    // The states have to be read before the lock below; read afterwards they would be those of the
    // locked menus, and onUnload would leave the menus disabled.
    for (size_t i = 0; i < Remembered.size(); ++i)
        m_found[i] = host->isMenuEnabled(QString::fromLatin1(Remembered[i]));
    m_remembered = true;
    EnableMainMenu(false);
    host->setMenuEnabled(QStringLiteral("mnuFile"), false);
}

void frmAbout::onUnload()
{
    Trap([&] {
        // m_found starts as all false, so without the flag a close after an onLoad that found no
        // host could disable the four menus.
        MainWindowHost *host = mainWindowHost();
        if (!host || !m_remembered)
            return;
        for (size_t i = 0; i < Remembered.size(); ++i)
            host->setMenuEnabled(QString::fromLatin1(Remembered[i]), m_found[i]);
        // A second unload then changes no menu.
        m_remembered = false;
    });
}

void frmAbout::cmdOK_Click()
{
    closeWindow();
}

void frmAbout::cmdSystem_Click()
{
    StartSysInfo();
}

void frmAbout::StartSysInfo()
{
    // The test for an empty path comes first and short-circuits, so start is not called without a
    // program.
    const QString tool = SysInfo::findTool();
    if (tool.isEmpty() || !SysInfo::start(tool))
        MsgBox(QStringLiteral("System Information Is Unavailable At This Time"), MsgButtons::Ok, MsgIcon::Information,
               QStringLiteral("INFORMATION"));
}
