/*
 * Turns stored self-paid payments into rows of text cells for reports and exchange files. For
 * payment lines, payments runs one ordered query, linesOf gives each record a line of neutral
 * cells and its period, and the caller's function then overwrites cells by position. tradeOffice
 * instead makes a single line from the opened return, and paidBeside gives amounts with their
 * codes rather than text. Position is what binds these parts: a width, its text positions, the
 * cells written and the headings have to change together.
 */
#include "library/selfpaid/SelfPaidReportLines.h"

#include "library/selfpaid/SelfPaidPayment.h"
#include "library/selfpaid/cDWklDagang.h"

#include "library/core/ExchangeText.h"
#include "library/core/cDataGateway.h"
#include "library/profile/ProfileStore.h"

namespace SelfPaidReportLines {
namespace {
using Kind = SelfPaidPayment::Kind;

// The forms' order in the list is the order of the result, through a CASE that ranks them 0, 1 and
// so on. Values are bound in the order they stand in the statement: the four of the period, the
// forms for IN, then the forms again for CASE, so two forms make eight. The list must not be
// empty, since a CASE without WHEN is not valid SQL.
Recordset payments(const QStringList &forms, const QString &npwp, int masa, int tahun, int pembetulan)
{
    QVariantList p = {npwp.trimmed(), masa, tahun, pembetulan};
    QStringList marks;
    for (const QString &f : forms) {
        marks << QStringLiteral("?");
        p << f;
    }
    QString order = QStringLiteral("CASE KD_FORM");
    for (int i = 0; i < forms.size(); ++i) {
        order += QStringLiteral(" WHEN ? THEN %1").arg(i);
        p << forms.at(i);
    }
    cDataGateway gw;
    return gw.OpenRecordset(
        QStringLiteral("SELECT KD_FORM, MS_PAJAK, TH_PAJAK, KD_PEMBETULAN_KE, NOBUKTI, TGL_PUNGUT,"
                       " LOKASI, JMLBRUTO, PPH, KETERANGAN, NPWPLT, NMWPLT, ALMLT FROM DAT_SSP_PPh22"
                       " WHERE NPWP = ? AND MS_PAJAK = ? AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ?"
                       " AND NOBUKTI <> '-' AND KD_FORM IN (%1)"
                       " ORDER BY %2 END, TGL_PUNGUT, NOBUKTI, SEQ")
            .arg(marks.join(QStringLiteral(", ")), order),
        p);
}

// Cells 0 to 8 start empty whatever the set says; later ones start as "0" unless named as text.
// With width 15 and no text positions, cells 9 to 14 are "0".
QStringList neutral(int width, const QSet<int> &textPositions)
{
    QStringList line;
    for (int i = 0; i < width; ++i)
        line << (i <= 8 || textPositions.contains(i) ? QString() : QStringLiteral("0"));
    return line;
}

// Writes the first four cells, which are the same in every payment line, so a line has to be at
// least four wide.
void period(QStringList &line, const Recordset &rs)
{
    line[0] = ExchangeText::text(rs.value(QStringLiteral("KD_FORM")));
    line[1] = ExchangeText::month(rs.value(QStringLiteral("MS_PAJAK")).toInt());
    line[2] = ExchangeText::text(rs.value(QStringLiteral("TH_PAJAK")));
    line[3] = ExchangeText::text(rs.value(QStringLiteral("KD_PEMBETULAN_KE")));
}

// The filling function runs last and may replace any cell set before it. The recordset is taken by
// value because walking it moves its position. No records give an empty list.
QList<QStringList> linesOf(Recordset rs, int width, const QSet<int> &textPositions,
                           const std::function<void(QStringList &, const Recordset &)> &fill)
{
    QList<QStringList> out;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        QStringList line = neutral(width, textPositions);
        period(line, rs);
        fill(line, rs);
        out << line;
    }
    return out;
}

// The positions of the Pasal 4 ayat (2) certificate lines where no form
// writes a number.
QSet<int> textPositions4()
{
    QSet<int> s = {9, 15, 20, 25, 30, 35, 42, 48, 49, 50};
    // The last six cells of the 59-wide line are text as well.
    for (int i = 53; i <= 58; ++i)
        s << i;
    return s;
}
} // namespace

