#pragma once
#include <QString>
#include <vector>

class QWidget;
struct AppState;

// Where a chosen counterparty lands in the window that waits for it. A
// certificate window names its boxes itself, from its design
// (CertificateWindow::writeBackTarget); every other caller has its rows here:
// one per caller code (and condition), naming the caller window and its NPWP,
// name and address controls. The picker and the quick add apply it.
namespace CounterpartyWriteBack {
enum class Condition {
    None,      // always
    Pemungut,  // strJnsWP is exactly "Pemungut"
    Otherwise, // none of the caller's rows above applied
};

struct Rule
{
    const char *caller; // strCallerForm
    const char *window; // the caller window's name
    Condition condition;
    const char *npwp; // control receiving the NPWP
    bool npwpAsText;  // a plain text box: the NPWP grouped "@@.@@@.@@@.@-@@@.@@@"
    const char *name;
    const char *address;
    bool outOfTabOrder;       // name and address boxes are then no tab stops
    bool quickAddClearsFirst; // the quick add empties the NPWP box (and sets its mask again) first
};

// The controls of an open window that take the counterparty, and how.
struct Target
{
    QWidget *npwp = nullptr, *name = nullptr, *address = nullptr;                // null: not written
    bool npwpAsText = false, outOfTabOrder = false, quickAddClearsFirst = false; // as in Rule
};

const std::vector<Rule> &table();
bool holds(Condition condition, const AppState &state);
// The row that applies to a caller code under the state; null for a code not in
// the table.
const Rule *ruleFor(const QString &caller, const AppState &state);

enum class Source { Picker, QuickAdd };
// Writes strNPWPLT, strNamaLT and strAlamatLT into the caller's controls: the
// open window of the caller's rows (found by its name), or else the open
// certificate window of the caller's form (the active one first). A caller
// not open, or a code neither in the table nor a certificate form's, writes
// nothing.
void apply(const QString &caller, Source source);
} // namespace CounterpartyWriteBack
