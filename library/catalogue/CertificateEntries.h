#pragma once
#include "library/documents/CertificateRecord.h"
#include "library/printing/ReportLayouts.h"

#include <QList>
#include <memory>

// One line of the form table: a certificate form of a family, with all that is
// read of it by its form code. The catalogue's own readers (the document
// catalogue, the print sources and layouts, the schema's steps) read the
// lines; the rooms below read them through CertificateTables.
struct CertificateEntry
{
    enum class Role {
        Listed,     // a certificate of the family's list and numbering
        Beside,     // listed beside the certificates, numbered on its own (Pasal 24)
        Attachment, // kept beside its certificate; no certificate record, so no maker
    };
    int pasal = 0;
    const CertificateForm *form = nullptr;
    std::unique_ptr<CertificateRecord> (*make)() = nullptr; // null for an attachment
    ReportLayouts::Layout print = nullptr;                  // the printed form
    Role role = Role::Listed;
    // The upkeep step that gives an existing database the form's table, for a
    // form added after its family's own schema step; 0: built by that step.
    int tableStep = 0;
};

namespace CertificateTables {
// Every form of every family, family by family in the order of the program's
// sections, each family's certificates first.
const QList<CertificateEntry> &entries();
} // namespace CertificateTables
