#pragma once
#include "common/ListWindow.h"

// What the family's certificate lists share: Ubah looks the checked number up
// again and hands the certificate's kind to its window.
namespace Pph4ListSteps {
// Ubah's look-up (the lists' Design::findRow): whether the row's number
// still names a stored certificate of the row's form; if so its kind goes to
// intJenisBukti (F113310, F113312) or intJenisBukti2 (F113316) for the
// certificate window.
bool findRow(const ListWindow &list, int section, const CertificateListRow &row);
} // namespace Pph4ListSteps
