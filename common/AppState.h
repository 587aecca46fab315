#pragma once
#include <QDate>
#include <QString>
#include <array>

// The application state: one set of variables for the whole run, through which
// the windows hand each other the taxpayer, the periods, the document in hand,
// the entry mode, a chosen counterparty and the logged-in user.
struct AppState
{
    // Taxpayer
    QString strNPWP, strNamaWP, strAlamatWP, strJnsWP;

    // Return periods of the five families (21, 22, 23, 4, 15)
    QString strMasaPajak21, strTahunPajak21, strKdPemb21;
    QString strMasaPajak22, strTahunPajak22, strKdPemb22;
    QString strMasaPajak23, strTahunPajak23, strKdPemb23;
    QString strMasaPajak4, strTahunPajak4, strKdPemb4;
    QString strMasaPajak15, strTahunPajak15, strKdPemb15;
    bool bEdit21 = false, bEdit22 = false, bEdit23 = false, bEdit4 = false, bEdit15 = false;

    // Return setting
    QString strModeSetting;
    QDate dtTglSetting;
    QDate dtAwalMasaBerikut;

    // Document in hand
    QString strKdForm;
    QString strNoBukti;
    qint16 intJenisBukti = 0;
    qint16 intJenisBukti2 = 0;
    QString strCallerForm;

    // Entry mode
    qint16 intBaru = 0, intUbah = 0, intDariDaftar = 0;
    // The next document entered is a new one, not one opened from a list.
    void setEntryModeNew();

    // Counterparty hand-over
    QString strNPWPLT, strNamaLT, strAlamatLT, strKodePosLT, strTeleponLT;
    qint16 intEditWP = 0, intTambahWP = 0;
    QString strNPWPBaru;

    // Logged-in user
    QString strUserName;
    std::array<bool, 62> bHakMenu{}; // flags 1..61; index 0 unused
    bool bLoggedIn = false;

    // A family's period by its number (21, 22, 23, 4, 15).
    struct Period
    {
        QString *masa, *tahun, *pemb;
        bool *edit;
    };
    Period period(int family);

    void reset(); // everything back to empty (tests)
};

AppState &App();

// Shared procedures every window calls.
void ResetModeInput();
void EnableMainMenu(bool bEnabled);
void DisableMenuPPh();
void ShowHelpContext(qint16 intCommand, qint32 lngContext);
bool Cek_NPWP(const QString &strNPWP);
