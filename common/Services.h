#pragma once
#include <QList>
#include <QString>
#include <exception>
#include <utility>

#include "MsgBox.h"
#include "library/LibraryError.h"

class QWidget;

// The hourglass for a long operation, always restored.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// Every handler traps its own errors: the description in a box, the handler ends.
// Returns false when an error was trapped.
template <class F> bool Trap(F &&f)
{
    try {
        std::forward<F>(f)();
        return true;
    } catch (const LibraryError &e) {
        ShowError(e.description());
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

// File dialogs go through this service; tests answer them from a script.
namespace FileDialogs {
QString openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
} // namespace FileDialogs

class FileDialogScript
{
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript &answer(const QString &path); // empty = Cancel
    QStringList failures() const { return m_failures; }
    QString take(const QString &caption);

private:
    QList<QString> m_answers;
    QStringList m_failures;
    FileDialogScript *m_previous = nullptr;
};

// Read-only fields are drawn on the information (tooltip) background colour,
// editable ones on the window background colour; the lock and the colour
// switch together.
namespace Look {
void setReadOnly(QWidget *field, bool readOnly);
bool isReadOnlyLook(const QWidget *field);
} // namespace Look
