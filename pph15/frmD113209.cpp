/*
 * Describes the list window as three sections and supplies its two row actions. Sections 0 and 1
 * hold certificates and share a tab; section 2 holds the Pasal 24 rows. The section index is the
 * common key: it picks the editors in findDocument() and the kind of document in deleteRows().
 * Before a certificate with kinds is opened, findDocument() leaves its kind in the shared
 * AppState.
 */
#include "pph15/frmD113209.h"

#include "common/AppState.h"

namespace {
using Col = ListPageModel::Column;

const QString Certificates = QStringLiteral("PPh Pasal 15");
// Form code to the window name registered for it. Both certificate sections use this map, and
// findDocument() refuses a row whose code is not a key of its section's map.
const QMap<QString, QString> CertificateEditors = {{QStringLiteral("F113313"), QStringLiteral("frmF113313")},
                                                   {QStringLiteral("F113314"), QStringLiteral("frmF113314")},
                                                   {QStringLiteral("F113315"), QStringLiteral("frmF113315")}};

// Place 0 is what others withheld from the taxpayer, place 1 what the taxpayer withheld. The place
// must equal the section's index in listDesign(). The expression place + 3 gives 3 and 4;
// credits() goes on with 5 and listPrintOption with 6.
ListSectionDesign certificates(int place)
{
    const bool other = place == 0;
    ListSectionDesign s = ListSectionDesign::standard(
        place,
        other ? QStringLiteral("PPh yang dipotong pihak lain:") : QStringLiteral("PPh pihak lain yang dipotong:"),
        other ? QStringLiteral("lvPPh") : QStringLiteral("lvPPhLain"),
        other ? QStringLiteral("Final") : QStringLiteral("TdFinal"),
        other ? QStringLiteral("PPh") : QStringLiteral("PPhLain"), place + 3,
        // Alt+H is Hapus's, and every other letter of the option is taken.
        other ? QStringLiteral("&PPh Yang Dipotong Pihak Lain") : QStringLiteral("PPh Pihak Lai&n Yang Dipotong"),
        CertificateEditors);
    s.tab = Certificates;
    // Columns count from 0 with "No." first, so 1 is the NPWP column set in listDesign().
    s.startSort = 1; // by NPWP
    return s;
}

ListSectionDesign credits()
{
    ListSectionDesign s = ListSectionDesign::standard(
        2, QStringLiteral("Perhitungan PPh Pasal 24"), QStringLiteral("lvPPh24"), QStringLiteral("24"),
        QStringLiteral("PPh24"), 5, QStringLiteral("PPh Pa&sal 24 Yang Diperhitungkan"),
        {{QStringLiteral("PPh24"), QStringLiteral("frmPPhPs24")}});
    // These replace the standard columns, as a Pasal 24 row has no NPWP to show; its country
    // travels in the row's Nama column.
    s.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::Nama, QStringLiteral("Negara Sumber Penghasilan")},
                 {Col::Objek, QStringLiteral("Jumlah Bruto (Rp.)")},
                 {Col::ForeignTax, QStringLiteral("Pajak Terutang di LN (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh Pasal 24 (Rp.)")}};
    s.criteria = ListWindow::criteriaOf({{QStringLiteral("Negara Sumber Penghasilan"), QStringLiteral("NegSP")}});
    s.startSort = 1; // by country
    // The same code as the key in this section's editors, and the one deleteRows() compares with.
    s.newForm = QStringLiteral("PPh24");
    s.newButton = QStringLiteral("cmdNewPPh24");
    s.newCaption = QStringLiteral("&Baru");
    return s;
}

// Ubah's look-up: the row's document, within its view's forms.
bool findDocument(const ListWindow &list, int section, const CertificateListRow &row)
{
    AppState &a = App();
    if (!list.design().sections[size_t(section)].editors.contains(row.kdForm))
        return false;
    // A certificate and a Pasal 24 row of one number never mix.
    cD113209 d;
    // A failed look-up returns before any kind is stored, so AppState keeps its earlier values.
    if (!d.Holds(a.strNPWP, row.noBukti, list.month(), list.year(), list.revision(), row.kdForm))
        return false;
    // Only these two forms have kinds, each with its own field. A kind 4 certificate of F113313
    // leaves 4 in intJenisBukti and does not touch intJenisBukti2; F113315 and PPh24 change
    // neither. GetJenisBukti() takes the form code before the year, unlike Holds().
    if (row.kdForm == QLatin1String("F113313") || row.kdForm == QLatin1String("F113314")) {
        const int kind =
            d.GetJenisBukti(a.strNPWP, row.noBukti, list.month(), row.kdForm, list.year(), list.revision());
        (row.kdForm == QLatin1String("F113313") ? a.intJenisBukti : a.intJenisBukti2) = qint16(kind);
    }
    return true;
}

