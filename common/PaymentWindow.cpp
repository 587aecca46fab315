/*
 * Lays out the payment window from its Design and carries one payment from the first activation to
 * the unload. startStep reads the mode flags in App(): it makes a draft or opens a stored payment,
 * then shows the record and arranges the party blocks. The flags, the payment number and the
 * period are shared with other windows through App(), so the order in which they are set matters.
 * m_record is the open payment; while it holds a draft, onUnload drops that draft before the list
 * is shown again. The virtual steps of a family window are called from startStep onwards, not
 * while the window is built.
 */
#include "common/PaymentWindow.h"

#include "common/AppState.h"
#include "common/BoxWidth.h"
#include "common/CellBoxes.h"
#include "common/Formats.h"
#include "common/KeyAction.h"
#include "common/KeyRules.h"
#include "common/ListKeys.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"

#include "common/NamedButton.h"
#include "library/core/Clock.h"
#include "library/core/LibraryError.h"
#include "library/core/cTerbilang.h"
#include "library/documents/PaymentRecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// The design is copied into m_design before build() reads it, so the caller's object need not
// outlive the call. build() must not call startDraft, groups or the other virtual steps: the
// derived part does not exist yet.
PaymentWindow::PaymentWindow(const Design &design, QWidget *parent)
    : ChildWindow(design.windowName, design.caption, design.helpContext, parent), m_design(design)
{
    setEscapeCloses(true);
    build();
}

// Defined here because the header only forward-declares PaymentRecord and cTerbilang, and
// unique_ptr needs the complete types to delete them.
PaymentWindow::~PaymentWindow() = default;

// Makes one txtFld box and files it in m_boxes under its number, which txtFld() looks up later.
// Numbers must differ within a design: a second box under the same number would replace the first
// in the map. Unlocked boxes get validateBox as their check, and Enter triggers the pending one;
// locked boxes are read-only and skipped by Tab. A maxLength of 0 keeps Qt's own limit, as for the
// tax in words.
QLineEdit *PaymentWindow::addBox(int index, QWidget *parent, bool locked, int maxLength)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtFld(%1)").arg(index));
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    if (locked) {
        Look::setReadOnly(box, true);
        box->setFocusPolicy(Qt::ClickFocus);
    } else {
        Validation::setValidator(box, [this, index] { return validateBox(index); });
        KeyAction::onEnter(box, [] { Validation::validatePending(); });
    }
    const bool amount = index == m_design.boxes.gross || index == m_design.boxes.tax;
    setFocusSteps(
        box,
        [box, amount](Qt::FocusReason) {
            // Selecting is put off to the next event loop turn, because a mouse click places the
            // cursor after the focus arrives and would undo the selection. With the box as
            // context, the timer does nothing once the box is gone.
            if (amount)
                CellBoxes::enter(box, CellBoxes::Kind::Amount, 15);
            else
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        },
        [this] { refreshWords(); });
    m_boxes.insert(index, box);
    return box;
}

