/*
 * Holds one table of save rules for tax certificates and puts a case through three routes: the
 * record class, the window driven by typing and clicks, and the import. all() builds the cases,
 * each a valid certificate with some cells changed and the refusal expected; cases() picks those
 * of one tax article, addRows() makes them QTest rows and check() runs one. byRecord, byWindow and
 * byImport return the refusal as text, and an empty or different text when it did not come as
 * expected, so check() only compares strings. The window routes share the program's AppState, set
 * before a window is shown.
 */
#include "tests/support/SaveRules.h"

#include "tests/exchange/ImportFixtures.h"
#include "tests/screens/ScreenSteps.h"
#include "tests/support/Drive.h"
#include "tests/support/FakeHost.h"
#include "tests/support/TestDb.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/WindowRegistry.h"
#include "library/core/LibraryError.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateRecord.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/ImportRecordFill.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cPPh24.h"
#include "library/pph22/Pph22Certificate.h"
#include "library/pph23/cF113318.h"
#include "library/pph4/Pph4Certificate.h"
#include "pph15/frmPPhPs24.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
using Cells = ValidCertificate::Cells;

const QString Npwp = QStringLiteral("092542943407000");
// The records, attachments and imports here are opened for month 5 of 2007, so a day in June falls
// one month past the period.
const QString OutOfPeriod = QStringLiteral("15/06/2007");

// The words the forms' rules refuse in.
const QString Withheld = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan ");
// Withheld and Collected end in a blank because the form's name for its gross follows: Withheld +
// bruto ends in "Sama Dengan Jumlah Penghasilan Bruto".
const QString Collected = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan ");
const QString Rate = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString NetNil = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString NoTax21 = QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!");
const QString Incomplete21 =
    QStringLiteral("Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !");
// The import's text for an empty ALMLT; the record and the window answer the same cell with
// Incomplete21 or Incomplete2123.
const QString AddressNil = QStringLiteral("Alamat WP Dipotong Tidak Boleh Kosong");
// One message of two lines. It is compared as a whole, so the \r\n, the two blanks after the first
// star and the blank at the very end all count.
const QString Incomplete2123 =
    QStringLiteral("*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !\r\n"
                   "** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");

// Finds the article by asking each import family for its form codes. A form that none of the five
// lists gives 0, and its cases then turn up under none of the articles, so a new form has to be
// known to its family before its cases run.
int pasalOf(const QString &form)
{
    for (int p : {21, 22, 23, 4, 15})
        if (ImportFamilies::formCodes(p).contains(form))
            return p;
    return 0;
}

// The date rule: the window's words, the import's own.
SaveRules::Case date(const char *form)
{
    // Pasal 22 taxes are collected and the others withheld, and the words follow: F113303 expects
    // "Tanggal Bukti Pemungutan Tidak Valid" from the window and "Tanggal Pemungutan Tidak Valid"
    // from the import.
    const bool collected = pasalOf(QString::fromLatin1(form)) == 22;
    return {QString::fromLatin1(form),
            QStringLiteral("date outside the period"),
            {{QStringLiteral("Dtp"), OutOfPeriod}},
            collected ? QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid")
                      : QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"),
            collected ? QStringLiteral("Tanggal Pemungutan Tidak Valid")
                      : QStringLiteral("Tanggal Pemotongan Tidak Valid")};
}

// The rule refuses equality too, so a tax exactly as high as the gross is enough: F113301 gets
// 1000000 in both B73 and B76. `text` carries the form's own name for its gross.
SaveRules::Case tax(const char *form, Cells cells, const QString &text)
{
    return {QString::fromLatin1(form), QStringLiteral("tax not below its gross"), std::move(cells), text};
}

// Only the rate cell changes, so the gross of the valid certificate stays and makes the nil rate
// an error; for F113302 that is B24 = 0.
SaveRules::Case rate(const char *form, const char *cell)
{
    return {
        QString::fromLatin1(form), QStringLiteral("rate nil with a gross"), {{QString::fromLatin1(cell), "0"}}, Rate};
}

// A gross taxed 0 (its rate left as it was).
SaveRules::Case nilTax(const char *form, const char *cell, const char *verb)
{
    return {QString::fromLatin1(form),
            QStringLiteral("tax nil with a gross"),
            {{QString::fromLatin1(cell), "0"}},
            QStringLiteral("PPh Yang %1 Tidak Boleh Lebih Kecil Atau Sama Dengan Nol").arg(QString::fromLatin1(verb))};
}

