/*
 * Plays a clerk's month in the program's own windows, with keys and button presses, and gathers
 * what is shown, stored and written to file. The free functions handle single controls through
 * Clerk; Desk owns the main window and joins them into steps, with start() and logIn() first. A
 * Desk sets the clock, and period() takes the tax month from it, so typed dates agree with what
 * the windows propose. Answers to message boxes are queued before the press that raises them, and
 * boxesAnswered() afterwards tells whether they were met. Previews are caught by a PreviewSink and
 * searched as text.
 */
#include "tests/kbmonth/Month.h"

#include "app/LoginMenu.h"
#include "app/Register.h"
#include "app/Startup.h"
#include "common/AppState.h"
#include "common/ChildWindow.h"
#include "library/core/Clock.h"
#include "library/core/cDataGateway.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTextDocument>

namespace Month {
// The steps here ask for previews only, so a document sent to the printer means that a question
// was answered wrongly or not asked.
void PreviewSink::print(QTextDocument &document, const QString &title)
{
    Clerk::fail(QStringLiteral("printed \"%1\" where a preview was asked").arg(title));
    Q_UNUSED(document);
}

void PreviewSink::preview(QTextDocument &document, const QString &title)
{
    // Titles and texts grow together, one entry for each preview, so Desk can tell a new preview
    // by the size of the list. The plain text is kept because the document belongs to the caller.
    titles << title;
    texts << document.toPlainText();
}

// The first day of the month before the clock's today. On the day Desk sets, 14 August 2026, that
// is 1 July 2026.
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

// Written without separators, the way it is typed into a date box: day 5 of July 2026 is
// "05072026". A day the month does not have gives an empty text, as an invalid QDate does.
QString dayTyped(int day)
{
    return QDate(period().year(), period().month(), day).toString(QStringLiteral("ddMMyyyy"));
}

// The same form for a day in the month after the period: 20 gives "20082026" when the period is
// July 2026.
QString afterPeriod(int day)
{
    const QDate next = period().addMonths(1);
    return QDate(next.year(), next.month(), day).toString(QStringLiteral("ddMMyyyy"));
}

void pressButton(const QString &name)
{
    // A guarded pointer, since the press may close the window and destroy the button with it.
    QPointer<QAbstractButton> b = qobject_cast<QAbstractButton *>(Clerk::control(name));
    if (!b) {
        Clerk::fail(QStringLiteral("no button ") + name);
        return;
    }
    // The slot lives as long as this press: its context object goes with the
    // frame whose flag it sets, so a later press of the button finds it gone.
    bool pressed = false;
    QObject press;
    QObject::connect(b, &QAbstractButton::pressed, &press, [&pressed] { pressed = true; });
    Clerk::press(name);
    // The window's own mnemonic presses its button, ahead of the menu bar.
    QTest::qVerify(pressed, "pressed", qPrintable(Clerk::stepName()), __FILE__, __LINE__);
}

// With an empty name only the NPWP is entered, and the name and address boxes are left as the
// window has them.
void counterparty(const Parties &p, const QString &npwp, const QString &name, const QString &address)
{
    Clerk::focus(QStringLiteral("mskNPWPLT"));
    Clerk::type(npwp);
    Clerk::enter();
    if (name.isEmpty())
        return;
    Clerk::typeAt(p.name, name);
    Clerk::enter();
    Clerk::typeAt(p.address, address);
    Clerk::enter();
}

// Nothing is typed into the number box: Enter takes the number as it stands. Only the date is
// written.
void numberAndDate(const Parties &p, int day)
{
    Clerk::tabTo(p.number, 3);
    Clerk::enter();
    Clerk::focus(p.date);
    Clerk::type(dayTyped(day));
    Clerk::enter();
}

// The three controls share the section as the end of their names. The criterion is the number of
// steps down from the first entry of the box, so 0 keeps that entry.
void findIn(const QString &section, int criterion, const QString &keyword)
{
    Clerk::tabTo(QStringLiteral("txtCariLv") + section);
    Clerk::type(keyword);
    Clerk::enter();
    Clerk::focus(QStringLiteral("cmbCariLv") + section);
    Clerk::key(Qt::Key_Home);
    Clerk::down(criterion);
    Clerk::enter();
    pressButton(QStringLiteral("cmdCariLv") + section);
}

// The place picks the set of controls: 0 uses Check3, Text6 and Text7, and 1 uses Check4, Text8
// and Text9. The same row goes into both text boxes, so the range covers that row alone.
void tickRow(int row, int place)
{
    Clerk::tabTo(QStringLiteral("Check%1").arg(place + 3));
    Clerk::type(QStringLiteral(" "));
    Clerk::tabTo(QStringLiteral("Text%1").arg(6 + 2 * place));
    Clerk::type(QString::number(row));
    Clerk::enter();
    Clerk::typeAt(QStringLiteral("Text%1").arg(7 + 2 * place), QString::number(row));
    Clerk::enter();
}

void typeAlong(const std::vector<std::pair<int, QString>> &boxes)
{
    for (const auto &[box, typed] : boxes) {
        Clerk::typeAt(QStringLiteral("txtFld(%1)").arg(box), typed);
        Clerk::enter();
    }
}

// Gives each certificate as one text, the form's table name first and the columns after it, joined
// with bars. Rows whose NOBUKTI is "-" are left out.
QStringList storedRows(const FormColumns &forms)
{
    cDataGateway gw;
    QStringList out;
    for (const auto &[form, columns] : forms) {
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT %1 FROM %2 WHERE NOBUKTI <> '-'")
                                            .arg(columns.join(QLatin1String(", ")), QLatin1String(form)));
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row{QLatin1String(form)};
            // Only the day of a Dtp is kept, so the expected rows need not name the month that
            // period() yields.
            for (const QString &c : columns)
                row << (c == QLatin1String("Dtp") ? QString::number(rs.value(c).toDate().day()) : rs.text(c));
            out << row.join(QLatin1Char('|'));
        }
    }
    return out;
}

