#pragma once
#include "library/core/Recordset.h"

#include <QString>

// Users and groups (tUserRArIvad, tGroupsRArIvad). Login and group names compare
// without letter case. Group codes are "0" followed by the group's position in
// GetGroups, "00" to "09": at most ten groups, renumbered together with their
// users' codes when a group is deleted. A user's rights rows follow the account:
// they go with a deleted user and move with a renamed one.
class cUserAdmin
{
public:
    static constexpr int MaxGroups = 10;

    Recordset GetUsers();  // UNAME, NM_USER, KDGROUP, in the table's own order
    Recordset GetGroups(); // KDGROUPS, URAIAN, in the order of the codes
    // UNAME, UPWD, NIP_USER, NM_USER, Alamat, Kota, URAIAN (the group's name), UAKTIF.
    // The user's own stored group code decides the group; kdGroup is the code the
    // caller knows the user by.
    Recordset GetUser(const QString &kdGroup, QString &uname);
    void AddUser(const QString &uname, const QString &upwd, const QString &kdGroup, const QString &nip,
                 const QString &nama, const QString &alamat, const QString &kota, const QString &tglInput,
                 const QString &uaktif);
    void DeleteUser(const QString &uname);
    bool IsUserBaru(const QString &uname);
    bool IsGroupBaru(const QString &groupName);
    void UpdateUser(const QString &uname, const QString &upwd, const QString &kdGroup, const QString &nip,
                    const QString &nama, const QString &alamat, const QString &kota, const QString &tglInput,
                    const QString &uaktif, const QString &namaLama);
    void UpdateGroup(const QString &namaLama, const QString &namaBaru);
    void AddGroup(const QString &groupName);
    void DeleteGroup(const QString &groupName);

    // The first administrator of a database without any user: an active account
    // with the hash of the password, in a group of its own, holding every right.
    bool HasUsers();
    void AddFirstAdministrator(const QString &uname, const QString &password);
    static QString firstAdministratorGroup(); // "Administrator"
};
