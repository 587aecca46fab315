/*
 * Shows one book transfer for entry, checks it and saves it. On the first activation the mode and
 * number are copied from App() and open() loads the record into the boxes; from then on m_record
 * is the working copy that store() writes back. Saving by the button and saving from the closing
 * question share checkBeforeSave() and store(). However the window closes, a draft is deleted and
 * a new list window takes its place.
 */
#include "payments/frmPBK.h"

#include "payments/frmDaftarPBK.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/NpwpEdit.h"
#include "common/SaveQuestion.h"
#include "common/Services.h"
#include "library/core/cTerbilang.h"
#include "library/payments/cPBK.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Keeps the date part of a stored date and time: "2007-05-31 00:00:00" gives 31 May 2007. Null or
// empty text gives an invalid date, which a QDateEdit ignores, keeping the date it shows.
QDate dayOf(const QVariant &v)
{
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}
} // namespace

// Maps the number of a text box to the record field it shows. Boxes 6, 13, 22 and 23 are not here
// because open() fills them itself, showing a period of 0 as blank.
const QHash<int, QString> &frmPBK::boundFields()
{
    static const QHash<int, QString> f = {{0, "NoBuktiPBK"},
                                          {1, "DasarPBK"},
                                          {2, "NomorPBK"},
                                          {3, "Nama"},
                                          {4, "Alamat"},
                                          {5, "UraianJnsPjk"},
                                          {7, "NomorSKPLB"},
                                          {8, "UraianLain"},
                                          {9, "KetUraianLain"},
                                          {10, "NamaTertuju"},
                                          {11, "AlamatTertuju"},
                                          {12, "UraianJnsPjkTertuju"},
                                          {14, "NomorSKPKBTertuju"},
                                          {15, "UraianLainTertuju"},
                                          {16, "KetUraianLainTertuju"},
                                          {17, "JumlahPBK"},
                                          {19, "TempatPembuatanPBK"},
                                          {20, "NamaPjbtKPP"},
                                          {21, "NIPPjbtKPP"}};
    return f;
}

