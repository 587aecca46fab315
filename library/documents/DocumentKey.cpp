/*
 * Converts a document's key between the texts of windows and the numbers of the database, and
 * supplies the pieces of a query for it. fromTexts() builds the key and throws when a period part
 * is not a number. whereClause() takes its column order from columns(), and values() must list its
 * values in that same order to be bound to it.
 */
#include "library/documents/DocumentKey.h"

#include "library/core/LibraryError.h"

namespace {
// The text is read as decimal after trimming, so " 08 " gives 8, while an empty text or "5a"
// throws with the text quoted as it was given.
int number(const QString &text, const char *what)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw LibraryError(QStringLiteral("%1 tidak valid: '%2'").arg(QString::fromLatin1(what), text));
    return v;
}
} // namespace

DocumentKey DocumentKey::fromTexts(const QString &npwp, const QString &kdForm, const QString &jenisDokumen,
                                   const QString &masa, const QString &tahun, const QString &pembetulan,
                                   const QString &noBukti, const QString &kdJenisPajak)
{
    DocumentKey k;
    k.npwp = npwp.trimmed();
    k.kdForm = kdForm.trimmed();
    k.jenisDokumen = jenisDokumen.trimmed();
    k.msPajak = number(masa, "Masa pajak");
    k.thPajak = number(tahun, "Tahun pajak");
    k.pembetulan = number(pembetulan, "Pembetulan");
    // A blank number becomes "-", the same default the struct has, so a document without a number
    // still has a definite key.
    k.noBukti = noBukti.trimmed().isEmpty() ? QStringLiteral("-") : noBukti.trimmed();
    k.kdJenisPajak = kdJenisPajak.trimmed();
    return k;
}

// Pads to two digits: 5 gives "05" and 12 stays "12".
QString DocumentKey::masaText() const
{
    return QStringLiteral("%1").arg(msPajak, 2, 10, QLatin1Char('0'));
}

QString DocumentKey::tahunText() const
{
    return QString::number(thPajak);
}

QString DocumentKey::pembetulanText() const
{
    return QString::number(pembetulan);
}

QVariantList DocumentKey::values() const
{
    return {npwp, kdForm, jenisDokumen, msPajak, thPajak, pembetulan, noBukti, kdJenisPajak};
}

QStringList DocumentKey::columns()
{
    return {QStringLiteral("NPWP"),     QStringLiteral("KD_FORM"),       QStringLiteral("JENIS_DOKUMEN"),
            QStringLiteral("MS_PAJAK"), QStringLiteral("TH_PAJAK"),      QStringLiteral("KD_PEMBETULAN_KE"),
            QStringLiteral("NOBUKTI"),  QStringLiteral("KD_JENIS_PAJAK")};
}

// With alias "d" the clause begins "d.NPWP = ? AND d.KD_FORM = ?"; its placeholders are filled by
// position.
QString DocumentKey::whereClause(const QString &alias)
{
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    QStringList terms;
    for (const QString &c : columns())
        terms << p + c + QStringLiteral(" = ?");
    return terms.join(QStringLiteral(" AND "));
}
