/*
 * Edits one deposit, new or stored, in a window modal over the SSP list. onLoad takes the open
 * return and the reference rows of codes, and onActivate fills the boxes from the row highlighted
 * in the list unless bAddNew is set. Changes to the boxes and dates run updateSave, which alone
 * decides whether Simpan is enabled. The save button and the closing question both pass through
 * updateSave to store, which writes through cSSP. m_list is needed to the end: store reads the old
 * values from its selection and onUnload refreshes it, so that selection must not move while the
 * window is open.
 */
#include "payments/frmSSPDetail.h"

#include "payments/frmSSP.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/SaveQuestion.h"
#include "common/Services.h"
#include "common/TypedChanges.h"
#include "common/Validation.h"
#include "library/core/Clock.h"
#include "library/payments/cSSP.h"

#include <QApplication>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
template <class W> W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// For boxes that only code fills. The two code boxes are locked this way, so their text comes from
// the picker or from a stored SSP and has a known shape.
QLineEdit *lockedBox(const char *name, QWidget *parent)
{
    auto *b = named(new QLineEdit(parent), name);
    Look::setReadOnly(b, true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The form in which days are passed to the library. It is kept apart from the regional format that
// dtTglSetor shows, so the user's settings do not reach the stored values.
const QString DayFormat = QStringLiteral("dd/MM/yyyy");
} // namespace

frmSSPDetail::frmSSPDetail(QWidget *parent)
    : ChildWindow(QStringLiteral("frmSSPDetail"), QStringLiteral("Surat Setoran Pajak (SSP)"), 10057, parent)
{
    // Modal over its list: the list keeps the menus locked until it closes.
    setLocksMenus(false);
    auto *top = new QVBoxLayout(this);

    fraWP = named(new QGroupBox(QStringLiteral("Detail Wajib Pajak"), this), "fraWP");
    auto *wp = new QFormLayout(fraWP);
    txtNPWP = lockedBox("txtNPWP", fraWP);
    txtNamaWP = lockedBox("txtNamaWP", fraWP);
    txtAlamat = lockedBox("txtAlamat", fraWP);
    wp->addRow(QStringLiteral("NPWP"), txtNPWP);
    wp->addRow(QStringLiteral("Nama WP"), txtNamaWP);
    wp->addRow(QStringLiteral("Alamat"), txtAlamat);
    top->addWidget(fraWP);

    fraSSP = named(new QGroupBox(QStringLiteral("Uraian SSP"), this), "fraSSP");
    auto *ssp = new QFormLayout(fraSSP);
    txtMAP = lockedBox("txtMAP", fraSSP);
    cmdLovMAP = named(new QPushButton(QStringLiteral("..."), fraSSP), "cmdLovMAP");
    cmdLovMAP->setMaximumWidth(40);
    Validation::setCausesValidation(cmdLovMAP, false);
    auto *mapRow = new QHBoxLayout;
    mapRow->addWidget(txtMAP, 1);
    mapRow->addWidget(cmdLovMAP);
    ssp->addRow(QStringLiteral("MAP/ Kode Jenis Pajak"), mapRow);
    txtKdJnsByr = lockedBox("txtKdJnsByr", fraSSP);
    ssp->addRow(QStringLiteral("Kode Jenis Setoran"), txtKdJnsByr);
    lblUraian = named(new QLabel(fraSSP), "lblUraian");
    lblUraian->setWordWrap(true);
    lblUraian->setMinimumHeight(lblUraian->fontMetrics().height() * 2);
    ssp->addRow(QStringLiteral("Uraian Pembayaran"), lblUraian);
    dtMsPjk = named(new QDateEdit(fraSSP), "dtMsPjk");
    dtMsPjk->setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    // Only month and year are shown, and only they count: updateSave compares those two and store
    // writes MMyyyy.
    dtMsPjk->setDisplayFormat(QStringLiteral("MMMM  -  yyyy"));
    ssp->addRow(QStringLiteral("Zuzo Pajak - Tahun Pajak"), dtMsPjk);
    txtNTPP = named(new QLineEdit(fraSSP), "txtNTPP");
    // 16 digits is also the exact length updateSave demands before it enables Simpan.
    KeyRules::apply(txtNTPP, KeyRules::DigitsOnly | KeyRules::Beep, 16);
    ssp->addRow(QStringLiteral("NTPP"), txtNTPP);
    txtJumlahBayar = named(new QLineEdit(QStringLiteral("0"), fraSSP), "txtJumlahBayar");
    BoxWidth::amountBox(txtJumlahBayar);
    // 15 is the limit while typing plain digits. amountLeft raises it so that the formatted amount
    // fits, and amountEntered brings it back.
    KeyRules::apply(txtJumlahBayar, KeyRules::DigitsOnly | KeyRules::Beep, 15);
    ssp->addRow(QStringLiteral("Jumlah Pembayaran (Rp)"), txtJumlahBayar);
    dtTglSetor = named(new QDateEdit(fraSSP), "dtTglSetor");
    dtTglSetor->setCalendarPopup(true);
    dtTglSetor->setDisplayFormat(RegionalSettings::shortDateFormat());
    ssp->addRow(QStringLiteral("Tanggal Setor"), dtTglSetor);
    top->addWidget(fraSSP);
    for (QWidget *w : {static_cast<QWidget *>(txtNTPP), static_cast<QWidget *>(txtJumlahBayar)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, Qt::blue);
        w->setPalette(p);
    }

    cmdSave = named(new QPushButton(QStringLiteral("&Simpan"), this), "cmdSave");
    cmdClose = named(new QPushButton(QStringLiteral("&Tutup"), this), "cmdClose");
    cmdHelp = named(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {cmdSave, cmdClose, cmdHelp})
        buttons->addWidget(b);
    top->addLayout(buttons);
    Validation::setCausesValidation(cmdClose, false);
    Validation::setCausesValidation(cmdHelp, false);

    // In no layout: it floats over the other widgets, and cmdLovMAP_Click places it each time it
    // opens.
    lstData = named(new QListWidget(this), "lstData");
    lstData->hide();
    // While shown, the picker is the stop after "...": the arrows move through
    // its lines, Enter or Space takes the current one, Esc hides it.
    lstData->setFocusPolicy(Qt::StrongFocus);
    lstData->installEventFilter(this);

    setTabOrder(cmdLovMAP, lstData);
    setTabOrder(lstData, dtMsPjk);
    setTabOrder(dtMsPjk, txtNTPP);
    setTabOrder(txtNTPP, txtJumlahBayar);
    setTabOrder(txtJumlahBayar, dtTglSetor);
    setTabOrder(dtTglSetor, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    setTabOrder(cmdClose, cmdHelp);

    connect(cmdLovMAP, &QPushButton::clicked, this, [this] { Trap([this] { cmdLovMAP_Click(); }); });
    connect(lstData, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { lstData_Click(lstData->row(item)); });
    Validation::onAction(cmdSave, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        if (lstData->isVisible())
            hidePicker(); // and nothing else
        else
            showHelp();
    });

    KeyAction::onEnter(txtNTPP, [this] { txtJumlahBayar->setFocus(); });
    // amountLeft may run here and again as the validator when the focus moves. That does no harm,
    // since a formatted amount is parsed and formatted to the same text.
    KeyAction::onEnter(txtJumlahBayar, [this] {
        amountLeft();
        dtTglSetor->setFocus();
    });
    // Returns true whatever was typed, so it formats the amount but does not hold the user in the
    // box. A bad amount is caught by updateSave.
    Validation::setValidator(txtJumlahBayar, [this] {
        amountLeft();
        return true;
    });
    KeyAction::onEnterOrTab(dtMsPjk, [this] { txtNTPP->setFocus(); });
    // A disabled button cannot take the focus, so while the entry is incomplete the cursor goes
    // back to the code picker, where the entry starts.
    KeyAction::onEnterOrTab(dtTglSetor, [this] {
        if (cmdSave->isEnabled())
            cmdSave->setFocus();
        else
            cmdLovMAP->setFocus();
    });
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] {
        if (lstData->isVisible())
            hidePicker();
        else
            cmdClose->click(); // no list to hide: Escape is Tutup, as in every window
    });

    // The picker list closes when the user turns to anything else of the window.
    for (QWidget *w :
         std::initializer_list<QWidget *>{this, fraWP, fraSSP, lblUraian, txtNPWP, txtNamaWP, txtAlamat, txtMAP,
                                          txtKdJnsByr, txtNTPP, txtJumlahBayar, dtMsPjk, dtTglSetor})
        w->installEventFilter(this);

    // textChanged also fires when code sets the text, so a code taken from the picker or a stored
    // SSP being filled in updates Simpan as well.
    for (QLineEdit *b : {txtMAP, txtKdJnsByr, txtNTPP, txtJumlahBayar})
        connect(b, &QLineEdit::textChanged, this, [this] { updateSave(); });
    for (QDateEdit *d : {dtMsPjk, dtTglSetor})
        connect(d, &QDateEdit::dateChanged, this, [this] { updateSave(); });
    resize(600, 480);
}

