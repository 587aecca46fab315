#pragma once
#include "library/core/Recordset.h"

#include <QString>

// The checks behind the log-in dialog's OK button, without the dialog.
struct LoginCheckResult
{
    enum Outcome { EmptyName, Refused, Inactive, Accepted };
    Outcome outcome = Refused;
    QString name;     // the typed name without outer blanks
    Recordset rights; // MENU_PARENT, MENU_CHILD, ID_MENU of the user's rights (Accepted only)
};

// Name and password are taken without outer blanks. The user's row is accepted
// when its stored password is a hash the password verifies, or a plain text
// equal to it; a plain one that logs in is replaced by its hash there and then.
// An account whose UAKTIF is "T" or empty is Inactive. Throws LibraryError.
LoginCheckResult CheckLogin(const QString &typedName, const QString &typedPassword);

// The refusal texts of the log-in dialog.
QString inactiveAccountMessage(const QString &name);
