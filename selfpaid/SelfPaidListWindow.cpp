/*
 * Describes and runs the list window of each self-paid payment kind. The helpers at the top supply
 * what differs by kind (names, columns, start sort), and makeDesign() puts them together before
 * any window exists, so the registration and the entry window can ask for a design too. At run
 * time openList() reads the rows and header totals for the current period, and deleteRows()
 * removes checked rows after findRow() has confirmed each one. listOf() and recordOf() are the
 * places where a kind becomes a concrete library class.
 */
#include "selfpaid/SelfPaidListWindow.h"

#include "common/AppState.h"

#include "library/core/TransactionGuard.h"
#include "library/selfpaid/SelfPaidList.h"
#include "library/selfpaid/cDWklDagang.h"
#include "library/selfpaid/cFImblnPelPenLN.h"
#include "library/selfpaid/cFJasaKonstruksi.h"
#include "library/selfpaid/cFSewaTnhBgn.h"
#include "library/selfpaid/cFWklDagang.h"

namespace {
using Col = ListPageModel::Column;
using Click = ListPageModel::Click;
using Format = ListWindow::HeaderBox::Format;
using Kind = SelfPaidPayment::Kind;

// The strings point at literals, so a Member can be copied freely; makeDesign() reads them as
// Latin-1. The family later selects the tax period in openList(): 4 for rent and construction, 15
// for shipping and the trade office.
struct Member
{
    const char *window, *caption, *listCode;
    qint32 help;
    int family;
};

// The trade office leaves the switch and is served by the final return, which also gives every
// path a value. entryWindow(), listOf() and recordOf() follow the same pattern.
Member member(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return {"frmDSewaTanahBangunan",
                "Daftar PPh Sewa Tanah dan/atau Bangunan Yang Dibayar Sendiri (WP yang Bergerak di BU Sewa Tanah "
                "dan/atau Bangunan)",
                "DSewaTnhBgn", 10208, 4};
    case Kind::Construction:
        return {"frmDJasaKonstruksi",
                "Daftar PPh Jasa Konstruksi Yang Dibayar Sendiri (WP Yang Bergerak Di BU Jasa Konstruksi)",
                "DJasaKonstruksi", 10212, 4};
    case Kind::Shipping:
        return {"frmDImbalanPelPenLN",
                "Daftar PPh Yang Dibayar Sendiri Atas Imbalan Yang Diterima Oleh Perusahaan Pelayaran dan/atau "
                "Penerbangan LN",
                "DImblnPelPenLN", 10171, 15};
    case Kind::TradeOffice:
        break;
    }
    return {"frmDWklDagang", "SPT PPh WP Luar Negeri Yang Mempunyai Kantor Perwakilan Dagang Di Indonesia",
            "DWklDagang", 0, 15};
}

// startSort counts columns from zero and must follow columns(). Rent has No., address, income,
// tax, date, NTPP, which puts NTPP at 5; construction has no address column, so NTPP moves to 4.
ListSectionDesign sectionDesign(Kind kind)
{
    ListSectionDesign s =
        PaymentListWindow::paymentSection(SelfPaidPayment::formOf(kind).kdForm, SelfPaidListWindow::entryWindow(kind));
    // The NTPP column: the second from the right.
    s.startSort = kind == Kind::Rent || kind == Kind::TradeOffice ? 5 : 4;
    return s;
}

// Only the date and the NTPP accept a click for sorting. A column added or removed before the NTPP
// shifts its position, and startSort in sectionDesign() has to move with it.
std::vector<ListPageModel::ColumnDef> columns(Kind kind)
{
    const ListPageModel::ColumnDef no{Col::RowNumber, QStringLiteral("No."), Click::None};
    const ListPageModel::ColumnDef date{Col::Tanggal, QStringLiteral("Tanggal SSP"), Click::Sort};
    const ListPageModel::ColumnDef ntpp{Col::NoBukti, QStringLiteral("NTPP"), Click::Sort};
    const ListPageModel::ColumnDef seq{Col::Seq, QStringLiteral("Sequence"), Click::None};
    switch (kind) {
    case Kind::Rent:
        return {no,
                {Col::Alamat, QStringLiteral("Alamat Unit Tanah/Bangunan (Luas M2)"), Click::None},
                {Col::Objek, QStringLiteral("Jumlah Penghasilan (Rp.)"), Click::None},
                {Col::Pph, QStringLiteral("Jumlah PPh (Rp.)"), Click::None},
                date,
                ntpp,
                seq};
    case Kind::TradeOffice:
        return {no,
                {Col::NamaAlamat, QStringLiteral("Nama / Alamat Importir Di Indonesia"), Click::None},
                {Col::Objek, QStringLiteral("Nilai Ekspor Bruto (Rp.)"), Click::None},
                {Col::Pph, QStringLiteral("PPh Terutang (Rp.)"), Click::None},
                date,
                ntpp,
                seq};
    // Construction and shipping share this layout: neither has a location or an importer to show.
    default:
        return {no,
                {Col::Objek, QStringLiteral("Jumlah Penghasilan (Rp.)"), Click::None},
                {Col::Pph, QStringLiteral("Jumlah PPh (Rp.)"), Click::None},
                date,
                ntpp,
                seq};
    }
}
} // namespace

// The entry window is registered under this name and the list's section refers to it, so both
// sides must take it from here or repeat it exactly.
QString SelfPaidListWindow::entryWindow(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return QStringLiteral("frmFSewaTanahBangunan");
    case Kind::Construction:
        return QStringLiteral("frmFJasaKonstruksi");
    case Kind::Shipping:
        return QStringLiteral("frmFImbalanPelPenLN");
    case Kind::TradeOffice:
        break;
    }
    return QStringLiteral("frmFWklDagang");
}

