#pragma once
#include "library/documents/ReturnPayments.h"
#include "library/documents/ReturnRecord.h"

#include <memory>

// The five return classes by their form code, for the operations that serve
// every family alike (the payment forms' lists and their hand-over to the
// return). An unknown form code throws.
namespace ReturnClasses {
// The stored return of the period and revision, opened with its class's own
// OpenRecord arguments.
std::unique_ptr<ReturnRecord> open(const QString &kdForm, const QString &npwp, int month, int year, int revision);
const ReturnPayments &payments(const QString &kdForm);
const ReturnForm &form(const QString &kdForm);

// Hands the period's payment forms to the return: when that revision is
// stored, is the period's latest and its payment attachment line is ticked,
// the line's count becomes the number of SSP and PBK sheets of the period, and
// the return is saved; otherwise nothing changes.
void updatePaymentCount(const QString &npwp, const QString &kdForm, int month, int year, int revision);
} // namespace ReturnClasses
