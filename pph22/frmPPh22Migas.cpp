/*
 * Sets up the entry window for oil and gas payments, where one class serves both the final and the
 * non-final form. The section number given to the constructor decides the texts, the record class
 * and the list section, and the commodity group goes along whenever a record is created or opened.
 */
#include "pph22/frmPPh22Migas.h"

#include "common/AppState.h"

#include "library/core/cDataGateway.h"
#include "library/pph22/cD113202.h"
#include "library/pph22/cPPh22MigasFinal.h"
#include "library/pph22/cPPh22MigasTdkFinal.h"

namespace {
// Section 0 is the final form and any other number gets the texts of the non-final one. The number
// itself is also stored in the design and later passed to the list, so callers should keep to 0
// and 1.
PaymentWindow::Design windowDesign(int section)
{
    PaymentWindow::Design d;
    d.windowName = section == 0 ? QStringLiteral("frmPPh22MigasFinal") : QStringLiteral("frmPPh22MigasTdkFinal");
    d.caption = section == 0 ? QStringLiteral("Input SSP Atas Penjualan Migas Oleh Pertamina/Badan Usaha Selain "
                                              "Pertamina (SPBU/Agen/Penyalur) Final")
                             : QStringLiteral("Input SSP Atas Penjualan Migas Oleh Pertamina/Badan Usaha Selain "
                                              "Pertamina (Pihak Lain) Tidak Final");
    d.helpContext = section == 0 ? 10087 : 10088;
    d.callerCode = d.windowName;
    d.listWindow = QStringLiteral("frmD113202");
    d.family = MigasPayment::Pasal;
    d.section = section;
    d.grossLabel = QStringLiteral("Jumlah Bruto Penjualan (Rp.)");
    d.taxAgainst = QStringLiteral("Jumlah Bruto Penjualan");
    d.groupLabel = QStringLiteral("Penjualan");
    d.groupField = QStringLiteral("PENJUALAN");
    d.groupRefused = QStringLiteral("Nama Komoditi Penjualan Harus Diisi");
    d.groupAddCaption = QStringLiteral("Tambah Komoditi");
    d.groupAddWindow = QStringLiteral("frmTambahKomoditi");
    return d;
}
} // namespace

frmPPh22Migas::frmPPh22Migas(int section, QWidget *parent)
    : PaymentEntry(windowDesign(section), parent), m_section(section)
{
}

// Uses the same test as windowDesign(), so the record class agrees with the caption on screen.
std::unique_ptr<MigasPayment> frmPPh22Migas::makeRecord() const
{
    if (m_section == 0)
        return std::make_unique<cPPh22MigasFinal>();
    return std::make_unique<cPPh22MigasTdkFinal>();
}

// Unlike the import forms, the commodity goes in as well, placed between the draft marker and the
// taxpayer kind.
void frmPPh22Migas::addNew(MigasPayment &r, const QString &group) const
{
    keyed(r, &MigasPayment::AddNew, PaymentRecord::Draft, group, App().strJnsWP);
}

void frmPPh22Migas::openRecord(MigasPayment &r, const QString &noBukti, double seq, const QString &group) const
{
    keyed(r, &MigasPayment::OpenRecord, noBukti, seq, group);
}

void frmPPh22Migas::checkList(PaymentRecord &record)
{
    // Passes the window's own section, so the final and non-final payments stay apart within the
    // one list.
    cD113202().UpdList(cD113202::KdForm, month(), year(), revision(), record.key().noBukti, m_section, dSeqNumber);
}

// Queries the commodities afresh on each call, so a newly added one appears the next time. Names
// are trimmed but kept in the order of the records, without removing blanks or duplicates.
QStringList frmPPh22Migas::groups()
{
    QStringList out;
    Recordset rs = cDataGateway().GetDaftarKomoditi();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed();
    return out;
}
