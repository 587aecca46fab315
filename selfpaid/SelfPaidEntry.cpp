/*
 * Turns a payment kind into the design of its entry window and ties that window to the record and
 * list classes of the kind. makeDesign() settles captions, field names and rules once, during
 * construction; from then on m_kind picks the classes through the static factories of
 * SelfPaidListWindow. Payments are keyed with the form code found in AppState, so the list has to
 * set it before this window works on a record.
 */
#include "selfpaid/SelfPaidEntry.h"

#include "selfpaid/SelfPaidListWindow.h"

#include "common/AppState.h"

#include "library/selfpaid/SelfPaidList.h"

namespace {
using Kind = SelfPaidPayment::Kind;
using Parties = PaymentWindow::Design::Parties;

// Asks SelfPaidListWindow::makeDesign() for the name of the list. That function needs only
// entryWindow() for its link back, so the two designs don't call each other in a circle.
PaymentWindow::Design makeDesign(Kind kind)
{
    const bool trade = kind == Kind::TradeOffice;
    PaymentWindow::Design d;
    d.windowName = SelfPaidListWindow::entryWindow(kind);
    switch (kind) {
    case Kind::Rent:
        d.caption = QStringLiteral("Input PPh Sewa Tanah dan atau Bangunan Yang Dibayar Sendiri");
        d.helpContext = 10210;
        break;
    case Kind::Construction:
        d.caption = QStringLiteral("Input PPh Jasa Konstruksi Yang Dibayar Sendiri");
        d.helpContext = 10214;
        break;
    case Kind::Shipping:
        d.caption =
            QStringLiteral("Input PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan Pelayaran "
                           "dan/atau Penerbangan LN");
        d.helpContext = 10173;
        break;
    case Kind::TradeOffice:
        d.caption = QStringLiteral("Input PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia");
        d.helpContext = 10219;
        break;
    }
    d.callerCode = d.windowName;
    d.listWindow = SelfPaidListWindow::makeDesign(kind).windowName;
    d.family = SelfPaidPayment::formOf(kind).pasal;
    d.section = 0;
    d.parties = trade ? Parties::OwnAndParty : Parties::Own;
    d.taxpayerTitle = trade ? QStringLiteral("Kantor Perwakilan Dagang Asing :") : QStringLiteral("Wajib Pajak :");
    d.partyTitle = QStringLiteral("Importir :");
    d.grossLabel = kind == Kind::Rent ? QStringLiteral("Jumlah Nilai Sewa (Rp.)")
                   : trade            ? QStringLiteral("Nilai Ekspor Bruto  (Rp.)")
                                      : QStringLiteral("Jumlah Bruto Penjualan (Rp.)");
    d.taxLabel = trade ? QStringLiteral("PPh Terutang (Rp.)") : QStringLiteral("Jumlah PPh (Rp.)");
    d.taxSubject = trade ? QStringLiteral("PPh Terutang") : QStringLiteral("Jumlah PPh");
    d.taxAgainst = trade ? QStringLiteral("Nilai Ekspor Bruto") : QStringLiteral("Jumlah Bruto Penjualan");
    d.grossField = trade ? QStringLiteral("JMLPHSL") : QStringLiteral("JMLBRUTO");
    d.taxField = trade ? QStringLiteral("JMLPPH") : QStringLiteral("PPH");
    d.remarkField = QStringLiteral("Keterangan");
    // Rent alone has the extra box, for the location of the unit; for the other kinds these
    // members keep their defaults.
    if (kind == Kind::Rent) {
        d.extraLabel = QStringLiteral("Alamat Unit Tanah dan/atau Bangunan (Luas M2)");
        d.extraField = QStringLiteral("Lokasi");
        d.extraRefused = QStringLiteral("Lokasi Unit Tanah/Bangunan Harus Diisi");
        d.extraSaveRefused = QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi");
        d.extraBox = 1;
    }
    d.ntppUnique = trade;
    d.dateInMonth = trade;
    d.incomplete = trade ? QStringLiteral("*  NTPP dan/atau Identitas WP Importir Harus Diisi Dengan Lengkap\r\n"
                                          "** Jumlah PPh Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !")
                         : QStringLiteral("*  NTPP Harus Diisi (Tidak Boleh Kosong)\r\n"
                                          "** Jumlah PPh Tidak Boleh Lebih Kecil Atau Sama Dengan Nol !");
    return d;
}
} // namespace

// The design is made from the parameter because the base is constructed before m_kind gets its
// value.
SelfPaidEntry::SelfPaidEntry(Kind kind, QWidget *parent) : PaymentEntry(makeDesign(kind), parent), m_kind(kind) {}

std::unique_ptr<SelfPaidPayment> SelfPaidEntry::makeRecord() const
{
    return SelfPaidListWindow::recordOf(m_kind);
}

// Ignores the record and reads the form code from AppState at the time of the call, so the code
// must still be that of the list which opened this window.
QString SelfPaidEntry::keyForm(const SelfPaidPayment &) const
{
    return App().strKdForm;
}

// AddNew goes to keyed() as a member pointer, with Draft as its trailing argument. The group is
// not used by these payments.
void SelfPaidEntry::addNew(SelfPaidPayment &r, const QString &) const
{
    keyed(r, &SelfPaidPayment::AddNew, PaymentRecord::Draft);
}

// Same route through keyed() as addNew(), but the number and the sequence pick out an existing
// payment.
void SelfPaidEntry::openRecord(SelfPaidPayment &r, const QString &noBukti, double seq, const QString &) const
{
    keyed(r, &SelfPaidPayment::OpenRecord, noBukti, seq);
}

// Creates a list object of the kind just for this update. The payment number comes from the
// record's key, while the sequence comes from the window's dSeqNumber.
void SelfPaidEntry::checkList(PaymentRecord &record)
{
    auto list = SelfPaidListWindow::listOf(m_kind);
    list->UpdList(list->listCode(), month(), year(), revision(), record.key().noBukti, 0, dSeqNumber);
}