bool chooseOption(const QString &caption)
{
    // Both loops are bounded, so a caption that is not there ends in a failure and not in an
    // endless round of Tab. Each new stop is tried with up to eight steps down.
    for (int i = 0; i < 80; ++i) {
        auto *option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        // The options are one stop of the Tab; the arrows move among them.
        for (int n = 0; option && option->text() != caption && n < 8; ++n) {
            Clerk::down();
            option = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        }
        if (option && option->text() == caption) {
            Clerk::type(QStringLiteral(" "));
            return option->isChecked() || Clerk::fail(QStringLiteral("the option %1 was not chosen").arg(caption));
        }
        Clerk::tab();
    }
    return Clerk::fail(QStringLiteral("Tab never reached the option ") + caption);
}

// Empty lines are dropped and carriage returns removed, so an index into the result counts the
// lines that hold something, starting at 0.
QStringList lines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        Clerk::fail(QStringLiteral("no file ") + path);
        return {};
    }
    return QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Checks only the parts named for each line, not the whole line. A line number past the end reads
// as empty text and so fails on its first part with a message, without reading out of range.
bool linesHold(const QStringList &file, const LineParts &expected)
{
    for (const auto &[line, parts] : expected)
        for (const char *part : parts)
            if (!file.value(line).contains(QLatin1String(part)))
                return Clerk::fail(
                    QStringLiteral("line %1 lacks %2: %3").arg(line).arg(QLatin1String(part), file.value(line)));
    return true;
}

