/*
 * Reads one taxpayer's period into three sections, the certificates of side 0, those of side 1 and
 * the Pasal 24 rows, and puts the period's totals into the header. OpenList hands the period to
 * the base class; readSections and addTotals work from the period members, so these must be set
 * before either runs. The forms built by formsOf serve both the reading and the deleting of
 * certificates. Holds takes its period as arguments and needs no open list.
 */
#include "library/pph15/cD113209.h"

#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/Pph15Totals.h"
#include "library/pph15/cPPh24.h"

#include "library/core/LibraryCallLog.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateListQuery.h"
#include "library/documents/CertificateTables.h"

#include <limits>

namespace {
using Form = CertificateListQuery::Form;

// A NULL amount is read as 0, so a row with an unfilled column still gives a number.
const QString Gross = QStringLiteral("IFNULL(JmlBruto, 0)");
const QString Tax = QStringLiteral("IFNULL(PPhDiptg, 0)");

// A form of a side; its totals are grouped by the kind the side's condition
// reads, so the condition picks their rows as it picks the certificates.
Form listed(const char *table, const char *jenis, const QString &condition, const PeriodTotals &totals)
{
    Form f{QString::fromLatin1(table),
           QString::fromLatin1(jenis),
           Pph15Certificate::KdJenisPajak,
           Pph15Certificate::Draft,
           Gross,
           Tax};
    f.condition = condition;
    // The totals are passed by address and must outlive the form. They get the same condition as
    // the rows, so a side's sums and its list cover the same kinds.
    f.totals = {&totals, QStringLiteral("JmlBruto"), QStringLiteral("PPhDiptg"), condition};
    return f;
}

QList<Form> formsOf(int side)
{
    const auto on = [side](const char *kdForm) { return Pph15Certificate::sideCondition(QLatin1String(kdForm), side); };
    QList<Form> forms = {listed("F113313", "02", on("F113313"), Pph15Totals::shipping()),
                         listed("F113314", "03", on("F113314"), Pph15Totals::foreign())};
    // Side 0 has two forms and side 1 three: F113315 is listed only on side 1.
    if (side == 1)
        forms << listed("F113315", "04", on("F113315"), Pph15Totals::airline());
    return forms;
}

std::shared_ptr<CertificateListRows> certificates(int side, const QString &npwp, int m, int y, int r)
{
    CertificateListRows::Names names;
    names.npwp = QStringLiteral("NPWPdetails");
    names.nama = QStringLiteral("Nmdetails");
    names.date = QStringLiteral("TGL_POTONG");
    return CertificateListQuery::open(formsOf(side), npwp, m, y, r, names);
}

// The Pasal 24 rows in the order of their sequence numbers.
std::shared_ptr<CertificateListRows> credits(const QString &npwp, int m, int y, int r)
{
    cDataGateway gw;
    // The values are bound by position: NPWP, month, year, revision, then the draft number that is
    // to be left out. A change to the WHERE clause needs the same change in this list.
    Recordset rs =
        gw.OpenRecordset(QStringLiteral("SELECT NOBUKTI, SEQ, NegSP, JmlBruto, JmlPjkLN, PPh24 FROM PPH24"
                                        " WHERE NPWP = ? AND KD_FORM = 'PPh24' AND MS_PAJAK = ? AND TH_PAJAK = ?"
                                        " AND KD_PEMBETULAN_KE = ? AND KD_JENIS_PAJAK = '118' AND NOBUKTI <> ?"
                                        " ORDER BY SEQ"),
                         {npwp, m, y, r, cPPh24::Draft});
    std::vector<CertificateListRow> rows;
    rows.reserve(size_t(rs.RecordCount()));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        CertificateListRow row;
        row.kdForm = cPPh24::KdForm;
        row.noBukti = rs.text(QStringLiteral("NOBUKTI"));
        // Sequence numbers are 64 bits wide, so the upper bound is that of qint64 and not of int.
        row.sequence = rs.whole(QStringLiteral("SEQ"), 0, std::numeric_limits<qint64>::max());
        row.nama = rs.text(QStringLiteral("NegSP"));
        row.objek = rs.amount(QStringLiteral("JmlBruto"));
        row.foreignTax = rs.amount(QStringLiteral("JmlPjkLN"));
        row.pph = rs.amount(QStringLiteral("PPh24"));
        rows.push_back(std::move(row));
    }
    CertificateListRows::Names names;
    names.nama = QStringLiteral("NegSP");
    return std::make_shared<CertificateListRows>(std::move(rows), names);
}
} // namespace

