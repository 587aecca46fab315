#pragma once
#include <QList>
#include <QString>

// The 61 columns of PROFILE in the order the profile save sets them.
// txtIndex is the index of the profile window's Txt_Aktivasi box that feeds the
// column (0 when another control feeds it); maxLen the typing limit.
struct ProfileColumn
{
    QString name;
    int txtIndex;
    int maxLen;
    bool isDate;
};

const QList<ProfileColumn> &profileColumns();
