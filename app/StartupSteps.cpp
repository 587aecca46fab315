#include "app/StartupSteps.h"

#include "common/MsgBox.h"
#include "common/Services.h"

#include "library/core/DataSource.h"
#include "library/core/EngineFailure.h"
#include "library/core/ErrorText.h"
#include "library/core/LibraryError.h"
#include "library/core/MenuCatalog.h"
#include "library/core/ProgramFolder.h"
#include "library/core/TextFile.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/payments/cSSP.h"

#include <functional>
#include <utility>

namespace {
// Runs f and swallows whatever it throws: the steps that go on regardless.
template <class F> bool quietly(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

const QString MissingReferenceTail = QStringLiteral("\nSilahkan Hubungi Admin Anda.");

// What the upkeep failed with, when it failed: the cause a later step names.
QString g_upkeepFailure;

// One reference file: the reset when the reference is absent, then every line
// of the file, all in one transaction, so that a failure leaves the table as it
// was before the start-up touched it. A line the library refuses is named by
// its number and the file.
bool loadReference(const QString &fileName, const std::function<bool()> &isPresent, const std::function<void()> &reset,
                   const std::function<void(const QString &)> &addLine, bool skipWhenPresent, const QString &failure)
{
    int refused = 0;
    try {
        TransactionGuard tx;
        bool present = false;
        quietly([&] { present = isPresent(); });
        if (present && skipWhenPresent)
            return true;
        if (!present) {
            quietly([&] {
                TransactionGuard inner; // a half-done reset is undone alone
                reset();
                inner.commit();
            });
        }
        const QStringList lines = TextFile::readLines(programFile(fileName));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            try {
                addLine(lines.at(i));
            } catch (const DatabaseError &) {
                throw;
            } catch (const std::exception &) {
                refused = int(i + 1);
                throw;
            }
        }
        tx.commit();
        return true;
    } catch (const DatabaseError &e) {
        // The database refused the load (read-only, full disk, a failed upkeep):
        // what it refused, never a missing reference; the same cause once. A
        // damaged file is said as at the opening: the program ends, and the
        // way out is outside it.
        const QString file = DataSource::databaseFile();
        const QString cause = EngineFailure::isDamaged(file)
                                  ? EngineFailure::openingText(EngineFailure::Kind::Damaged, file)
                              : g_upkeepFailure.isEmpty() || g_upkeepFailure == e.description()
                                  ? e.description()
                                  : g_upkeepFailure + QLatin1Char('\n') + e.description();
        MsgBox(cause, MsgButtons::Ok, MsgIcon::None);
        return false;
    } catch (const std::exception &) {
        // The refused line follows the message, named by its file and number.
        const QString line = refused ? QLatin1Char('\n') + TextFile::lineRefusal(fileName, refused) : QString();
        MsgBox(failure + MissingReferenceTail + line, MsgButtons::Ok, MsgIcon::None);
        return false;
    }
}

void showConnectionError(const QString &description, int number)
{
    MsgBox(description + QStringLiteral(" (") + QString::number(number) + QStringLiteral(")") + QStringLiteral("\n\n") +
               QStringLiteral("Silahkan Cek Kembali Konfigurasi ODBC Orvel RAr Ivad 2.0 Pada Komputer Anda!!") +
               QStringLiteral("\n\n") +
               QStringLiteral("Atau Hubungi Admin Anda Untuk Mengetahui Konfigurasi ODBC Orvel RAr Ivad 2.0"),
           MsgButtons::Ok, MsgIcon::Critical, QStringLiteral("CONNECTION ERROR"));
}
} // namespace

bool StartupSteps::readMenu()
{
    return Trap([] { MenuCatalog::items(); });
}

bool StartupSteps::checkConnection()
{
    try {
        // The very first start writes the entry and creates an empty database;
        // an entry that exists is taken as it stands, even when its file is gone.
        DataSource::ensureEntry();
        // The shared connection stays open for the rest of the run.
        DataSource::check();
        return true;
    } catch (const LibraryError &e) {
        showConnectionError(e.description(), e.number());
    } catch (const std::exception &e) {
        showConnectionError(ErrorText::of(e), 0);
    }
    return false;
}

void StartupSteps::prepareDatabase()
{
    g_upkeepFailure.clear();
    try {
        cDataGateway gw;
        gw.DbUpkeep();
    } catch (const std::exception &e) {
        g_upkeepFailure = ErrorText::of(e); // the start-up goes on; a later failure names it
    }
}

bool StartupSteps::loadRefSSP()
{
    cSSP ssp;
    // Every line goes to the library at every start-up, also when the reference
    // is present; only an absent reference is reset first.
    return loadReference(
        QStringLiteral("REF_SSP_NEW.csv"), [&] { return ssp.IsRefSSPAda(); }, [&] { ssp.ResetRefSSP(); },
        [&](const QString &line) { ssp.AddRefSSP(line); }, false,
        QStringLiteral("Referensi Kode Map SSP Baru Belum Ada."));
}

bool StartupSteps::loadRefJasa178()
{
    return loadReference(
        QStringLiteral("REF_JASA_PER178_2006.csv"), [] { return cDataGateway().IsRefJasa178Ada(); },
        [] { cDataGateway().ResetRefJasa178(); }, [](const QString &line) { cDataGateway().AddRefJasa178(line); }, true,
        QStringLiteral("Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-178/QV/2006 Belum Ada."));
}

bool StartupSteps::loadRefJasa70()
{
    return loadReference(
        QStringLiteral("REF_JASA_PER70_2007.csv"), [] { return cDataGateway().IsRefJasa70Ada(); },
        [] { cDataGateway().ResetRefJasa70(); }, [](const QString &line) { cDataGateway().AddRefJasa70(line); }, true,
        QStringLiteral("Referensi Jasa Yang Sesuai Dengan Peraturan Norvadi No. Per-70/QV/2007 Belum Ada."));
}

void StartupSteps::ensureKppHistory()
{
    const bool present = quietly([] {
        cDataGateway gw;
        // Read fails while the table is missing; no row needs counting.
        gw.Scalar(QStringLiteral("SELECT ID_HSTRY FROM KPP_HISTORY LIMIT 1"));
    });
    if (present)
        return;
    Trap([] {
        cDataGateway gw;
        gw.ExecSQL(QStringLiteral("CREATE TABLE KPP_HISTORY(ID_HSTRY INTEGER NOT NULL, NPWP VARCHAR(15) NOT NULL,"
                                  " CONSTRAINT PkTable PRIMARY KEY (ID_HSTRY AUTOINCREMENT))"));
    });
}