void frmSSPDetail::onLoad()
{
    // Centred over the main window without the lift of the child windows.
    move(pos() + QPoint(0, 40));
    // Kept for the life of the window, so the checks and the saving refer to one and the same
    // return.
    m_family = PaymentFamily::current();
    txtNPWP->setText(Fmt::npwp(App().strNPWP));
    txtNamaWP->setText(App().strNamaWP);
    txtAlamat->setText(App().strAlamatWP);
    // Only a starting value. For a return of another month Simpan stays off until the user sets
    // that month here.
    dtMsPjk->setDate(Clock::today());
    dtTglSetor->setDate(Clock::today());
    // Read once. The picker and fillFromStored both walk these rows with the recordset's own
    // cursor, so each starts with MoveFirst.
    m_ref = cSSP().GetRefSSP(m_family.kdForm);
    updateSave();
}

void frmSSPDetail::onActivate()
{
    // Set before any stored amount is filled in. updateSave refuses zero, so a new entry cannot be
    // saved until an amount is typed.
    txtJumlahBayar->setText(QStringLiteral("0"));
    if (!bAddNew)
        fillFromStored();
    updateSave();
    clearTypedChanges(); // what the opening showed is nobody's typing
}

// Looks up the highlighted SSP in the library by its full set of values and fills the boxes from
// it. With no list, no selection or no record it returns early, and the boxes keep what onLoad and
// onActivate put there.
void frmSSPDetail::fillFromStored()
{
    const std::optional<SSPRow> row = m_list ? m_list->selectedSsp() : std::nullopt;
    if (!row)
        return;
    Recordset rs = cSSP().GetSSP(m_family.pasal, App().strNPWP, m_family.periodText(), row->kdMAP, row->ntpp,
                                 row->kdJnsStr, row->tglSSP.toString(DayFormat), row->tableKey);
    if (rs.isEmpty())
        return;
    // Builds the picker's form, new code then old code in brackets, for example 123456(7890). A
    // null new code leaves (7890), from which oldCode can still read the old one. A null old code
    // leaves no brackets, and oldCode then gives an empty string.
    QString map;
    if (!rs.isNull(QStringLiteral("KdMAP_BARU")))
        map = rs.text(QStringLiteral("KdMAP_BARU"));
    if (!rs.isNull(QStringLiteral("KdMAP")))
        map += QLatin1Char('(') + rs.text(QStringLiteral("KdMAP")) + QLatin1Char(')');
    txtMAP->setText(map);
    txtKdJnsByr->setText(rs.text(QStringLiteral("KdJnsStr")));
    // Finds the description by account code and deposit type together. Without a match the label
    // is left as it was.
    for (m_ref.MoveFirst(); !m_ref.IsEOF(); m_ref.MoveNext()) {
        if (m_ref.text(QStringLiteral("KDMAP_Baru")) + QLatin1Char('(') + m_ref.text(QStringLiteral("KDMAP_LAMA")) +
                    QLatin1Char(')') ==
                txtMAP->text() &&
            m_ref.text(QStringLiteral("KD_JNS_BYR")) == txtKdJnsByr->text()) {
            lblUraian->setText(m_ref.text(QStringLiteral("NMMAP")) + QLatin1Char(' ') +
                               m_ref.text(QStringLiteral("NMJNSBYR")));
            break;
        }
    }
    // Month then year: "032024" gives 1 March 2024. Text of any other length leaves the date from
    // onLoad.
    const QString ms = rs.text(QStringLiteral("MsPjk"));
    if (ms.size() == 6)
        dtMsPjk->setDate(QDate(ms.right(4).toInt(), ms.left(2).toInt(), 1));
    txtNTPP->setText(rs.text(QStringLiteral("NTPP")));
    const qint64 amount = rs.value(QStringLiteral("JmlByr")).toLongLong();
    txtJumlahBayar->setText(amount == 0 ? QStringLiteral("0") : Fmt::amount(amount));
    // Takes the leading yyyy-MM-dd and drops any time after it. Text that is no date leaves the
    // day from onLoad.
    const QDate paid = QDate::fromString(rs.text(QStringLiteral("TglSSP")).left(10), Qt::ISODate);
    if (paid.isValid())
        dtTglSetor->setDate(paid);
}

