// The counterparty file: the reader, the line rules, the store of the
// accepted lines and what the register then holds.
#include "tests/fuzz/Accepted.h"
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "common/AppState.h"
#include "library/core/LibraryError.h"
#include "library/core/Recordset.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/counterparties/PartnerFile.h"
#include "library/counterparties/PartnerImport.h"

// Takes one input through reader, line check, plan and store, then looks up the planned rows in
// the register. The checks on line order and field count run for each record read, but the store
// is reached just by a file without a format error that has at least one new, acceptable line.
ZZ_FUZZ_TARGET(partner_file)
{
    Fuzz::ensureDatabase();
    // Rows kept from an earlier input would make the same lines count as known here, and they
    // would never reach the store.
    TransactionGuard scratch; // never committed
    const QString path = Fuzz::writeScratch(QStringLiteral("partners.csv"), input);
    Accepted::checkLines(input, PartnerFile::longestLine());
    const PartnerFile::Reading reading = PartnerFile::read(path);
    cPartnerInfo table;
    const PartnerImport::Registered known(table);
    std::vector<Partner> rows;
    // Starting at 0 demands line numbers from 1 up, strictly rising, so no two records may share a
    // line.
    int before = 0;
    for (const PartnerFile::Record &rec : reading.records) {
        ZZ_FUZZ_CHECK(rec.line > before, QStringLiteral("line %1 read out of order").arg(rec.line));
        before = rec.line;
        ZZ_FUZZ_CHECK(rec.fields.size() == 8,
                      QStringLiteral("line %1 read with %2 fields").arg(rec.line).arg(rec.fields.size()));
        if (!rec.refusal.isEmpty() || known.contains(rec.fields.at(0), rec.fields.at(1), rec.fields.at(4)))
            continue;
        // checkLine gets a list of its own to work on, and toPartner builds the row from that list
        // as the check left it, not from the record as read.
        QStringList f = rec.fields;
        QString why;
        if (!PartnerImport::checkLine(f, why, Cek_NPWP))
            continue;
        const int control = Fuzz::controlField(f);
        ZZ_FUZZ_CHECK(
            control < 0,
            QStringLiteral("line %1 accepted with a control character in field %2").arg(rec.line).arg(control));
        rows.push_back(PartnerImport::toPartner(f));
    }
    if (reading.formatErrorLine || rows.empty())
        return;
    // Each duplicate the plan asks about is answered with Skip. The loop below passes over the
    // rows marked in leaveOut and stops at plan.end, so kept counts what the store should have
    // written.
    const PartnerImport::Plan plan =
        PartnerImport::plan(rows, PartnerImport::duplicates(known, rows),
                            [](const Partner &, int, int) { return PartnerImport::Answer::Skip; });
    const PartnerImport::StoreResult stored = PartnerImport::store(table, rows, plan);
    int kept = 0;
    cDataGateway gw;
    for (size_t i = 0; i < plan.end; ++i) {
        if (plan.leaveOut.at(i))
            continue;
        ++kept;
        const Partner &p = rows.at(i);
        // Looked up by NPWP, name and address together: no row means the store lost it, two mean
        // it was written twice.
        Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PARTNER_INFO WHERE NPWP_PARTNER = ?"
                                                       " AND NAMA_WP_PARTNER = ? AND ALAMAT_PARTNER = ?"),
                                        {p.npwp, p.nama, p.alamat});
        ZZ_FUZZ_CHECK(rs.RecordCount() == 1,
                      QStringLiteral("counterparty %1 stored %2 times").arg(p.npwp).arg(rs.RecordCount()));
        const Partner back{
            rs.text(QStringLiteral("NPWP_PARTNER")),        rs.text(QStringLiteral("NAMA_WP_PARTNER")),
            rs.text(QStringLiteral("KODE_FAKTUR_PARTNER")), rs.value(QStringLiteral("JENIS_WP_PARTNER")).toInt(),
            rs.text(QStringLiteral("ALAMAT_PARTNER")),      rs.text(QStringLiteral("KODE_POS_PARTNER")),
            rs.text(QStringLiteral("TELEPON_PARTNER")),     rs.text(QStringLiteral("MEREK_USAHA_PARTNER"))};
        ZZ_FUZZ_CHECK(back == p, QStringLiteral("counterparty %1 \"%2\" reads back otherwise").arg(p.npwp, p.nama));
    }
    ZZ_FUZZ_CHECK(stored.stored == kept,
                  QStringLiteral("%1 counterparties stored of %2 planned").arg(stored.stored).arg(kept));
}