// A nil tax beside a gross would meet the nilTax rule instead, so the gross is cleared as well, as
// F113302 does with B23 and B25. The text is passed in because the forms word this refusal
// differently.
SaveRules::Case noTax(const char *form, Cells cells, const QString &text)
{
    return {QString::fromLatin1(form), QStringLiteral("no tax"), std::move(cells), text};
}

// Built anew at each call and in the same order, which addRows() and check() depend on: a test row
// carries only the index of its case.
QList<SaveRules::Case> all()
{
    using C = SaveRules::Case;
    // Some expected texts add a blank after this name (F113302) and others do not (F113301). The
    // comparison is exact, so these blanks have to stay.
    const QString bruto = QStringLiteral("Jumlah Penghasilan Bruto");
    // These texts come from the certificate classes themselves, so the cases using them check
    // which refusal is given, not how it is worded.
    const QString pph22 = Pph22Certificate::incomplete(false), pph4 = Pph4Certificate::incomplete();
    const QString pph15 = Pph15Certificate::incomplete();
    // A case lists form, rule, cells, text and, where the import words it otherwise, the import's
    // text. The cells are applied in the order given to an otherwise valid certificate. F113317
    // with TimePeriode 0 shows the fifth part: the record and the window speak of nil days, the
    // import of a time period below the holding period, as it also does for 20.
    QList<C> c = {
        // Pasal 21/26
        date("F113301"),
        tax("F113301", {{"B73", "1000000"}, {"B76", "1000000"}, {"B75", "5"}}, Withheld + bruto),
        nilTax("F113301", "B36", "Dipotong"),
        C{"F113301", "rate nil with a gross", {{"B93", "1000000"}, {"B94", "50"}, {"B95", "0"}}, Rate},
        noTax("F113301", {{"B33", "0"}, {"B35", "0"}, {"B36", "0"}}, NoTax21),
        C{"F113301", "identity incomplete", {{"ALMLT", ""}}, Incomplete21, AddressNil},
        date("F113302"),
        tax("F113302", {{"B25", "1000000"}}, Withheld + bruto + QLatin1Char(' ')),
        nilTax("F113302", "B25", "Dipotong"),
        rate("F113302", "B24"),
        noTax("F113302", {{"B23", "0"}, {"B25", "0"}}, NoTax21),
        C{"F113302", "identity incomplete", {{"ALMLT", ""}}, Incomplete21, AddressNil},
        date("F113308_A"),
        tax("F113308_A", {{"A55", "1000000"}}, Withheld + bruto + QLatin1Char(' ')),
        nilTax("F113308_A", "A55", "Dipotong"),
        rate("F113308_A", "A54"),
        noTax("F113308_A", {{"A52", "0"}, {"A55", "0"}}, Incomplete2123),
        // Pasal 22
        date("F113303"),
        tax("F113303", {{"B3a5", "1000000"}}, Collected + QStringLiteral("Nilai Impor ")),
        nilTax("F113303", "B3a5", "Dipungut"),
        rate("F113303", "B3a4"),
        noTax("F113303", {{"B3a3", "0"}, {"B3a5", "0"}}, pph22),
        C{"F113303",
          "goods not counted",
          {{"JnsBrg", "BESI"}, {"BykBrg", "0"}},
          QStringLiteral("Data Jumlah/Banyak Barang Harus Lebih Besar Dari Nol")},
        C{"F113303",
          "counted goods without their unit",
          {{"JnsBrg", "BESI"}, {"BykBrg", "5"}},
          QStringLiteral("Data Satuan Barang Harus Diisi")},
        C{"F113303",
          "goods without their import value",
          {{"JnsBrg", "BESI"}, {"BykBrg", "5"}, {"SatBrg", "TON"}, {"Nil_Impor", "0"}},
          QStringLiteral("Data Nilai Impor Harus Diisi")},
        date("F113304"),
        tax("F113304", {{"B15", "1000000"}}, Collected + QStringLiteral("Harga")),
        nilTax("F113304", "B15", "Dipungut"),
        rate("F113304", "B14"),
        noTax("F113304", {{"B13", "0"}, {"B15", "0"}}, pph22),
        C{"F113304",
          "further industry unnamed",
          {{"B53", "1000000"}, {"B54", "0,5"}, {"B55", "5000"}},
          QStringLiteral("Jenis Industri Harus Diisi"),
          QStringLiteral("Jenis Industri 5 Harus Diisi")},
        date("F113305"),
        tax("F113305", {{"B3", "1000000"}}, Collected + QStringLiteral("Jumlah Penjualan")),
        nilTax("F113305", "B3", "Dipungut"),
        rate("F113305", "B2"),
        noTax("F113305", {{"B1", "0"}, {"B3", "0"}}, Pph22Certificate::incomplete(true)),
        // Pasal 23/26
        date("F113306"),
        tax("F113306", {{"A16", "1000000"}}, Withheld + bruto),
        nilTax("F113306", "A16", "Dipotong"),
        rate("F113306", "A15"),
        C{"F113306", "net income nil", {{"A63", "1000000"}, {"A64", "0"}}, NetNil},
        C{"F113306",
          "service not chosen",
          {{"A8a3", "1000000"}, {"A8a4", "30"}, {"A8a5", "15"}, {"A8a6", "45000"}},
          QStringLiteral("Jenis Jasa Harus Diisi")},
        noTax("F113306", {{"A13", "0"}, {"A16", "0"}}, Incomplete2123),
        date("F113307"),
        tax("F113307", {{"PPHDIPTG", "10000000"}}, Withheld + QStringLiteral("Jumlah Penghasilan Yang Terutang")),
        nilTax("F113307", "PPHDIPTG", "Dipotong"),
        rate("F113307", "TARIFPHSL"),
        C{"F113307", "identity incomplete", {{"ALMLT", ""}}, Incomplete2123, AddressNil},
        date("F113308"),
        tax("F113308", {{"A15", "1000000"}}, Withheld + bruto),
        nilTax("F113308", "A15", "Dipotong"),
        rate("F113308", "A14"),
        C{"F113308", "net income nil", {{"A82", "1000000"}, {"A83", "0"}}, NetNil},
        noTax("F113308", {{"A12", "0"}, {"A15", "0"}}, Incomplete2123),
        // Pasal 4 ayat (2)
        date("F113309"),
        tax("F113309", {{"B15", "1000000"}},
            QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama "
                           "Dengan Jumlah Nilai Bruto ")),
        rate("F113309", "B14"),
        nilTax("F113309", "B15", "Dipotong/Dipungut"),
        C{"F113309", "prize without its kind", {{"B12", ""}}, QStringLiteral("Jenis Hadiah Undian Harus Diisi")},
        noTax("F113309", {{"B13", "0"}, {"B15", "0"}}, pph4),
        date("F113310"),
        tax("F113310", {{"B1A5", "1000000"}}, Withheld + QStringLiteral("Jumlah Bruto ")),
        nilTax("F113310", "B1A5", "Dipotong"),
        rate("F113310", "B1A4"),
        C{"F113310",
          "other income unnamed",
          {{"B63", "1000000"}, {"B64", "20"}, {"B65", "200000"}},
          QStringLiteral("Jenis Penghasilan Harus Diisi")},
        noTax("F113310", {{"B1A3", "0"}, {"B1A5", "0"}}, pph4),
        date("F113311"),
        tax("F113311", {{"B25", "1000000"}}, Collected + QStringLiteral("Nilai Transaksi Penjualan ")),
        nilTax("F113311", "B25", "Dipungut"),
        // A tax without a sale speaks of a fee, as the window does.
        C{"F113311",
          "tax without a gross",
          {{"B23", "0"}, {"B25", "1000"}},
          QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto Imbalan")},
        rate("F113311", "B24"),
        C{"F113311",
          "no exchange",
          {{"BURSA", ""}},
          QStringLiteral("Nama Bursa Harus Diisi"),
          QStringLiteral("Nama Bursa Harus Diisi (Tidak Boleh Kosong)")},
        noTax("F113311", {{"B23", "0"}, {"B25", "0"}}, pph4),
        date("F113312"),
        tax("F113312", {{"PPhDiptg", "1000000"}}, Withheld + QStringLiteral("Jumlah Bruto Nilai Sewa")),
        nilTax("F113312", "PPhDiptg", "Dipotong"),
        rate("F113312", "Tarif"),
        C{"F113312",
          "no location",
          {{"Lokasi", ""}},
          QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi"),
          QStringLiteral("Lokasi Tanah dan/atau Bangunan Harus Diisi (Tidak Boleh Kosong)")},
        // No rent and so no tax: refused as a tax not below the rent.
        noTax("F113312", {{"JmlBruto", "0"}}, Withheld + QStringLiteral("Jumlah Bruto Nilai Sewa")),
        date("F113316"),
        tax("F113316", {{"B15", "1000000"}},
            QStringLiteral("PPh Yang Dipotong/Dipungut Tidak Boleh Lebih Besar Atau Sama "
                           "Dengan Jumlah Nilai Bruto ")),
        rate("F113316", "B14"),
        nilTax("F113316", "B15", "Dipotong/Dipungut"),
        noTax("F113316", {{"B13", "0"}, {"B15", "0"}}, pph4),
        date("F113317"),
        rate("F113317", "TARIF"),
        C{"F113317",
          "bond unnamed",
          {{"a1", ""}},
          QStringLiteral("Nama Obligasi Harus Diisi"),
          QStringLiteral("Nama Obligasi Harus Diisi (Tidak Boleh Kosong)")},
        C{"F113317",
          "bond without its serial number",
          {{"c1", ""}},
          QStringLiteral("Nomor Seri Obligasi Harus Diisi"),
          QStringLiteral("Nomor Seri Obligasi Tidak Boleh Kosong")},
        C{"F113317", "interest rate nil", {{"d1", "0"}}, Rate},
        C{"F113317",
          "holding period nil",
          {{"HoldingPeriode", "0"}},
          QStringLiteral("Holding Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari")},
        C{"F113317",
          "time period nil",
          {{"TimePeriode", "0"}},
          QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Atau Sama Dengan Nol Hari"),
          QStringLiteral("Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi")},
        C{"F113317",
          "time period below the holding period",
          {{"TimePeriode", "20"}},
          QStringLiteral("Time Periode Tidak Boleh Lebih Kecil Dari Holding Periode"),
          QStringLiteral("Time Periode Obligasi Tidak Boleh Lebih Kecil Dari Holding Periode Obligasi")},
        noTax("F113317", {{"k2", "0"}, {"PPhFinal", "0"}}, pph4),
    };
    // Pasal 15: the three forms alike.
    for (const char *form : {"F113313", "F113314", "F113315"})
        c << date(form) << tax(form, {{"PPhDiptg", "1000000"}}, Withheld + QStringLiteral("Jumlah Bruto Imbalan"))
          << rate(form, "Tarif") << nilTax(form, "PPhDiptg", "Dipotong")
          << noTax(form, {{"JmlBruto", "0"}, {"PPhDiptg", "0"}}, pph15);
    // The Pasal 24 row (gross 1,000,000, tax paid abroad 200,000, credit
    // 150,000): filled with a credit, then each amount against the others.
    c << C{"PPh24",
           "no credit",
           {{"PPh24", "0"}},
           QStringLiteral("Negara Sumber Penghasilan, Jumlah Bruto, Jumlah Pajak Terutang/Dibayar di Luar Negeri dan "
                          "PPh Pasal 24 Yang Dapat Diperhitungkan Harus Diisi Dengan Lengkap !")}
      << C{"PPh24",
           "gross nil",
           {{"JmlBruto", "0"}},
           QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")}
      << C{"PPh24",
           "tax paid above the gross",
           {{"JmlPjkLN", "2000000"}},
           QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Dari Jumlah Pajak Terutang")}
      << C{"PPh24",
           "credit above the gross",
           {{"PPh24", "1500000"}},
           QStringLiteral("Jumlah Bruto Tidak Boleh Lebih Kecil Dari PPh Pasal 24")}
      << C{"PPh24",
           "tax paid nil",
           {{"JmlPjkLN", "0"}},
           QStringLiteral("Jumlah Pajak Terutang Tidak Boleh Lebih Kecil Atau Sama Dengan Nol")}
      << C{"PPh24",
           "tax paid as the gross",
           {{"JmlPjkLN", "1000000"}},
           QStringLiteral("Jumlah Pajak Terutang Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Bruto")}
      << C{"PPh24",
           "credit above the tax paid",
           {{"PPh24", "300000"}},
           QStringLiteral("PPh Pasal 24 Tidak Boleh Lebih Besar Atau Sama Dengan Jumlah Pajak Terutang")};
    // The bond attachment of a Pasal 23 certificate (interest 1,000,000).
    const QString nothingWithheld =
        QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
    // In the last of these cases i1 less h1 is 99,000,000 - 100,000,000 = -1,000,000, the value
    // put in j2. It uses up the whole interest of 1,000,000, so nothing is left to tax, and the
    // refusal is the one for nothing withheld although k2 holds 500,000.
    c << C{"F113318",
           "date outside the period",
           {{"TGL_POTONG", OutOfPeriod}},
           QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"),
           QStringLiteral("Tanggal Pemotongan Tidak Valid")}
      << C{"F113318", "nothing withheld", {{"k2", "0"}}, nothingWithheld}
      << C{"F113318",
           "a discount lost beyond the interest",
           {{"h1", "100000000"}, {"i1", "99000000"}, {"j2", "-1000000"}, {"k2", "500000"}},
           nothingWithheld};
    return c;
}

// The certificate cases call their date Dtp and the bond attachment calls it TGL_POTONG; both
// names need the same treatment when a cell is set, stored or written to an import line.
bool isDate(const QString &field)
{
    return field == QLatin1String("Dtp") || field == QLatin1String("TGL_POTONG");
}

QVariant valueOf(const QString &field, const QString &text)
{
    // "15/06/2007" becomes the QDate of 15 June 2007. A text in another format would give an
    // invalid date, so date cells in the table have to be written dd/MM/yyyy.
    if (isDate(field))
        return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return text;
}

// The Pasal 24 row and the bond attachment: records and windows of their own.
bool isCredit(const SaveRules::Case &c)
{
    return c.form == cPPh24::KdForm;
}
bool isBond(const SaveRules::Case &c)
{
    return c.form == QLatin1String("F113318");
}

// The valid Pasal 24 row of 05/2007 as a new draft, under the sequence `seq`.
std::unique_ptr<cPPh24> validCredit(qint64 seq)
{
    // The row is left unsaved for the caller: byRecord spoils it and expects the save to be
    // refused, byCreditWindow saves it while it is still valid.
    auto r = std::make_unique<cPPh24>();
    r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, 0, QString(),
              QStringLiteral("5;2007;;%1;PT ZUZO;JL. MERDEKA 1;0").arg(Npwp));
    r->OpenRecord(Npwp, 5, 2007, 0, QString());
    r->InitNew();
    ValidCertificate::set(*r, ValidCertificate::cells(cPPh24::KdForm));
    // byCreditWindow later looks the row up by this sequence: 2 here is matched there as the text
    // "2" in NOBUKTI.
    r->LetSeqNumber(seq);
    return r;
}

// The bond attachment of the Pasal 23 certificate `number`: the stored one,
// else a new one dated 15/05/2007.
void openBond(cF113318 &a, const QString &number)
{
    a.InitLampiran(QStringLiteral("F113318"), Npwp, QStringLiteral("PT ZUZO"), QStringLiteral("JL. MERDEKA 1"),
                   QStringLiteral("000000000000000"), QStringLiteral("BUDI"), QStringLiteral("JL. MAWAR 2"), 5, 2007, 0,
                   number, QDate(2007, 5, 15), QStringLiteral("06"), QStringLiteral("114"), 0, 0);
    // Recalculated at once, so that refusal() can be asked right after opening, as byBondWindow
    // does.
    a.Recalc(1);
}

// The valid bond attachment, new.
void validBond(cF113318 &a, const QString &number)
{
    openBond(a, number);
    a.set(QStringLiteral("a1"), QStringLiteral("OBLIGASI A"));
    a.set(QStringLiteral("c1"), QStringLiteral("SERI-1"));
    for (const auto &[field, value] : ValidCertificate::cells(QStringLiteral("F113318")))
        a.set(field, value);
    // One recalculation after the last cell, so that the derived amounts come from the whole set
    // and not from a half-filled one.
    a.Recalc(1);
}

// The cells written into a stored row, as a row stored before its rule holds them.
void storeCells(const CertificateForm &form, const QString &number, const ValidCertificate::Cells &cells)
{
    // Goes round the record class, whose SaveRecord() would refuse these values. Table and column
    // names cannot be bound as parameters and are put into the statement; the value and the number
    // are bound. Each field has to be one that form.find() knows.
    cDataGateway gw;
    for (const auto &[field, value] : cells) {
        const FieldDef *f = form.find(field);
        gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE NOBUKTI = ?").arg(form.table, f->name),
                   {Fields::accept(*f, valueOf(field, value)), number});
    }
}

