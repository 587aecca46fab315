// Save, discard, close and preview of the certificate window.
#include "common/CertificateWindow.h"

#include "library/printing/cReportPrinter.h"

#include "common/AppState.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/WindowRegistry.h"

#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/core/cTerbilang.h"
#include "library/documents/CertificateRecord.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

void CertificateWindow::cmdSimpan_Click()
{
    if (!canSaveTypedWork() || !checkBeforeSave())
        return;
    AppState &s = App();
    const MsgResult answer = MsgBox(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), MsgButtons::YesNoCancel,
                                    MsgIcon::Question, QStringLiteral("KONFIRMASI"));
    if (answer == MsgResult::Yes) {
        if (!saveRecordNow())
            return;
        ShowInfo(QStringLiteral("Data Berhasil Disimpan"));
    } else if (answer == MsgResult::No) {
        if (!Trap([&] { m_record->CancelNew(s.strNPWP, month(), year(), revision(), m_draft); }))
            return;
        releaseRecord();
    } else {
        if (m_design.cancelToNpwp)
            counterpartyNpwp()->setFocus(); // back to the start, nothing changed
        return;
    }
    clearTypedChanges(); // stored, or dropped on purpose
    m_words.reset();
    if (s.intUbah != 0) {
        closeWindow(); // the close step shows the list again
        return;
    }
    Trap([this] { startStep(); });
}

bool CertificateWindow::checkBeforeSave()
{
    const Boxes &b = m_design.boxes;
    // The record says what it refuses: first the date shown, then (after the
    // number) the certificate as the boxes show it.
    CertificateRefusal why;
    if (!Trap([&] { why = m_record->refusalOfDate(datePicker->date()); }))
        return false;
    if (why.refused()) {
        showRefusal(why);
        return false;
    }
    QLineEdit *number = txtFld(b.number);
    bool free = false;
    Trap([&] { free = numberFree(number->text().trimmed()); }); // an error counts as a number in use
    if (!free) {
        refuseUsedNumber(number);
        number->setFocus();
        return false;
    }
    if (!Trap([&] {
            handOverShown();
            why = m_record->refusal();
        }))
        return false;
    if (why.refused()) {
        showRefusal(why);
        return false;
    }
    return true;
}

void CertificateWindow::handOverShown()
{
    m_record->LetTanggal(dateValue(datePicker->date()));
    m_record->LetNoBukti(txtFld(m_design.boxes.number)->text().trimmed());
    m_record->LetNPWPLT(counterpartyNpwp()->digits());
    m_record->LetNmWPLT(txtFld(counterpartyName())->text().trimmed());
    m_record->LetALMLT(txtFld(counterpartyAddress())->text().trimmed());
    handOver();
}

void CertificateWindow::showRefusal(const CertificateRefusal &why)
{
    if (why.incomplete)
        warnSave(why.text);
    else
        ShowInfo(why.text);
    if (QWidget *at = refusedAt(why.field))
        at->setFocus();
}

QWidget *CertificateWindow::refusedAt(const QString &field) const
{
    if (field.isEmpty())
        return nullptr;
    if (field.compare(QLatin1String("Dtp"), Qt::CaseInsensitive) == 0)
        return datePicker;
    return boxOf(field);
}

QLineEdit *CertificateWindow::boxOf(const QString &field) const
{
    const QString shown = m_record ? m_record->form().shown(field) : field;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        if (it->field.compare(shown, Qt::CaseInsensitive) == 0)
            return txtFld(it.key());
    return nullptr;
}

bool CertificateWindow::canSaveTypedWork() const
{
    // An older revision is only looked at.
    return m_record && *App().period(m_design.family).edit;
}

bool CertificateWindow::saveTypedWork()
{
    // The closing question's Ya: the save's checks without its own question;
    // the window then closes (back to the list for a stored certificate).
    return checkBeforeSave() && saveRecordNow();
}

