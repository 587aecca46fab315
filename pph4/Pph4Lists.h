#pragma once
#include "common/ListWindow.h"

// What the family's certificate lists share: Ubah looks the checked number up
// again and hands the certificate's kind to its window.
namespace Pph4ListSteps {
// The form code of the stored certificate with the row's number ("" when it
// is gone); sets intJenisBukti (F113310, F113312) or intJenisBukti2 (F113316).
QString editForm(const ListWindow &list, const CertificateListRow &row);
} // namespace Pph4ListSteps
