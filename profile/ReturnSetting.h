#pragma once
#include <QDate>
#include <QString>
#include <functional>

// What the return setting reads from, and does to, the "Setting SPT" wizard.
class SettingWizard
{
public:
    virtual ~SettingWizard() = default;
    virtual QDate periodDate() const = 0;     // only month and year count
    virtual QString revisionText() const = 0; // the revision box, as typed
    // The family of the selected option, tested in the order 4, 15, 21, 22, 23;
    // 0 when no family option is selected.
    virtual int selectedPasal() const = 0;
    virtual void showFirstTab() = 0;
    virtual void closeWizard() = 0;
    // Runs work under the hourglass; the pointer comes back however work ends.
    virtual void runWithWaitCursor(const std::function<void()> &work) = 0;
};

// Creates, copies or opens the return that the wizard names (strModeSetting
// "New" or "Open"), sets the family's period, revision and editable flag and
// enables its menu. Traps its own errors.
void SetSPT(SettingWizard &wizard);
// Copies the wizard's period and revision into the globals of family iPasal
// (4, 15, 21, 22, 23); any other number changes nothing.
void SetMasaPajak(SettingWizard &wizard, qint16 &iPasal);

namespace ReturnSettingText {
QString notFound(int month, int year, int revision);
QString alreadyThere(int month, int year, int revision);
QString created(int month, int year, int revision);
QString missingPrevious(int month, int year, int revision);
QString notLatest(int latest);
QString noFamily();
} // namespace ReturnSettingText
