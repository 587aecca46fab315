#pragma once
#include <QString>

// The program's log: what the program passes over without a message (a line
// of a reference file it cannot take) leaves a note here, never no trace. One
// line a note with its time, in "SPT Zuzo PPh.log" in the user's data folder,
// where the first start puts the database. The file is the user's alone
// (0600), only ever appended to, and a link in its place is refused; past
// 1 MB it becomes "SPT Zuzo PPh.log.1" (an older one dropped) and a new log
// begins. A note that cannot be written goes to the error output instead.
namespace ProgramLog {
void note(const QString &text);
QString path();
} // namespace ProgramLog
