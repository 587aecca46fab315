/*
 * Maintains accounts, groups and the menu rights tied to an account by its name. Methods open a
 * gateway of their own, and those with several dependent writes hold a TransactionGuard and commit
 * last, so that accounts, rights and group codes change together. Group codes form a run without
 * gaps: AddGroup appends at its end and DeleteGroup closes the hole it makes.
 * AddFirstAdministrator builds on AddGroup and AddUser while holding its own guard, so guards have
 * to work nested.
 */
#include "library/core/cUserAdmin.h"

#include "library/core/Clock.h"
#include "library/core/LibraryError.h"
#include "library/core/PasswordHash.h"
#include "library/core/PlainText.h"
#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

#include <QDate>

namespace {
QString groupCode(int position)
{
    // Position 3 gives "03". The scheme holds up to position 9: position 10 would give "010",
    // which sorts as text between "01" and "02" and would break the order the renumbering relies
    // on.
    return QStringLiteral("0%1").arg(position);
}
} // namespace

Recordset cUserAdmin::GetUsers()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT UNAME, NM_USER, KDGROUP FROM tUserRArIvad ORDER BY rowid"));
}

Recordset cUserAdmin::GetGroups()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT KDGROUPS, URAIAN FROM tGroupsRArIvad ORDER BY KDGROUPS"));
}

Recordset cUserAdmin::GetUser(const QString &kdGroup, QString &uname)
{
    Q_UNUSED(kdGroup);
    cDataGateway gw;
    // The LEFT JOIN keeps a user whose group was deleted: KDGROUP is then NULL and the row still
    // comes back, with URAIAN NULL. An inner join would make such a user look missing.
    return gw.OpenRecordset(
        QStringLiteral("SELECT u.UNAME, u.UPWD, u.NIP_USER, u.NM_USER, u.Alamat, u.Kota, g.URAIAN, u.UAKTIF,"
                       " u.KDGROUP FROM tUserRArIvad u LEFT JOIN tGroupsRArIvad g ON g.KDGROUPS = u.KDGROUP"
                       " WHERE u.UNAME = ?"),
        {uname.trimmed()});
}

namespace {
// A user's texts, refused before anything is written when one holds a
// control character.
void requirePlain(const QString &uname, const QString &nip, const QString &nama, const QString &alamat,
                  const QString &kota)
{
    PlainText::require(uname, QStringLiteral("UNAME"));
    PlainText::require(nip, QStringLiteral("NIP_USER"));
    PlainText::require(nama, QStringLiteral("NM_USER"));
    PlainText::require(alamat, QStringLiteral("Alamat"));
    PlainText::require(kota, QStringLiteral("Kota"));
}
} // namespace

void cUserAdmin::AddUser(const QString &uname, const QString &upwd, const QString &kdGroup, const QString &nip,
                         const QString &nama, const QString &alamat, const QString &kota, const QString &tglInput,
                         const QString &uaktif)
{
    requirePlain(uname.trimmed(), nip, nama, alamat, kota);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("INSERT INTO tUserRArIvad (UNAME, UPWD, KDGROUP, NIP_USER, NM_USER, Alamat, Kota,"
                              " TGL_INPUT, UAKTIF) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
               {uname.trimmed(), upwd, kdGroup, nip, nama, alamat, kota, tglInput, uaktif});
    // Rights left behind under this name by rows written elsewhere belong to nobody.
    gw.ExecSQL(QStringLiteral("DELETE FROM tHakMenuRArIvad WHERE UNAME = ?"), {uname.trimmed()});
    tx.commit();
}

void cUserAdmin::DeleteUser(const QString &uname)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // Rights rows refer to the account by name alone, so they are removed in the same transaction
    // as the account.
    gw.ExecSQL(QStringLiteral("DELETE FROM tHakMenuRArIvad WHERE UNAME = ?"), {uname.trimmed()});
    gw.ExecSQL(QStringLiteral("DELETE FROM tUserRArIvad WHERE UNAME = ?"), {uname.trimmed()});
    tx.commit();
}

bool cUserAdmin::IsUserBaru(const QString &uname)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad WHERE UNAME = ?"), {uname.trimmed()}).toInt() ==
           0;
}

bool cUserAdmin::IsGroupBaru(const QString &groupName)
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsRArIvad WHERE URAIAN = ?"), {groupName.trimmed()})
               .toInt() == 0;
}

void cUserAdmin::UpdateUser(const QString &uname, const QString &upwd, const QString &kdGroup, const QString &nip,
                            const QString &nama, const QString &alamat, const QString &kota, const QString &tglInput,
                            const QString &uaktif, const QString &namaLama)
{
    Q_UNUSED(tglInput); // the date stays the one the account was made on
    requirePlain(uname.trimmed(), nip, nama, alamat, kota);
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    gw.ExecSQL(QStringLiteral("UPDATE tUserRArIvad SET UNAME = ?, UPWD = ?, KDGROUP = ?, NIP_USER = ?,"
                              " NM_USER = ?, Alamat = ?, Kota = ?, UAKTIF = ? WHERE UNAME = ?"),
               {uname.trimmed(), upwd, kdGroup, nip, nama, alamat, kota, uaktif, namaLama.trimmed()});
    // Read before the next ExecSQL on this gateway overwrites the count. Zero means that no
    // account has the former name, and the exception leaves before any rights are touched.
    if (gw.RowsAffected() == 0)
        throw LibraryError(QStringLiteral("User %1 tidak ditemukan").arg(namaLama.trimmed()));
    // Under a really new name, leftover rights are cleared first, or they would mix with the ones
    // moved below. When just the letter case changes, as from "budi" to "Budi", the new name can
    // match the user's own rights, so nothing may be deleted.
    if (uname.trimmed().compare(namaLama.trimmed(), Qt::CaseInsensitive) != 0)
        gw.ExecSQL(QStringLiteral("DELETE FROM tHakMenuRArIvad WHERE UNAME = ?"), {uname.trimmed()});
    gw.ExecSQL(QStringLiteral("UPDATE tHakMenuRArIvad SET UNAME = ? WHERE UNAME = ?"),
               {uname.trimmed(), namaLama.trimmed()});
    tx.commit();
}