void cD113209::OpenList(const QString &npwp, qint16 masa, qint16 tahun, qint16 pembetulan)
{
    LibraryCallLog::note("cD113209", "OpenList", {npwp, masa, tahun, pembetulan});
    open(npwp, masa, tahun, pembetulan);
}

std::vector<std::shared_ptr<CertificateListRows>> cD113209::readSections()
{
    // The order is fixed by the accessors: rsListB returns section 1 and rsListC section 2, so a
    // section put in between would shift them.
    return {certificates(0, m_npwp, m_masa, m_tahun, m_pembetulan),
            certificates(1, m_npwp, m_masa, m_tahun, m_pembetulan), credits(m_npwp, m_masa, m_tahun, m_pembetulan)};
}

void cD113209::addTotals(QHash<QString, QVariant> &header) const
{
    // The sums come from the running totals and not from adding up the sections. The letter A in a
    // header key stands for side 0 and B for side 1.
    const Pph15Totals::Period p = Pph15Totals::read(m_npwp, m_masa, m_tahun, m_pembetulan);
    const Pph15Totals::Sums a = p.side(0), b = p.side(1);
    header.insert(QStringLiteral("I4A"), a.gross);
    header.insert(QStringLiteral("I5A"), a.tax);
    header.insert(QStringLiteral("I4B"), b.gross);
    header.insert(QStringLiteral("I5B"), b.tax);
    header.insert(QStringLiteral("II3"), p.creditGross);
    header.insert(QStringLiteral("II4"), p.foreignTax);
    header.insert(QStringLiteral("II5"), p.credit);
}

int cD113209::GetJenisBukti(const QString &npwp, const QString &noBukti, int month, const QString &kdForm, int year,
                            int revision)
{
    return storedKind(Pph15Certificate::Pasal, npwp, noBukti, month, kdForm, year, revision);
}

bool cD113209::Holds(const QString &npwp, const QString &noBukti, int month, int year, int revision,
                     const QString &kdForm)
{
    // The loop only finds the form whose KD_FORM was asked for, and the first match decides the
    // answer. The Pasal 24 form is not in the family's numbering, so the forms listed beside it
    // are searched too.
    for (const CertificateForm *f : CertificateTables::family(15) + CertificateTables::listedBeside(15)) {
        if (f->kdForm != kdForm)
            continue;
        const QString no = noBukti.trimmed();
        // A draft is not a stored document: an empty number or the form's draft number answers
        // false without a query.
        if (no.isEmpty() || no == f->draftNumber)
            return false;
        cDataGateway gw;
        // The table's name is the form's own, never the caller's.
        return gw.Scalar(
                     QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = ?"
                                    " AND TH_PAJAK = ? AND KD_PEMBETULAN_KE = ? AND NOBUKTI = ? AND KD_JENIS_PAJAK = ?")
                         .arg(f->table),
                     {npwp.trimmed(), f->kdForm, month, year, revision, no, f->kdJenisPajak})
                   .toInt() > 0;
    }
    // A form that belongs to neither list is answered with false, not with an error.
    return false;
}

int cD113209::Delete(const QStringList &keys, bool pph24)
{
    // Pasal 24 rows have their own table and tax column, PPh24 instead of PPhDiptg, so their form
    // is built here. It carries no side condition, as these rows have no side.
    if (pph24) {
        // The table's name is also the rows' KD_FORM (names are not case-sensitive).
        const Form f{cPPh24::KdForm,
                     QStringLiteral("05"),
                     Pph15Certificate::KdJenisPajak,
                     cPPh24::Draft,
                     Gross,
                     QStringLiteral("IFNULL(PPh24, 0)")};
        return removeStored({f}, Pph15Certificate::Pasal, keys);
    }
    // Side 1 is taken because it has all three forms; starting from side 0 would leave F113315 out
    // of the deletion.
    QList<Form> all = formsOf(1);
    for (Form &f : all)
        f.condition.clear(); // a certificate of either side
    return removeStored(all, Pph15Certificate::Pasal, keys);
}
