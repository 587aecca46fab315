/*
 * Carries the counterparty held in the application state into the input boxes of the window that
 * asked for it. The caller code is first matched against the fixed rows, whose order matters, and
 * only a code without a row is sought among the open certificate windows. Either way the result is
 * a set of control pointers with a few flags, and a null pointer just means that box is skipped.
 * The values are read from the state at the moment of writing, so they must be in place before the
 * call.
 */
#include "common/CounterpartyWriteBack.h"

#include "common/AppState.h"
#include "common/CertificateWindow.h"
#include "common/Formats.h"
#include "common/NpwpEdit.h"
#include "common/TypedChanges.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace CounterpartyWriteBack {
namespace {
using C = Condition;
// clang-format off
const std::vector<Rule> Table = {
    {"frmPPh22MigasFinal", "frmPPh22MigasFinal", C::Pemungut, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, true},
    {"frmPPh22MigasFinal", "frmPPh22MigasFinal", C::Otherwise, "txtFld(33)", true, "txtFld(32)", "txtFld(35)", false, false},
    {"frmPPh22MigasTdkFinal", "frmPPh22MigasTdkFinal", C::Pemungut, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, true},
    {"frmPPh22MigasTdkFinal", "frmPPh22MigasTdkFinal", C::Otherwise, "txtFld(33)", true, "txtFld(32)", "txtFld(35)", false, false},
    {"frmPPh22Impor", "frmPPh22Impor", C::Pemungut, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"frmPPh22Impor", "frmPPh22Impor", C::Otherwise, "txtFld(33)", true, "txtFld(32)", "txtFld(35)", false, false},
    {"frmFWklDagang", "frmFWklDagang", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"D113202", "frmD113202", C::None, "mskNPWP", false, "txtFld(7)", "txtFld(0)", false, false},
    {"D113203", "frmD113203", C::None, "mskNPWP", false, "txtFld(7)", "txtFld(4)", false, false},
};
// clang-format on

// The party the person chose is typed work of the window it lands in.
void setText(QWidget *w, const QString &text)
{
    // Marked before the text changes, and for a widget of a kind not handled below as well.
    TypedChanges::touch(w);
    if (auto *npwp = qobject_cast<NpwpEdit *>(w))
        npwp->setDigits(text);
    else if (auto *line = qobject_cast<QLineEdit *>(w))
        line->setText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        plain->setPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(w))
        rich->setPlainText(text);
}

QWidget *child(QWidget *window, const char *name)
{
    // An empty control name gives null like a window that is not there, so the caller skips that
    // box.
    if (!window || !*name)
        return nullptr;
    return window->findChild<QWidget *>(QString::fromLatin1(name));
}

// The open window that matches (the active one, or the one holding the
// focus, first; else a shown one), or null.
template <class W, class Match> W *findOpen(Match matches)
{
    // Holds the best fallback so far: the first match, replaced only when it is hidden and a later
    // one is visible. An active or focused match ends the search at once, even if a visible one
    // was met earlier.
    W *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<W *> candidates;
        if (auto *w = qobject_cast<W *>(top); w && matches(w))
            candidates << w;
        for (W *w : top->findChildren<W *>())
            if (matches(w))
                candidates << w;
        for (W *w : candidates) {
            if (w->isActiveWindow() || w->isAncestorOf(QApplication::focusWidget()))
                return w;
            if (!found || (w->isVisible() && !found->isVisible()))
                found = w;
        }
    }
    return found;
}

// The caller's controls: its rows' when it has rows here, else those the
// open certificate window of the caller's form names.
Target targetOf(const QString &caller, const AppState &s)
{
    // A row decides alone: when its window is not open the target stays empty, and the certificate
    // windows are not tried.
    if (const Rule *r = ruleFor(caller, s)) {
        const QString name = QString::fromLatin1(r->window);
        QWidget *window = findOpen<QWidget>([&](QWidget *w) { return w->objectName() == name; });
        if (!window)
            return {};
        return {child(window, r->npwp), child(window, r->name), child(window, r->address),
                r->npwpAsText,          r->outOfTabOrder,       r->quickAddClearsFirst};
    }
    const auto *window =
        findOpen<CertificateWindow>([&](CertificateWindow *w) { return w->design().formCode == caller; });
    return window ? window->writeBackTarget() : Target{};
}
} // namespace

const std::vector<Rule> &table()
{
    return Table;
}

bool holds(Condition condition, const AppState &s)
{
    // Otherwise is as unconditional as None here; it works as a fallback only because ruleFor
    // stops at the first row that holds, so its row must stand below the conditional one of the
    // same caller.
    switch (condition) {
    case C::None:
    case C::Otherwise:
        return true;
    case C::Pemungut:
        return s.strJnsWP == QLatin1String("Pemungut");
    }
    return false;
}

const Rule *ruleFor(const QString &caller, const AppState &state)
{
    // For example, "frmPPh22Impor" takes the row with "mskNPWPLT" while strJnsWP is "Pemungut",
    // and falls to the one with "txtFld(33)" for any other value.
    for (const Rule &r : Table)
        if (caller == QLatin1String(r.caller) && holds(r.condition, state))
            return &r;
    return nullptr;
}

void apply(const QString &caller, Source source)
{
    const AppState &s = App();
    const Target t = targetOf(caller, s);
    if (t.npwp) {
        // The emptying has to come before the new number is written, or it would wipe it.
        if (source == Source::QuickAdd && t.quickAddClearsFirst)
            setText(t.npwp, QString());
        setText(t.npwp, t.npwpAsText ? Fmt::npwp(s.strNPWPLT) : s.strNPWPLT);
    }
    if (t.name)
        setText(t.name, s.strNamaLT);
    if (t.address)
        setText(t.address, s.strAlamatLT);
    // With click focus alone the boxes can still be reached by mouse, but Tab passes over them.
    // The policy stays on the widgets after this call.
    if (t.outOfTabOrder) {
        for (QWidget *w : {t.name, t.address})
            if (w)
                w->setFocusPolicy(Qt::ClickFocus);
    }
}
} // namespace CounterpartyWriteBack
