#pragma once
// What each certificate form refuses, in its window's words, whoever stores
// it: the table of every form's rules and three ways to meet them (the
// record, the window driven by keys and clicks, the import). Each case is the
// certificate every rule accepts (ValidCertificate) with a few cells changed.
#include "tests/support/ValidCertificate.h"

#include <QList>
#include <QString>

namespace SaveRules {
struct Case
{
    QString form;
    QString rule;
    ValidCertificate::Cells cells; // over the valid certificate; "Dtp" as dd/MM/yyyy
    QString text;                  // the refusal
    QString importText{};          // the import's own words where its row check speaks first; empty: `text`
};

// The cases of a family's forms (21, 22, 23, 4, 15).
QList<Case> cases(int pasal);
// Adds the rows of a family's cases to a data function: column "at", the
// case's place in cases(pasal).
void addRows(int pasal);
// The test of the row: each way in one fresh database gives the case's text
// (the import its own words where it has them).
void check(int pasal);

// Why each way refuses the case (empty: it was accepted, which fails the test
// on its own), in one database one after the other: the record a draft (BP-1),
// the window a stored certificate it opens (BP-2), the import a line (BP-3).
// A value the window takes from no box (the date, which its picker refuses on
// its own when left, an exchange, a locked cell) stands in the stored
// certificate it opens, as one stored before the rule would.
// The Pasal 24 row and the bond attachment the same way through their own
// record and window: the row stored with the case's cells as one stored
// before its rules, opened from the list and Simpan clicked (the title and,
// for a value refused, the focus on its box checked too); the attachment
// stored so under its stored certificate, opened by that certificate's
// Lampiran and Ok clicked; the attachment's line below its certificate's.
QString byRecord(const Case &c);
QString byWindow(const Case &c);
QString byImport(const Case &c);
QString byCreditWindow(const Case &c);
QString byBondWindow(const Case &c);
} // namespace SaveRules