namespace {
// A date box reached by a key: its first part selected, then the text typed
// (each part moves on by itself when it is full).
void typeDate(const QString &text)
{
    // Home goes to the start of the box and two steps with Shift mark two characters, so that the
    // typed text replaces the first part.
    Clerk::key(Qt::Key_Home);
    Clerk::key(Qt::Key_Right, Qt::ShiftModifier);
    Clerk::key(Qt::Key_Right, Qt::ShiftModifier);
    Clerk::type(text);
}

// A box of month name and year set with the arrows: Home to the month, Up or
// Down until it shows the month; End to the year, the same.
void monthAndYear(QDateEdit *box, const QDate &to)
{
    if (!box) {
        Clerk::fail(QStringLiteral("no month box"));
        return;
    }
    Clerk::key(Qt::Key_Home);
    // Reads the box again after each key and stops as soon as the month fits; twelve steps are
    // enough to cross a year. The year below gets at most fifty steps.
    for (int i = 0; i < 12 && box->date().month() != to.month(); ++i)
        Clerk::key(box->date().month() < to.month() ? Qt::Key_Up : Qt::Key_Down);
    Clerk::key(Qt::Key_End);
    for (int i = 0; i < 50 && box->date().year() != to.year(); ++i)
        Clerk::key(box->date().year() < to.year() ? Qt::Key_Up : Qt::Key_Down);
    // Reached with the bounds used up as well, so a box that ignores the arrows is reported here
    // and does not pass unnoticed.
    if (box->date().month() != to.month() || box->date().year() != to.year())
        Clerk::fail(QStringLiteral("the arrows left %1 at %2").arg(box->objectName(), box->text()));
}

// The SSP entry in front: the picker opened with a blank on "...", its line
// found with Down and taken with Enter, then period, NTPP, amount and date.
void typeSsp(const Ssp &s)
{
    Clerk::tabTo(QStringLiteral("cmdLovMAP"));
    Clerk::type(QStringLiteral(" "));
    if (!Clerk::focus(QStringLiteral("lstData")))
        return;
    auto *list = qobject_cast<QListWidget *>(Clerk::control(QStringLiteral("lstData")));
    // With the bracket included, the code has to match as a whole and not as the start of a longer
    // one. The type is taken from the three characters at index 13 of the same line.
    const QString wanted = s.code + QLatin1Char('(');
    // One step more than there are lines. If none fits, Enter takes whichever line is current, and
    // the comparison of txtMAP and txtKdJnsByr reports it.
    for (int i = 0; list && i <= list->count(); ++i) {
        const QString line = list->currentItem() ? list->currentItem()->text() : QString();
        if (line.startsWith(wanted) && line.mid(13, 3) == s.type)
            break;
        Clerk::down();
    }
    Clerk::enter();
    Clerk::focus(QStringLiteral("dtMsPjk"));
    if (Clerk::text(QStringLiteral("txtMAP")).left(6) != s.code || Clerk::text(QStringLiteral("txtKdJnsByr")) != s.type)
        Clerk::fail(QStringLiteral("the picker gave %1 %2")
                        .arg(Clerk::text(QStringLiteral("txtMAP")), Clerk::text(QStringLiteral("txtKdJnsByr"))));
    monthAndYear(qobject_cast<QDateEdit *>(Clerk::control(QStringLiteral("dtMsPjk"))), period());
    Clerk::enter();
    Clerk::typeAt(QStringLiteral("txtNTPP"), s.ntpp);
    Clerk::enter();
    Clerk::typeAt(QStringLiteral("txtJumlahBayar"), s.amount);
    Clerk::enter();
    Clerk::focus(QStringLiteral("dtTglSetor"));
    typeDate(s.paid);
    Clerk::enter();
    // Stops at the save button without pressing it: the caller first has to queue the answers to
    // the questions that saving raises.
    Clerk::focus(QStringLiteral("cmdSave"));
}
} // namespace

Desk::Desk(bool collector) : m_previews(std::make_shared<PreviewSink>()), m_collector(collector)
{
    // The month is typed on a fixed day: the wizard proposes the month before.
    Clock::set(QDateTime(QDate(2026, 8, 14), QTime(9, 0)));
    // Registers the windows once for the whole process, though a test run may build more than one
    // Desk. The comma gives the static its value after the call.
    static const bool registered = (registerAllWindows(), true);
    Q_UNUSED(registered);
    // Desk keeps a share of the sink, so it can look up the previews while the printer writes to
    // them.
    cReportPrinter::setSink(m_previews);
    m_main = std::make_unique<frmMenu>();
    m_main->resize(1366, 768);
}

// Closes the child windows before the main window goes, then takes the sink out. Events still
// waiting are handled while the fixed clock holds, and the real time returns last.
Desk::~Desk()
{
    ChildWindow::closeAll();
    m_main.reset();
    cReportPrinter::setSink(nullptr);
    Drive::settle();
    Clock::reset();
}

// Starts the program with no profile and fills it in as the first user would. The dialog's script
// has to be set before runStartup(), which does not return until the dialog is done.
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
        // The choice is made by position: one step down for a collector, two for the other kind.
        // The comparison with strJnsWP below shows whether the right entry was hit.
        Clerk::down(m_collector ? 1 : 2);
        // Queued in the order in which the boxes appear, the question first and the confirmation
        // after it, and before Alt+S raises them.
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

// Creates the first administrator and then logs in with the same name and password. Both dialogs
// come out of the one Ctrl+L, so both scripts are set before it is pressed.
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

