#pragma once
#include "library/documents/ReturnFamily.h"

#include <QString>

// The period the payment forms (SSP, PBK) of a family belong to. They are kept
// per revision of the family's return, copied with it into the next one; an
// operation that names a period without a revision works on the rows of the
// period's current revision: the latest revision of the family's return stored
// for it, 0 while none is.
namespace PaymentPeriod {
int currentRevision(const QString &npwp, const ReturnFamily &family, int month, int year);
// The family of an article (21, 22, 23, 4, 15) or of a return's form code; an
// unknown one throws.
const ReturnFamily &ofPasal(int pasal);
const ReturnFamily &ofForm(const QString &kdForm);
// "MMYYYY" (month 01..12) into month and year; false for any other text.
bool parse(const QString &text, int *month, int *year);
QString text(int month, int year); // "052007"
} // namespace PaymentPeriod
