/*
 * Builds the list of other services of a return from the services stored for it, and keeps one
 * marker row per revision in DS_FORM_INDUK. rsJasa gathers the slots and totals, and rows()
 * reduces them to what is shown; neither needs OpenJasa to have run.
 */
#include "library/pph23/cJasaLain.h"

#include "library/pph23/Pph23Regulations.h"
#include "library/pph23/Pph23Services.h"
#include "library/pph23/TarifJasa.h"

#include "library/core/cDataGateway.h"
#include "library/tariffs/NetIncomeList.h"

namespace {
// The order serves both KeyWhere and the INSERT of OpenJasa, so all three must change together.
// The fixed "-" as number allows one list row per revision.
QVariantList listKey(const DocumentKey &k)
{
    return {k.npwp,       QStringLiteral("frmListJasa"), QStringLiteral("02"), k.msPajak, k.thPajak,
            k.pembetulan, QStringLiteral("-"),           QStringLiteral("114")};
}

const QString KeyWhere =
    QStringLiteral("NPWP = ? AND KD_FORM = ? AND JENIS_DOKUMEN = ? AND MS_PAJAK = ?"
                   " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?");
} // namespace

Recordset cJasaLain::GetTarifJasa(int day, int month, int year) const
{
    return TarifJasa::list(day, month, year);
}

bool cJasaLain::IsJasaAda(const DocumentKey &ret) const
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM DS_FORM_INDUK WHERE %1").arg(KeyWhere), listKey(ret))
               .toInt() > 0;
}

// With revision 1 filed, opening revision 0 writes nothing. The check for an existing row makes
// repeated calls harmless.
void cJasaLain::OpenJasa(const DocumentKey &ret)
{
    cDataGateway gw;
    if (gw.GetPembetulanAkhir(ret.npwp, QStringLiteral("114"), qint16(ret.msPajak), QStringLiteral("F113203"),
                              qint16(ret.thPajak)) > ret.pembetulan)
        return; // a superseded revision is only looked at
    if (IsJasaAda(ret))
        return;
    gw.ExecSQL(QStringLiteral("INSERT INTO DS_FORM_INDUK (NPWP, KD_FORM, JENIS_DOKUMEN, MS_PAJAK, TH_PAJAK,"
                              " KD_PEMBETULAN_KE, NOBUKTI, KD_JENIS_PAJAK) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
               listKey(ret));
}

// The totals are summed from the services themselves, before any slots are made, so a service
// whose code has no slot still counts in them.
cJasaLain::Lines cJasaLain::rsJasa(const DocumentKey &ret) const
{
    const QList<Pph23Services::Service> services =
        Pph23Services::of(ret.npwp, ret.msPajak, ret.thPajak, ret.pembetulan);
    Lines out;
    for (const Pph23Services::Service &s : services) {
        out.JmlPhsl += s.gross;
        out.JmlPjk += s.tax;
    }
    // In these periods each service becomes its own slot, and equal codes are not merged.
    if (Pph23Regulations::codesCarryDigit(ret.msPajak, ret.thPajak)) {
        for (const Pph23Services::Service &s : services)
            out.entries << Slot{s.kind(ret.msPajak, ret.thPajak), s.gross, s.tax};
        return out;
    }
    const NetIncomeList list(NetIncomeList::forPeriod(ret.msPajak, ret.thPajak));
    for (int i = 1; i <= list.serviceCount(); ++i) {
        // A slot exists for each code of the period even without a service, with zeros. Services
        // sharing a code add up: 100 and 250 give 350.
        Slot slot{NetIncomeList::code(i), 0, 0};
        for (const Pph23Services::Service &s : services)
            if (s.code == slot.code) {
                slot.gross += s.gross;
                slot.tax += s.tax;
            }
        out.entries << slot;
    }
    return out;
}

QList<cJasaLain::Row> cJasaLain::rows(const DocumentKey &ret) const
{
    QList<Row> out;
    const int m = ret.msPajak, y = ret.thPajak;
    // A slot with a gross of 1000 but no tax is left out, so the rows may add up to less than
    // JmlPhsl.
    for (const Slot &s : rsJasa(ret).entries)
        if (s.gross != 0 && s.tax != 0)
            out << Row{Pph23Services::describe(s.code, m, y, false), s.gross, s.tax};
    return out;
}

QString cJasaLain::caption(int month, int year)
{
    const Pph23Regulations::Regulation &r = Pph23Regulations::forPeriod(month, year);
    return QStringLiteral("Daftar ") +
           r.genericText().replace(QStringLiteral("Jasa Lain"), QStringLiteral("Jasa lain"));
}