// familyKey is the letter that picks the kind of return by its mnemonic. The answer for the
// closing message is queued before Alt+F, and success means that the message came.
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
    // Leaves the date box without typing, so the month that the window proposes is the one used.
    Clerk::tab();
    m_clerk.answer(MsgResult::Ok, QStringLiteral("SPT PPh Untuk Zuzo Pajak"));
    Clerk::alt('F');
    Drive::settle();
    return m_clerk.boxesAnswered();
}

// Only prepares the answer and the dialog's script. Call it before entering the NPWP that is not
// registered; the script runs later, when the dialog opens, and therefore holds copies of name and
// address.
void Desk::quickAdd(const QString &name, const QString &address)
{
    m_clerk.answer(MsgResult::Ok, QStringLiteral("Tidak Terdaftar"));
    Clerk::onModal(QStringLiteral("frmInputDataWP"), [name, address] {
        Clerk::focus(QStringLiteral("txtFld(1)"));
        Clerk::type(name);
        Clerk::tab();
        Clerk::typeAt(QStringLiteral("txtFld(2)"), address);
        // OK is still disabled: it enables as the address is left. Alt+O
        // leaves the address (its check runs) and presses OK; it never types
        // the letter.
        Clerk::alt('O');
        // If the window is still in front, the first Alt+O did not close it. The address must then
        // stand as typed before OK is tried again.
        if (Clerk::windowName() == QLatin1String("frmInputDataWP")) {
            QTest::qCompare(Clerk::text(QStringLiteral("txtFld(2)")).toUpper(), address.toUpper(), "address", "typed",
                            __FILE__, __LINE__);
            Clerk::tab();
            Clerk::alt('O');
        }
        // Registered with the address as typed.
        cDataGateway gw;
        // Looked up by the name in capitals, and the addresses are compared in capitals too, so
        // the case in which the test gives them does not matter.
        Recordset rs = gw.OpenRecordset(
            QStringLiteral("SELECT ALAMAT_PARTNER FROM PARTNER_INFO WHERE NAMA_WP_PARTNER = ?"), {name.toUpper()});
        QTest::qCompare(rs.IsEOF() ? QStringLiteral("(not registered)")
                                   : rs.text(QStringLiteral("ALAMAT_PARTNER")).toUpper(),
                        address.toUpper(), "stored address", "typed", __FILE__, __LINE__);
    });
}

// Searches by criterion 2 and ticks row 1 of what is found, so the keyword must bring the wanted
// certificate to the top. The message has to report exactly one deletion.
bool Desk::deleteFound(const QString &section, const QString &keyword, int place, const QString &button)
{
    Clerk::step(QStringLiteral("the list: the certificate of %1 deleted").arg(keyword));
    findIn(section, 2, keyword);
    tickRow(1, place);
    m_clerk.answer(MsgResult::Yes, QStringLiteral("Apakah Data Tersebut Akan Dihapus"))
        .answer(MsgResult::Ok, QStringLiteral("Jumlah Data Yang Dihapus : 1"));
    pressButton(button);
    return m_clerk.boxesAnswered();
}

bool Desk::previewShows(const QStringList &texts)
{
    const qsizetype before = m_previews->texts.size();
    m_clerk.answer(MsgResult::Yes, QStringLiteral("Di Preview Terlebih Dahulu?"));
    pressButton(QStringLiteral("cmdCetak"));
    if (!m_clerk.boxesAnswered())
        return false;
    // Exactly one new preview is expected. Without this check the texts could be found in the
    // preview of an earlier step.
    if (m_previews->texts.size() != before + 1)
        return Clerk::fail(QStringLiteral("no preview"));
    for (const QString &t : texts)
        if (!m_previews->texts.last().contains(t))
            return Clerk::fail(QStringLiteral("the preview lacks ") + t);
    return true;
}

