#pragma once
#include <QString>

// Look-ups in the document index DS_FORM_INDUK and the tax-office history that
// the return setting and the deletion of revisions rely on. A return exists when
// the index holds its header row (JENIS_DOKUMEN "01", NOBUKTI "-").
namespace ReturnIndex {
bool exists(const QString &npwp, const QString &kdForm, const QString &kdJenisPajak, int month, int year, int revision);
// The highest revision of the return form for the NPWP and period; -1 when none.
int latest(const QString &npwp, const QString &kdForm, int month, int year);
// The NPWP the taxpayer had before its last move to another tax office (the
// KPP_HISTORY row with the highest ID_HSTRY); empty when it never moved.
QString previousNpwp();
} // namespace ReturnIndex