// Rent payments come before construction ones, whatever their dates, as the list of forms sets the
// order.
QList<QStringList> records4(const QString &npwp, int masa, int tahun, int pembetulan)
{
    const QStringList forms = {SelfPaidPayment::formOf(Kind::Rent).kdForm,
                               SelfPaidPayment::formOf(Kind::Construction).kdForm};
    return linesOf(payments(forms, npwp, masa, tahun, pembetulan), 59, textPositions4(),
                   [](QStringList &line, const Recordset &rs) {
                       line[7] = ExchangeText::text(rs.value(QStringLiteral("NOBUKTI")));
                       line[8] = ExchangeText::date(rs.value(QStringLiteral("TGL_PUNGUT")));
                       line[9] = ExchangeText::text(rs.value(QStringLiteral("LOKASI")));
                       line[12] = ExchangeText::amount(rs.value(QStringLiteral("JMLBRUTO")));
                       line[14] = ExchangeText::amount(rs.value(QStringLiteral("PPH")));
                       // Cell 47 is not among the text positions and so starts as "0"; writing it
                       // even for an empty remark keeps that "0" out of the line.
                       line[47] = ExchangeText::text(rs.value(QStringLiteral("KETERANGAN")));
                   });
}

int append4(QByteArray &out, const QString &npwp, int masa, int tahun, int pembetulan)
{
    return ExchangeText::appendLines(out, records4(npwp, masa, tahun, pembetulan));
}

QList<QStringList> records15(const QString &npwp, int masa, int tahun, int pembetulan, int width,
                             const QSet<int> &textPositions)
{
    // The highest cell written below is 14, so fewer than 15 cells would put the writes outside
    // the line. A width of 10 becomes 15; a width of 20 stays, with cells 15 to 19 left neutral.
    return linesOf(payments({SelfPaidPayment::formOf(Kind::Shipping).kdForm}, npwp, masa, tahun, pembetulan),
                   qMax(width, 15), textPositions, [](QStringList &line, const Recordset &rs) {
                       line[7] = ExchangeText::text(rs.value(QStringLiteral("NOBUKTI")));
                       line[8] = ExchangeText::date(rs.value(QStringLiteral("TGL_PUNGUT")));
                       line[11] = ExchangeText::amount(rs.value(QStringLiteral("JMLBRUTO")));
                       line[13] = ExchangeText::amount(rs.value(QStringLiteral("PPH")));
                       line[14] = ExchangeText::text(rs.value(QStringLiteral("KETERANGAN")));
                   });
}

// Thirteen headings, in the order of the cells tradeOffice builds.
QStringList tradeOfficeHeaders()
{
    return {"Kode Form",
            "Zuzo Pajak",
            "Tahun Pajak",
            "Pembetulan",
            "NPWP",
            "Nama",
            "Alamat",
            "Nomor",
            "Tanggal Setor",
            "Tanggal Lapor",
            "Total Nilai Ekspor Bruto",
            "Total PPh Terutang",
            "Jumlah Setor"};
}

// Existence is asked first because opening a return succeeds for a period with nothing stored too,
// with default dates and zero totals; without the test such a period would yield a line.
QList<QStringList> tradeOffice(const QString &npwp, int masa, int tahun, int pembetulan)
{
    if (!cDWklDagang::exists(npwp, masa, tahun, pembetulan))
        return {};
    cDWklDagang r;
    r.OpenRecord(npwp, qint16(masa), QString::number(tahun), QString::number(pembetulan));
    const auto profile = ProfileStore::load();
    const auto h = [&](const char *f) { return r.rsData(QString::fromLatin1(f)); };
    // The number cell is always "-", the number the header row is stored under. The last two cells
    // show the same amount, as GetJmlSetor reads TOTALPPh.
    return {{cDWklDagang::KdForm, ExchangeText::month(masa), QString::number(tahun), QString::number(pembetulan),
             ExchangeText::text(h("NPWP")), ExchangeText::text(h("NMWP")), ExchangeText::text(h("ALM")),
             QStringLiteral("-"), ExchangeText::date(r.GetTglSetor()), ExchangeText::date(r.GetTglLapor()),
             ExchangeText::amount(h("TOTALPHSL")), ExchangeText::amount(h("TOTALPPh")),
             ExchangeText::amount(qint64(r.GetJmlSetor()))}};
}

