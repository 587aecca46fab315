/*
 * Carries out the choice made in the setting wizard: open an existing tax return or create one.
 * SetSPT writes the period dates to the application state, builds a Setting from the wizard and
 * the current taxpayer, and lets it open or create according to strModeSetting. A refusal shows a
 * message and returns to the first tab. Success records period, revision and edit flag through
 * SetMasaPajak and apply, enables the family's menu and closes the wizard. Records are written
 * inside a transaction, and errors end in the Trap around the whole run.
 */
#include "profile/ReturnSetting.h"

#include "profile/ReturnCalls.h"

#include "common/AppState.h"
#include "common/MainWindowHost.h"
#include "common/MsgBox.h"
#include "common/Services.h"

#include "library/core/Clock.h"
#include "library/core/TransactionGuard.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/ReturnFamily.h"
#include "library/documents/ReturnIndex.h"

#include <algorithm>

namespace {
const QString Prefix = QStringLiteral("SPT PPh Untuk Zuzo Pajak: ");

// Revision 0 is the original return and gets no suffix; revision 2 gives " & Pembetulan Ke: 2".
QString suffix(int revision)
{
    return revision == 0 ? QString() : QStringLiteral(" & Pembetulan Ke: %1").arg(revision);
}

QString period(int month, int year)
{
    return QStringLiteral("%1/%2").arg(month).arg(year);
}

// The revision box holds digits only; "01" names revision 1.
QString normalisedRevision(const QString &text)
{
    // Going through int drops leading zeros. An empty text or one that is not a number comes back
    // unchanged.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? QString::number(n) : text;
}

// Holds references to the wizard and the family, so it must not outlive the run call that builds
// it. The key is fixed at construction, and each method works on that one return.
struct Setting
{
    SettingWizard &wizard;
    const ReturnFamily &family;
    DocumentKey key; // the return named: NPWP, family, period, revision

    int month() const { return key.msPajak; }
    int year() const { return key.thPajak; }
    int revision() const { return key.pembetulan; }

    bool exists(const QString &npwp, int revision) const
    {
        return ReturnIndex::exists(npwp, family.kdForm, family.kdJenisPajak, month(), year(), revision);
    }

    // Leaves the wizard open so that the user can choose again. It returns nothing, which lets
    // callers write it as their return statement.
    void refuse(const QString &text) const
    {
        MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
        wizard.showFirstTab();
    }

    void apply(bool editable) const
    {
        *App().period(family.pasal).edit = editable;
        // SetMasaPajak takes its number by non-const reference, so a local copy is needed.
        qint16 pasal = qint16(family.pasal);
        SetMasaPajak(wizard, pasal);
        if (MainWindowHost *h = mainWindowHost())
            h->setMenuEnabled(QStringLiteral("mnuPPh%1").arg(family.pasal), true);
    }

