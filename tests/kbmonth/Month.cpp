#include "Month.h"

#include "app/LoginMenu.h"
#include "app/Register.h"
#include "app/Startup.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "library/Clock.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>

namespace Month {
void PreviewSink::print(QTextDocument &document, const QString &title)
{
    Clerk::fail(QStringLiteral("printed \"%1\" where a preview was asked").arg(title));
    Q_UNUSED(document);
}

void PreviewSink::preview(QTextDocument &document, const QString &title)
{
    titles << title;
    texts << document.toPlainText();
}

QDate period()
{
    const QDate today = Clock::today();
    return QDate(today.year(), today.month(), 1).addMonths(-1);
}

QString mm()
{
    return period().toString(QStringLiteral("MM"));
}

QString yyyy()
{
    return period().toString(QStringLiteral("yyyy"));
}

QString dayTyped(int day)
{
    return QDate(period().year(), period().month(), day).toString(QStringLiteral("ddMMyyyy"));
}

Desk::Desk(bool collector) : m_previews(std::make_shared<PreviewSink>()), m_collector(collector)
{
    // The month is typed on a fixed day: the wizard proposes the month before.
    Clock::set(QDateTime(QDate(2026, 8, 14), QTime(9, 0)));
    static const bool registered = (registerAllWindows(), true);
    Q_UNUSED(registered);
    cReportPrinter::setSink(m_previews);
    m_main = std::make_unique<frmMenu>();
    m_main->resize(1366, 768);
}

Desk::~Desk()
{
    ChildWindow::closeAll();
    m_main.reset();
    cReportPrinter::setSink(nullptr);
    Drive::settle();
    Clock::reset();
}

bool Desk::start()
{
    Clerk::step(QStringLiteral("start-up: the first start asks for the profile"));
    m_clerk.answer(MsgResult::Ok, QStringLiteral("Profile Wajib Pajak Harus Di Set Terlebih Dahulu"));
    Clerk::onModal(QStringLiteral("FrmProfile"), [this] {
        // The first start opens with the focus in the name, below the NPWP.
        Clerk::backtabTo(QStringLiteral("mskNPWP"), 3);
        Clerk::typeAt(QStringLiteral("mskNPWP"), Npwp);
        Clerk::tabType(QStringLiteral("Txt_Aktivasi(2)"), Name);
        Clerk::tabType(QStringLiteral("Txt_Aktivasi(3)"), QStringLiteral("JL. MERDEKA 1"));
        Clerk::tabType(QStringLiteral("Txt_Aktivasi(4)"), QStringLiteral("KUDUS"));
        Clerk::tabType(QStringLiteral("Txt_Aktivasi(10)"), QStringLiteral("51000"));
        Clerk::tabTo(QStringLiteral("CB_Aktivasi14"));
        Clerk::down(m_collector ? 1 : 2);
        m_clerk.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"))
            .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
        Clerk::alt('S');
        Clerk::alt('T');
    });
    Drive::show(m_main.get());
    if (runStartup(m_main.get(), *m_main) != StartupResult::Continue)
        return Clerk::fail(QStringLiteral("the start-up ended the program"));
    Drive::settle();
    if (!m_clerk.boxesAnswered())
        return false;
    if (App().strNPWP != Npwp || App().strJnsWP != (m_collector ? "Pemungut" : "Bukan Pemungut"))
        return Clerk::fail(QStringLiteral("the profile was not taken: %1 %2").arg(App().strNPWP, App().strJnsWP));
    m_main->activateWindow();
    return Clerk::waitFor([this] { return m_main->isActiveWindow(); }, QStringLiteral("the main window active"));
}

bool Desk::logIn()
{
    Clerk::step(QStringLiteral("log-in: the first administrator"));
    Clerk::onModal(QStringLiteral("frmFirstAdmin"), [] {
        Clerk::focus(QStringLiteral("txtUserName"));
        Clerk::type(QStringLiteral("siti"));
        Clerk::tabType(QStringLiteral("txtPassword"), QStringLiteral("Rahasia-1"));
        Clerk::tabType(QStringLiteral("txtConfirm"), QStringLiteral("Rahasia-1"));
        Clerk::enter();
    });
    Clerk::onModal(QStringLiteral("frmLogin"), [] {
        Clerk::focus(QStringLiteral("txtUserName"));
        Clerk::type(QStringLiteral("siti"));
        Clerk::tab();
        Clerk::typeAt(QStringLiteral("txtPassword"), QStringLiteral("Rahasia-1"));
        Clerk::enter();
    });
    Clerk::ctrl('L');
    Drive::settle();
    if (!m_clerk.boxesAnswered())
        return false;
    return App().bLoggedIn || Clerk::fail(QStringLiteral("nobody is logged in"));
}

bool Desk::newReturn(char familyKey)
{
    Clerk::step(QStringLiteral("Setting SPT: a new return"));
    Clerk::ctrl('S');
    if (!Clerk::window(QStringLiteral("frmSettingSPT")))
        return false;
    Clerk::alt('B'); // "Buat SPT &Baru"
    Clerk::alt(familyKey);
    Clerk::alt('N');
    if (!Clerk::focus(QStringLiteral("DTPicker4")) && !Clerk::tabTo(QStringLiteral("DTPicker4")))
        return false;
    Clerk::tab();
    m_clerk.answer(MsgResult::Ok, QStringLiteral("SPT PPh Untuk Zuzo Pajak"));
    Clerk::alt('F');
    Drive::settle();
    return m_clerk.boxesAnswered();
}
} // namespace Month
