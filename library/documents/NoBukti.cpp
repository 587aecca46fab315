#include "library/documents/NoBukti.h"

#include "library/core/Digits.h"
#include "library/core/cDataGateway.h"
#include "library/documents/CertificateTables.h"

#include <algorithm>

QString NoBukti::padRunning(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() >= 6)
        return t;
    return QString(6 - t.size(), QLatin1Char('0')) + t;
}

QStringList NoBukti::settingFor(int pasal)
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH WHERE PASAL = ?"), {pasal});
    qint64 last = 0;
    QString suffix;
    if (!rs.IsEOF()) {
        last = rs.text(QStringLiteral("NO_URUT")).trimmed().toLongLong();
        suffix = rs.text(QStringLiteral("FORMAT_STRING"));
    }
    // The running number goes on from the highest certificate stored with the
    // current suffix, so a proposal is never a number already taken. Every
    // number that counts is six digits and the same suffix, so the highest
    // running part is the highest number: read from the top of the index by
    // suffix and number (where the table has one), not by a scan of them all.
    for (const CertificateForm *f : CertificateTables::family(pasal)) {
        const QVariant high = gw.Scalar(
            QStringLiteral("SELECT CAST(substr(NOBUKTI, 1, 6) AS INTEGER) FROM \"%1\" WHERE substr(NOBUKTI, 7) = ?"
                           " AND NOBUKTI <> ? AND length(NOBUKTI) = ?"
                           " AND substr(NOBUKTI, 1, 6) GLOB '[0-9][0-9][0-9][0-9][0-9][0-9]'"
                           " ORDER BY NOBUKTI DESC LIMIT 1")
                .arg(f->table),
            // An empty suffix is bound as text: a Null one would match nothing.
            {suffix.isNull() ? QStringLiteral("") : suffix, f->draftNumber, 6 + suffix.size()});
        if (!high.isNull())
            last = std::max(last, high.toLongLong());
    }
    return {padRunning(QString::number(last + 1)), suffix};
}

QString NoBukti::compose(const QString &typed, const QStringList &setting)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return setting.value(0) + setting.value(1);
    if (Digits::only(t) && t.size() <= 6)
        return padRunning(t) + setting.value(1);
    return typed;
}

QString NoBukti::compose(int pasal, const QString &typed)
{
    return compose(typed, settingFor(pasal));
}
