#include "library/exchange/ImportContext.h"

#include "library/exchange/ImportText.h"

void NameList::addStored(const QString &id, const QString &name)
{
    Row r;
    r.id = id;
    r.name = name;
    m_byKey.insert(name.toCaseFolded(), int(m_rows.size()));
    m_rows << r;
}

int NameList::find(const QString &name) const { return m_byKey.value(name.toCaseFolded(), -1); }

int NameList::take(const QString &name)
{
    const int at = find(name);
    if (at >= 0)
        return at;
    Row r;
    r.name = name;
    r.added = true;
    m_byKey.insert(name.toCaseFolded(), int(m_rows.size()));
    m_rows << r;
    return int(m_rows.size()) - 1;
}

bool ImportNpwp::isNil(const QString &n)
{
    if (n == QLatin1String("000000000000000"))
        return true;
    return n.size() == 15 && n.startsWith(QLatin1String("000000000")) && n.mid(9, 3) != QLatin1String("000");
}

void CatatPartnerBaru(const QStringList &fields, ImportContext &ctx)
{
    if (fields.size() < 7)
        return;
    const QString n = fields.at(4).trimmed();
    const QString m = fields.at(5).trimmed();
    const QString a = fields.at(6).trimmed();
    if (n == ctx.npwp || n.isEmpty() || m.isEmpty() || a.isEmpty())
        return;
    if (!ImportText::digitsOnly(n) || n.size() != 15 || m.size() > 50 || a.size() > 255)
        return;
    if (!ImportNpwp::isNil(n)) {
        if (n == QLatin1String("000000000000000") || n.mid(9, 3) == QLatin1String("000"))
            return;
        if (!ctx.cekNpwp || !ctx.cekNpwp(n))
            return;
    }
    if (ctx.partners.contains(n))
        return;
    qsizetype &last = ctx.partnerLast[n];
    if (last < ctx.partnerBaru.size() && last >= 0) {
        const PartnerBaru &before = ctx.partnerBaru.at(last);
        if (before.npwp == n && before.nama == m && before.alamat == a) {
            ctx.partnerBaru << PartnerBaru(before);
            last = ctx.partnerBaru.size() - 1;
            return;
        }
    }
    ctx.partnerBaru << PartnerBaru{n, m, a, QString(), 2};
    last = ctx.partnerBaru.size() - 1;
}