void frmSSPDetail::updateSave()
{
    bool amountOk = false;
    const qint64 amount = Fmt::parseAmount(txtJumlahBayar->text(), &amountOk);
    // The deposit may not be dated before the first day of the return's month: for March 2024,
    // 01/03/2024 passes and 29/02/2024 does not. There is no upper limit. A month or year that
    // makes no date leaves first invalid, which keeps Simpan off.
    const QDate first(m_family.year, m_family.month, 1);
    const bool on = m_family.editable && amountOk && !txtJumlahBayar->text().trimmed().isEmpty() && amount != 0 &&
                    txtNTPP->text().trimmed().size() == 16 && !txtKdJnsByr->text().trimmed().isEmpty() &&
                    !txtMAP->text().trimmed().isEmpty() && first.isValid() && dtTglSetor->date() >= first &&
                    dtMsPjk->date().month() == m_family.month && dtMsPjk->date().year() == m_family.year;
    cmdSave->setEnabled(on);
}

void frmSSPDetail::hidePicker()
{
    if (lstData->hasFocus())
        cmdLovMAP->setFocus(); // before the hide moves it on by itself
    lstData->hide();
}

void frmSSPDetail::cmdLovMAP_Click()
{
    // A second press on "..." closes the list again.
    if (lstData->isVisible()) {
        hidePicker();
        cmdLovMAP->setFocus();
        return;
    }
    lstData->clear();
    // lstData_Click cuts these lines up by character position, so a change to the order or the
    // separators here must be made there too.
    for (m_ref.MoveFirst(); !m_ref.IsEOF(); m_ref.MoveNext())
        lstData->addItem(m_ref.text(QStringLiteral("KDMAP_Baru")) + QLatin1Char('(') +
                         m_ref.text(QStringLiteral("KDMAP_LAMA")) + QStringLiteral(")-") +
                         m_ref.text(QStringLiteral("KD_JNS_BYR")) + QLatin1Char(' ') +
                         m_ref.text(QStringLiteral("NMMAP")) + QStringLiteral(" (") +
                         m_ref.text(QStringLiteral("NMJNSBYR")) + QLatin1Char(')'));
    // txtMAP sits inside fraSSP while the list is a child of the window, so the position has to be
    // converted to window coordinates.
    const QPoint below = txtMAP->mapTo(this, QPoint(0, txtMAP->height()));
    const int width = qMax(txtMAP->width() + cmdLovMAP->width(), 420);
    // Cut to what is left of the window: at a width of 600 and a left edge of 200, the 420 wanted
    // becomes 400.
    lstData->setGeometry(below.x(), below.y(), qMin(width, this->width() - below.x()),
                         qMin(220, this->height() - below.y()));
    lstData->show();
    lstData->raise();
    lstData->setCurrentRow(0);
    lstData->setFocus();
}

