/*
 * Describes the two-section list of Pasal 4 ayat (2) certificates as data and hands it to
 * CertificateListWindow, which the window class derives from. listDesign() sets columns, search
 * criteria, sections and header boxes, and plugs in Pph4ListSteps::findRow as the look-up. The
 * window adds no behaviour of its own here.
 */
#include "pph4/frmD113206.h"

#include "pph4/Pph4Lists.h"

namespace {
using Col = ListPageModel::Column;

ListWindow::Design listDesign()
{
    ListWindow::Design d = ListWindow::certificateDesignOf(
        QStringLiteral("D113206"), QStringLiteral("DAFTAR BUKTI PEMOTONGAN/PEMUNGUTAN PPh PASAL 4 AYAT (2)"), 10144, 4);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::NpwpAlamat, QStringLiteral("NPWP / Alamat")},
                 {Col::Nama, QStringLiteral("N a m a ")},
                 {Col::Tanggal, QStringLiteral("Tgl. Potong/Pemungutan")},
                 {Col::NoBukti, QStringLiteral("No.Bukti")},
                 {Col::Objek, QStringLiteral("Nilai Objek pajak")},
                 {Col::Pph, QStringLiteral("PPh yang dipotong/dipungut")}};
    // Each pair is the label the user sees and the name of the field it searches.
    d.criteria = ListWindow::criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPLT")},
                                         {QStringLiteral("N a m a"), QStringLiteral("NmWPLT")},
                                         {QStringLiteral("Tanggal Potong"), QStringLiteral("TGL_POTONG")},
                                         {QStringLiteral("Nomor Bukti"), QStringLiteral("NoBukti")}});
    // Section A lists every form, B the rent and construction certificates.
    const QMap<QString, QString> rentAndConstruction = {{QStringLiteral("F113312"), QStringLiteral("frmF113312")},
                                                        {QStringLiteral("F113316"), QStringLiteral("frmF113316")}};
    // Section A starts from a copy of section B's map, so a form added to rentAndConstruction
    // appears in both sections. With the three forms inserted below, A covers five forms and B
    // two.
    QMap<QString, QString> every = rentAndConstruction;
    every.insert({{QStringLiteral("F113309"), QStringLiteral("frmF113309")},
                  {QStringLiteral("F113310"), QStringLiteral("frmF113310")},
                  {QStringLiteral("F113317"), QStringLiteral("frmF113317")}});
    // The first argument is the section number, 0 for A and 1 for B; sectionTotals() below uses
    // the same numbers.
    d.sections = {
        ListSectionDesign::standard(0, QStringLiteral("A.  PPh Pihak Lain  Yang Dipotong"), QStringLiteral("lvFinal"),
                                    QStringLiteral("Final"), QStringLiteral("Final"), 3,
                                    QStringLiteral("&Bukti Potong/Pungut PPh Pasal 4 (2) Pihak Lain Yang Dipotong"),
                                    every),
        ListSectionDesign::standard(1, QStringLiteral("B.  PPh Yang Dipotong Pihak Lain"), QStringLiteral("LvFinal2"),
                                    QStringLiteral("TdFinal"), QStringLiteral("Final2"), 4,
                                    QStringLiteral("Bu&kti Potong/Pungut PPh Pasal 4 (2) Yang Dipotong Pihak Lain"),
                                    rentAndConstruction)};
    d.headerTitle = QStringLiteral("Pemotong/Pemungut/Wajib Pajak :");
    // The period takes boxes 11, 4, 10, 5, 6 and 7, and the totals take 1 and 2 for section A, 3
    // and 0 for section B. No number may be used twice, and 0 is a real box here, holding B7.
    d.header = ListWindow::periodHeader({.npwp = 11, .nama = 4, .alamat = 10, .masa = 5, .tahun = 6, .pemb = 7}) +
               ListWindow::sectionTotals(0, 1, QStringLiteral("A6"), 2, QStringLiteral("A7")) +
               ListWindow::sectionTotals(1, 3, QStringLiteral("B6"), 0, QStringLiteral("B7"));
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Potong/Pungut PPh Pasal 4 (2)");
    // Sets intJenisBukti or intJenisBukti2 as a side effect for the forms that have a kind.
    d.findRow = Pph4ListSteps::findRow;
    return d;
}
} // namespace

// The design is built afresh for each window, so no two windows share one.
frmD113206::frmD113206(QWidget *parent) : CertificateListWindow(listDesign(), parent) {}
