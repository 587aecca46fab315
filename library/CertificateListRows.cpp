#include "CertificateListRows.h"

#include "LibraryError.h"

#include <algorithm>
#include <numeric>

namespace {
enum Field { Npwp = 3, Alamat = 4, Nama = 5, Nomor = 6, Tanggal = 7, Objek = 8, Pph = 9 };

const QString &text(const CertificateListRow &r, int f)
{
    switch (f) {
    case Npwp: return r.npwp;
    case Alamat: return r.alamat;
    case Nama: return r.nama;
    default: return r.noBukti;
    }
}
} // namespace

namespace {
CertificateListRows::Names withDate(const QString &dateField)
{
    CertificateListRows::Names n;
    n.date = dateField;
    return n;
}
} // namespace

CertificateListRows::CertificateListRows(std::vector<CertificateListRow> rows, const QString &dateField)
    : CertificateListRows(std::move(rows), withDate(dateField))
{
}

CertificateListRows::CertificateListRows(std::vector<CertificateListRow> rows, const Names &names)
    : m_rows(std::move(rows)), m_names(names)
{
    m_sorted.resize(m_rows.size());
    std::iota(m_sorted.begin(), m_sorted.end(), 0);
    m_pass.assign(m_rows.size(), true);
    m_sortField = names.sortedBy.isEmpty() ? int(Nomor) : fieldId(names.sortedBy);
    applyOrder();
}

int CertificateListRows::fieldId(const QString &name) const
{
    if (name.compare(m_names.npwp, Qt::CaseInsensitive) == 0)
        return Npwp;
    if (name.compare(m_names.alamat, Qt::CaseInsensitive) == 0)
        return Alamat;
    if (name.compare(m_names.nama, Qt::CaseInsensitive) == 0)
        return Nama;
    if (name.compare(m_names.noBukti, Qt::CaseInsensitive) == 0)
        return Nomor;
    if (name.compare(m_names.date, Qt::CaseInsensitive) == 0)
        return Tanggal;
    throw LibraryError(QStringLiteral("Kolom %1 tidak ada pada daftar").arg(name));
}

QVariant CertificateListRows::field(int index, int position) const
{
    const CertificateListRow &r = row(index);
    switch (position) {
    case Npwp: case Alamat: case Nama: case Nomor: return text(r, position);
    case Tanggal: return r.tanggal.isValid() ? r.tanggal.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    case Objek: return r.objek;
    case Pph: return r.pph;
    case 0: return r.kdForm;
    default: return QString();
    }
}

QVariant CertificateListRows::field(int index, const QString &name) const
{
    return field(index, fieldId(name));
}

std::vector<const CertificateListRow *> CertificateListRows::page(int offset, int count) const
{
    std::vector<const CertificateListRow *> out;
    for (int i = std::max(0, offset); i < RecordCount() && int(out.size()) < count; ++i)
        out.push_back(&row(i));
    return out;
}

void CertificateListRows::setFilter(const QString &fieldName, const QString &keyword)
{
    if (fieldName.isEmpty()) {
        m_pass.assign(m_rows.size(), true);
    } else {
        const int f = fieldId(fieldName);
        if (f == Tanggal)
            throw LibraryError(QStringLiteral("Kolom %1 tidak dapat dicari").arg(fieldName));
        const QString key = keyword.trimmed();
        for (size_t i = 0; i < m_rows.size(); ++i) {
            const QString &t = text(m_rows[i], f);
            m_pass[i] = key.isEmpty() ? t.trimmed().isEmpty() : t.contains(key, Qt::CaseInsensitive);
        }
    }
    applyOrder();
}

void CertificateListRows::sort(const QString &fieldName, bool descending)
{
    const int f = fieldId(fieldName);
    if (f != m_sortField || descending != m_descending) {
        std::vector<int> idx(m_rows.size());
        std::iota(idx.begin(), idx.end(), 0);
        const Qt::CaseSensitivity cs = f == Nama || f == Alamat ? Qt::CaseInsensitive : Qt::CaseSensitive;
        auto less = [&](int a, int b) {
            const CertificateListRow &x = m_rows[size_t(a)], &y = m_rows[size_t(b)];
            if (f == Tanggal)
                return descending ? y.tanggal < x.tanggal : x.tanggal < y.tanggal;
            // Numbers and NPWPs compare as typed, names and addresses without letter case.
            const int c = QString::compare(text(x, f), text(y, f), cs);
            return descending ? c > 0 : c < 0;
        };
        std::stable_sort(idx.begin(), idx.end(), less);
        m_sorted = std::move(idx);
        m_sortField = f;
        m_descending = descending;
    }
    applyOrder();
}

void CertificateListRows::applyOrder()
{
    m_order.clear();
    m_order.reserve(m_sorted.size());
    for (int i : m_sorted)
        if (m_pass[size_t(i)])
            m_order.push_back(i);
}

qint64 CertificateListRows::sumObjek() const
{
    qint64 s = 0;
    for (const CertificateListRow &r : m_rows)
        s += r.objek;
    return s;
}

qint64 CertificateListRows::sumPph() const
{
    qint64 s = 0;
    for (const CertificateListRow &r : m_rows)
        s += r.pph;
    return s;
}
