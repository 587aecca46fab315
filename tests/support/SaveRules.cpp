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
#include "library/pph22/Pph22Certificate.h"
#include "library/pph4/Pph4Certificate.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
using Cells = ValidCertificate::Cells;

const QString Npwp = QStringLiteral("092542943407000");
const QString OutOfPeriod = QStringLiteral("15/06/2007");

// The words the forms' rules refuse in.
const QString Withheld = QStringLiteral("PPh Yang Dipotong Tidak Boleh Lebih Besar Atau Sama Dengan ");
const QString Collected = QStringLiteral("PPh Yang Dipungut Tidak Boleh Lebih Besar Atau Sama Dengan ");
const QString Rate = QStringLiteral("Tarif Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString NetNil = QStringLiteral("Perkiraan Penghasilan Netto Tidak Boleh Lebih Kecil Atau Sama Dengan Nol");
const QString NoTax21 = QStringLiteral("Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol!");
const QString Incomplete21 =
    QStringLiteral("Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !");
const QString AddressNil = QStringLiteral("Alamat WP Dipotong Tidak Boleh Kosong");
const QString Incomplete2123 =
    QStringLiteral("*  Nomor Bukti Pemotongan dan/atau Identitas Wajib Pajak Dipotong Harus Diisi Dengan Lengkap !\r\n"
                   "** Jumlah Pajak Penghasilan Tidak Boleh Lebih Kecil Atau Sama Dengan Nol ");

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
    const bool collected = pasalOf(QString::fromLatin1(form)) == 22;
    return {QString::fromLatin1(form),
            QStringLiteral("date outside the period"),
            {{QStringLiteral("Dtp"), OutOfPeriod}},
            collected ? QStringLiteral("Tanggal Bukti Pemungutan Tidak Valid")
                      : QStringLiteral("Tanggal Bukti Pemotongan Tidak Valid"),
            collected ? QStringLiteral("Tanggal Pemungutan Tidak Valid")
                      : QStringLiteral("Tanggal Pemotongan Tidak Valid")};
}

SaveRules::Case tax(const char *form, Cells cells, const QString &text)
{
    return {QString::fromLatin1(form), QStringLiteral("tax not below its gross"), std::move(cells), text};
}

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

SaveRules::Case noTax(const char *form, Cells cells, const QString &text)
{
    return {QString::fromLatin1(form), QStringLiteral("no tax"), std::move(cells), text};
}

QList<SaveRules::Case> all()
{
    using C = SaveRules::Case;
    const QString bruto = QStringLiteral("Jumlah Penghasilan Bruto");
    const QString pph22 = Pph22Certificate::incomplete(false), pph4 = Pph4Certificate::incomplete();
    const QString pph15 = Pph15Certificate::incomplete();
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
    return c;
}

QVariant valueOf(const QString &field, const QString &text)
{
    if (field == QLatin1String("Dtp"))
        return QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return text;
}

// The valid certificate of the form as a new draft of 05/2007, numbered and
// dated 15/05/2007.
std::unique_ptr<CertificateRecord> validDraft(const QString &form, const QString &number)
{
    std::unique_ptr<CertificateRecord> r = ImportRecordFill::recordOf(form);
    const CertificateForm &f = r->form();
    const int kind = f.kindField.isEmpty() ? 0 : int(f.find(f.kindField)->min);
    r->AddNew(Npwp, QStringLiteral("PT ZUZO"), 5, 2007, f.draftNumber, 0, QStringLiteral("JL. MERDEKA 1"), kind,
              QDate(2007, 5, 2));
    r->OpenNew(Npwp, 5, 2007, f.draftNumber, 0);
    r->InitNew();
    r->LetTanggal(QDate(2007, 5, 15));
    r->LetNoBukti(number);
    ValidCertificate::fill(*r);
    return r;
}

// The shown texts but the notices a box gives on the way (a treaty's rate).
QStringList refusals(const Drive::Boxes &boxes)
{
    QStringList out;
    for (const ShownMessage &m : boxes.shown())
        if (!m.text.startsWith(QLatin1String("Tarif Dapat Diubah Sesuai Dengan Tarif Perjanjian")))
            out << m.text;
    return out;
}
} // namespace