ListWindow::Design listDesign()
{
    using Box = ListWindow::HeaderBox;
    ListWindow::Design d = ListWindow::certificateDesignOf(
        QStringLiteral("D113209"), QStringLiteral("DAFTAR BUKTI PEMOTONGAN PPh PASAL 15"), 10180, 15);
    d.columns = {{Col::RowNumber, QStringLiteral("No.")},
                 {Col::Npwp, QStringLiteral("NPWP")},
                 {Col::Nama, QStringLiteral("Nama")},
                 {Col::Objek, QStringLiteral("Jml Bruto Imbalan (Rp.)")},
                 {Col::Pph, QStringLiteral("PPh yang dipotong (Rp.)")}};
    d.criteria = ListWindow::criteriaOf({{QStringLiteral("N P W P"), QStringLiteral("NPWPdetails")},
                                         {QStringLiteral("N a m a"), QStringLiteral("Nmdetails")}});
    // The order is fixed by the indexes used elsewhere: certificates() is given its own position,
    // and deleteRows() takes index 2 for the Pasal 24 rows.
    d.sections = {certificates(0), certificates(1), credits()};
    d.sectionsInTabs = true;
    d.tabsName = QStringLiteral("SSTab1");
    d.headerTitle = QStringLiteral("Pemotong PPh Pasal 15/Penerima atau Yang Memperoleh Imbalan:");
    d.boxArray = QStringLiteral("txtfld");
    d.header = ListWindow::periodHeader({.npwp = 0, .nama = 8, .alamat = 9, .masa = 63, .tahun = 64, .pemb = 17}) +
               ListWindow::sectionTotals(0, 1, QStringLiteral("I4A"), 2, QStringLiteral("I5A")) +
               ListWindow::sectionTotals(1, 3, QStringLiteral("I4B"), 4, QStringLiteral("I5B"));
    // Listed by hand, because sectionTotals() takes two boxes and this section has three totals.
    // The closing 2 matches its index in d.sections.
    d.header += QList<Box>{{5, QStringLiteral("II3"), QStringLiteral("Total Jumlah Bruto"), Box::Format::Amount, 2},
                           {6, QStringLiteral("II4"), QStringLiteral("Total Pajak Terutang"), Box::Format::Amount, 2},
                           {7, QStringLiteral("II5"), QStringLiteral("Total PPh Pasal 24"), Box::Format::Amount, 2}};
    d.listPrintOption = 6;
    d.listPrintCaption = QStringLiteral("&Daftar Bukti Pemotongan PPh Ps. 15");
    d.editName = QStringLiteral("cmdUpdate");
    d.deleteName = QStringLiteral("cmdDelete");
    d.findRow = findDocument;
    return d;
}
} // namespace

frmD113209::frmD113209(QWidget *parent) : CertificateListWindow(listDesign(), parent) {}

int frmD113209::deleteRows(int section, const QList<CertificateListRow> &rows)
{
    // Without a list there is nothing to delete from, and the count returned is 0.
    if (!list())
        return 0;
    // Each view deletes only its own documents: certificates on tab 0, Pasal 24 rows on tab 1.
    const bool pph24 = section == 2;
    // The test compares two booleans, so a row is kept when row and section are both PPh24 or both
    // not. In section 2, a PPh24 row and an F113313 row both numbered 7 yield a single key.
    // Delete() gets the same flag, because the number alone does not tell the two apart.
    QStringList keys;
    for (const CertificateListRow &r : rows)
        if ((r.kdForm == QLatin1String("PPh24")) == pph24)
            keys << r.noBukti;
    return list()->Delete(keys, pph24);
}
