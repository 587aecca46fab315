#include "library/documents/CertificateTables.h"

#include "library/catalogue/CertificateEntries.h"
#include "library/core/DocumentCatalog.h"
#include "library/core/Schema.h"
#include "library/pph15/Pph15Certificate.h"
#include "library/pph15/cPPh24.h"
#include "library/pph21/cF113301.h"
#include "library/pph21/cF113302.h"
#include "library/pph21/cF113308_A.h"
#include "library/pph22/cF113303.h"
#include "library/pph22/cF113304.h"
#include "library/pph22/cF113305.h"
#include "library/pph23/cF113306.h"
#include "library/pph23/cF113307.h"
#include "library/pph23/cF113308.h"
#include "library/pph23/cF113318.h"
#include "library/pph4/cF113309.h"
#include "library/pph4/cF113310.h"
#include "library/pph4/cF113311.h"
#include "library/pph4/cF113312.h"
#include "library/pph4/cF113316.h"
#include "library/pph4/cF113317.h"

#include <algorithm>

namespace {
using Role = CertificateEntry::Role;

// `tableStep`: for a form added after its family's schema step, the new step
// that brings its table to every database (see CertificateEntry).
template <class Record>
CertificateEntry entry(int pasal, ReportLayouts::Layout print, Role role = Role::Listed, int tableStep = 0)
{
    auto make = [] { return std::unique_ptr<CertificateRecord>(std::make_unique<Record>()); };
    return {pasal, &Record::Form(), make, print, role, tableStep};
}

// An attachment is no certificate record: its own class is made where its
// certificate is (the certificate's window, the import's attachment line).
template <class Record> CertificateEntry attachment(int pasal, ReportLayouts::Layout print)
{
    return {pasal, &Record::Form(), nullptr, print, Role::Attachment};
}

QList<const CertificateForm *> formsOf(int pasal, Role role)
{
    QList<const CertificateForm *> out;
    for (const CertificateEntry &e : CertificateTables::entries())
        if (e.pasal == pasal && e.role == role)
            out << e.form;
    return out;
}

const CertificateEntry *entryOf(const QString &kdForm)
{
    for (const CertificateEntry &e : CertificateTables::entries())
        if (e.role != Role::Attachment && e.form->kdForm == kdForm)
            return &e;
    return nullptr;
}
} // namespace

// A form joins its family here: its record class, its printed form and, for a
// form added after its family's schema step, the new upkeep step that brings
// its table to an existing database (`tableStep`).
const QList<CertificateEntry> &CertificateTables::entries()
{
    using namespace ReportLayouts;
    static const QList<CertificateEntry> list = {
        // Pasal 21/26
        entry<cF113301>(21, f113301),
        entry<cF113302>(21, f113302),
        entry<cF113308_A>(21, f113308A),
        // Pasal 22
        entry<cF113303>(22, f113303),
        entry<cF113304>(22, f113304),
        entry<cF113305>(22, f113305),
        // Pasal 23/26 and the bond attachments
        entry<cF113306>(23, f113306),
        entry<cF113307>(23, f113307),
        entry<cF113308>(23, f113308),
        attachment<cF113318>(23, f113318),
        // Pasal 4 ayat (2)
        entry<cF113309>(4, f113309),
        entry<cF113310>(4, f113310),
        entry<cF113311>(4, f113311),
        entry<cF113312>(4, f113312),
        entry<cF113316>(4, f113316),
        entry<cF113317>(4, f113317),
        // Pasal 15 and Pasal 24
        entry<cF113313>(15, f113313),
        entry<cF113314>(15, f113314),
        entry<cF113315>(15, f113315),
        entry<cPPh24>(15, pph24, Role::Beside),
    };
    return list;
}

QList<const CertificateForm *> CertificateTables::family(int pasal)
{
    return formsOf(pasal, Role::Listed);
}

QList<const CertificateForm *> CertificateTables::family(int pasal, const CertificateForm &own)
{
    QList<const CertificateForm *> forms = family(pasal);
    if (!forms.contains(&own))
        forms << &own;
    return forms;
}

QList<const CertificateForm *> CertificateTables::listedBeside(int pasal)
{
    return formsOf(pasal, Role::Beside);
}

QList<const CertificateForm *> CertificateTables::attachments(int pasal)
{
    return formsOf(pasal, Role::Attachment);
}

const CertificateForm *CertificateTables::form(const QString &kdForm)
{
    const CertificateEntry *e = entryOf(kdForm);
    return e ? e->form : nullptr;
}

std::unique_ptr<CertificateRecord> CertificateTables::make(const QString &kdForm)
{
    const CertificateEntry *e = entryOf(kdForm);
    return e ? e->make() : nullptr;
}

void CertificateTables::createFamilyTables(QSqlDatabase db, int pasal)
{
    for (Role role : {Role::Listed, Role::Beside, Role::Attachment})
        for (const CertificateEntry &e : entries())
            if (e.pasal == pasal && e.role == role && e.tableStep == 0)
                for (const QString &sql : e.form->createSql())
                    Schema::exec(db, sql);
}

// Step 150 gives a database every form table it lacks; a form added later
// names a step of its own, which does the same for the forms of its time.
QList<int> CertificateTables::tableSteps()
{
    QList<int> steps = {150};
    for (const CertificateEntry &e : entries())
        if (e.tableStep && !steps.contains(e.tableStep))
            steps << e.tableStep;
    std::sort(steps.begin(), steps.end());
    return steps;
}

void CertificateTables::createMissingTables(QSqlDatabase db, int step)
{
    bool created = false;
    for (const CertificateEntry &e : entries()) {
        if (e.tableStep > step || Schema::hasTable(db, e.form->table))
            continue;
        for (const QString &sql : e.form->createSql())
            Schema::exec(db, sql);
        created = true;
    }
    if (created)
        DocumentCatalog::revisionIndexes(db);
}