QList<SaveRules::Case> SaveRules::cases(int pasal)
{
    QList<Case> out;
    for (const Case &c : all())
        if (pasalOf(c.form) == pasal)
            out << c;
    return out;
}

void SaveRules::addRows(int pasal)
{
    QTest::addColumn<int>("at");
    const QList<Case> list = cases(pasal);
    for (int i = 0; i < list.size(); ++i)
        QTest::addRow("%s, %s", qPrintable(list.at(i).form), qPrintable(list.at(i).rule)) << i;
}

void SaveRules::check(int pasal)
{
    QFETCH(int, at);
    const Case c = cases(pasal).at(at);
    TestDb db;
    QCOMPARE(byRecord(c), c.text);
    QCOMPARE(byWindow(c), c.text);
    QCOMPARE(byImport(c), c.importText.isEmpty() ? c.text : c.importText);
}

QString SaveRules::byRecord(const Case &c)
{
    std::unique_ptr<CertificateRecord> r = validDraft(c.form, QStringLiteral("BP-1"));
    for (const auto &[field, value] : c.cells)
        r->set(r->form().shown(field), valueOf(field, value));
    r->Recalc(1);
    const QString why = r->refusal().text;
    try {
        r->SaveRecord();
    } catch (const LibraryError &e) {
        return e.description() == why ? why : QStringLiteral("saved refused otherwise: ") + e.description();
    }
    return QString();
}

QString SaveRules::byWindow(const Case &c)
{
    const QString number = QStringLiteral("BP-2");
    ScreenSteps::openAll();
    AppState &s = App();
    s.intJenisBukti = s.intJenisBukti2 = 1;
    FakeHost host;
    std::unique_ptr<CertificateRecord> stored = validDraft(c.form, number);
    stored->SaveRecord();
    QPointer<CertificateWindow> w =
        qobject_cast<CertificateWindow *>(WindowRegistry::create(QStringLiteral("frm") + c.form));
    if (!w)
        return QStringLiteral("no certificate window frm") + c.form;
    // What no box takes stands in the stored certificate.
    Cells typed;
    cDataGateway gw;
    for (const auto &[field, value] : c.cells) {
        QLineEdit *box = field == QLatin1String("Dtp") ? nullptr : w->boxOf(field);
        if (box && !box->isReadOnly()) {
            typed << std::pair{field, value};
            continue;
        }
        const FieldDef *f = stored->form().find(field);
        gw.ExecSQL(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE NOBUKTI = ?").arg(stored->form().table, f->name),
                   {Fields::accept(*f, valueOf(field, value)), number});
    }
    // Opened from the list, the keys typed into the boxes, then Simpan.
    s.intBaru = 0;
    s.intUbah = 1;
    s.intDariDaftar = 1;
    s.strNoBukti = number;
    Drive::Boxes boxes;
    Drive::show(w);
    for (const auto &[field, value] : typed) {
        Drive::typeIn(w->boxOf(field), value);
        Drive::tab();
    }
    if (refusals(boxes).isEmpty())
        Drive::click(Drive::find(w, w->design().names.save));
    const QStringList shown = refusals(boxes);
    if (w) {
        if (QMdiSubWindow *sub = w->subWindow())
            delete sub;
        else
            delete w.data();
        Drive::settle();
    }
    return shown.value(0);
}

QString SaveRules::byImport(const Case &c)
{
    QStringList line = ImportFixtures::line(c.form, {{7, QStringLiteral("BP-3")}});
    for (const auto &[field, value] : c.cells) {
        if (field == QLatin1String("Dtp"))
            line[8] = value;
        else
            ValidCertificate::setLine(line, {{field, value}});
    }
    cImporRArIvad lib;
    ImportContext ctx = lib.context(Npwp, pasalOf(c.form), 5, 2007, 0, [](const QString &) { return true; });
    const ImportLoad load = ImportLoad::certificates("header\r\n" + line.join(QLatin1Char(';')).toUtf8() + "\r\n", ctx);
    if (load.refused.size() != 1)
        return QString();
    // Its text and the line's mark.
    const QString reasons = load.refused.reasons(0), mark = QStringLiteral("; ") + lineMark(2);
    return reasons.endsWith(mark) ? reasons.chopped(mark.size()) : reasons;
}
