#include "common/CounterpartyWriteBack.h"

#include "common/AppState.h"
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
    {"F113301", "frmF113301", C::None, "mskNPWPLT", false, "txtFld(4)", "txtFld(5)", true, false},
    {"F113302", "frmF113302", C::None, "mskNPWPLT", false, "txtFld(1)", "txtFld(0)", true, false},
    {"F113303", "frmF113303", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113304", "frmF113304", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113305", "frmF113305", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113306", "frmF113306", C::None, "mskNPWPLT", false, "txtFld(9)", "txtFld(10)", true, false},
    {"F113307", "frmF113307", C::None, "mskNPWPLT", false, "txtFld(9)", "txtFld(10)", true, false},
    {"F113308", "frmF113308", C::None, "mskNPWPLT", false, "txtFld(9)", "txtFld(10)", true, false},
    {"F113308_A", "frmF113308_A", C::None, "mskNPWPLT", false, "txtFld(37)", "txtFld(2)", true, false},
    {"F113309", "frmF113309", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113310", "frmF113310", C::None, "mskNPWPLT", false, "txtFld(5)", "txtFld(4)", true, false},
    {"F113311", "frmF113311", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113312", "frmF113312", C::JenisBukti12, "mskNPWPLT", false, "txtFld(37)", "txtFld(0)", true, false},
    {"F113312", "frmF113312", C::JenisBukti3, "mskNPWP", false, "txtFld(32)", "txtFld(35)", true, false},
    {"F113312", "frmF113312", C::Otherwise, "", false, "", "", false, false},
    {"F113313", "frmF113313", C::JenisBukti123, "mskNPWPLT", false, "txtFld(4)", "txtFld(5)", true, false},
    {"F113313", "frmF113313", C::Otherwise, "mskNPWP", false, "txtFld(1)", "txtFld(27)", true, false},
    {"F113314", "frmF113314", C::JenisBukti2_12, "mskNPWPLT", false, "txtFld(4)", "txtFld(5)", true, false},
    {"F113314", "frmF113314", C::Otherwise, "mskNPWP", false, "txtFld(2)", "txtFld(18)", true, false},
    {"F113315", "frmF113315", C::None, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113316", "frmF113316", C::JenisBukti2_12, "mskNPWPLT", false, "txtFld(2)", "txtFld(3)", true, false},
    {"F113316", "frmF113316", C::JenisBukti2_3, "mskNPWP", false, "txtFld(32)", "txtFld(35)", true, false},
    {"F113316", "frmF113316", C::Otherwise, "", false, "", "", false, false},
    {"F113317", "frmF113317", C::None, "mskNPWPLT", false, "txtfld(2)", "txtfld(3)", true, false},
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
    if (!window || !*name)
        return nullptr;
    return window->findChild<QWidget *>(QString::fromLatin1(name));
}
} // namespace

const std::vector<Rule> &table()
{
    return Table;
}

bool holds(Condition condition, const AppState &s)
{
    switch (condition) {
    case C::None:
    case C::Otherwise:
        return true;
    case C::JenisBukti12:
        return s.intJenisBukti == 1 || s.intJenisBukti == 2;
    case C::JenisBukti3:
        return s.intJenisBukti == 3;
    case C::JenisBukti123:
        return s.intJenisBukti >= 1 && s.intJenisBukti <= 3;
    case C::JenisBukti2_12:
        return s.intJenisBukti2 == 1 || s.intJenisBukti2 == 2;
    case C::JenisBukti2_3:
        return s.intJenisBukti2 == 3;
    case C::Pemungut:
        return s.strJnsWP == QLatin1String("Pemungut");
    }
    return false;
}

const Rule *ruleFor(const QString &caller, const AppState &state)
{
    for (const Rule &r : Table)
        if (caller == QLatin1String(r.caller) && holds(r.condition, state))
            return &r;
    return nullptr;
}

QWidget *findWindow(const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    QWidget *found = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        QList<QWidget *> candidates;
        if (top->objectName() == name)
            candidates << top;
        candidates << top->findChildren<QWidget *>(name);
        for (QWidget *w : candidates) {
            if (w->isActiveWindow() || w->isAncestorOf(QApplication::focusWidget()))
                return w;
            if (!found || (w->isVisible() && !found->isVisible()))
                found = w;
        }
    }
    return found;
}

void apply(const QString &caller, Source source, QWidget *callerWindow)
{
    const AppState &s = App();
    const Rule *r = ruleFor(caller, s);
    if (!r || !*r->npwp)
        return;
    QWidget *window = callerWindow ? callerWindow : findWindow(QString::fromLatin1(r->window));
    if (!window)
        return;
    QWidget *npwp = child(window, r->npwp);
    QWidget *name = child(window, r->name);
    QWidget *address = child(window, r->address);
    if (npwp) {
        if (source == Source::QuickAdd && r->quickAddClearsFirst)
            setText(npwp, QString());
        setText(npwp, r->npwpAsText ? Fmt::npwp(s.strNPWPLT) : s.strNPWPLT);
    }
    if (name)
        setText(name, s.strNamaLT);
    if (address)
        setText(address, s.strAlamatLT);
    if (r->outOfTabOrder) {
        for (QWidget *w : {name, address})
            if (w)
                w->setFocusPolicy(Qt::ClickFocus);
    }
}
} // namespace CounterpartyWriteBack
