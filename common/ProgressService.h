#pragma once
#include <functional>

class QProgressDialog;

// The progress dialog of every long run (a long print, printing many
// documents, imports and exports): the work's label, a bar and "&Batal",
// which stops the run at its next step. Installed once at start-up.
void installProgressService();

namespace ProgressDialogs {
// Called after every step with the dialog, which is shown at once while a
// watcher is set (tests look at it and click its buttons); none: no watcher.
void setWatcher(std::function<void(QProgressDialog &)> watcher);
} // namespace ProgressDialogs