    void open() const
    {
        if (!exists(key.npwp, revision()))
            return refuse(ReturnSettingText::notFound(month(), year(), revision()));
        const int latest = ReturnIndex::latest(key.npwp, family.kdForm, month(), year());
        // Asking for revision 0 when revision 2 exists brings up the question. Yes opens revision
        // 0 with editing off, since only the latest revision may be changed. No opens nothing, but
        // the wizard closes just the same.
        if (revision() < latest) {
            if (MsgBox(ReturnSettingText::notLatest(latest), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes) {
                ResetModeInput();
                apply(false);
            }
            wizard.closeWizard();
            return;
        }
        ResetModeInput();
        apply(true);
        wizard.closeWizard();
    }

    void createNew() const
    {
        // After a move to another tax office the period's revisions may stand
        // under the NPWP from before the move: the latest of either counts.
        QString previousNpwp = ReturnIndex::previousNpwp();
        // Clearing an identical NPWP lets an empty text stand for "nothing to look up elsewhere"
        // in the tests below.
        if (previousNpwp == key.npwp)
            previousNpwp.clear();
        int latest = ReturnIndex::latest(key.npwp, family.kdForm, month(), year());
        if (!previousNpwp.isEmpty())
            latest = std::max(latest, ReturnIndex::latest(previousNpwp, family.kdForm, month(), year()));
        const int n = revision();
        const bool there = exists(key.npwp, n) || (!previousNpwp.isEmpty() && exists(previousNpwp, n));
        // A number below the latest is refused even if that revision itself is missing: with
        // latest 2, asking for 1 fails. Revision 0 passes only when latest is negative.
        if (there || n <= latest)
            return refuse(ReturnSettingText::alreadyThere(month(), year(), n));

        if (n == 0) {
            ReturnCalls::NewReturn r;
            r.key = key;
            r.revisionText = key.pembetulanText();
            r.namaWP = App().strNamaWP;
            r.alamatWP = App().strAlamatWP;
            r.jenisWP = App().strJnsWP;
            r.awalMasaBerikut = App().dtAwalMasaBerikut;
            r.tglSetting = App().dtTglSetting;
            wizard.runWithWaitCursor([&] {
                // commit is reached only if create returns without throwing, so a half-made return
                // is not committed. An exception also skips apply and closeWizard below, which
                // leaves the wizard open.
                TransactionGuard tx;
                ReturnCalls::create(family.pasal, r);
                tx.commit();
            });
        } else {
            // Stays empty when the earlier revision is under the current NPWP, which
            // ReturnCalls::copy reads as a copy within one NPWP.
            QString source;
            // Revisions may not leave a gap: asking for 3 when the latest is 1 is refused, and the
            // message names 2 as missing.
            if (latest != n - 1)
                return refuse(ReturnSettingText::missingPrevious(month(), year(), n));
            // The current NPWP is tried first. The one from before the move becomes the source
            // only if the earlier revision is missing here and present there.
            if (!exists(key.npwp, n - 1)) {
                if (previousNpwp.isEmpty() || !exists(previousNpwp, n - 1))
                    return refuse(ReturnSettingText::missingPrevious(month(), year(), n));
                source = previousNpwp;
            }
            wizard.runWithWaitCursor([&] {
                TransactionGuard tx;
                ReturnCalls::copy(family.pasal, source, key.npwp, qint16(month()), qint16(year()), qint16(n - 1));
                tx.commit();
            });
        }
        // The new revision is now the latest one, so it opens for editing.
        apply(true);
        MsgBox(ReturnSettingText::created(month(), year(), n), MsgButtons::Ok, MsgIcon::Information);
        wizard.closeWizard();
    }
};

// The application state is written before the mode and the family are checked, so the dates and
// strNoBukti change even when the run ends early.
void run(SettingWizard &wizard)
{
    AppState &s = App();
    ResetModeInput();
    s.strNoBukti = QStringLiteral("-");
    const QDate d = wizard.periodDate();
    // The first day of the month after the chosen period: 15 December 2024 gives 1 January 2025.
    s.dtAwalMasaBerikut = QDate(d.year(), d.month(), 1).addMonths(1);
    s.dtTglSetting = Clock::today();
    const bool isNew = s.strModeSetting == QLatin1String("New");
    // Any mode other than New or Open ends here without a message.
    if (!isNew && s.strModeSetting != QLatin1String("Open"))
        return;
    const ReturnFamily *family = ReturnFamily::byPasal(wizard.selectedPasal());
    if (!family) {
        ShowInfo(ReturnSettingText::noFamily());
        wizard.showFirstTab();
        return;
    }
    const Setting setting{wizard, *family,
                          DocumentKey::fromTexts(s.strNPWP, family->kdForm, QStringLiteral("01"),
                                                 QString::number(d.month()), QString::number(d.year()),
                                                 wizard.revisionText(), QStringLiteral("-"), family->kdJenisPajak)};
    if (isNew)
        setting.createNew();
    else
        setting.open();
}
} // namespace

// Everything the run throws, database errors included, passes through this one Trap, so the
// helpers above need no handling of their own.
void SetSPT(SettingWizard &wizard)
{
    Trap([&] { run(wizard); });
}

// Copies the wizard's period into the state of one family. An unknown number changes nothing.
void SetMasaPajak(SettingWizard &wizard, qint16 &iPasal)
{
    Trap([&] {
        if (!ReturnFamily::byPasal(iPasal))
            return;
        // The members are pointers into the application state, so the assignments below change it
        // directly. March 2024 is stored as "03" and "2024", and a revision typed as "01" as "1".
        const AppState::Period p = App().period(iPasal);
        const QDate d = wizard.periodDate();
        *p.masa = d.toString(QStringLiteral("MM"));
        *p.tahun = d.toString(QStringLiteral("yyyy"));
        *p.pemb = normalisedRevision(wizard.revisionText());
    });
}

QString ReturnSettingText::notFound(int month, int year, int revision)
{
    return Prefix + period(month, year) + suffix(revision) +
           QStringLiteral(" Tidak Ada, Silahkan Tentukan Pilihan Lain");
}

QString ReturnSettingText::alreadyThere(int month, int year, int revision)
{
    return Prefix + period(month, year) + suffix(revision) +
           QStringLiteral(" Sudah Ada, Silahkan Tentukan Pilihan Lain");
}

QString ReturnSettingText::created(int month, int year, int revision)
{
    return Prefix + period(month, year) + suffix(revision) + QStringLiteral(" Berhasil Dibuat");
}

// For revision 2 the text says that revision 1 does not exist yet and must be made first. Each arg
// call fills only the literal it is attached to, so %1 can stand for a different number in each
// piece.
QString ReturnSettingText::missingPrevious(int month, int year, int revision)
{
    return Prefix + period(month, year) + QStringLiteral(" & Pembetulan Ke: %1 Belum Ada. ").arg(revision - 1) +
           QStringLiteral("\r\n") +
           QStringLiteral("Untuk Dapat Membuat SPT PPh Dengan Pembetulan Ke: %1, ").arg(revision) +
           QStringLiteral("Anda Harus Membuat SPT PPh Dengan Pembetulan ke: %1 Terlebih Dahulu").arg(revision - 1);
}

// Ends by warning that Yes opens the return without the right to change it, which open() carries
// out with apply(false).
QString ReturnSettingText::notLatest(int latest)
{
    return QStringLiteral("Data SPT Tersebut Bukanlah Data Pembetulan Terakhir ") +
           QStringLiteral("(Pembetulan Terakhir Adalah : %1), ").arg(latest) + QStringLiteral("\r\n") +
           QStringLiteral("Apakah Proses Akan Dilanjutkan? (Jika Ya Anda Tidak Dapat Mengubah Data SPT Tersebut)");
}

QString ReturnSettingText::noFamily()
{
    return QStringLiteral("Pilih Jenis Pajak Penghasilan Terlebih Dahulu");
}
