#include "common/AppState.h"

#include "common/HelpViewer.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"

#include "library/core/Digits.h"
#include "library/core/LibraryError.h"
#include "library/core/cNPWPValidator.h"

AppState &App()
{
    static AppState state;
    return state;
}

AppState::Period AppState::period(int family)
{
    switch (family) {
    case 21:
        return {&strMasaPajak21, &strTahunPajak21, &strKdPemb21, &bEdit21};
    case 22:
        return {&strMasaPajak22, &strTahunPajak22, &strKdPemb22, &bEdit22};
    case 23:
        return {&strMasaPajak23, &strTahunPajak23, &strKdPemb23, &bEdit23};
    case 4:
        return {&strMasaPajak4, &strTahunPajak4, &strKdPemb4, &bEdit4};
    case 15:
        return {&strMasaPajak15, &strTahunPajak15, &strKdPemb15, &bEdit15};
    default:
        throw LibraryError(QStringLiteral("Jenis pajak %1 tidak dikenal").arg(family));
    }
}

void AppState::reset()
{
    *this = AppState();
}

void AppState::setEntryModeNew()
{
    intBaru = 1;
    intUbah = 0;
    intDariDaftar = 0;
}

void ResetModeInput()
{
    AppState &s = App();
    s.setEntryModeNew();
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
    // The commands of the help call: 1 a topic by its context number, 3 the
    // contents, 0x105 the keyword search.
    Trap([&] {
        if (intCommand == 1)
            HelpViewer::showTopic(lngContext);
        else if (intCommand == 0x105)
            HelpViewer::showSearch();
        else
            HelpViewer::showContents();
    });
}

namespace {
// Characters 5 to 8 of the base as a whole number, as the conversion of a text
// to a number reads it: outer blanks and a sign allowed, digits only otherwise.
bool wholeNumber(const QString &text, int *value)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) {
        negative = t.at(0) == QLatin1Char('-');
        t.remove(0, 1);
    }
    if (!Digits::only(t))
        return false;
    *value = negative ? -t.toInt() : t.toInt();
    return true;
}
} // namespace

bool Cek_NPWP(const QString &strNPWP)
{
    // Nine plain digits that do not open with "24", as nearly every NPWP a
    // long file names, are told in place.
    if (const QStringView base = QStringView(strNPWP).left(9);
        base.size() == 9 && Digits::only(base) && !base.startsWith(u"24"))
        return cNPWPValidator::holdsCheckDigit(base);
    bool valid = false;
    Trap([&] {
        const QString base = strNPWP.left(9);
        if (base.startsWith(QLatin1String("24"))) {
            int n = 0;
            if (!wholeNumber(base.mid(4, 4), &n))
                throw LibraryError(QStringLiteral("Karakter ke-5 sampai ke-8 NPWP bukan angka"));
            if (n >= 0 && n <= 1520) {
                valid = true;
                return;
            }
        }
        if (base.trimmed().size() != 9)
            return;
        cNPWPValidator validator;
        const QString copy = base;
        valid = validator.CekDigitNPWP(copy) == copy;
    });
    return valid;
}