// The valid certificate of the form as a new draft of 05/2007, numbered and
// dated 15/05/2007.
std::unique_ptr<CertificateRecord> validDraft(const QString &form, const QString &number)
{
    std::unique_ptr<CertificateRecord> r = ImportRecordFill::recordOf(form);
    const CertificateForm &f = r->form();
    // A form with a kind field gets the lowest kind its definition allows; a form without one gets
    // 0.
    const int kind = f.kindField.isEmpty() ? 0 : int(f.find(f.kindField)->min);
    r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, f.draftNumber, 0, QStringLiteral("JL. MERDEKA 1"), kind,
              QDate(2007, 5, 2));
    r->OpenNew(Npwp, 5, 2007, f.draftNumber, 0);
    r->InitNew();
    // Replaces the 2 May handed to AddNew. Number and date are in place before the valid cells are
    // filled in.
    r->LetTanggal(QDate(2007, 5, 15));
    r->LetNoBukti(number);
    ValidCertificate::fill(*r);
    return r;
}

// The shown texts but the notices a box gives on the way (a treaty's rate).
QStringList refusals(const Drive::Boxes &boxes)
{
    // Leaving the treaty notice out matters to byWindow, which clicks Simpan only while this list
    // is empty and returns its first entry: a mere notice would otherwise count as the refusal.
    QStringList out;
    for (const ShownMessage &m : boxes.shown())
        if (!m.text.startsWith(QLatin1String("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian")))
            out << m.text;
    return out;
}
} // namespace

