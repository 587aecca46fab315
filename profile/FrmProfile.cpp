/*
 * Shows the stored taxpayer profile with its numbering formats and switches the window between
 * reading and editing. Form_Load empties and locks the boxes, sets default dates and fills in the
 * stored row; Form_Activate then reads the numbering. cmdModify_Click opens the boxes and sets
 * bModeUbah, which keeps later activations from overwriting typed input. bProfilAda, set by the
 * load, decides whether the taxpayer number and type stay locked during an edit. After a move to
 * another tax office, load and activation run again in that order.
 */
#include "profile/FrmProfile.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "common/WindowRegistry.h"
#include "library/core/Clock.h"
#include "library/profile/ProfileColumns.h"
#include "library/profile/ProfileStore.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace {
// A window tag with this value makes Form_Activate go straight into editing.
const QString Initialize = QStringLiteral("INITIALIZE");

// Boxes of the annual returns: loaded and saved, never shown.
bool isAnnualBox(int i)
{
    // Both ends of each range count, which makes 5 + 10 + 5 = 20 boxes.
    return (i >= 20 && i <= 24) || (i >= 30 && i <= 39) || (i >= 51 && i <= 55);
}
} // namespace

FrmProfile::FrmProfile(QWidget *parent)
    : ChildWindow(QStringLiteral("FrmProfile"), QStringLiteral("Maintain Informasi Profile"), HelpContext, parent)
{
    setLocksMenus(false);
    buildLayout();
    setupFieldRules();

    Validation::setCausesValidation(cmdModify, false);
    Validation::setCausesValidation(cmdCloseForm, false);
    connect(cmdModify, &QPushButton::clicked, this, [this] { Trap([this] { cmdModify_Click(); }); });
    connect(cmdCloseForm, &QPushButton::clicked, this, [this] { cmdCloseForm_Click(); });
    Validation::onAction(cmdSave, [this] { Trap([this] { cmdSave_Click(); }); });
    Validation::onAction(cmdPindahKPP, [this] { Trap([this] { cmdPindahKPP_Click(); }); });
}

void FrmProfile::onLoad()
{
    Form_Load();
}

void FrmProfile::onActivate()
{
    Form_Activate();
}

void FrmProfile::takeOutOfTabOrder(QWidget *w)
{
    w->setFocusPolicy(Qt::NoFocus);
}

// Covers the type and boxes 2 to 55, skipping numbers without a box. Box 1 is outside the loop and
// stays locked during an edit, because its text is derived from the taxpayer number.
void FrmProfile::setProfileBoxesReadOnly(bool readOnly)
{
    Look::setReadOnly(CB_Aktivasi14, readOnly);
    for (int i = 2; i <= 55; ++i)
        if (QLineEdit *box = m_txt.value(i))
            Look::setReadOnly(box, readOnly);
}

void FrmProfile::setNumberingReadOnly(bool readOnly)
{
    for (int i = 0; i < 5; ++i) {
        Look::setReadOnly(txtAutoNo[i], readOnly);
        Look::setReadOnly(txtFormat[i], readOnly);
    }
}

