#include "frmPPh22Migas.h"

#include "common/AppState.h"

#include "library/core/cDataGateway.h"
#include "library/pph22/cD113202.h"
#include "library/pph22/cPPh22MigasFinal.h"
#include "library/pph22/cPPh22MigasTdkFinal.h"

namespace {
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

std::unique_ptr<MigasPayment> makeRecord(int section)
{
    if (section == 0)
        return std::make_unique<cPPh22MigasFinal>();
    return std::make_unique<cPPh22MigasTdkFinal>();
}

MigasPayment &migas(PaymentRecord &r)
{
    return static_cast<MigasPayment &>(r);
}
} // namespace

frmPPh22Migas::frmPPh22Migas(int section, QWidget *parent) : PaymentWindow(windowDesign(section), parent), m_section(section)
{
}

std::unique_ptr<PaymentRecord> frmPPh22Migas::startDraft(const QString &group)
{
    const AppState &s = App();
    const PaymentForm &f = MigasPayment::formOf(m_section);
    auto r = makeRecord(m_section);
    r->AddNew(s.strNPWP, f.kdForm, f.jenisDokumen, month(), year(), revision(), PaymentRecord::Draft,
              MigasPayment::KdJenisPajak, s.strNamaWP, s.strAlamatWP, s.dtTglSetting, group, s.strJnsWP);
    r->PrepareOpen();
    r->OpenRecord(s.strNPWP, f.kdForm, f.jenisDokumen, month(), year(), revision(), PaymentRecord::Draft,
                  MigasPayment::KdJenisPajak, s.strNamaWP, s.strAlamatWP, s.dtTglSetting, 0, group);
    r->SetMode(-1, 0, 0);
    r->RefreshData();
    r->Recalc(1);
    return r;
}

std::unique_ptr<PaymentRecord> frmPPh22Migas::openStored()
{
    const AppState &s = App();
    const PaymentForm &f = MigasPayment::formOf(m_section);
    auto r = makeRecord(m_section);
    r->OpenRecord(s.strNPWP, f.kdForm, f.jenisDokumen, month(), year(), revision(), s.strNoBukti,
                  MigasPayment::KdJenisPajak, s.strNamaWP, s.strAlamatWP, s.dtTglSetting, dSeqNumber, strPenjualan);
    r->SetMode(0, -1, 0);
    r->RefreshData();
    r->Recalc(1);
    return r;
}

void frmPPh22Migas::dropDraft(PaymentRecord &record)
{
    const AppState &s = App();
    const PaymentForm &f = MigasPayment::formOf(m_section);
    migas(record).CancelNew(s.strNPWP, f.kdForm, f.jenisDokumen, month(), year(), revision(), PaymentRecord::Draft,
                            MigasPayment::KdJenisPajak, s.strNamaWP, s.strAlamatWP, s.dtTglSetting);
}

Recordset frmPPh22Migas::ntppUsers(const QString &ntpp)
{
    return MigasPayment::CekNTPP(App().strNPWP, year(), ntpp, month(), revision());
}

void frmPPh22Migas::postList(PaymentRecord &record)
{
    cD113202().UpdList(cD113202::KdForm, month(), year(), revision(), record.key().noBukti, m_section, dSeqNumber);
}

QStringList frmPPh22Migas::groups()
{
    QStringList out;
    Recordset rs = cDataGateway().GetDaftarKomoditi();
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        out << rs.text(QStringLiteral("NAMA_KOMODITI")).trimmed();
    return out;
}