void CertificateWindow::checkLists(const QString &noBukti)
{
    if (m_design.listCheck)
        m_design.listCheck(*this, noBukti);
}

bool CertificateWindow::saveRecordNow()
{
    AppState &s = App();
    const QString npwp = counterpartyNpwp()->digits();
    const QString name = txtFld(counterpartyName())->text().trimmed();
    const QString address = txtFld(counterpartyAddress())->text().trimmed();
    WaitCursor wait;
    // One transaction holds all of it: what the save checked reaches the record
    // (the shown date and number and the counterparty), the family's lists check
    // it, a counterparty without NPWP is registered, and the certificate is
    // stored. Anything refused or failing stores nothing at all;
    // the record and the typed values stay for another try.
    return Trap([&] {
        TransactionGuard tx;
        handOverShown();
        checkLists(s.strNoBukti);
        if (m_design.registerOwnNpwp || npwp != s.strNPWP)
            upkeepCounterparty(npwp, name, address);
        m_record->SaveRecord();
        saveAlongside(m_record->rsData().text(QStringLiteral("NOBUKTI")));
        tx.commit();
        releaseRecord();
    });
}

void CertificateWindow::upkeepCounterparty(const QString &npwp, const QString &name, const QString &address)
{
    if (!npwp.startsWith(QStringLiteral("000000000")))
        return;
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PARTNER_INFO WHERE NPWP_PARTNER = ? AND "
                                                   "NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ?"),
                                    {npwp, name, address});
    if (rs.RecordCount() > 0)
        return;
    rs.AddNew();
    rs.setValue(QStringLiteral("NPWP_PARTNER"), npwp);
    rs.setValue(QStringLiteral("NAMA_WP_PARTNER"), name);
    rs.setValue(QStringLiteral("KODE_FAKTUR_PARTNER"), QStringLiteral("-"));
    rs.setValue(QStringLiteral("JENIS_WP_PARTNER"), 2);
    rs.setValue(QStringLiteral("ALAMAT_PARTNER"), address);
    rs.setValue(QStringLiteral("KODE_POS_PARTNER"), QString());
    rs.setValue(QStringLiteral("TELEPON_PARTNER"), QString());
    rs.setValue(QStringLiteral("MEREK_USAHA_PARTNER"), QString());
    rs.UpdateBatch();
    rs.Requery();
}

void CertificateWindow::releaseRecord()
{
    m_record.reset();
}

void CertificateWindow::cmdTutup_Click()
{
    closeWindow();
}

void CertificateWindow::onUnload()
{
    if (m_closingDone)
        return;
    m_closingDone = true;
    AppState &s = App();
    s.setEntryModeNew();
    hide();
    if (m_stored) {
        Trap([this] { WindowRegistry::create(m_design.listWindow)->showChild(); });
    } else if (m_record && !m_draft.isEmpty()) {
        Trap([&] { m_record->CancelNew(s.strNPWP, month(), year(), revision(), m_draft); });
    }
    releaseRecord();
    m_words.reset();
}

void CertificateWindow::cmdCetak_Click()
{
    if (!m_stored)
        return;
    // What the preview shows is the stored certificate: typed changes are
    // stored first, or left out, as the person says.
    switch (askToSaveTypedWork()) {
    case TypedWork::Kept:
        return;
    case TypedWork::Saved: {
        // Stored (under the number the box shows): the window holds that
        // certificate again, as the list would open it.
        App().strNoBukti = txtFld(m_design.boxes.number)->text().trimmed();
        startStep();
        break;
    }
    case TypedWork::None:
    case TypedWork::Dropped:
        break;
    }
    previewCertificate();
}

void CertificateWindow::previewCertificate()
{
    const DocumentKey k = m_record->key();
    cReportPrinter().PreviewReport(k.npwp, k.kdForm, k.msPajak, k.thPajak, k.noBukti, k.pembetulan, QString());
}
