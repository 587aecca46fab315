#pragma once
#include <QString>
#include <vector>

class QWidget;
struct AppState;

// Where a chosen counterparty lands in the window that waits for it: one row per
// caller code (and condition), naming the caller window and its NPWP, name and
// address controls. The picker and the quick add apply it; a window added later
// only needs its row here and controls of those names.
namespace CounterpartyWriteBack {
enum class Condition {
    None,           // always
    JenisBukti12,   // intJenisBukti 1 or 2
    JenisBukti3,    // intJenisBukti 3
    JenisBukti123,  // intJenisBukti 1, 2 or 3
    JenisBukti2_12, // intJenisBukti2 1 or 2
    JenisBukti2_3,  // intJenisBukti2 3
    Pemungut,       // strJnsWP is exactly "Pemungut"
    Otherwise,      // none of the caller's rows above applied
};

struct Rule
{
    const char *caller; // strCallerForm
    const char *window; // the caller window's name
    Condition condition;
    const char *npwp; // control receiving the NPWP; empty: the row writes nothing
    bool npwpAsText;  // a plain text box: the NPWP grouped "@@.@@@.@@@.@-@@@.@@@"
    const char *name;
    const char *address;
    bool outOfTabOrder;       // name and address boxes are then no tab stops
    bool quickAddClearsFirst; // the quick add empties the NPWP box (and sets its mask again) first
};

const std::vector<Rule> &table();
bool holds(Condition condition, const AppState &state);
// The row that applies to a caller code under the state; null for a code not in
// the table.
const Rule *ruleFor(const QString &caller, const AppState &state);

enum class Source { Picker, QuickAdd };
// Writes strNPWPLT, strNamaLT and strAlamatLT into the caller's controls. The
// caller window is found among the open windows by its name unless given. A code
// not in the table, or a caller not open, writes nothing.
void apply(const QString &caller, Source source, QWidget *callerWindow = nullptr);
// The open window of that name (the active one first), or null.
QWidget *findWindow(const QString &name);
} // namespace CounterpartyWriteBack