// The headings "Kolom 9", "Kolom 10" and "Kolom 12" name cells by their position counted from 0;
// tradeOfficePayments gives these fixed contents.
QStringList tradeOfficePaymentHeaders()
{
    return {"Kode Form",     "Zuzo Pajak",         "Tahun Pajak", "Pembetulan",   "NPWP Importir",
            "Nama Importir", "Alamat Importir",    "NTPP",        "Tanggal SSP",  "Kolom 9",
            "Kolom 10",      "Nilai Ekspor Bruto", "Kolom 12",    "PPh Terutang", "Keterangan"};
}

// Here cells 4 to 6 hold the importer, not the taxpayer whose return it is.
QList<QStringList> tradeOfficePayments(const QString &npwp, int masa, int tahun, int pembetulan)
{
    return linesOf(payments({SelfPaidPayment::formOf(Kind::TradeOffice).kdForm}, npwp, masa, tahun, pembetulan), 15, {},
                   [](QStringList &line, const Recordset &rs) {
                       line[4] = ExchangeText::text(rs.value(QStringLiteral("NPWPLT")));
                       line[5] = ExchangeText::text(rs.value(QStringLiteral("NMWPLT")));
                       line[6] = ExchangeText::text(rs.value(QStringLiteral("ALMLT")));
                       line[7] = ExchangeText::text(rs.value(QStringLiteral("NOBUKTI")));
                       line[8] = ExchangeText::date(rs.value(QStringLiteral("TGL_PUNGUT")));
                       // The neutral line has "0" here because no text positions are passed, so
                       // the cell is emptied explicitly.
                       line[9] = QString();
                       line[10] = QStringLiteral("0");
                       line[11] = ExchangeText::amount(rs.value(QStringLiteral("JMLBRUTO")));
                       line[12] = QStringLiteral("0");
                       line[13] = ExchangeText::amount(rs.value(QStringLiteral("PPH")));
                       line[14] = ExchangeText::text(rs.value(QStringLiteral("KETERANGAN")));
                   });
}

// Splits the code found for the cell at its slash: "A/B" gives "A" and "B", and "A" alone leaves
// the second part empty. When the cell has no code, the form is still returned, with both parts
// empty.
PaidForm paidUnder(SelfPaidPayment::Kind kind, const ReturnPayments &rows, const QString &cell)
{
    const ReturnPayments::Code *code = rows.codeOf(cell);
    const QString c = code ? code->oldCode : QString();
    return {kind, c.section(QLatin1Char('/'), 0, 0), c.section(QLatin1Char('/'), 1, 1)};
}

// codes runs parallel to forms, so a record's place in codes leads back to the entry whose kdMAP
// and kdJnsStr it is given. If two entries have the same kind, the first one's codes are used.
QList<PaidBeside> paidBeside(const QList<PaidForm> &forms, const QString &npwp, int masa, int tahun, int pembetulan)
{
    QStringList codes;
    for (const PaidForm &f : forms)
        codes << SelfPaidPayment::formOf(f.kind).kdForm;
    QList<PaidBeside> out;
    // payments can't build its statement from an empty list, so no forms means an empty result
    // without a query.
    if (codes.isEmpty())
        return out;
    Recordset rs = payments(codes, npwp, masa, tahun, pembetulan);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        const qsizetype at = codes.indexOf(rs.text(QStringLiteral("KD_FORM")));
        if (at < 0)
            continue;
        const PaidForm &f = forms.at(at);
        out << PaidBeside{rs.text(QStringLiteral("NOBUKTI")), rs.value(QStringLiteral("TGL_PUNGUT")),
                          rs.amount(QStringLiteral("PPH")), f.kdMAP, f.kdJnsStr};
    }
    return out;
}
} // namespace SelfPaidReportLines