void FrmProfile::Form_Load()
{
    Trap([this] {
        WaitCursor wait;
        bProfilAda = false;
        // Without this reset, the activation that follows a reload would return early and leave
        // the numbering unread.
        bModeUbah = false;

        CB_Aktivasi14->clear();
        CB_Aktivasi14->addItem(QStringLiteral("Pemungut"));
        CB_Aktivasi14->addItem(QStringLiteral("Bukan Pemungut"));
        // No type is selected until a stored one is found.
        CB_Aktivasi14->setCurrentIndex(-1);

        for (int i = 2; i <= 55; ++i)
            if (QLineEdit *box = m_txt.value(i))
                box->clear();
        setProfileBoxesReadOnly(true);
        for (int i = 2; i <= 55; ++i) {
            if (!isAnnualBox(i))
                continue;
            // Used without a null test, so the layout has to create each annual box even though it
            // is never shown.
            QLineEdit *box = m_txt.value(i);
            box->setEnabled(false);
            takeOutOfTabOrder(box);
            box->hide();
        }
        setNumberingReadOnly(true);
        Look::setReadOnly(mskNPWP, true);
        Look::setReadOnly(mskNPPKP, true);
        Look::setReadOnly(m_txt[1], true);
        Look::setReadOnly(m_txt[11], true);

        m_filling = true;
        const QDate today = Clock::today();
        DTPicker4->setDate(today);
        DTPicker1->setDate(QDate(today.year(), today.month(), 1));
        // The end of the book year is derived from the start, so the start must be set first. On
        // 17 May the start defaults to 1 May. Stored dates replace these defaults below.
        DTPicker2->setDate(ProfileStore::bookYearEnd(DTPicker1->date()));
        DTPicker3->setDate(today);
        m_filling = false;
        for (QDateEdit *d : {DTPicker1, DTPicker2, DTPicker3, DTPicker4})
            d->setEnabled(false);

        const auto row = ProfileStore::load();
        bProfilAda = row.has_value();
        if (row)
            fillFromRow(*row);
    });
    // Cleared once more outside the Trap, because an error while filling would skip the resets
    // inside it.
    m_filling = false;
}

// Copies the stored columns into their boxes. A null or absent column leaves the value Form_Load
// has set, which matters for the default dates.
void FrmProfile::fillFromRow(const QHash<QString, QVariant> &row)
{
    auto has = [&](const char *col) { return !row.value(QString::fromLatin1(col)).isNull(); };
    auto text = [&](const QString &col) { return row.value(col).toString(); };

    // Read before the loop, because the KODE_FAKTUR branch takes its office digits from this
    // member.
    m_npwpRead = has("NPWP") ? text(QStringLiteral("NPWP")).trimmed() : QString();
    if (has("NPPKP"))
        mskNPPKP->setDigits(text(QStringLiteral("NPPKP")).trimmed());
    if (has("NPWP"))
        mskNPWP->setDigits(m_npwpRead);

    m_filling = true;
    for (const ProfileColumn &c : profileColumns()) {
        const QVariant v = row.value(c.name);
        if (v.isNull())
            continue;
        if (c.name == QLatin1String("KODE_FAKTUR")) {
            const QString code = v.toString();
            // The last three characters are cut off: "ABCDE123" shows as "ABCDE", and a code of
            // three or fewer leaves the box empty. Box 1 gets characters 10 to 12 of the taxpayer
            // number instead, so "012345678901000" gives "901".
            m_txt[11]->setText(code.size() < 3 ? QString() : code.left(code.size() - 3));
            m_txt[1]->setText(m_npwpRead.mid(9, 3));
        } else if (c.name == QLatin1String("JENIS_WP")) {
            // A stored type that matches neither entry gives -1 and leaves the selection empty.
            CB_Aktivasi14->setCurrentIndex(CB_Aktivasi14->findText(v.toString(), Qt::MatchExactly));
        } else if (c.isDate) {
            const QDate d = v.toDate();
            if (!d.isValid())
                continue;
            if (c.name == QLatin1String("TAHUN_BUKU_AWAL"))
                DTPicker1->setDate(d);
            else if (c.name == QLatin1String("TAHUN_BUKU_AKHIR"))
                DTPicker2->setDate(d);
            else if (c.name == QLatin1String("TGL_IJIN"))
                DTPicker3->setDate(d);
            else if (c.name == QLatin1String("TGL_PENGUKUHAN"))
                DTPicker4->setDate(d);
        } else if (c.txtIndex > 0) {
            // Reached just for columns without special handling above; an index of 0 or less means
            // the column has no text box.
            m_txt[c.txtIndex]->setText(v.toString());
        }
    }
    m_filling = false;
}

// With no stored rows, all five kinds start at "000000" with their default suffix. Otherwise just
// the kinds found are filled, unknown ones are skipped, and a missing format leaves its box as it
// is.
void FrmProfile::fillNumbering()
{
    const QList<ProfileStore::NumberingRow> rows = ProfileStore::loadNumbering();
    if (rows.isEmpty()) {
        for (int i = 0; i < 5; ++i) {
            txtAutoNo[i]->setText(QStringLiteral("000000"));
            txtFormat[i]->setText(ProfileStore::defaultSuffix(i));
        }
        return;
    }
    for (const ProfileStore::NumberingRow &r : rows) {
        const int i = ProfileStore::indexOfPasal(r.pasal);
        if (i < 0)
            continue;
        txtAutoNo[i]->setText(r.noUrut);
        if (r.formatString)
            txtFormat[i]->setText(*r.formatString);
    }
}