QList<SaveRules::Case> SaveRules::cases(int pasal)
{
    // Keeps the order of all(), so a case has the same index within its article at each call.
    QList<Case> out;
    for (const Case &c : all())
        if (pasalOf(c.form) == pasal)
            out << c;
    return out;
}

void SaveRules::addRows(int pasal)
{
    // QTest wants the column declared before the first row. A row is named by form and rule, such
    // as "F113302, no tax", and its only datum is the index that check() fetches.
    QTest::addColumn<int>("at");
    const QList<Case> list = cases(pasal);
    for (int i = 0; i < list.size(); ++i)
        QTest::addRow("%s, %s", qPrintable(list.at(i).form), qPrintable(list.at(i).rule)) << i;
}

void SaveRules::check(int pasal)
{
    // `pasal` must be the one addRows() was given, or the index points at another case. One
    // database serves the three routes, kept apart by the numbers BP-1, BP-2 and BP-3 (sequences 1
    // and 2 for the Pasal 24 row). QCOMPARE returns at the first difference, so a failed record
    // check leaves the window and the import untried.
    QFETCH(int, at);
    const Case c = cases(pasal).at(at);
    TestDb db;
    QCOMPARE(byRecord(c), c.text);
    QCOMPARE(byWindow(c), c.text);
    // An empty importText means that the import is expected to use the same words as the window.
    QCOMPARE(byImport(c), c.importText.isEmpty() ? c.text : c.importText);
}