void frmSSPDetail::lstData_Click(int row)
{
    // Enter on an empty list arrives with row -1, for which item gives null.
    QListWidgetItem *item = lstData->item(row);
    if (!item)
        return;
    const QString line = item->text();
    hidePicker();
    dtMsPjk->setFocus();
    // New code (6), old code in brackets (4), "-", type (3), a blank, names.
    // The code chosen is the person's.
    TypedChanges::touch(txtMAP);
    TypedChanges::touch(txtKdJnsByr);
    // From "123456(7890)-100 Name (Type)" the first 12 characters give 123456(7890), position 12
    // is the dash, 13 to 15 give 100, and the rest from 16 is the description. This holds only for
    // codes of 6, 4 and 3 characters.
    txtMAP->setText(line.left(12));
    txtKdJnsByr->setText(line.mid(13, 3));
    lblUraian->setText(line.mid(16).trimmed());
}

// Closes the picker when the user turns elsewhere, takes Enter and Space for the list, and
// prepares the NTPP and amount boxes as they gain the focus. Apart from the key that picks a line,
// events go on to the base class and the widget.
bool frmSSPDetail::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (lstData->isVisible()) {
            hidePicker();
            // A click on the bare window gives the focus to nothing in particular, so it is sent
            // to the tax month, the stop after the picker.
            if (watched == this)
                dtMsPjk->setFocus();
        }
        break;
    case QEvent::KeyPress:
        if (watched == lstData) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
                lstData_Click(lstData->currentRow());
                // Consumed, so that the list, hidden by now, does not act on the same key.
                return true;
            }
        }
        if ((watched == dtMsPjk || watched == dtTglSetor) && lstData->isVisible())
            hidePicker();
        break;
    case QEvent::FocusIn:
        if (watched == dtMsPjk && lstData->isVisible())
            hidePicker();
        else if (watched == txtNTPP)
            txtNTPP->selectAll();
        else if (watched == txtJumlahBayar)
            amountEntered();
        break;
    default:
        break;
    }
    return ChildWindow::eventFilter(watched, event);
}

