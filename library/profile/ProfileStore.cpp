#include "library/profile/ProfileStore.h"

#include "library/core/LibraryError.h"
#include "library/core/PlainText.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"
#include "library/profile/ProfileColumns.h"

namespace {
// An empty box stores an empty text, never Null.
QString notNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QString boxText(const ProfileStore::Input &in, int index)
{
    return notNull(in.boxes.value(index).trimmed());
}

QVariant dateValue(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant();
}

// A text of the row or the numbering, refused when it holds a control
// character; the save's transaction then leaves everything as it was.
QString plain(const QString &text, const QString &column)
{
    PlainText::require(text, column);
    return text;
}

// Every column but NPPKP and NPWP, in the order of the column list.
void setColumns(Recordset &rs, const ProfileStore::Input &in)
{
    for (const ProfileColumn &c : profileColumns()) {
        const QString &n = c.name;
        if (n == QLatin1String("NPPKP") || n == QLatin1String("NPWP"))
            continue;
        if (n == QLatin1String("KODE_FAKTUR"))
            rs.setValue(n, plain(notNull(boxText(in, 11) + boxText(in, 1)), n));
        else if (n == QLatin1String("JENIS_WP"))
            rs.setValue(n, plain(notNull(in.jenisWp), n));
        else if (n == QLatin1String("TAHUN_BUKU_AWAL"))
            rs.setValue(n, dateValue(in.tahunBukuAwal));
        else if (n == QLatin1String("TAHUN_BUKU_AKHIR"))
            rs.setValue(n, dateValue(in.tahunBukuAkhir));
        else if (n == QLatin1String("TGL_IJIN"))
            rs.setValue(n, dateValue(in.tglIjin));
        else if (n == QLatin1String("TGL_PENGUKUHAN"))
            rs.setValue(n, dateValue(in.tglPengukuhan));
        else if (c.txtIndex > 0)
            rs.setValue(n, plain(boxText(in, c.txtIndex), n));
        else
            throw LibraryError(QStringLiteral("Kolom %1 tidak mempunyai isian").arg(n));
    }
}

// Returns the NPWP the row carries once written.
QString writeProfile(cDataGateway &gw, const ProfileStore::Input &in)
{
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PROFILE"));
    const int count = rs.RecordCount();
    if (count != 1) {
        // None, or several left by an older copy: the table ends with the one
        // row written now. The deletion is undone with the rest on failure.
        if (count > 1)
            gw.ExecSQL(QStringLiteral("DELETE FROM PROFILE"));
        rs.AddNew();
        const QString npwp = plain(notNull(in.npwp.trimmed()), QStringLiteral("NPWP"));
        rs.setValue(QStringLiteral("NPPKP"), npwp);
        rs.setValue(QStringLiteral("NPWP"), npwp);
    } else {
        rs.MoveFirst();
    }
    setColumns(rs, in);
    const QString npwp = rs.text(QStringLiteral("NPWP")).trimmed();
    rs.UpdateBatch();
    return npwp;
}

void writeNumbering(cDataGateway &gw, const ProfileStore::Input &in)
{
    gw.ExecSQL(QStringLiteral("DELETE FROM SETTING_NOBUKTI_PPH"));
    for (int i = 0; i < int(ProfileStore::NumberingPasal.size()); ++i)
        gw.ExecSQL(QStringLiteral("INSERT INTO SETTING_NOBUKTI_PPH (PASAL, NO_URUT, FORMAT_STRING) VALUES (?, ?, ?)"),
                   {ProfileStore::NumberingPasal[i], plain(notNull(in.noUrut[i].trimmed()), QStringLiteral("NO_URUT")),
                    plain(notNull(in.formatString[i].trimmed()), QStringLiteral("FORMAT_STRING"))});
}
} // namespace

QString ProfileStore::defaultSuffix(int index)
{
    if (index < 0 || index >= int(NumberingPasal.size()))
        return QString();
    return QStringLiteral("/PPH%1").arg(NumberingPasal[index]);
}

int ProfileStore::indexOfPasal(int pasal)
{
    for (int i = 0; i < int(NumberingPasal.size()); ++i)
        if (NumberingPasal[i] == pasal)
            return i;
    return -1;
}

std::optional<QHash<QString, QVariant>> ProfileStore::load()
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT * FROM PROFILE"));
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    QHash<QString, QVariant> row;
    for (const QString &name : rs.fieldNames())
        row.insert(name, rs.value(name));
    return row;
}

bool ProfileStore::exists()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM PROFILE")).toInt() > 0;
}

QList<ProfileStore::NumberingRow> ProfileStore::loadNumbering()
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(
        QStringLiteral("SELECT PASAL, NO_URUT, FORMAT_STRING FROM SETTING_NOBUKTI_PPH ORDER BY PASAL"));
    QList<NumberingRow> rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        NumberingRow r;
        r.pasal = rs.value(QStringLiteral("PASAL")).toInt();
        r.noUrut = rs.text(QStringLiteral("NO_URUT"));
        if (!rs.isNull(QStringLiteral("FORMAT_STRING")))
            r.formatString = rs.text(QStringLiteral("FORMAT_STRING"));
        rows << r;
    }
    return rows;
}

std::optional<QString> ProfileStore::kppName(const QString &kdKpp)
{
    cDataGateway gw;
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT KD_KPP, NM_KPP FROM KPP WHERE KD_KPP = ?"), {kdKpp});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    rs.MoveFirst();
    return rs.text(QStringLiteral("NM_KPP"));
}

bool ProfileStore::hasKppHistory()
{
    cDataGateway gw;
    bool present = false;
    for (const QString &t : gw.database().tables())
        present = present || t.compare(QLatin1String("KPP_HISTORY"), Qt::CaseInsensitive) == 0;
    if (!present)
        return false;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM KPP_HISTORY")).toInt() > 0;
}

ProfileStore::Saved ProfileStore::save(const Input &in)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    Saved s;
    s.npwp = writeProfile(gw, in);
    writeNumbering(gw, in);
    tx.commit();

    s.nama = boxText(in, 2);
    s.alamat = boxText(in, 3);
    s.jenisWp = in.jenisWp.trimmed();
    return s;
}

QDate ProfileStore::bookYearEnd(const QDate &start)
{
    if (!start.isValid())
        return QDate();
    return QDate(start.year(), start.month(), 1).addMonths(12).addDays(-1);
}
