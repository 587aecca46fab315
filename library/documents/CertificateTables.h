#pragma once
#include "library/documents/CertificateForm.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>

class CertificateRecord;

// The certificate forms of each family, by the family's article: one entry
// per form in the catalogue's form table, the one place that lists a
// family's forms and makes a record from a form code. A family's forms share
// one numbering: a number is unique among them per taxpayer, tax year and
// revision, and the proposed running number looks at all of them.
namespace CertificateTables {
// The forms of the family of `pasal`; a family not listed yet counts as the
// one form `own`.
QList<const CertificateForm *> family(int pasal, const CertificateForm &own);
QList<const CertificateForm *> family(int pasal);
// The documents a family lists beside its certificates, each numbered on its
// own (the Pasal 24 rows of Pasal 15).
QList<const CertificateForm *> listedBeside(int pasal);
// The attachments a family's certificates keep beside them (the Pasal 23/26
// bond rows), stored and deleted with their certificate.
QList<const CertificateForm *> attachments(int pasal);

// The form of a form code among the certificates and what is listed beside
// them; null for any other code.
const CertificateForm *form(const QString &kdForm);
// A new record of that form; null for any other code.
std::unique_ptr<CertificateRecord> make(const QString &kdForm);

// The family's own schema step: the tables of its forms, of what it lists
// beside them and of their attachments, with their indexes, but for a form
// whose table comes with a later step of its own.
void createFamilyTables(QSqlDatabase db, int pasal);
// The upkeep steps that give an existing database the tables of forms added
// since, and the step's work: every form table of a form that exists at
// `step` which the database lacks, with its index.
QList<int> tableSteps();
void createMissingTables(QSqlDatabase db, int step);
} // namespace CertificateTables
