#pragma once
// Whether this run holds a form's draft of a period: a new document's draft
// is the run's own and never written to the database (DraftRows).
#include "library/core/DraftRows.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateForm.h"
#include "library/documents/DocumentKey.h"
#include "library/documents/PaymentRecord.h"

namespace Drafts {
inline bool held(const CertificateForm &f, const QString &npwp, int month, int year, int revision)
{
    return DraftRows::holds(f.table, DocumentKey::ofForm(f, npwp, month, year, revision, f.draftNumber).values());
}

// A payment's draft, of one grouping (the commodity; "" for a form without).
inline bool held(const PaymentForm &f, const QString &npwp, int month, int year, int revision,
                 const QString &group = QStringLiteral(""))
{
    QVariantList key = DocumentKey::ofForm(f, npwp, month, year, revision, PaymentRecord::Draft).values();
    key << group << 0;
    return DraftRows::holds(f.table, key);
}

// The draft this run holds under `key` written to the table and dropped from
// the run: the row an earlier version, which kept its drafts in the file,
// leaves behind.
inline void leaveBehind(const QString &table, const QVariantList &key)
{
    Recordset rs = DraftRows::open(table, key, QStringLiteral("*"), QStringLiteral("no draft"));
    const QStringList columns = rs.fieldNames();
    QStringList quoted;
    QVariantList values;
    for (const QString &c : columns) {
        quoted << QLatin1Char('"') + c + QLatin1Char('"');
        values << rs.value(c);
    }
    cDataGateway().ExecSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                               .arg(table, quoted.join(QStringLiteral(", ")),
                                    QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                           values);
    DraftRows::drop(table, key);
}

inline void leaveBehind(const CertificateForm &f, const QString &npwp, int month, int year, int revision)
{
    leaveBehind(f.table, DocumentKey::ofForm(f, npwp, month, year, revision, f.draftNumber).values());
}

inline void leaveBehind(const PaymentForm &f, const QString &npwp, int month, int year, int revision,
                        const QString &group = QStringLiteral(""))
{
    QVariantList key = DocumentKey::ofForm(f, npwp, month, year, revision, PaymentRecord::Draft).values();
    key << group << 0;
    leaveBehind(f.table, key);
}

// A PBK draft of the article's period.
inline void leaveBehindPbk(const QString &npwp, int pasal, int month, int year, int revision)
{
    leaveBehind(QStringLiteral("DATPBK"), {npwp, pasal, month, year, revision, QStringLiteral("-")});
}
} // namespace Drafts
