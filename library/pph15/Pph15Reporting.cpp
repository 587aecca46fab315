#include "library/pph15/Pph15Reporting.h"

#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cPPh24.h"

#include "library/core/ExchangeText.h"
#include "library/pph15/cF113205.h"
#include "library/printing/ReturnReportFamily.h"
#include "library/selfpaid/SelfPaidReportLines.h"

namespace {
const char *const SptCells[] = {"B13",  "B14",  "B15",  "B2A3", "B2A4", "B2A5", "B2B3", "B2B4", "B2B5",
                                "B2C5", "B2D5", "B2D1", "B33",  "B34",  "B35",  "B4A3", "B4A4", "B4A5",
                                "B4B3", "B4B4", "B4B5", "B53",  "B54",  "B55",  "JmlB5"};

// The return's cells after the leading ten, then the attachment states
// (texts).
QList<ReportFamilyTable::Cell> sptCells()
{
    using Cell = ReportFamilyTable::Cell;
    static const QStringList rates = {"B14", "B2A4", "B2B4", "B34", "B4A4", "B4B4", "B54"};
    QList<Cell> c;
    for (const char *cell : SptCells) {
        const QString column = QString::fromLatin1(cell);
        c.append({column, rates.contains(column) ? Cell::Rate : Cell::Amount});
    }
    c << ReportFamilyTable::cells(Cell::Text, {"chkC1", "C1", "chkC2", "chkC3", "chkC4", "C4", "chkC5"});
    return c;
}

// The self-paid foreign shipping and airline payments; they carry texts where
// the certificates' lines hold them.
int payments(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    return ExchangeText::appendLines(out, SelfPaidReportLines::records15(npwp, masa, tahun, pembetulan, 15, {9, 14}));
}
} // namespace

ReturnReportFamily<cF113205> Pph15Reporting::table()
{
    ReturnReportFamily<cF113205> f(QStringLiteral("F113205"), QStringLiteral("118"), QStringLiteral("NmPjSPT15"),
                                   QStringLiteral("JbtnPjSPT15"), 15);
    f.dates = {QStringLiteral("DtB"), QStringLiteral("DtL")};
    f.sptCells = sptCells();
    f.payments = &payments;
    // Among its SSPs, the same shipping payments under the code of row 4a,
    // then the trade office's payments: the program knows them under the
    // Pasal 15 account alone, with no deposit type of their own.
    f.paymentsBeside = [](const QString &npwp, int masa, int tahun, int pembetulan) {
        using namespace SelfPaidReportLines;
        const PaidForm shipping =
            paidUnder(SelfPaidPayment::Kind::Shipping, cF113205::payments(), QStringLiteral("B4A5"));
        return paidBeside({shipping, {SelfPaidPayment::Kind::TradeOffice, shipping.kdMAP, QString()}}, npwp, masa,
                          tahun, pembetulan);
    };
    // The trade office's return and its payments follow.
    f.moreSections = [](const QString &npwp, int masa, int tahun, int pembetulan) {
        return QList<ReturnReportFile::Section>{
            {QStringLiteral("#WKLDAGANG"), SelfPaidReportLines::tradeOfficeHeaders(),
             SelfPaidReportLines::tradeOffice(npwp, masa, tahun, pembetulan)},
            {QStringLiteral("#BPWKLDAGANG"), SelfPaidReportLines::tradeOfficePaymentHeaders(),
             SelfPaidReportLines::tradeOfficePayments(npwp, masa, tahun, pembetulan)}};
    };
    // D = JmlB5 plus the trade office's payments less what others withheld
    // (4b), never below 0; a trade office that paid makes no nil return.
    f.taxDue = [](const cF113205 &r) { return r.GetPPhTerutang() - r.GetNilaiPengurang(); };
    f.dueNotBelowZero = true;
    f.paidBeside = [](const cF113205 &r) { return r.GetJmlSetor(); };
    f.nilLines = 8;
    return f;
}

QStringList Pph15Reporting::certificateHeaders()
{
    return {"Kode Form",
            "Masa Pajak",
            "Tahun Pajak",
            "Pembetulan",
            "NPWP WP Dipotong",
            "Nama WP Dipotong",
            "Alamat WP Dipotong",
            "Nomor Bukti",
            "Tanggal Bukti",
            "Negara Sumber Penghasilan",
            "Jenis Bukti",
            "Jumlah Bruto",
            "Tarif/Pajak Terutang di LN",
            "PPh Dipotong/PPh Pasal 24",
            "Invoice"};
}

const QList<CertificateLine> &Pph15Reporting::certificateLines()
{
    static const QList<CertificateLine> lines = [] {
        const auto certificate = [](const CertificateForm &f, const char *kind) {
            return CertificateLine{&f, CertificateLine::leading() +
                                           QStringList{QStringLiteral("="), QString::fromLatin1(kind),
                                                       QStringLiteral("JmlBruto"), QStringLiteral("Tarif"),
                                                       QStringLiteral("PPhDiptg"), QStringLiteral("INVOICE")}};
        };
        const QStringList credit = {
            "KD_FORM", "MS_PAJAK", "TH_PAJAK", "KD_PEMBETULAN_KE", "=",        "=",     "=",      "NOBUKTI",
            "=",       "NegSP",    "=0",       "JmlBruto",         "JmlPjkLN", "PPh24", "INVOICE"};
        return QList<CertificateLine>{certificate(cF113313::Form(), "JENIS_BUKTI"),
                                      certificate(cF113314::Form(), "JENIS_BUKTI"), certificate(cF113315::Form(), "=0"),
                                      CertificateLine{&cPPh24::Form(), credit}};
    }();
    return lines;
}