// Asks refusal() first and then expects SaveRecord() to throw the very same text. A save that goes
// through gives an empty string and a different text gets a prefix; either one fails the
// comparison in check().
QString SaveRules::byRecord(const Case &c)
{
    if (isBond(c)) {
        cF113318 a;
        validBond(a, QStringLiteral("BP-1"));
        for (const auto &[field, value] : c.cells)
            a.set(field, valueOf(field, value));
        a.Recalc(1);
        // Taken before the save, so that what the attachment says beforehand can be held against
        // what the save throws.
        const QString why = a.refusal().text;
        try {
            a.SaveRecord();
        } catch (const LibraryError &e) {
            return e.description() == why ? why : QStringLiteral("saved refused otherwise: ") + e.description();
        }
        return QString();
    }
    std::unique_ptr<CertificateRecord> r = isCredit(c) ? validCredit(1) : validDraft(c.form, QStringLiteral("BP-1"));
    for (const auto &[field, value] : c.cells)
        r->set(r->form().shown(field), valueOf(field, value));
    // Comes after the last cell, so that amounts depending on several cells are worked out from
    // the complete changed set.
    r->Recalc(1);
    const QString why = r->refusal().text;
    try {
        r->SaveRecord();
    } catch (const LibraryError &e) {
        return e.description() == why ? why : QStringLiteral("saved refused otherwise: ") + e.description();
    }
    return QString();
}