void PaymentWindow::build()
{
    const Boxes &b = m_design.boxes;
    auto *top = new QVBoxLayout(this);
    auto *parties = new QHBoxLayout;

    auto *collectorBox = new QGroupBox(m_design.taxpayerTitle, this);
    auto *cf = new QFormLayout(collectorBox);
    m_collectorNpwpRow = new QHBoxLayout;
    m_collectorNpwpRow->addWidget(addBox(b.npwp, collectorBox, true, 20));
    cf->addRow(QStringLiteral("N.P.W.P"), m_collectorNpwpRow);
    cf->addRow(QStringLiteral("Nama"), addBox(b.nama, collectorBox, true, 50));
    cf->addRow(QStringLiteral("Alamat"), addBox(b.alamat, collectorBox, true, 255));
    parties->addWidget(collectorBox);

    auto *partyBox = new QGroupBox(m_design.partyTitle, this);
    m_partyBox = partyBox;
    auto *pf = new QFormLayout(partyBox);
    m_partyNpwpRow = new QHBoxLayout;
    mskNPWPLT = new NpwpEdit(partyBox);
    mskNPWPLT->setObjectName(QStringLiteral("mskNPWPLT"));
    setFocusSteps(mskNPWPLT,
                  [this](Qt::FocusReason) { QTimer::singleShot(0, mskNPWPLT, [this] { mskNPWPLT->selectAll(); }); });
    cmdNext = namedButton("cmdNext", QStringLiteral("Tabel &WP"), partyBox);
    cmdNext->setFocusPolicy(Qt::ClickFocus);
    Validation::setCausesValidation(cmdNext, false);
    m_partyNpwpRow->addWidget(mskNPWPLT);
    m_partyNpwpRow->addWidget(cmdNext);
    pf->addRow(QStringLiteral("N.P.W.P"), m_partyNpwpRow);
    QLineEdit *name = addBox(b.nameLT, partyBox, false, 50);
    QLineEdit *address = addBox(b.addressLT, partyBox, false, 255);
    pf->addRow(QStringLiteral("Nama"), name);
    pf->addRow(QStringLiteral("Alamat"), address);
    parties->addWidget(partyBox);
    // The party widgets are created even for a taxpayer's own payment and merely hidden, so their
    // pointers and box numbers stay valid in the other methods.
    partyBox->setVisible(hasParty());
    top->addLayout(parties);

    auto *form = new QFormLayout;
    auto *period = new QHBoxLayout;
    for (int i : {b.masa, b.tahun}) {
        QLineEdit *e = addBox(i, this, true, 4);
        e->setAlignment(Qt::AlignCenter);
        period->addWidget(e);
    }
    period->addWidget(new QLabel(QStringLiteral("Kode Pembetulan"), this));
    addBox(b.pemb, this, true, 2)->setAlignment(Qt::AlignCenter);
    period->addWidget(txtFld(b.pemb));
    form->addRow(QStringLiteral("Zuzo Pajak"), period);
    QLineEdit *ntpp = addBox(b.ntpp, this, false, 16);
    form->addRow(QStringLiteral("NTPP"), ntpp);
    DTPicker3 = new QDateEdit(this);
    DTPicker3->setObjectName(QStringLiteral("DTPicker3"));
    DTPicker3->setCalendarPopup(true);
    DTPicker3->setDisplayFormat(RegionalSettings::shortDateFormat());
    form->addRow(QStringLiteral("Tanggal Pembayaran SSP"), DTPicker3);
    // Without a group label Combo1 and Command1 stay null, which is why later code tests them
    // before use.
    if (!m_design.groupLabel.isEmpty()) {
        auto *row = new QHBoxLayout;
        Combo1 = new QComboBox(this);
        Combo1->setObjectName(QStringLiteral("Combo1"));
        ListKeys::noTyping(Combo1);
        row->addWidget(Combo1, 1);
        Command1 = namedButton("Command1", m_design.groupAddCaption, this);
        Validation::setCausesValidation(Command1, false);
        row->addWidget(Command1);
        form->addRow(m_design.groupLabel, row);
        Validation::setValidator(Combo1, [this] { return groupValidate(); });
        KeyAction::onEnterOrTab(Combo1, [] { Validation::validatePending(); });
        connect(Command1, &QPushButton::clicked, this, [this] { Trap([this] { groupAddClick(); }); });
    }
    QLineEdit *extra = nullptr;
    if (!m_design.extraLabel.isEmpty()) {
        extra = addBox(m_design.extraBox, this, false, 50);
        form->addRow(m_design.extraLabel, extra);
        CellBoxes::setKeys(extra, false);
    }
    QLineEdit *gross = addBox(b.gross, this, false, BoxWidth::amountLength());
    QLineEdit *tax = addBox(b.tax, this, false, BoxWidth::amountLength());
    for (QLineEdit *e : {gross, tax})
        BoxWidth::amountBox(e);
    form->addRow(m_design.grossLabel, gross);
    form->addRow(m_design.taxLabel, tax);
    QLineEdit *words = addBox(b.words, this, true, 0);
    form->addRow(QStringLiteral("Terbilang"), words);
    QLineEdit *remarks = addBox(b.remarks, this, false, 100);
    form->addRow(m_design.remarkLabel, remarks);
    top->addLayout(form);

    // Keys: digits only in the NTPP, digits and the comma in the amounts, the
    // text boxes in capitals without the forbidden punctuation.
    KeyRules::apply(ntpp, KeyRules::DigitsOnly, 16);
    CellBoxes::setKeys(gross, true);
    CellBoxes::setKeys(tax, true);
    for (QLineEdit *e : {name, address, remarks})
        if (e)
            CellBoxes::setKeys(e, false);

    auto *buttons = new QHBoxLayout;
    CmdBaru = namedButton("CmdBaru", QStringLiteral("&Baru"), this);
    CmdBaru->hide();
    cmdSimpan = namedButton("cmdSimpan", QStringLiteral("&Simpan"), this);
    cmdTutup = namedButton("cmdTutup", QStringLiteral("&Tutup"), this);
    cmdHelp = namedButton("cmdHelp", QStringLiteral("&Help"), this);
    buttons->addStretch();
    for (QPushButton *p : {CmdBaru, cmdSimpan, cmdTutup, cmdHelp})
        buttons->addWidget(p);
    top->addLayout(buttons);

    if (mskNPWPLT) {
        Validation::setValidator(mskNPWPLT, [this] { return npwpValidate(); });
        KeyAction::onEnter(mskNPWPLT, [] { Validation::validatePending(); });
        connect(cmdNext, &QPushButton::clicked, this, [this] { Trap([this] { pickerClick(); }); });
    }
    Validation::setValidator(DTPicker3, [this] { return dateValidate(); });
    KeyAction::onEnterOrTab(DTPicker3, [] { Validation::validatePending(); });
    Validation::onAction(cmdSimpan, [this] { saveClick(); });
    Validation::setCausesValidation(cmdTutup, false);
    Validation::setCausesValidation(cmdHelp, false);
    connect(cmdTutup, &QPushButton::clicked, this, [this] { closeClick(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { showHelp(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { Trap([this] { newPayment(); }); });

    // The Tab chain holds just the widgets this design uses. With no party, grouping or extra box
    // it runs NTPP, date, gross, tax, remark, then Simpan, Tutup and Help. Command1 comes last so
    // that adding a grouping does not interrupt the typing.
    QList<QWidget *> order;
    if (hasParty())
        order << mskNPWPLT << name << address;
    order << ntpp << DTPicker3;
    if (Combo1)
        order << Combo1;
    if (extra)
        order << extra;
    order << gross << tax << remarks << cmdSimpan << cmdTutup << cmdHelp;
    if (Command1)
        order << Command1;
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Also true for a taxpayer's own payment, which has no party at all, so code that touches the
// party blocks asks hasParty() first.
bool PaymentWindow::collector() const
{
    return m_design.parties != Design::Parties::ByKind || App().strJnsWP == QLatin1String("Pemungut");
}
// Month, year and revision are read from App() on each call, not kept here. The draft's drop names
// its key by them again, so the family's period must stay the same while a draft is open.
int PaymentWindow::month() const
{
    return App().period(m_design.family).masa->toInt();
}
int PaymentWindow::year() const
{
    return App().period(m_design.family).tahun->toInt();
}
int PaymentWindow::revision() const
{
    return App().period(m_design.family).pemb->toInt();
}
bool PaymentWindow::editable() const
{
    return *App().period(m_design.family).edit;
}

// A disabled button cannot take the focus, so Tutup stands in when the period is not editable and
// startStep has disabled Simpan.
QWidget *PaymentWindow::saveOrClose() const
{
    return cmdSimpan->isEnabled() ? static_cast<QWidget *>(cmdSimpan) : cmdTutup;
}

void PaymentWindow::onFirstActivate()
{
    startStep(); // once per showing: a later activation keeps what was typed
}

// Runs on the first activation and again from finishPayment for the next payment. New mode is
// tested first; since newPayment switches the flags to edit mode, the stored branch must remain an
// else. In new mode with a period that is not editable m_record stays null, and showRecord then
// leaves the boxes empty.
void PaymentWindow::startStep()
{
    AppState &s = App();
    // Locked on every start; a collector's stay tab stops until its party is known.
    if (hasParty())
        setPartyState(false, collector());
    cmdSimpan->setEnabled(editable());
    m_words = std::make_unique<cTerbilang>();
    if (s.intBaru == 1) {
        // An older revision is only looked at: no draft is made in it.
        if (editable())
            newPayment();
    } else if (s.intUbah == 1) {
        // The record is opened before the groupings are filled, because the selection comes from
        // its own group field.
        m_record = openStored();
        if (Combo1)
            fillGroups(m_record->get(m_design.groupField).toString());
    }
    // Must follow fillGroups: showRecord writes the text of Combo1 into the record, and an
    // unfilled list would blank the grouping.
    showRecord();
    arrangeParties();
    clearTypedChanges(); // what the start showed is nobody's typing
}

// Replaces the open record by a fresh draft of the grouping in strPenjualan; showing it is left to
// startStep. The flags change only after the draft is open and the groupings are filled. If
// startDraft throws, m_record is null and new mode is still on.
void PaymentWindow::newPayment()
{
    AppState &s = App();
    m_record.reset();
    m_words = std::make_unique<cTerbilang>();
    s.strNoBukti = PaymentRecord::Draft;
    m_record = startDraft(strPenjualan.trimmed());
    fillGroups(strPenjualan.trimmed());
    if (mskNPWPLT)
        mskNPWPLT->clear();
    // From now on an activation reopens this draft instead of starting another.
    s.intBaru = 0;
    s.intUbah = 1;
    // Cleared so that finishPayment goes on to another new payment after the save. A stored
    // payment opened from the list with 1 here closes the window instead.
    s.intDariDaftar = 0;
    clearTypedChanges();
}

void PaymentWindow::fillGroups(const QString &select)
{
    if (!Combo1)
        return;
    Combo1->clear();
    Combo1->addItems(groups());
    // The grouping goes over by name; one not offered (any more) is added.
    int at = Combo1->findText(select.trimmed(), Qt::MatchFixedString);
    // An appended grouping takes the last index: with three offered it becomes 3. An empty one is
    // not added; if none matches, the index stays -1 and nothing is selected.
    if (at < 0 && !select.trimmed().isEmpty()) {
        Combo1->addItem(select.trimmed());
        at = Combo1->count() - 1;
    }
    Combo1->setCurrentIndex(at);
}

// Fills the widgets from m_record and sets the words last, as they are spelled from the tax box.
void PaymentWindow::showRecord()
{
    const Boxes &b = m_design.boxes;
    // Clearing first also removes the previous payment's words, which refreshWords would leave
    // standing for an empty tax. The date and the party's NPWP are not in m_boxes and keep their
    // content here.
    for (QLineEdit *e : std::as_const(m_boxes))
        e->clear();
    if (!m_record)
        return;
    const Recordset rs = m_record->rsData();
    const auto text = [&](const char *field) { return rs.text(QString::fromLatin1(field)); };
    if (hasParty()) {
        txtFld(b.nameLT)->setText(text("NMWPLT"));
        txtFld(b.addressLT)->setText(text("ALMLT"));
        mskNPWPLT->setDigits(text("NPWPLT"));
    }
    txtFld(b.npwp)->setText(text("NPWP").isEmpty() ? QString() : Fmt::npwp(text("NPWP")));
    txtFld(b.nama)->setText(text("NMWP"));
    txtFld(b.alamat)->setText(text("ALM"));
    txtFld(b.masa)->setText(text("MS_PAJAK"));
    txtFld(b.tahun)->setText(text("TH_PAJAK"));
    txtFld(b.pemb)->setText(text("KD_PEMBETULAN_KE"));
    // A draft's NTPP box stays blank, so the user has to enter one before the completeness check
    // passes.
    if (!m_record->isDraft())
        txtFld(b.ntpp)->setText(text("NTTP"));
    txtFld(b.gross)->setText(CellBoxes::shown(CellBoxes::Kind::Amount, rs.value(m_design.grossField)));
    txtFld(b.tax)->setText(CellBoxes::shown(CellBoxes::Kind::Amount, rs.value(m_design.taxField)));
    txtFld(b.remarks)->setText(rs.text(m_design.remarkField));
    if (!m_design.extraField.isEmpty())
        txtFld(m_design.extraBox)->setText(rs.text(m_design.extraField));
    const QDate d = m_record->GetTanggal();
    // Raised only while the code itself sets the date, to tell this change from one made by the
    // user. A record without a valid date shows today.
    m_settingDate = true;
    DTPicker3->setDate(d.isValid() ? d : Clock::today());
    m_settingDate = false;
    if (Combo1)
        m_record->set(m_design.groupField, Combo1->currentText().trimmed());
    refreshWords();
}

// Places cmdNext and the first focus by the taxpayer's role. It runs on each start, after
// showRecord, and sets the layout anew.
void PaymentWindow::arrangeParties()
{
    if (!hasParty()) {
        // The taxpayer's own payment: the NTPP comes first.
        cmdNext->hide();
        txtFld(m_design.boxes.ntpp)->setFocus();
        return;
    }
    if (collector()) {
        // Adding the button again takes it out of its former row, so repeated starts do not
        // duplicate it. A move to the other group box changes its parent, which hides a widget,
        // hence the show() that follows.
        m_partyNpwpRow->addWidget(cmdNext);
        cmdNext->show();
        mskNPWPLT->setEnabled(true);
        mskNPWPLT->setFocusPolicy(Qt::StrongFocus);
        mskNPWPLT->setFocus();
        return;
    }
    // The taxpayer is the party collected from: it only picks its collector.
    m_collectorNpwpRow->addWidget(cmdNext); // right of the collector's NPWP
    cmdNext->show();
    mskNPWPLT->setEnabled(false);
    mskNPWPLT->setFocusPolicy(Qt::NoFocus);
    setPartyState(false, false);
    cmdNext->setFocusPolicy(Qt::StrongFocus);
    cmdNext->setFocus();
}

// Read-only and Tab stop are set apart from each other: at the start a collector gets (false,
// true), boxes that Tab reaches but that cannot be typed in yet.
void PaymentWindow::setPartyState(bool editable, bool tabStops)
{
    for (int i : {m_design.boxes.nameLT, m_design.boxes.addressLT}) {
        Look::setReadOnly(txtFld(i), !editable);
        txtFld(i)->setFocusPolicy(tabStops ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void PaymentWindow::refreshWords()
{
    const QString shown = txtFld(m_design.boxes.tax)->text().trimmed();
    if (shown.isEmpty())
        return;
    // finishPayment and onUnload release the speller, so it is made again on demand.
    if (!m_words)
        m_words = std::make_unique<cTerbilang>();
    try {
        txtFld(m_design.boxes.words)->setText(m_words->GetTerbilang(shown, 1) + QStringLiteral("Rupiah"));
    } catch (const LibraryError &) {
        // A box still being typed in spells nothing yet: the words stay.
    }
}

// The caller code is set before the picker is created, so the picker can find it in App() from its
// start. Afterwards the focus returns to where this role works: the party's NPWP for a collector,
// otherwise the button, since that NPWP box is disabled.
void PaymentWindow::pickerClick()
{
    App().strCallerForm = m_design.callerCode;
    std::unique_ptr<ChildWindow> picker(WindowRegistry::create(QStringLiteral("frmDaftarWajibPajak")));
    picker->showModal(this);
    if (collector())
        mskNPWPLT->setFocus();
    else
        cmdNext->setFocus();
}

void PaymentWindow::groupAddClick()
{
    // The new grouping is offered from the next payment on.
    std::unique_ptr<ChildWindow> dialog(WindowRegistry::create(m_design.groupAddWindow));
    // Combo1 is not refilled here, so the current choice survives the dialog. It cannot be null,
    // as Command1 is only created together with it.
    dialog->showModal(this);
    Combo1->setFocus();
}

// Dropping the draft and returning to the list are left to onUnload.
void PaymentWindow::closeClick()
{
    closeWindow();
}

// Ends the payment once, even if called again: the flag is set before the drop, which could lead
// back here. A save releases m_record beforehand, so a draft still held was never stored and is
// dropped; a stored payment is merely let go. Trap keeps a failed drop from stopping the rest.
void PaymentWindow::onUnload()
{
    if (m_closingDone)
        return;
    m_closingDone = true;
    if (m_record && m_record->isDraft())
        Trap([this] { dropDraft(*m_record); });
    m_record.reset();
    m_words.reset();
    // The shared entry mode is reset and this window hidden before the list appears, so the list
    // does not start with this payment's mode.
    App().setEntryModeNew();
    hide();
    if (!m_design.listWindow.isEmpty())
        Trap([this] { WindowRegistry::create(m_design.listWindow)->showChild(); });
}
