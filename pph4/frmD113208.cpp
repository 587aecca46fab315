/*
 * Describes a one-section list of share-sale certificates and connects it to cD113208, the object
 * that reads and deletes them. makeDesign gives ListWindow the columns, search criteria, header
 * boxes and editor, and the base class works from that description. openList opens the list for
 * the period and keeps the object in m_list. Deletions go through that same object, so they have
 * an effect only between openList and onUnload.
 */
#include "pph4/frmD113208.h"

#include "pph4/Pph4Lists.h"

#include "common/AppState.h"
#include "library/pph4/cD113208.h"

namespace {
using Col = ListPageModel::Column;
using Format = ListWindow::HeaderBox::Format;

ListSectionDesign onlySection()
{
    ListSectionDesign s = ListSectionDesign::standard(
        0, QString(), QStringLiteral("lvFinal"), QStringLiteral("Final"), QStringLiteral("Final"), 4,
        QStringLiteral("&Bukti Pemungutan PPh Penjualan Saham dan atau Obligasi Yang Diperdagangkan"));
    s.editors = {{QStringLiteral("F113311"), QStringLiteral("frmF113311")}};
    s.startSort = 1; // by broker and exchange
    return s;
}
} // namespace

ListWindow::Design frmD113208::makeDesign()
{
    Design d = certificateDesignOf(QStringLiteral("D113208"),
                                   QStringLiteral("DAFTAR PERANTARA PERDAGANGAN EFEK, PEMUNGUTAN ATAS PENGHASILAN DARI "
                                                  "PENJUALAN SAHAM DAN ATAU OBLIGASI YANG DIPERDAGANGKAN"),
                                   10149, 4);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpBursa, QStringLiteral("NPWP / Nama Perantara Perdagangan Efek")},
                 {Col::SahamPendiri, QStringLiteral("Saham Pendiri (Rp.)")},
                 {Col::BukanSahamPendiri, QStringLiteral("Bukan Saham Pendiri (Rp.)")},
                 {Col::Obligasi, QStringLiteral("Obligasi (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh yang dipungut dan disetor (Rp.)")}};
    d.criteria = criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPdetails")},
                             {QStringLiteral("Nama Bursa"), QStringLiteral("BURSA")}});
    d.sections = {onlySection()};
    d.headerTitle = QStringLiteral("Pemotong Pajak :");
    d.header = periodHeader({.npwp = 2, .nama = 9, .alamat = 8, .masa = 1, .tahun = 0, .pemb = 7});
    // Boxes 3 to 6 fill the gap left by the period header, which takes 0, 1, 2, 7, 8 and 9. A
    // further box needs a number outside 0 to 9.
    d.header << HeaderBox{3, QStringLiteral("TotSP"), QStringLiteral("Jumlah Saham Pendiri"), Format::Amount, 0}
             << HeaderBox{4, QStringLiteral("TotBSP"), QStringLiteral("Jumlah Bukan Saham Pendiri"), Format::Amount, 0}
             << HeaderBox{5, QStringLiteral("TotObl"), QStringLiteral("Jumlah Obligasi"), Format::Amount, 0}
             << HeaderBox{6, QStringLiteral("TotPPh"), QStringLiteral("Jumlah PPh"), Format::Amount, 0};
    d.listPrintCaption =
        QStringLiteral("&Daftar Perantara Perdagangan Efek, Pemungutan PPh Final Atas Penghasilan Dari "
                       "Penjualan Saham dan atau Obligasi yang Diperdagangkan");
    d.findRow = Pph4ListSteps::findRow;
    return d;
}

frmD113208::frmD113208(QWidget *parent) : ListWindow(makeDesign(), parent) {}

// Defined here because the header only forward-declares cD113208, and unique_ptr needs the
// complete type to delete it.
frmD113208::~frmD113208() = default;

ListWindow::ListData frmD113208::openList()
{
    // The old list goes first and the new one is stored only after it has opened. If OpenList
    // throws, m_list stays null and deleteRows deletes nothing, rather than working on the earlier
    // period.
    m_list.reset();
    auto list = std::make_unique<cD113208>();
    const AppState &s = App();
    list->OpenList(s.strNPWP, qint16(month()), QString::number(year()), QString::number(revision()));
    ListData d;
    d.sections = {list->rsListA()};
    d.header = list->header();
    m_list = std::move(list);
    return d;
}

int frmD113208::deleteCertificates(const QStringList &)
{
    return 0; // every deletion names its exchange (deleteRows)
}

int frmD113208::deleteRows(int, const QList<CertificateListRow> &rows)
{
    // Without an open list the answer is 0 rows deleted.
    if (!m_list)
        return 0;
    // Each key is the certificate number first, then the exchange; Delete receives them in that
    // order.
    QList<QPair<QString, QString>> keys;
    for (const CertificateListRow &r : rows)
        keys.append({r.noBukti, r.bursa});
    return m_list->Delete(keys);
}

void frmD113208::onUnload()
{
    // The base class unloads first, while m_list still exists, and the list is released
    // afterwards.
    ListWindow::onUnload();
    m_list.reset();
}