// Stores a valid certificate, brings in the wrong cells by typing or, where that cannot be done,
// by SQL, and returns the first refusal shown. The Pasal 24 row and the bond attachment have
// windows of another kind and branch off first.
QString SaveRules::byWindow(const Case &c)
{
    if (isCredit(c))
        return byCreditWindow(c);
    if (isBond(c))
        return byBondWindow(c);
    const QString number = QStringLiteral("BP-2");
    ScreenSteps::openAll();
    AppState &s = App();
    s.intJenisBukti = s.intJenisBukti2 = 1;
    FakeHost host;
    std::unique_ptr<CertificateRecord> stored = validDraft(c.form, number);
    // Saved while still valid, because SaveRecord() would refuse the cells of the case; they are
    // brought in afterwards.
    stored->SaveRecord();
    // The QPointer turns null if the window is destroyed on the way, which the clean-up at the end
    // relies on.
    QPointer<CertificateWindow> w =
        qobject_cast<CertificateWindow *>(WindowRegistry::create(QStringLiteral("frm") + c.form));
    if (!w)
        return QStringLiteral("no certificate window frm") + c.form;
    // What no box takes stands in the stored certificate.
    Cells typed;
    cDataGateway gw;
    for (const auto &[field, value] : c.cells) {
        // The date is treated as having no box to type in, so an out-of-period Dtp goes straight
        // into the stored row, as does a cell whose box is missing or read-only.
        QLineEdit *box = field == QLatin1String("Dtp") ? nullptr : w->boxOf(field);
        if (box && !box->isReadOnly()) {
            typed << std::pair{field, value};
            continue;
        }
        // Same statement as in storeCells(), for one cell at a time. It has to run before the
        // window is shown, which is why the typed cells are only collected here and entered
        // further down.
        const FieldDef *f = stored->form().find(field);
        gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE NOBUKTI = ?").arg(stored->form().table, f->name),
                   {Fields::accept(*f, valueOf(field, value)), number});
    }
    // Opened from the list, the keys typed into the boxes, then Simpan.
    s.intBaru = 0;
    // These go into the shared AppState before Drive::show(), so that the window finds the stored
    // BP-2 to open.
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = number;
    // Created before the window is shown, so that messages raised while it opens or while cells
    // are typed are recorded too.
    Drive::Boxes boxes;
    Drive::show(w);
    for (const auto &[field, value] : typed) {
        // Tab moves the focus on after each cell, so a rule checked on leaving a box can speak
        // before the next cell is typed.
        Drive::typeIn(w->boxOf(field), value);
        Drive::tab();
    }
    // If a box has already refused its value, the save is not tried; otherwise the click on the
    // save button has to bring the refusal.
    if (refusals(boxes).isEmpty())
        Drive::click(Drive::find(w, w->design().names.save));
    // Read before the window is taken down, so that nothing shown during the clean-up gets in.
    const QStringList shown = refusals(boxes);
    if (w) {
        // Deleting the subwindow also deletes the window inside it, so only one of the two is
        // deleted by hand.
        if (QMdiSubWindow *sub = w->subWindow())
            delete sub;
        else
            delete w.data();
        Drive::settle();
    }
    // value(0) gives an empty string when no refusal was shown, where at(0) would need a filled
    // list. The empty string then fails the comparison.
    return shown.value(0);
}

