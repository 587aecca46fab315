// The certificate import of each family: the load (lines, fields, encoding),
// the family's row checks, the store of the accepted lines and what the
// database then holds.
#include "tests/fuzz/Accepted.h"
#include "tests/fuzz/FuzzEnvironment.h"
#include "tests/fuzz/FuzzTarget.h"

#include "library/core/Recordset.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/exchange/ImportFamilies.h"
#include "library/exchange/ImportLayouts.h"
#include "library/exchange/ImportLoad.h"
#include "library/exchange/ImportText.h"
#include "library/exchange/cImporRArIvad.h"
#include "library/pph15/cPPh24.h"
#include "tests/exchange/ImportDb.h"

#include <QHash>

namespace {
// Every real NPWP passes the check-digit test but those starting "99".
bool cekNpwp(const QString &n)
{
    return !n.startsWith(QLatin1String("99"));
}

struct Stored
{
    QString table;
    QString column(const QString &cell) const
    {
        if (!payment)
            return cell;
        if (const PaymentField *f = payment->find(cell))
            return f->column;
        return cell;
    }
    const PaymentForm *payment = nullptr;
};

// The rows the store wrote for lines of one form and number, in line order.
Recordset storedRows(const QString &table, const QString &kdForm, const QString &number)
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT * FROM \"%1\" WHERE NPWP = ? AND KD_FORM = ? AND MS_PAJAK = 5"
                                           " AND TH_PAJAK = 2007 AND KD_PEMBETULAN_KE = 0 AND NOBUKTI = ?"
                                           " ORDER BY rowid")
                                .arg(table),
                            {ImportDb::Npwp, kdForm, number});
}

// The highest row of the Pasal 24 table before a store: the rows it adds
// follow, in line order.
qint64 lastPph24Row()
{
    return cDataGateway().Scalar(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM PPH24")).toLongLong();
}

// Every cell an accepted line carries holds, once stored, the value the
// line's text gives it (the text as the store takes it: "0" for an empty
// amount, "00" for an empty service code). A Pasal 24 line is found by its
// place among those the store added (`pph24After`: the table's last row
// before it), under its own number when it names one.
void readBack(int pasal, const ImportRows &valid, qint64 pph24After)
{
    QHash<QString, int> taken; // rows of a table, form and number matched so far
    for (int r = 0; r < valid.size(); ++r) {
        const QStringList f = cImporRArIvad::GetBarisImpor(pasal, valid, r + 1);
        const ImportLayouts::Layout &layout = ImportLayouts::of(f.at(0));
        ZZ_FUZZ_CHECK(layout.known(), QStringLiteral("line %1: form code %2 accepted").arg(valid.line(r)).arg(f.at(0)));
        Stored where;
        where.table = layout.form ? layout.form->table : layout.payment->table;
        where.payment = layout.payment;
        const QString kdForm = layout.form ? layout.form->kdForm : layout.payment->kdForm;
        const bool pph24 = layout.form == &cPPh24::Form();
        Recordset rs = pph24 ? cDataGateway().OpenRecordset(
                                   QStringLiteral("SELECT * FROM PPH24 WHERE rowid > ? ORDER BY rowid"), {pph24After})
                             : storedRows(where.table, kdForm, f.at(7));
        int &at = taken[where.table + QLatin1Char('\n') + kdForm + QLatin1Char('\n') + (pph24 ? QString() : f.at(7))];
        ZZ_FUZZ_CHECK(at < rs.RecordCount(),
                      QStringLiteral("line %1 accepted but not stored in %2").arg(valid.line(r)).arg(where.table));
        rs.MoveFirst();
        for (int k = 0; k < at; ++k)
            rs.MoveNext();
        ++at;
        if (pph24) {
            const QString seq = rs.text(QStringLiteral("SEQ"));
            const std::optional<qint64> named = ImportText::pph24Seq(f.at(7).trimmed());
            ZZ_FUZZ_CHECK(
                rs.text(QStringLiteral("NOBUKTI")) == seq && (!named || seq == QString::number(*named)),
                QStringLiteral("line %1 numbered \"%2\" stored as sequence %3").arg(valid.line(r)).arg(f.at(7), seq));
        }
        for (qsizetype p = 4; p < layout.cells.size() && p < f.size(); ++p) {
            const FieldDef *cell = layout.cells.at(p);
            if (!cell)
                continue;
            const auto value = ImportLayouts::read(*cell, f.at(p));
            ZZ_FUZZ_CHECK(value.has_value(),
                          QStringLiteral("line %1 field %2 \"%3\" accepted, but cell %4 cannot hold it")
                              .arg(valid.line(r))
                              .arg(p)
                              .arg(f.at(p), cell->name));
            Accepted::checkNumber(*cell, *value);
            const QVariant stored = rs.value(where.column(cell->name));
            const bool same = cell->name == QLatin1String("BURSA") || cell->name == QLatin1String("PENJUALAN")
                                  ? stored.toString().compare(value->toString(), Qt::CaseInsensitive) == 0
                                  : Accepted::sameStored(*cell, *value, stored);
            ZZ_FUZZ_CHECK(same, QStringLiteral("line %1 field %2 \"%3\": cell %4 took %5 but holds %6")
                                    .arg(valid.line(r))
                                    .arg(p)
                                    .arg(f.at(p), cell->name, value->toString(), stored.toString()));
        }
    }
}

void certificateImport(int pasal, QByteArrayView input)
{
    Fuzz::ensureDatabase();
    TransactionGuard scratch; // never committed: every input meets the same database
    cImporRArIvad lib;
    ImportContext ctx = lib.context(ImportDb::Npwp, pasal, 5, 2007, 0, cekNpwp);
    Accepted::checkLines(input, ImportLayouts::longestLine(pasal));
    const ImportLoad load = ImportLoad::certificates(input.toByteArray(), ctx);
    if (load.emptyFile || load.formatErrorLine) {
        ZZ_FUZZ_CHECK(load.valid.isEmpty() && load.refused.isEmpty(), QStringLiteral("rows kept from a refused file"));
        return;
    }
    Accepted::checkRows(load.valid, load.refused, ImportFamilies::fieldCount(pasal));
    const QStringList codes = ImportFamilies::formCodes(pasal);
    for (int r = 0; r < load.valid.size(); ++r)
        ZZ_FUZZ_CHECK(codes.contains(load.valid.fields(r).at(0)),
                      QStringLiteral("line %1 of another family accepted").arg(load.valid.line(r)));
    for (qsizetype e = 0; e < ctx.partnerBaru.entryCount(); ++e) {
        const PartnerBaru p = ctx.partnerBaru.entry(e);
        ZZ_FUZZ_CHECK(!Fuzz::hasControl(p.npwp + p.nama + p.alamat),
                      QStringLiteral("a counterparty collected with a control character"));
    }
    if (load.valid.isEmpty())
        return;
    const qint64 pph24After = lastPph24Row();
    lib.store(ImportDb::Npwp, 5, 2007, 0, ctx, load.valid);
    readBack(pasal, load.valid, pph24After);
    lib.UpdTabelWP(ctx.partnerBaru);
}
} // namespace

ZZ_FUZZ_TARGET(import_pph21)
{
    certificateImport(21, input);
}
ZZ_FUZZ_TARGET(import_pph22)
{
    certificateImport(22, input);
}
ZZ_FUZZ_TARGET(import_pph23)
{
    certificateImport(23, input);
}
ZZ_FUZZ_TARGET(import_pph4)
{
    certificateImport(4, input);
}
ZZ_FUZZ_TARGET(import_pph15)
{
    certificateImport(15, input);
}
