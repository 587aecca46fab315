// Save and discard of the payment window.
#include "common/PaymentWindow.h"

#include "common/AppState.h"
#include "common/Formats.h"
#include "common/NpwpEdit.h"
#include "common/SaveQuestion.h"
#include "common/Services.h"

#include "library/core/TransactionGuard.h"
#include "library/core/cTerbilang.h"
#include "library/documents/PaymentRecord.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

void PaymentWindow::saveClick()
{
    if (!canSaveTypedWork() || !checkBeforeSave())
        return;
    // Batal, or a Ya that stored nothing: the payment stays open for another try.
    const MsgResult answer =
        askToSave(QStringLiteral("Apakah Data Tersebut Akan Disimpan ?"), [this] { return saveNow(); });
    if (answer == MsgResult::Cancel)
        return;
    if (answer == MsgResult::No && m_record->isDraft() && !Trap([this] { dropDraft(*m_record); }))
        return;
    clearTypedChanges(); // stored, or dropped on purpose
    finishPayment();
}

bool PaymentWindow::canSaveTypedWork() const
{
    return editable() && m_record; // an older revision is only looked at
}

bool PaymentWindow::saveTypedWork()
{
    // The closing question's Ya: the save's checks without its own question.
    if (!checkBeforeSave() || !saveNow())
        return false;
    m_record.reset(); // stored: the closing has no draft to drop
    return true;
}

bool PaymentWindow::checkBeforeSave()
{
    AppState &s = App();
    const Boxes &b = m_design.boxes;
    if (m_design.parties == Design::Parties::ByKind && !collector() &&
        Fmt::digitsOnly(txtFld(b.npwp)->text()).startsWith(QLatin1String("000000000"))) {
        ShowInfo(QStringLiteral("Data NPWP Pemungut Tidak Boleh Nihil"));
        cmdNext->setFocus();
        return false;
    }
    if (!dateInRange(DTPicker3->date())) {
        ShowInfo(QStringLiteral("Tanggal Pembayaran SSP Tidak Valid"));
        DTPicker3->setFocus();
        return false;
    }
    if (!m_design.extraLabel.isEmpty() && txtFld(m_design.extraBox)->text().trimmed().isEmpty()) {
        ShowInfo(m_design.extraSaveRefused);
        txtFld(m_design.extraBox)->setFocus();
        return false;
    }
    if (!m_design.remarkRequired.isEmpty() && txtFld(b.remarks)->text().trimmed().isEmpty()) {
        // Blanks are no number either.
        ShowInfo(m_design.remarkRequired);
        txtFld(b.remarks)->setFocus();
        return false;
    }
    QLineEdit *ntpp = txtFld(b.ntpp);
    const QString n = ntpp->text().trimmed();
    bool free = n.isEmpty(); // an empty NTPP is the completeness check's
    if (!free && !Trap([&] { free = ntppFree(n); }))
        return false;
    if (!free) {
        ShowInfo(QStringLiteral("NTPP Tersebut Telah Dipakai, Silahkan Ganti NTPP"));
        ntpp->setText(s.intDariDaftar == 1 ? s.strNoBukti : QString());
        ntpp->setFocus();
        return false;
    }
    // A gross lowered after the tax was accepted is caught here.
    if (const QString refusal = taxRule(); !refusal.isEmpty()) {
        ShowInfo(refusal);
        txtFld(b.tax)->setFocus();
        return false;
    }
    if (const QString problem = completenessProblem(); !problem.isEmpty()) {
        MsgBox(problem, MsgButtons::Ok, MsgIcon::Exclamation, QStringLiteral("PERINGATAN"));
        return false;
    }
    return true;
}

QString PaymentWindow::completenessProblem() const
{
    const Boxes &b = m_design.boxes;
    QList<int> needed = {b.ntpp};
    if (hasParty())
        needed += collector() ? QList<int>{b.nameLT, b.addressLT} : QList<int>{b.npwp, b.nama, b.alamat};
    bool complete = amountOf(b.tax) > 0;
    for (int i : needed)
        complete = complete && !txtFld(i)->text().trimmed().isEmpty();
    if (complete)
        return QString();
    if (!m_design.incomplete.isEmpty())
        return m_design.incomplete;
    return QStringLiteral("*  NTPP dan/atau Identitas %1 Harus Diisi Dengan Lengkap\r\n"
                          "** Jumlah PPh Yang Dipungut Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
        .arg(collector() ? QStringLiteral("Wajib Pajak Dipungut") : QStringLiteral("Pemungut Pajak"));
}

bool PaymentWindow::saveNow()
{
    const Boxes &b = m_design.boxes;
    WaitCursor wait;
    // One transaction: what the boxes show reaches the record, a new payment
    // draws its sequence number (a stored one keeps its own), its list checks
    // it, it is stored, and a party without NPWP is registered. A failure stores nothing at all.
    return Trap([&] {
        TransactionGuard tx;
        PaymentRecord &r = *m_record;
        if (!hasParty()) {
            // The taxpayer's block came with the draft.
        } else if (collector()) {
            r.set(QStringLiteral("NPWPLT"), mskNPWPLT->digits());
            r.set(QStringLiteral("NMWPLT"), txtFld(b.nameLT)->text().trimmed());
            r.set(QStringLiteral("ALMLT"), txtFld(b.addressLT)->text().trimmed());
        } else {
            r.set(QStringLiteral("NPWP"), Fmt::digitsOnly(txtFld(b.npwp)->text()));
            r.set(QStringLiteral("NMWP"), txtFld(b.nama)->text().trimmed());
            r.set(QStringLiteral("ALM"), txtFld(b.alamat)->text().trimmed());
        }
        r.set(QStringLiteral("NTTP"), txtFld(b.ntpp)->text().trimmed());
        r.set(QStringLiteral("TGL_PUNGUT"), DTPicker3->date());
        if (Combo1)
            r.set(m_design.groupField, Combo1->currentText().trimmed());
        if (!m_design.extraField.isEmpty())
            r.set(m_design.extraField, txtFld(m_design.extraBox)->text());
        r.set(m_design.grossField, amountOf(b.gross));
        r.set(m_design.taxField, amountOf(b.tax));
        r.set(m_design.remarkField, txtFld(b.remarks)->text());
        if (r.isDraft())
            r.LetSeqNumber(r.NewSeqNumber(month(), year(), revision(), m_design.section));
        checkList(r);
        r.SaveRecord();
        tx.commit();
    });
}

void PaymentWindow::finishPayment()
{
    AppState &s = App();
    m_record.reset();
    m_words.reset();
    s.intBaru = 1;
    s.intUbah = 0;
    if (s.intDariDaftar == 1) {
        s.intDariDaftar = 0;
        closeWindow(); // the closing shows the list again
        return;
    }
    // The next new payment, for the same grouping.
    if (mskNPWPLT)
        mskNPWPLT->clear();
    Trap([this] { startStep(); });
}