void cUserAdmin::UpdateGroup(const QString &namaLama, const QString &namaBaru)
{
    PlainText::require(namaBaru.trimmed(), QStringLiteral("URAIAN"));
    cDataGateway gw;
    gw.ExecSQL(QStringLiteral("UPDATE tGroupsRArIvad SET URAIAN = ? WHERE URAIAN = ?"),
               {namaBaru.trimmed(), namaLama.trimmed()});
    // SQLite counts the rows an UPDATE matches, even when the value stays the same, so giving a
    // group its present name is not reported as a missing group.
    if (gw.RowsAffected() == 0)
        throw LibraryError(QStringLiteral("Group %1 tidak ditemukan").arg(namaLama.trimmed()));
}

void cUserAdmin::AddGroup(const QString &groupName)
{
    PlainText::require(groupName.trimmed(), QStringLiteral("URAIAN"));
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // The count serves as the limit and as the next position: with groups "00" to "02" it is 3 and
    // the new code is "03". This holds because DeleteGroup leaves no gap in the codes.
    const int count = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tGroupsRArIvad")).toInt();
    if (count >= MaxGroups)
        throw LibraryError(QStringLiteral("Jumlah group sudah %1, group baru tidak dapat ditambahkan. "
                                          "Hapus group yang tidak dipakai terlebih dahulu.")
                               .arg(MaxGroups));
    gw.ExecSQL(QStringLiteral("INSERT INTO tGroupsRArIvad (KDGROUPS, URAIAN) VALUES (?, ?)"),
               {groupCode(count), groupName.trimmed()});
    tx.commit();
}

void cUserAdmin::DeleteGroup(const QString &groupName)
{
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    const QVariant code =
        gw.Scalar(QStringLiteral("SELECT KDGROUPS FROM tGroupsRArIvad WHERE URAIAN = ?"), {groupName.trimmed()});
    // An unknown group name is no error here, unlike in UpdateGroup: the transaction ends with
    // nothing changed.
    if (!code.isValid()) {
        tx.commit();
        return;
    }
    gw.ExecSQL(QStringLiteral("DELETE FROM tGroupsRArIvad WHERE KDGROUPS = ?"), {code});
    // The members are left without a group: once the codes below move up, the
    // old code would otherwise name another group.
    gw.ExecSQL(QStringLiteral("UPDATE tUserRArIvad SET KDGROUP = NULL WHERE KDGROUP = ?"), {code});
    // Close the gap: the group at position n keeps the code "0" + n, its users with it.
    Recordset rs = gw.OpenRecordset(QStringLiteral("SELECT KDGROUPS FROM tGroupsRArIvad ORDER BY KDGROUPS"));
    int position = 0;
    // Going upwards, a code moves to one that is already vacant. With "01" deleted from "00" to
    // "03", "02" becomes "01" and then "03" becomes "02". In the opposite order "03" would become
    // "02" while another group still held it, and the users of both would be merged.
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext(), ++position) {
        const QString old = rs.text(QStringLiteral("KDGROUPS"));
        const QString now = groupCode(position);
        if (old == now)
            continue;
        gw.ExecSQL(QStringLiteral("UPDATE tGroupsRArIvad SET KDGROUPS = ? WHERE KDGROUPS = ?"), {now, old});
        gw.ExecSQL(QStringLiteral("UPDATE tUserRArIvad SET KDGROUP = ? WHERE KDGROUP = ?"), {now, old});
    }
    tx.commit();
}

bool cUserAdmin::HasUsers()
{
    cDataGateway gw;
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tUserRArIvad")).toInt() > 0;
}

QString cUserAdmin::firstAdministratorGroup()
{
    return QStringLiteral("Administrator");
}

void cUserAdmin::AddFirstAdministrator(const QString &uname, const QString &password)
{
    const QString name = uname.trimmed();
    if (name.isEmpty())
        throw LibraryError(QStringLiteral("Nama User Tidak Valid"));
    // Hashed before the guard is taken, so the transaction does not stay open during that work.
    const QString stored = PasswordHash::hash(password.trimmed());
    cDataGateway gw;
    TransactionGuard tx(gw.database());
    // Checked before the first write, so a database that already has a user gets neither a group
    // nor an account from this call.
    if (HasUsers())
        throw LibraryError(QStringLiteral("Database ini sudah mempunyai user"));
    const QString groupName = firstAdministratorGroup();
    if (IsGroupBaru(groupName))
        AddGroup(groupName);
    // Read back because AddGroup returns no code and a group that already existed can stand at
    // another position than "00".
    const QString code =
        gw.Scalar(QStringLiteral("SELECT KDGROUPS FROM tGroupsRArIvad WHERE URAIAN = ?"), {groupName}).toString();
    AddUser(name, stored, code, QString(), QString(), QString(), QString(),
            Clock::today().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("A"));
    // Gives one rights row for each menu entry. It has to follow AddUser, which deletes the rights
    // stored under the name it adds.
    gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) SELECT ?, ID_MENU FROM tMenuRArIvad"),
               {name});
    tx.commit();
}