frmPBK::frmPBK(QWidget *parent)
    : ChildWindow(QStringLiteral("frmPBK"), QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN"), 10062, parent)
{
    setEscapeCloses(true);
    build();
    wire();
    resize(1100, 580);
}

frmPBK::~frmPBK() = default;

void frmPBK::onActivate()
{
    m_family = PaymentFamily::current();
    // canSaveTypedWork() tests the same flag, so the closing question cannot save such a return
    // either.
    if (!m_family.editable)
        cmdSimpan->setEnabled(false);
    setWindowTitle(QStringLiteral("FORMULIR BUKTI PEMINDAH BUKUAN (RAr IVAD %1)").arg(m_family.captionPart));
}

void frmPBK::onFirstActivate()
{
    // The PBK is opened once: coming back to the window keeps what was typed.
    m_opened = true;
    m_words = std::make_unique<cTerbilang>();
    m_new = App().intBaru == 1;
    m_fromList = App().intDariDaftar == 1;
    // Kept in the window because strNoBukti is shared and may change, while saving and closing
    // must still name the record opened here.
    m_noBukti = App().strNoBukti;
    open();
    // open() has put the raw stored value in this box; it is replaced by the formatted amount.
    txtFld(17)->setText(Fmt::amount(m_record->get(QStringLiteral("JumlahPBK")).toLongLong()));
    txtFld(0)->setFocus();
    clearTypedChanges(); // what the opening showed is nobody's typing
}

// Needs m_family, so onActivate() has to have run before it.
void frmPBK::open()
{
    // Handed to m_record only once it is open: if OpenRecord() throws on the first opening,
    // m_record stays empty and canSaveTypedWork() gives false.
    auto record = std::make_unique<cPBK>();
    record->OpenRecord(App().strNPWP, m_family.pasal, m_noBukti, m_family.month, m_family.year);
    m_record = std::move(record);
    cPBK &r = *m_record;
    for (auto it = boundFields().cbegin(); it != boundFields().cend(); ++it)
        txtFld(it.key())->setText(r.get(it.value()).toString());
    // A new entry starts without a number, and checkBeforeSave() refuses to save until one is
    // typed.
    if (m_new)
        txtFld(0)->clear();
    dtpTanggalPBK->setDate(dayOf(r.get(QStringLiteral("TanggalPBK"))));
    dtpTglBerlaku->setDate(dayOf(r.get(QStringLiteral("TanggalBerlaku"))));
    dtpTglBuatPBK->setDate(dayOf(r.get(QStringLiteral("TanggalPembuatanPBK"))));

    const int basis = r.GetOptDasarPBK();
    if (basis >= 1 && basis <= 4) {
        applyBasis(basis, false);
    } else {
        for (int i = 1; i <= 4; ++i)
            optDasarPBK[i]->setChecked(false);
    }

    for (QComboBox *c : {cmbSKPLB, cmbSKPKB}) {
        const QString field = c == cmbSKPLB ? QStringLiteral("OptSKPLB") : QStringLiteral("OptSKPKB");
        const QString stored = r.get(field).toString().trimmed();
        if (m_new || stored.isEmpty()) {
            c->setCurrentIndex(0);
            // The default is written to the record too, since selecting an index that is already
            // current raises no change signal.
            r.set(field, c->currentText());
        } else {
            // A stored text the box does not offer is added to it, so that opening the record does
            // not change its value.
            if (c->findText(stored) < 0)
                c->addItem(stored);
            c->setCurrentIndex(c->findText(stored));
        }
    }

    Recordset map = r.GetRefMAP();
    QStringList items, codes;
    // Both lists grow in step, so a position in the box is also the position of its code. The user
    // sees the new code with the old one in brackets; the old one is what the record stores.
    for (map.MoveFirst(); !map.IsEOF(); map.MoveNext()) {
        items << map.text(QStringLiteral("KdMAP_BARU")) + QLatin1Char('(') + map.text(QStringLiteral("KdMAP_LAMA")) +
                     QLatin1Char(')');
        codes << map.text(QStringLiteral("KdMAP_LAMA"));
    }
    fillCodes(cmbKodeJnsPjk[0], items, codes, QStringLiteral("KodeJnsPjk"), m_new);
    fillCodes(cmbKodeJnsPjk[1], items, codes, QStringLiteral("KodeJnsPjkTertuju"), m_new);
    Recordset types = r.GetRefJnsSetoran();
    QStringList t;
    for (types.MoveFirst(); !types.IsEOF(); types.MoveNext())
        t << types.text(QStringLiteral("KD_JNS_BYR"));
    fillCodes(cmbKodeJnsSetoran[0], t, t, QStringLiteral("KodeJnsSetoran"), m_new);
    fillCodes(cmbKodeJnsSetoran[1], t, t, QStringLiteral("KodeJnsSetoranTertuju"), m_new);

    const struct
    {
        int box;
        const char *field;
    } periods[] = {{6, "MsPjk"}, {22, "ThPjk"}, {13, "MsPjkTertuju"}, {23, "ThPjkTertuju"}};
    for (const auto &p : periods) {
        const QVariant v = r.get(QLatin1String(p.field));
        // The number drops a leading zero, so a stored "05" shows as 5; Null and 0 show as blank.
        txtFld(p.box)->setText(v.isNull() || v.toInt() == 0 ? QString() : QString::number(v.toInt()));
    }
    for (int side = 0; side < 2; ++side) {
        const QString v =
            r.get(side == 0 ? QStringLiteral("NPWP") : QStringLiteral("NPWPTertuju")).toString().trimmed();
        // The draft marker is not a taxpayer number and must not appear in the mask.
        if (v == cPBK::Draft || v.isEmpty())
            mskNPWP[side]->clear();
        else
            mskNPWP[side]->setDigits(v);
    }
    if (!txtFld(17)->text().isEmpty())
        showWords();
}

void frmPBK::fillCodes(QComboBox *combo, const QStringList &items, const QStringList &codes, const QString &field,
                       bool isNew)
{
    combo->clear();
    combo->addItems(items);
    if (items.isEmpty())
        return;
    combo->setCurrentIndex(0);
    const QString stored = m_record->get(field).toString().trimmed();
    if (isNew || stored.isEmpty()) {
        // The first code is what the box now shows, and the record must hold it even if the user
        // never touches the box. items and codes have equal length, so first() exists here.
        m_record->set(field, codes.first());
        return;
    }
    // The stored code's item; one the reference lacks leaves the first shown, nothing passed.
    const int at = codes.indexOf(stored);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

int frmPBK::selectedBasis() const
{
    for (int i = 1; i <= 4; ++i)
        if (optDasarPBK[i]->isChecked())
            return i;
    return 0;
}

void frmPBK::cmdSimpan_Click()
{
    if (!checkBeforeSave())
        return;
    const auto stored = [this] {
        store(); // a failure throws, and the click shows it
        return true;
    };
    // Cancel keeps the window open with everything typed; the other answers go on to close it.
    if (askToSave(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), stored) == MsgResult::Cancel)
        return;
    clearTypedChanges(); // stored, or dropped on purpose
    closeWindow();
}

bool frmPBK::checkBeforeSave()
{
    // Shows the reason, puts the cursor where the entry is to be completed and returns false, so
    // the first rule that fails ends the check.
    auto refuse = [](const QString &text, QWidget *focus) {
        ShowInfo(text);
        focus->setFocus();
        return false;
    };
    // Blanks alone count as empty.
    auto empty = [this](int i) { return txtFld(i)->text().trimmed().isEmpty(); };
    // Only the fourth basis needs a text of its own in box 1.
    if (optDasarPBK[4]->isChecked() && empty(1))
        return refuse(QStringLiteral("Dasar Dilakukannya PemindahBukuan Harus Diisi"), txtFld(1));
    // A description in box 8 needs its detail in box 9; boxes 15 and 16 follow the same rule for
    // the receiving side.
    if (!empty(8) && empty(9))
        return refuse(QStringLiteral("Data Belum Lengkap"), txtFld(8));
    if (!empty(15) && empty(16))
        return refuse(QStringLiteral("Data Belum Lengkap"), txtFld(15));
    if (empty(0))
        return refuse(QStringLiteral("Nomor PemindahBukuan Harus Diisi"), txtFld(0));
    if (empty(17) || txtFld(17)->text().trimmed() == QLatin1String("0"))
        return refuse(QStringLiteral("Jumlah PemindahBukuan Harus Lebih Besar Dari Nol"), txtFld(17));
    return true;
}

void frmPBK::store()
{
    // With no basis chosen selectedBasis() gives 0, and the record keeps the basis it has.
    if (const int basis = selectedBasis())
        m_record->LetOptDasarPBK(basis);
    WaitCursor wait;
    // m_noBukti is the number the record was opened under, not the one typed in box 0; for a new
    // entry it is the draft marker.
    m_record->SaveRecord(App().strNPWP, m_family.pasal, m_family.month, m_family.year, m_noBukti);
}

bool frmPBK::canSaveTypedWork() const
{
    // There is no record before the opening has succeeded or after onUnload().
    return m_record && m_family.editable;
}

bool frmPBK::saveTypedWork()
{
    // The closing question's Ya: the save's checks without its own question.
    if (!checkBeforeSave())
        return false;
    store();
    return true;
}

void frmPBK::onUnload()
{
    // Every way of closing drops the draft, whether or not it was saved; a
    // failure is shown and the rest of the closing still runs.
    if (m_opened && m_noBukti == cPBK::Draft)
        Trap(
            [this] { cPBK().DeleteRecord(App().strNPWP, m_family.pasal, cPBK::Draft, m_family.month, m_family.year); });
    App().setEntryModeNew();
    m_record.reset();
    m_words.reset();
    // Made anew because the earlier list closed itself in handOver(); its activation loads the
    // rows again, with what was saved here.
    auto *list = new frmDaftarPBK;
    list->showChild();
}
