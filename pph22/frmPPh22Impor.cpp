/*
 * Sets up two entry windows for import tax payments, one for tax collected by a bank or treasurer
 * and one for tax the importer pays itself. Both run through ImportEntry and differ in the Design
 * they pass and in the m_selfPaid flag. The flag picks the record class in makeRecord() and the
 * list that checkList() updates.
 */
#include "pph22/frmPPh22Impor.h"

#include "common/AppState.h"

#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"
#include "library/pph22/cPPh22Impor.h"
#include "library/pph22/cPPh22ImporDbyrSdr.h"

namespace {
PaymentWindow::Design collectedDesign()
{
    PaymentWindow::Design d;
    d.windowName = QStringLiteral("frmPPh22Impor");
    d.caption =
        QStringLiteral("Input SSP Atas PPh Pasal 22 Impor Oleh Bank Devisa dan Bendaharawan/Badan Usaha Tertentu "
                       "Yang Ditunjuk");
    d.helpContext = 10092;
    // Copied from windowName, which therefore has to be assigned first.
    d.callerCode = d.windowName;
    d.listWindow = QStringLiteral("frmD113203");
    d.family = ImportPayment::Pasal;
    d.grossLabel = QStringLiteral("Nilai Impor (Rp.)");
    d.taxAgainst = QStringLiteral("Jumlah Bruto Penjualan");
    d.remarkField = QStringLiteral("Keterangan");
    return d;
}

// Differs from the collected form mainly in having the taxpayer as its own party and in using the
// remark for the import declaration number, which has its own message for when it is missing.
PaymentWindow::Design selfPaidDesign()
{
    PaymentWindow::Design d;
    d.windowName = QStringLiteral("frmPPh22DbyrSdr");
    d.caption = QStringLiteral("Input SSP Atas PPh Pasal 22 Impor (Dibayar Sendiri)");
    d.helpContext = 10206;
    d.listWindow = QStringLiteral("frmDPPh22DbyrSdr");
    d.family = ImportPayment::Pasal;
    d.parties = PaymentWindow::Design::Parties::Own;
    d.taxpayerTitle = QStringLiteral("Wajib Pajak :");
    d.grossLabel = QStringLiteral("Nilai Impor (Rp.)");
    d.taxLabel = QStringLiteral("Jumlah PPh (Rp.)");
    d.taxSubject = QStringLiteral("Jumlah PPh");
    d.taxAgainst = QStringLiteral("Jumlah Bruto Penjualan");
    d.remarkField = QStringLiteral("NoPIB");
    d.remarkLabel = QStringLiteral("Nomor PIB");
    d.remarkRequired = QStringLiteral("Nomor PIB Harus Diisi");
    d.incomplete = QStringLiteral("*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n"
                                  "** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
    return d;
}
} // namespace

// Nothing ties the flag to the design, so each subclass must pass a matching pair; a mismatch
// would show one form and create the record of the other.
ImportEntry::ImportEntry(const Design &design, bool selfPaid, QWidget *parent)
    : PaymentEntry(design, parent), m_selfPaid(selfPaid)
{
}

frmPPh22Impor::frmPPh22Impor(QWidget *parent) : ImportEntry(collectedDesign(), false, parent) {}
frmPPh22DbyrSdr::frmPPh22DbyrSdr(QWidget *parent) : ImportEntry(selfPaidDesign(), true, parent) {}

std::unique_ptr<ImportPayment> ImportEntry::makeRecord() const
{
    if (m_selfPaid)
        return std::make_unique<cPPh22ImporDbyrSdr>();
    return std::make_unique<cPPh22Impor>();
}

// Passes Draft where openRecord() passes a certificate number, together with the taxpayer kind
// from the application state. The group parameter stays unnamed because import payments are not
// divided by commodity.
void ImportEntry::addNew(ImportPayment &r, const QString &) const
{
    keyed(r, &ImportPayment::AddNew, PaymentRecord::Draft, App().strJnsWP);
}

void ImportEntry::openRecord(ImportPayment &r, const QString &noBukti, double seq, const QString &) const
{
    keyed(r, &ImportPayment::OpenRecord, noBukti, seq);
}

void ImportEntry::checkList(PaymentRecord &record)
{
    // The list class and its KdForm must change together. Both calls pass 0 as the section, and
    // the certificate number is read from the record's key at this moment.
    if (m_selfPaid)
        cDImporDbyrSdr().UpdList(cDImporDbyrSdr::KdForm, month(), year(), revision(), record.key().noBukti, 0,
                                 dSeqNumber);
    else
        cD113203().UpdList(cD113203::KdForm, month(), year(), revision(), record.key().noBukti, 0, dSeqNumber);
}
