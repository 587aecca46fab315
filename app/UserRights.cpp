/*
 * Reads and changes which menu items a user holds, through SQL with bound parameters on a gateway
 * object made for each call. Both grant and revoke first resolve the caption to a menu row and
 * write nothing when there is none. They then find the related rows and change them together with
 * the item in one transaction, using small helpers that handle one pair of user and ID_MENU at a
 * time.
 */
#include "app/UserRights.h"

#include "library/core/TransactionGuard.h"
#include "library/core/cDataGateway.h"

namespace {
bool holds(cDataGateway &gw, const QString &uname, const QVariant &idMenu)
{
    return gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad WHERE UNAME = ? AND ID_MENU = ?"),
                     {uname, idMenu})
               .toInt() > 0;
}

void grantOnce(cDataGateway &gw, const QString &uname, const QVariant &idMenu)
{
    // Looking first keeps a pair from being inserted twice, since the related rows may include
    // some the user already holds.
    if (!holds(gw, uname, idMenu))
        gw.ExecSQL(QStringLiteral("INSERT INTO tHakMenuRArIvad (UNAME, ID_MENU) VALUES (?, ?)"), {uname, idMenu});
}

void revokeOne(cDataGateway &gw, const QString &uname, const QVariant &idMenu)
{
    gw.ExecSQL(QStringLiteral("DELETE FROM tHakMenuRArIvad WHERE UNAME = ? AND ID_MENU = ?"), {uname, idMenu});
}
} // namespace

Recordset UserRights::menuItems()
{
    cDataGateway gw;
    return gw.OpenRecordset(
        QStringLiteral("SELECT ID_MENU, MENU_PARENT, MENU_CHILD, MENU_DESC FROM tMenuRArIvad ORDER BY ID_MENU"));
}

Recordset UserRights::users()
{
    cDataGateway gw;
    return gw.OpenRecordset(QStringLiteral("SELECT UNAME, NM_USER FROM tUserRArIvad ORDER BY rowid"));
}

Recordset UserRights::rightsOf(const QString &uname)
{
    cDataGateway gw;
    // The inner join drops rights whose ID_MENU matches no menu item.
    return gw.OpenRecordset(QStringLiteral("SELECT h.UNAME, m.MENU_PARENT, m.MENU_CHILD, m.MENU_DESC"
                                           " FROM tHakMenuRArIvad h INNER JOIN tMenuRArIvad m ON m.ID_MENU = h.ID_MENU"
                                           " WHERE h.UNAME = ? ORDER BY m.ID_MENU"),
                            {uname});
}

UserRights::Grant UserRights::grant(const QString &uname, const QString &caption)
{
    cDataGateway gw;
    const int held = gw.Scalar(QStringLiteral("SELECT COUNT(*) FROM tHakMenuRArIvad h INNER JOIN tMenuRArIvad m"
                                              " ON m.ID_MENU = h.ID_MENU WHERE h.UNAME = ? AND m.MENU_DESC = ?"),
                               {uname, caption})
                         .toInt();
    if (held > 0)
        return Grant::AlreadyHeld;
    Recordset item = gw.OpenRecordset(
        QStringLiteral("SELECT ID_MENU, MENU_PARENT, MENU_CHILD FROM tMenuRArIvad WHERE MENU_DESC = ?"), {caption});
    if (item.RecordCount() == 0)
        return Grant::NoSuchItem;

    TransactionGuard tx(gw.database());
    grantOnce(gw, uname, item.value(QStringLiteral("ID_MENU")));
    Recordset related;
    // A child's MENU_PARENT holds the MENU_CHILD of its top-level item. With a top-level item
    // (Null, "A") and a child ("A", "B"), granting the first finds B by MENU_PARENT = "A", and
    // granting B finds the first by MENU_CHILD = "A". Other children of "A" are not granted along
    // with B.
    if (item.isNull(QStringLiteral("MENU_PARENT")))
        related = gw.OpenRecordset(QStringLiteral("SELECT ID_MENU FROM tMenuRArIvad WHERE MENU_PARENT = ?"),
                                   {item.value(QStringLiteral("MENU_CHILD"))});
    else
        related = gw.OpenRecordset(QStringLiteral("SELECT ID_MENU FROM tMenuRArIvad WHERE MENU_CHILD = ?"),
                                   {item.value(QStringLiteral("MENU_PARENT"))});
    for (related.MoveFirst(); !related.IsEOF(); related.MoveNext())
        grantOnce(gw, uname, related.value(QStringLiteral("ID_MENU")));
    tx.commit();
    return Grant::Granted;
}

// True means that the caption exists, not that the user held anything: deleting an absent right
// changes no row.
bool UserRights::revoke(const QString &uname, const QString &caption)
{
    cDataGateway gw;
    Recordset item = gw.OpenRecordset(QStringLiteral("SELECT * FROM tMenuRArIvad WHERE MENU_DESC = ?"), {caption});
    if (item.RecordCount() == 0)
        return false;
    TransactionGuard tx(gw.database());
    if (item.isNull(QStringLiteral("MENU_PARENT"))) {
        Recordset children = gw.OpenRecordset(QStringLiteral("SELECT ID_MENU FROM tMenuRArIvad WHERE MENU_PARENT = ?"),
                                              {item.value(QStringLiteral("MENU_CHILD"))});
        for (children.MoveFirst(); !children.IsEOF(); children.MoveNext())
            revokeOne(gw, uname, children.value(QStringLiteral("ID_MENU")));
    }
    // The item's own right goes in both cases, in the same transaction as those of its children,
    // so that a top-level item is not left half revoked.
    revokeOne(gw, uname, item.value(QStringLiteral("ID_MENU")));
    tx.commit();
    return true;
}
