/*
 * Describes the header rows of the two import lists to the printing code. Both sources come from
 * header() and differ only in list code and document kind; NOBUKTI is named as the number column,
 * which is why a list appears under "-".
 */
#include "library/pph22/ImportPrintSource.h"

#include "library/pph22/ImportPayment.h"
#include "library/pph22/cD113203.h"
#include "library/pph22/cDImporDbyrSdr.h"

namespace {
PrintSource header(const QString &kdForm, const QString &jenisDokumen)
{
    PrintSource s;
    s.kdJenisPajak = ImportPayment::KdJenisPajak;
    s.table = ImportPayment::Table;
    s.kdForm = kdForm;
    s.jenisDokumen = jenisDokumen;
    s.columns(QStringLiteral("NPWP"), QStringLiteral("MS_PAJAK"), QStringLiteral("TH_PAJAK"),
              QStringLiteral("KD_PEMBETULAN_KE"), QStringLiteral("NOBUKTI"));
    return s.payments();
}
} // namespace

PrintSource ImportPrintSource::collected()
{
    return header(cD113203::KdForm, cD113203::JenisDokumen);
}

PrintSource ImportPrintSource::selfPaid()
{
    return header(cDImporDbyrSdr::KdForm, cDImporDbyrSdr::JenisDokumen);
}