// Builds an import file in memory, a header and one or two lines, loads it and returns the reasons
// given for the refused line.
QString SaveRules::byImport(const Case &c)
{
    QStringList line = ImportFixtures::line(c.form, {{7, QStringLiteral("BP-3")}});
    for (const auto &[field, value] : c.cells) {
        // Position 8 of a line is the date, written as the text the case already holds; position
        // 7, filled above, is the number. Other cells are placed by setLine().
        if (isDate(field))
            line[8] = value;
        else
            ValidCertificate::setLine(line, {{field, value}});
    }
    // An attachment joins its certificate on a line above.
    QByteArray body = "header\r\n";
    // Both lines carry BP-3 at position 7, so the attachment belongs to this valid F113306
    // certificate.
    if (isBond(c))
        body += ImportFixtures::line(QStringLiteral("F113306"), {{7, QStringLiteral("BP-3")}})
                    .join(QLatin1Char(';'))
                    .toUtf8() +
                "\r\n";
    body += line.join(QLatin1Char(';')).toUtf8() + "\r\n";
    cImporRArIvad lib;
    // The callback answers true to whatever text it is passed, so it holds nothing back.
    ImportContext ctx = lib.context(Npwp, pasalOf(c.form), 5, 2007, 0, [](const QString &) { return true; });
    const ImportLoad load = ImportLoad::certificates(body, ctx);
    // Just the changed line may be refused. For a bond the certificate above it must have loaded,
    // so valid is 1; otherwise it is 0. Another outcome gives an empty string, which differs from
    // the expected text.
    if (load.refused.size() != 1 || load.valid.size() != (isBond(c) ? 1 : 0))
        return QString();
    // Its text and the line's mark.
    const QString reasons = load.refused.reasons(0), mark = QStringLiteral("; ") + lineMark(isBond(c) ? 3 : 2);
    return reasons.endsWith(mark) ? reasons.chopped(mark.size()) : reasons;
}