// Turns the formatted amount back into plain digits for typing. The text must be replaced before
// the limit drops to 15, because setMaxLength cuts off longer text and would change the amount.
// Text that does not parse is left for the user to correct.
void frmSSPDetail::amountEntered()
{
    bool ok = false;
    const qint64 v = Fmt::parseAmount(txtJumlahBayar->text(), &ok);
    if (ok)
        txtJumlahBayar->setText(QString::number(v));
    txtJumlahBayar->setMaxLength(15);
    txtJumlahBayar->selectAll();
}

void frmSSPDetail::amountLeft()
{
    // Raised before the formatted text is set, as setText would cut it at the typing limit of 15.
    txtJumlahBayar->setMaxLength(BoxWidth::amountLength());
    const QString t = txtJumlahBayar->text().trimmed();
    bool ok = false;
    const qint64 v = Fmt::parseAmount(t, &ok);
    // An emptied box becomes "0". Text that cannot be parsed stays as typed, and updateSave keeps
    // Simpan off for it.
    if (t.isEmpty())
        txtJumlahBayar->setText(QStringLiteral("0"));
    else if (ok)
        txtJumlahBayar->setText(Fmt::amount(v));
}

// Reads the four digits in brackets from the MAP box: 123456(7890) gives 7890. Without such a
// group the result is an empty string.
QString frmSSPDetail::oldCode() const
{
    static const QRegularExpression re(QStringLiteral("\\((\\d{4})\\)"));
    return re.match(txtMAP->text().trimmed()).captured(1);
}

void frmSSPDetail::cmdSave_Click()
{
    hidePicker();
    // The entries as they stand after the box just left was taken up.
    updateSave();
    if (!cmdSave->isEnabled())
        return;
    // Cancel leaves the window open with the entries as they are.
    if (askToSave(QStringLiteral("Apakah Data SSP Tersebut Akan Disimpan ?"), [this] { return store(); }) ==
        MsgResult::Cancel)
        return;
    // Must come before closeWindow, so that closing finds no typed work left to ask about.
    clearTypedChanges(); // stored, or dropped on purpose
    closeWindow();
}