void FrmProfile::Form_Activate()
{
    // An activation during an edit lets the edit go on: refilling the boxes
    // would drop what was typed.
    if (bModeUbah)
        return;
    Trap([this] {
        fillNumbering();
        SSTab1->setCurrentIndex(0);
        App().strKdForm = windowTitle();
        cmdSave->setEnabled(false);
        cmdModify->setFocus();
        if (tag() != Initialize) {
            // The move button is offered just while no office history exists.
            cmdPindahKPP->setVisible(!ProfileStore::hasKppHistory());
        } else {
            if (ProfileStore::exists()) {
                mskNPWP->setEnabled(false);
                takeOutOfTabOrder(mskNPWP);
                CB_Aktivasi14->setEnabled(false);
                takeOutOfTabOrder(CB_Aktivasi14);
            }
            cmdPindahKPP->setVisible(false);
            // Comes last because it enables Save, which was disabled above.
            cmdModify_Click();
        }
    });
}

// Opens everything first and then locks again what an existing profile may not change. The order
// matters, since the later steps undo part of the earlier ones.
void FrmProfile::cmdModify_Click()
{
    Look::setReadOnly(CB_Aktivasi14, false);
    CB_Aktivasi14->setEnabled(true);
    CB_Aktivasi14->setFocusPolicy(Qt::StrongFocus);
    setProfileBoxesReadOnly(false);
    // DTPicker2 is left out and stays disabled, as the end of the book year follows from its
    // start.
    for (QDateEdit *d : {DTPicker1, DTPicker3, DTPicker4})
        d->setEnabled(true);
    setNumberingReadOnly(false);
    cmdModify->setEnabled(false);
    cmdSave->setEnabled(true);
    bModeUbah = true;
    SSTab1->setCurrentIndex(0);

    mskNPWP->setDigits(App().strNPWP);
    Look::setReadOnly(mskNPPKP, true);
    // Open for typing only in the first run, while no row exists yet.
    Look::setReadOnly(mskNPWP, bProfilAda);
    if (bProfilAda) {
        mskNPWP->setEnabled(false);
        takeOutOfTabOrder(mskNPWP);
    }
    const QString v = mskNPWP->digits();
    // The NPPKP box, box 1 and the office name all follow from the same number, so they are
    // refreshed together.
    mskNPPKP->setDigits(v);
    m_txt[1]->setText(v.mid(9, 3));
    fillKppName(v.mid(9, 3));
    if (bProfilAda) {
        CB_Aktivasi14->setEnabled(false);
        takeOutOfTabOrder(CB_Aktivasi14);
        Look::setReadOnly(CB_Aktivasi14, true);
    }
    m_txt[2]->setFocus();
}

void FrmProfile::cmdPindahKPP_Click()
{
    const QString before = App().strNPWP;
    const bool hadHistory = ProfileStore::hasKppHistory();
    // The dialog may delete itself on closing. The QPointer then turns null, and the delete below
    // is skipped.
    QPointer<ChildWindow> dialog = WindowRegistry::create(QStringLiteral("frmPindahKPP"));
    dialog->showModal(this);
    if (dialog)
        delete dialog.data();
    // A reload is needed when the number has changed or the first history entry has appeared; a
    // cancelled dialog that changed neither leaves the window alone.
    if (App().strNPWP != before || (!hadHistory && ProfileStore::hasKppHistory()))
        reloadAfterMove();
}

void FrmProfile::reloadAfterMove()
{
    Form_Load();
    // Enabled before the activation, because a disabled button cannot take the focus that
    // Form_Activate gives it.
    cmdModify->setEnabled(true);
    Form_Activate();
}

void FrmProfile::cmdCloseForm_Click()
{
    closeWindow();
}
