#include "AppState.h"

#include "HelpViewer.h"
#include "MainWindowHost.h"
#include "MsgBox.h"

#include "library/LibraryError.h"
#include "library/cNPWPValidator.h"

AppState &App()
{
    static AppState state;
    return state;
}

AppState::Period AppState::period(int family)
{
    switch (family) {
    case 21: return {&strMasaPajak21, &strTahunPajak21, &strKdPemb21, &bEdit21};
    case 22: return {&strMasaPajak22, &strTahunPajak22, &strKdPemb22, &bEdit22};
    case 23: return {&strMasaPajak23, &strTahunPajak23, &strKdPemb23, &bEdit23};
    case 4: return {&strMasaPajak4, &strTahunPajak4, &strKdPemb4, &bEdit4};
    case 15: return {&strMasaPajak15, &strTahunPajak15, &strKdPemb15, &bEdit15};
    default: throw LibraryError(QStringLiteral("Jenis pajak %1 tidak dikenal").arg(family));
    }
}

void AppState::reset()
{
    *this = AppState();
}

void ResetModeInput()
{
    AppState &s = App();
    s.intBaru = 1;
    s.intUbah = 0;
    s.intDariDaftar = 0;
    s.strNPWPLT.clear();
    s.strNamaLT.clear();
    s.strAlamatLT.clear();
}

void EnableMainMenu(bool bEnabled)
{
    if (MainWindowHost *h = mainWindowHost()) {
        h->setMenuEnabled(QStringLiteral("mnuSetting"), bEnabled);
        h->setMenuEnabled(QStringLiteral("mnuPPh"), bEnabled);
        h->setMenuEnabled(QStringLiteral("mnuTools"), bEnabled);
    }
}

void DisableMenuPPh()
{
    if (MainWindowHost *h = mainWindowHost()) {
        for (const char *m : {"mnuPPh21", "mnuPPh22", "mnuPPh23", "mnuPPh4", "mnuPPh15"})
            h->setMenuEnabled(QString::fromLatin1(m), false);
    }
}

void ShowHelpContext(qint16 intCommand, qint32 lngContext)
{
    try {
        if (intCommand == 1)
            HelpViewer::showTopic(lngContext);
        else
            HelpViewer::showContents();
    } catch (const LibraryError &e) {
        ShowError(e.description());
    }
}

bool Cek_NPWP(const QString &strNPWP)
{
    const QString base = strNPWP.left(9);
    if (base.startsWith(QLatin1String("24"))) {
        // Characters 5 to 8 of the base as a whole number.
        const QString mid = base.mid(4, 4);
        bool ok = mid.size() > 0;
        int n = 0;
        if (ok) {
            for (const QChar c : mid)
                ok = ok && c.isDigit() && c.unicode() < 128;
            n = mid.toInt(&ok);
        }
        if (!ok) {
            ShowError(QStringLiteral("Type mismatch"));
            return false;
        }
        if (n >= 0 && n <= 1520)
            return true;
    }
    if (base.trimmed().size() != 9)
        return false;
    cNPWPValidator validator;
    const QString copy = base;
    return validator.CekDigitNPWP(copy) == copy;
}
