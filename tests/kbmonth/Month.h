#pragma once
// The first steps of every typed month: an empty database, the program's own
// main window and start-up, the profile typed at the first start, the first
// administrator and the log-in, and the return set up in the wizard.
#include "tests/support/Clerk.h"
#include "tests/support/TestDb.h"

#include "app/frmMenu.h"
#include "common/Services.h"
#include "library/printing/cReportPrinter.h"

#include <QDate>
#include <QStringList>
#include <memory>
#include <vector>

namespace Month {
inline const QString Npwp = QStringLiteral("092542943407000");
inline const QString Name = QStringLiteral("PT ZUZO MAKMUR");

// What the preview showed: the title and the text of each document.
struct PreviewSink : ReportSink
{
    QStringList titles, texts;
    void print(QTextDocument &document, const QString &title) override;
    void preview(QTextDocument &document, const QString &title) override;
};

// The month's period: the wizard proposes the month before today's.
QDate period();
QString mm();   // "MM" of the period
QString yyyy(); // "YYYY"
// A day of the period typed as a date box takes it: "ddMMyyyy".
QString dayTyped(int day);
// A day of the month after the period, as typed into a date box.
QString afterPeriod(int day);

// Alt and the button's mnemonic presses it (while the menu bar takes the
// window's mnemonic, the button is reached with Tab and pressed with a blank).
void pressButton(const QString &name);

// One SSP typed into the SSP entry: its line of the account-code picker (the
// new code and the deposit type), the NTPP, the amount and the day it was paid.
struct Ssp
{
    QString code, type, ntpp, amount, paid;
};
// The names of a certificate window's counterparty name and address boxes,
// its number box and its date box.
struct Parties
{
    QString name, address, number, date;
};
// A certificate's counterparty typed into the right block: NPWP, then its
// name and address when the NPWP brings none (Enter moves on).
void counterparty(const Parties &p, const QString &npwp, const QString &name = QString(),
                  const QString &address = QString());
// The number left to the numbering (Enter), the day of the period typed, Enter.
void numberAndDate(const Parties &p, int day);
// A search of a list section: the keyword, Enter, the criterion chosen with
// the arrows (`criterion` steps down from "Semua Data"), Enter, the search button.
void findIn(const QString &section, int criterion, const QString &keyword);
// Ticks one row of a section (its place in the list, from 0) through its
// range box "Baris :".
void tickRow(int row, int place = 0);

// Boxes of the array "txtFld" typed one after the other, each left with Enter.
void typeAlong(const std::vector<std::pair<int, QString>> &boxes);
// The stored rows of the forms (the draft excepted), one text per row: the
// form, then the columns named, the certificate's date "Dtp" as its day.
using FormColumns = std::vector<std::pair<const char *, QStringList>>;
QStringList storedRows(const FormColumns &forms);

// Tab to the print menu, Down to the option with that caption (one without a
// mnemonic of its own), a blank chooses it.
bool chooseOption(const QString &caption);

// The lines of a report file.
QStringList lines(const QString &path);
// Each line of the file that the table names holds each of its parts.
using LineParts = std::vector<std::pair<int, std::vector<const char *>>>;
bool linesHold(const QStringList &file, const LineParts &expected);

class Desk
{
public:
    // `collector`: the profile's kind of taxpayer is "Pemungut".
    explicit Desk(bool collector = false);
    ~Desk();
    Clerk::Desk &clerk() { return m_clerk; }
    frmMenu &main() { return *m_main; }
    PreviewSink &previews() { return *m_previews; }
    QString dir() const { return m_db.dir(); }

    // Start-up on the empty database: the profile typed, the menus locked.
    bool start();
    // Ctrl+L: the first administrator, then the log-in under that account.
    bool logIn();
    // Ctrl+S: a new return of the family chosen by its mnemonic in the wizard.
    bool newReturn(char familyKey);
    // The next NPWP typed is not registered: the quick add that opens takes
    // the name and the address, and its OK is pressed with Alt+O.
    void quickAdd(const QString &name, const QString &address);
    // The list in front: the certificate found by the keyword (the name) in a
    // section deleted with the button, its question answered Yes.
    bool deleteFound(const QString &section, const QString &keyword, int place = 0,
                     const QString &button = QStringLiteral("cmdHapus"));
    // The list in front, its print option chosen: Cetak, the preview asked
    // for, and the preview shows every text.
    bool previewShows(const QStringList &texts);
    // The return in front: Tab to its report date, the date typed; its cells
    // as the table has them; saved with its save button; its preview shows
    // the total; closed.
    struct ReturnButtons
    {
        QString report, save, print, close;
    };
    using Cells = std::vector<std::pair<int, const char *>>;
    bool finishReturn(const ReturnButtons &names, const Cells &cells, const QString &total);
    // Alt+Simpan of the window in front, its question answered Yes.
    bool save(const QString &button = QStringLiteral("cmdSimpan"));
    // The SSP list opened from the menu, the SSPs typed into new entries one
    // by one; the list is left open.
    bool paySsps(const QStringList &menuPath, const QList<Ssp> &ssps);
    // Ctrl+D: the report file of the family (its place in the choice) for the
    // period, written under its proposed name in the test's folder; its path.
    QString reportFile(int family, const QString &proposedName);

private:
    TestDb m_db{TestDb::EmptyFile};
    Clerk::Desk m_clerk;
    FileDialogScript m_files;
    std::unique_ptr<frmMenu> m_main;
    std::shared_ptr<PreviewSink> m_previews;
    bool m_collector;
};
} // namespace Month
