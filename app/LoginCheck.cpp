/*
 * Checks a typed name and password against the user table and, on success, fetches that user's
 * menu rights. The checks run in a fixed order and the first that fails ends the call with its
 * outcome. Everything goes back in the result; the application state is left to the caller.
 */
#include "app/LoginCheck.h"

#include "library/core/PasswordHash.h"
#include "library/core/cDataGateway.h"

LoginCheckResult CheckLogin(const QString &typedName, const QString &typedPassword)
{
    LoginCheckResult r;
    r.name = typedName.trimmed();
    if (r.name.isEmpty()) {
        r.outcome = LoginCheckResult::EmptyName;
        return r;
    }
    const QString password = typedPassword.trimmed();

    cDataGateway gw;
    // The rowid comes along so that the hash update further down can address this very row.
    Recordset user = gw.OpenRecordset(
        QStringLiteral("SELECT rowid AS ROW_ID, UNAME, UPWD, UAKTIF FROM tUserRArIvad WHERE UNAME = ?"), {r.name});
    // Login names are unique without letter case: one row at most.
    if (user.RecordCount() == 0 ||
        !PasswordHash::verify(password, user.text(QStringLiteral("UPWD")), user.isNull(QStringLiteral("UPWD")))) {
        // An unknown name and a wrong password share one outcome, so the caller cannot tell them
        // apart.
        r.outcome = LoginCheckResult::Refused;
        return r;
    }

    // Looked at only after the password has matched: a wrong password on an inactive account gives
    // Refused, not Inactive.
    const QString aktif = user.text(QStringLiteral("UAKTIF"));
    if (aktif == QLatin1String("T") || user.isNull(QStringLiteral("UAKTIF"))) {
        r.outcome = LoginCheckResult::Inactive;
        return r;
    }

    // A password still stored in clear is stored as its hash from now on.
    if (!PasswordHash::isHash(user.text(QStringLiteral("UPWD"))))
        gw.ExecSQL(QStringLiteral("UPDATE tUserRArIvad SET UPWD = ? WHERE rowid = ?"),
                   {PasswordHash::hash(password), user.value(QStringLiteral("ROW_ID"))});

    r.rights = gw.OpenRecordset(QStringLiteral("SELECT m.MENU_PARENT, m.MENU_CHILD, m.ID_MENU FROM tMenuRArIvad m"
                                               " INNER JOIN tHakMenuRArIvad h ON m.ID_MENU = h.ID_MENU"
                                               " WHERE h.UNAME = ? ORDER BY m.ID_MENU"),
                                {r.name});
    r.outcome = LoginCheckResult::Accepted;
    return r;
}

QString inactiveAccountMessage(const QString &name)
{
    return QStringLiteral("Status Account: [") + name + QStringLiteral("] Sedang Tidak Aktif (Disable), ") +
           QStringLiteral("Silahkan Hubungi Admin Anda Untuk Informasi Lebih Lanjut");
}