QString SaveRules::byCreditWindow(const Case &c)
{
    // One number in two shapes: the sequence 2 given to validCredit(), and the text "2" by which
    // storeCells() and the window find the row.
    const QString number = QStringLiteral("2");
    ScreenSteps::openAll();
    AppState &s = App();
    FakeHost host;
    validCredit(number.toLongLong())->SaveRecord();
    // The row is spoiled in the table only after a valid save, so the window opens on values that
    // it has to refuse itself when cmdUpdate is clicked.
    storeCells(cPPh24::Form(), number, c.cells);
    // Opened from the list (Ubah), Simpan clicked.
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = number;
    QPointer<frmPPhPs24> w = qobject_cast<frmPPhPs24 *>(WindowRegistry::create(QStringLiteral("frmPPhPs24")));
    if (!w)
        return QStringLiteral("no window frmPPhPs24");
    Drive::Boxes boxes;
    Drive::show(w);
    Drive::click(Drive::find(w, QStringLiteral("cmdUpdate")));
    QStringList shown = refusals(boxes);
    // An incomplete row is warned of; a value refused leaves the focus in its box.
    static const QHash<QString, int> boxOf = {{"JmlBruto", 7}, {"JmlPjkLN", 8}, {"PPh24", 12}};
    // After a refusal the window and its record are still there. If either is gone the row counts
    // as stored, and the prefix makes the comparison fail even when the right words were shown.
    if (!w || !w->record())
        return QStringLiteral("stored: ") + shown.join(QLatin1Char('|'));
    const CertificateRefusal why = w->record()->refusal();
    const QString title = boxes.shown().isEmpty() ? QString() : boxes.shown().constFirst().title;
    // The title is tested first, and the focus only when the title is right and the refusal is not
    // an incomplete one. A refusal on PPh24, for instance, must leave the focus in txtfld(12). A
    // fault is put at the front of the list, and as only the first entry is returned, it takes the
    // place of the refusal text and fails the comparison.
    if (title != (why.incomplete ? QStringLiteral("PERINGATAN") : QStringLiteral("INFORMASI")))
        shown.prepend(QStringLiteral("titled ") + title);
    else if (!why.incomplete && Drive::focused() != w->txtfld(boxOf.value(why.field, -1)))
        shown.prepend(QStringLiteral("focus on ") + Drive::focusName());
    if (QMdiSubWindow *sub = w->subWindow())
        delete sub;
    else
        delete w.data();
    Drive::settle();
    return shown.value(0);
}

// Stores a certificate with a valid attachment, spoils the attachment in the table, then reaches
// it through the certificate's window. Besides the text, the title of the message and the focus
// are checked, and a fault in them is returned instead of the text.
QString SaveRules::byBondWindow(const Case &c)
{
    const QString number = QStringLiteral("BP-2");
    ScreenSteps::openAll();
    AppState &s = App();
    s.intJenisBukti = s.intJenisBukti2 = 1;
    FakeHost host;
    validDraft(QStringLiteral("F113306"), number)->SaveRecord();
    cF113318 a;
    validBond(a, number);
    a.SaveRecord();
    // Comes after a.SaveRecord(), which would refuse these cells.
    storeCells(cF113318::Form(), number, c.cells);
    // What the stored attachment refuses says the title and the focus.
    openBond(a, number);
    // openBond() has just opened the attachment as storeCells() left it, so this refusal speaks of
    // the changed cells and can be held against what the window does.
    const CertificateRefusal why = a.refusal();
    // Its certificate opened from the list, Lampiran clicked, then Ok.
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = number;
    QPointer<CertificateWindow> w =
        qobject_cast<CertificateWindow *>(WindowRegistry::create(QStringLiteral("frmF113306")));
    if (!w)
        return QStringLiteral("no certificate window frmF113306");
    Drive::Boxes boxes;
    Drive::show(w);
    // Stands until the callback below clears it, so an attachment window that never opens is
    // reported as such.
    QString fault = QStringLiteral("no attachment window");
    // Registered before the click on cmdLampiran, because the lines after that click read `fault`
    // and the shown texts at once. It captures locals by reference and so has to run before this
    // function returns.
    Drive::whenShown(QStringLiteral("frmF113318"), [&](QWidget *d) {
        fault.clear();
        Drive::click(Drive::find(d, QStringLiteral("cmdSimpan")));
        const QString title = boxes.shown().isEmpty() ? QString() : boxes.shown().constFirst().title;
        // Title first, then focus, as in byCreditWindow; here one box, DTPicker6, is expected to
        // hold the focus for each refusal that is not an incomplete one.
        if (title != (why.incomplete ? QStringLiteral("PERINGATAN") : QStringLiteral("INFORMASI")))
            fault = QStringLiteral("titled ") + title;
        else if (!why.incomplete && Drive::focusName() != QLatin1String("DTPicker6"))
            fault = QStringLiteral("focus on ") + Drive::focusName();
        // Clicked whatever was found above, so that the attachment window does not stay open over
        // its certificate.
        Drive::click(Drive::find(d, QStringLiteral("cmdTutup")));
    });
    Drive::click(Drive::find(w, QStringLiteral("cmdLampiran")));
    QStringList shown = refusals(boxes);
    // Put in front, a fault is what value(0) returns below.
    if (!fault.isEmpty())
        shown.prepend(fault);
    // The certificate's window can outlast the attachment's, so it is taken down here, before the
    // import route and the next row.
    if (w) {
        if (QMdiSubWindow *sub = w->subWindow())
            delete sub;
        else
            delete w.data();
        Drive::settle();
    }
    return shown.value(0);
}
