#pragma once
#include <QString>
#include <QStringList>

// Certificate numbers: a six-character running part followed by the family's
// suffix from SETTING_NOBUKTI_PPH.
namespace NoBukti {
// GetSettingNoBukti: [0] the proposed running part, [1] the suffix.
QStringList settingFor(int pasal);
// The composition rule every certificate window applies to its number box:
// empty → proposed running part + suffix; digits only and at most six → padded
// to six + suffix; anything else → the typed text unchanged.
QString compose(const QString &typed, const QStringList &setting);
QString compose(int pasal, const QString &typed);
// "7" → "000007"; six or more characters stay as they are.
QString padRunning(const QString &text);
} // namespace NoBukti
