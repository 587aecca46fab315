#pragma once
#include <QList>
#include <QString>
#include <exception>
#include <utility>

#include "common/MsgBox.h"
#include "library/core/ErrorText.h"
#include "library/core/LibraryError.h"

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
    } catch (const std::exception &e) {
        ShowError(ErrorText::of(e));
    }
    return false;
}

// File dialogs go through this service; tests answer them from a script. While
// a script lives every dialog is answered from it; a dialog it did not expect is
// recorded as a failure and answered Cancel (an empty path). Headless without a
// script, a dialog is cancelled with a warning instead of waiting on nobody.
namespace FileDialogs {
QString openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
// A name typed without an extension gets the extension the chosen filter names
// (scripted answers count as typed, with the first filter chosen).
QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
// The path, with the first extension named by the filter when it has none.
QString withExtension(const QString &path, const QString &filter);
// A save dialog that also tells which of the filter's file types was chosen
// (*chosenType, from 0). `dir` may end in the proposed file name. The dialog
// adds no extension and asks nothing about an existing file: the caller does.
QString saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter, int *chosenType);
} // namespace FileDialogs

class FileDialogScript
{
public:
    FileDialogScript();
    ~FileDialogScript();
    FileDialogScript(const FileDialogScript &) = delete;
    FileDialogScript &operator=(const FileDialogScript &) = delete;
    FileDialogScript &answer(const QString &path); // empty = Cancel
    // An answer of a dialog with file types: the path and the type chosen.
    FileDialogScript &answer(const QString &path, int type);
    QStringList failures() const { return m_failures; }
    QStringList shown() const { return m_shown; }    // captions of the dialogs shown
    QStringList shownDirs() const { return m_dirs; } // the folder (and name) each started with
    int pending() const { return int(m_answers.size()); }
    QString take(const QString &caption, const QString &dir = QString(), int *type = nullptr); // internal

private:
    QList<QString> m_answers;
    QList<int> m_types;
    QStringList m_dirs;
    QStringList m_failures;
    QStringList m_shown;
    FileDialogScript *m_previous = nullptr;
};

// Read-only fields are drawn on the information (tooltip) background colour,
// editable ones on the window background colour; the lock and the colour
// switch together. Line, text, spin and date boxes use their own read-only
// state; lists to choose from and check boxes swallow the input that would
// change them. isReadOnlyLook: locked and drawn on the tooltip colour.
namespace Look {
void setReadOnly(QWidget *field, bool readOnly);
bool isReadOnlyLook(const QWidget *field);
} // namespace Look