// Returns a new, unopened list owned by the caller. Nothing is kept between calls, so openList()
// and the entry window's checkList() each work on their own object.
std::unique_ptr<SelfPaidList> SelfPaidListWindow::listOf(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return std::make_unique<cDSewaTnhBgn>();
    case Kind::Construction:
        return std::make_unique<cDJasaKonstruksi>();
    case Kind::Shipping:
        return std::make_unique<cDImblnPelPenLN>();
    case Kind::TradeOffice:
        break;
    }
    return std::make_unique<cDWklDagang>();
}

// Returns a new record owned by the caller; it holds no stored payment until one of its methods is
// given a key.
std::unique_ptr<SelfPaidPayment> SelfPaidListWindow::recordOf(Kind kind)
{
    switch (kind) {
    case Kind::Rent:
        return std::make_unique<cFSewaTnhBgn>();
    case Kind::Construction:
        return std::make_unique<cFJasaKonstruksi>();
    case Kind::Shipping:
        return std::make_unique<cFImblnPelPenLN>();
    case Kind::TradeOffice:
        break;
    }
    return std::make_unique<cFWklDagang>();
}

// Static, because the name and the design are needed without a window. paymentDesign() lays the
// common ground first; columns, criteria, sections and header are then set for the kind.
ListWindow::Design SelfPaidListWindow::makeDesign(Kind kind)
{
    const Member m = member(kind);
    const bool trade = kind == Kind::TradeOffice;
    Design d = paymentDesign(QString::fromLatin1(m.window), QString::fromLatin1(m.caption), m.help, m.family,
                             QString::fromLatin1(m.listCode));
    d.columns = columns(kind);
    d.criteria = {{QStringLiteral("Semua Data"), QString()}, {QStringLiteral("NTTP"), QStringLiteral("NTPP")}};
    d.sections = {sectionDesign(kind)};
    d.headerTitle = trade ? QStringLiteral("Kantor Perwakilan Dagang :") : QStringLiteral("Wajib Pajak :");
    const QString gross = trade ? QStringLiteral("TOTALPHSL") : QStringLiteral("JmlPHSL");
    const QString tax = trade ? QStringLiteral("TOTALPPh") : QStringLiteral("JmlPPh");
    // The common taxpayer boxes come first and the two totals are appended. Their field names
    // differ for the trade office (TOTALPHSL and TOTALPPh), so they have to agree with the header
    // its list class delivers.
    d.header = taxpayerHeader();
    d.header << HeaderBox{1, gross,
                          kind == Kind::Rent ? QStringLiteral("Jumlah Nilai Sewa")
                          : trade            ? QStringLiteral("Jumlah Nilai Ekspor Bruto")
                                             : QStringLiteral("Jumlah Bruto"),
                          Format::Amount, 0}
             << HeaderBox{5, tax, trade ? QStringLiteral("Jumlah PPh Terutang") : QStringLiteral("Jumlah PPh"),
                          Format::Amount, 0};
    return d;
}

// As in the entry window, the base needs the design before m_kind is set, hence the parameter.
SelfPaidListWindow::SelfPaidListWindow(Kind kind, QWidget *parent)
    : PaymentListWindow(makeDesign(kind), parent), m_kind(kind)
{
}

// The focus is moved after the base activation, so that nothing done there can take it away again.
void SelfPaidListWindow::Form_Activate()
{
    ListWindow::Form_Activate();
    focusClose();
}

// The period belongs to the tax family, not to the window: a shipping list reads the year and
// revision of family 15, a rent list those of family 4. The header is taken only after OpenList()
// has run.
ListWindow::ListData SelfPaidListWindow::openList()
{
    const AppState::Period p = App().period(design().family);
    auto list = listOf(m_kind);
    list->OpenList(App().strNPWP, qint16(month()), *p.tahun, *p.pemb);
    ListData d;
    d.sections = {list->rsListA()};
    d.header = list->header();
    return d;
}

// True only for exactly one match with this window's form code; no match and several matches are
// both refused. The location takes part for rent alone, and the other kinds pass an empty one.
bool SelfPaidListWindow::findRow(int, const CertificateListRow &row)
{
    const Recordset rs = SelfPaidPayment::find(form(), App().strNPWP, month(), year(), revision(), row.noBukti,
                                               row.tanggal, row.seq, m_kind == Kind::Rent ? row.alamat : QString());
    return rs.RecordCount() == 1 && rs.text(QStringLiteral("KD_FORM")) == form().kdForm;
}

// Returns the number of payments deleted, which may be smaller than the number of rows: a row that
// findRow() refuses is skipped without stopping the rest. With three rows and one refused, the
// result is 2.
int SelfPaidListWindow::deleteRows(int section, const QList<CertificateListRow> &rows)
{
    // Only a row that still names exactly one stored payment is deleted; all
    // of them or none.
    const PaymentForm &f = form();
    const AppState &s = App();
    // Opened before the first check, so that checks and deletions share one transaction. An
    // exception from any row leaves the loop before commit() is reached.
    TransactionGuard tx;
    int deleted = 0;
    for (const CertificateListRow &r : rows) {
        if (!findRow(section, r))
            continue;
        // A fresh record for each row, so no state of one deletion carries over to the next.
        recordOf(m_kind)->DeleteRecord(s.strNPWP, f.kdForm, f.jenisDokumen, month(), year(), revision(), r.noBukti,
                                       f.kdJenisPajak, r.seq);
        ++deleted;
    }
    tx.commit();
    return deleted;
}