// Fills in the report date, compares the cells with the expected texts, saves, looks for the total
// in the preview and closes the window. It stops at the first step that fails, which may leave the
// window open.
bool Desk::finishReturn(const ReturnButtons &names, const Cells &cells, const QString &total)
{
    Clerk::step(QStringLiteral("the return: the report date reached with Tab, its cells, saved"));
    if (!Clerk::tabTo(names.report))
        return false;
    Clerk::type(afterPeriod(20));
    Clerk::enter();
    for (const auto &[box, shown] : cells)
        if (const QString t = Clerk::text(QStringLiteral("txtFld(%1)").arg(box)); t != QLatin1String(shown))
            return Clerk::fail(QStringLiteral("txtFld(%1) shows %2, not %3").arg(box).arg(t, QLatin1String(shown)));
    if (!save(names.save))
        return false;
    Clerk::step(QStringLiteral("the return: its preview"));
    const qsizetype before = m_previews->texts.size();
    pressButton(names.print);
    if (!m_clerk.boxesAnswered())
        return false;
    // More than one new preview is allowed here, and the total is looked for in the last.
    if (m_previews->texts.size() <= before || !m_previews->texts.last().contains(total))
        return Clerk::fail(QStringLiteral("the preview lacks ") + total);
    pressButton(names.close);
    return !Clerk::failed();
}

// Expects the question and then the confirmation. A save that the program refuses shows no
// confirmation, so boxesAnswered() reports it.
bool Desk::save(const QString &button)
{
    m_clerk.answer(MsgResult::Yes, QStringLiteral("Akan Disimpan"))
        .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
    pressButton(button);
    return m_clerk.boxesAnswered();
}

// Enters the payments one after another from the SSP list. The detail dialog's script is set
// before cmdNew opens it, and the list must be in front again before the next payment starts.
bool Desk::paySsps(const QStringList &menuPath, const QList<Ssp> &ssps)
{
    Clerk::step(QStringLiteral("the SSP list"));
    if (!Clerk::menu(m_main.get(), menuPath) || !Clerk::window(QStringLiteral("frmSSP")))
        return false;
    for (const Ssp &s : ssps) {
        Clerk::step(QStringLiteral("an SSP of %1/%2").arg(s.code, s.type));
        Clerk::onModal(QStringLiteral("frmSSPDetail"), [this, s] {
            typeSsp(s);
            m_clerk.answer(MsgResult::Yes, QStringLiteral("Apakah Data SSP Tersebut Akan Disimpan ?"))
                .answer(MsgResult::Ok, QStringLiteral("Data Berhasil Disimpan"));
            pressButton(QStringLiteral("cmdSave"));
        });
        pressButton(QStringLiteral("cmdNew"));
        if (!Clerk::window(QStringLiteral("frmSSP")) || !m_clerk.boxesAnswered())
            return false;
    }
    return !Clerk::failed();
}

// Gives the path of the file asked for, or an empty text when a step fails. family is the number
// of steps down from the first entry of the box.
QString Desk::reportFile(int family, const QString &proposedName)
{
    Clerk::step(QStringLiteral("the report file"));
    Clerk::ctrl('D');
    if (!Clerk::window(QStringLiteral("frmLaporData")) || !Clerk::focus(QStringLiteral("cmbSPT")))
        return QString();
    Clerk::key(Qt::Key_Home);
    Clerk::down(family);
    Clerk::enter();
    Clerk::focus(QStringLiteral("cmbMsPajak"));
    Clerk::key(Qt::Key_Home);
    // The first entry is January, so July takes six steps down.
    Clerk::down(period().month() - 1);
    Clerk::enter();
    Clerk::focus(QStringLiteral("DtThPajak"));
    Clerk::enter(); // the period's year is this year
    Clerk::focus(QStringLiteral("cmdEkspor"));
    Clerk::tabTo(QStringLiteral("lvData"));
    Clerk::type(QStringLiteral(" ")); // ticks the latest revision, the first row
    const QString path = dir() + QLatin1Char('/') + proposedName + QStringLiteral(".csv");
    // The save dialog's answer is set before cmdEkspor is pressed, like the answers to the message
    // boxes.
    m_files.answer(path, 0);
    m_clerk.answer(MsgResult::Yes, QStringLiteral("Apakah Data SPT Tersebut Akan Dilaporkan Ke KPP?"));
    pressButton(QStringLiteral("cmdEkspor"));
    if (!m_clerk.boxesAnswered())
        return QString();
    // An answer still pending means that the dialog never opened. The comma lets the failure be
    // recorded first and then returns the empty text.
    if (m_files.pending() > 0 || !m_files.failures().isEmpty())
        return Clerk::fail(QStringLiteral("the save dialog was not answered as scripted: ") +
                           m_files.failures().join(QLatin1Char('|'))),
               QString();
    pressButton(QStringLiteral("cmdTutup"));
    return path;
}
} // namespace Month