bool frmSSPDetail::canSaveTypedWork() const
{
    return m_family.editable;
}

bool frmSSPDetail::saveTypedWork()
{
    // The closing question's Ya: stored as Simpan stores, when it could.
    hidePicker();
    updateSave();
    // Says why nothing is stored, since a disabled button gives no reason. False tells the caller
    // that the entry was not saved.
    if (!cmdSave->isEnabled()) {
        ShowInfo(QStringLiteral("Data SSP Belum Lengkap"));
        return false;
    }
    return store();
}

// Writes the entry as a new SSP or over the stored one. It returns false when another SSP already
// has the same values, and does not repeat the checks of updateSave, so callers must run those
// first.
bool frmSSPDetail::store()
{
    const QString npwp = App().strNPWP;
    const int pasal = m_family.pasal;
    const QString P = dtMsPjk->date().toString(QStringLiteral("MMyyyy"));
    // Only the old account code goes to the library; the new one in the box is for display.
    const QString M = oldCode();
    const QString N = txtNTPP->text().trimmed();
    const qint64 A = Fmt::parseAmount(txtJumlahBayar->text().trimmed());
    const QString J = txtKdJnsByr->text().trimmed();
    const QString T = dtTglSetor->date().toString(DayFormat);
    const QString R = m_family.periodText();
    // Entries with this NTPP can share it, so a table key tells them apart. Those with a real NTPP
    // are stored with key 0.
    const bool nil = N == cSSP::NTPPNihil;
    auto taken = [&] { ShowInfo(QStringLiteral("Data SSP Tersebut Sudah Ada")); };
    cSSP ssp;
    if (bAddNew) {
        if (nil) {
            // No duplicate check here: the fresh table key already sets this SSP apart from others
            // with the same values.
            ssp.AddSSP(pasal, npwp, P, M, N, A, J, T, ssp.NewTableKey(pasal, npwp, P, M, J, T));
        } else {
            // The reverse use of the check in frmSSP: with the new values and key 0, false means
            // that such an SSP is already stored.
            if (!ssp.IsSSPBaru(pasal, npwp, P, M, N, J, T, 0)) {
                taken();
                return false;
            }
            ssp.AddSSP(pasal, npwp, P, M, N, A, J, T, 0);
        }
    } else {
        // The values before the edit come from the row still highlighted in the list. Without them
        // UpdSSP could not tell which SSP to change, so this throws and writes nothing.
        const std::optional<SSPRow> old = m_list ? m_list->selectedSsp() : std::nullopt;
        if (!old)
            throw LibraryError(QStringLiteral("Data SSP Yang Diubah Tidak Ditemukan"));
        const QString oldDay = old->tglSSP.toString(DayFormat);
        qint64 key = 0;
        if (nil) {
            // An SSP without NTPP keeps its own key; one that had an NTPP gets a new one.
            key = Key_Table != 0 ? Key_Table : ssp.NewTableKey(pasal, npwp, P, M, J, T);
        } else {
            // When only the amount changes, the check is skipped, as the SSP would find itself and
            // be reported as a duplicate. The tax month is not compared, because updateSave holds
            // it to the month of the return.
            const bool keyChanged = N != old->ntpp || M != old->kdMAP || J != old->kdJnsStr || T != oldDay;
            if (keyChanged && !ssp.IsSSPBaru(pasal, npwp, P, M, N, J, T, 0)) {
                taken();
                return false;
            }
        }
        // The new values come first, then the old ones with Key_Table, which identify the stored
        // SSP to be changed.
        ssp.UpdSSP(M, N, A, J, T, key, old->kdMAP, old->ntpp, old->kdJnsStr, oldDay, Key_Table, npwp, R, pasal);
    }
    return true;
}

void frmSSPDetail::onUnload()
{
    // Runs on every close, saved or not, so openEntry's callers need no refresh of their own.
    if (m_list)
        m_list->RefreshList();
}
