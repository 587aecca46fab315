// Typing rules of the profile window: key filters, the NPWP check, the
// running-number boxes and the jumps of the pickers.
#include "profile/FrmProfile.h"

#include "common/AppState.h"
#include "common/KeyRules.h"
#include "common/MsgBox.h"
#include "common/NpwpEdit.h"
#include "common/Services.h"
#include "common/Validation.h"
#include "library/profile/ProfileStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

namespace {
// The postal code, phone, KLU and fax boxes, as buildPage1 labels them. setupFieldRules gives
// every other box except box 1 the capitals rule instead.
bool isDigitsBox(int index)
{
    return index == 5 || index == 6 || index == 10 || index == 18;
}

// Compares with '0' to '9' rather than asking for any Unicode digit. An empty text returns true,
// so autoNoFocusIn tests for empty first.
bool allDigits(const QString &t)
{
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

void selectAllNow(QLineEdit *e, QFocusEvent *fe)
{
    // Selects at once for keyboard focus. The delayed second pass for a click has the box as its
    // context, so it is dropped if the box is destroyed before it runs.
    e->selectAll();
    // A click places the cursor after the focus arrived: select once it has.
    if (fe->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, e, [e] { e->selectAll(); });
}

void moveFocus(QWidget *to)
{
    // A widget on the tab page that is not in front counts as not visible and would be skipped, so
    // a caller must bring the page forward first.
    if (to && to->isEnabled() && to->isVisible())
        to->setFocus(Qt::TabFocusReason);
}
} // namespace

// Must run after buildLayout, because it walks m_txt and uses the numbering boxes and pickers that
// the layout creates. It combines three mechanisms: KeyRules for typing, validators for leaving a
// field, and this window's eventFilter for focus changes and jumps.
void FrmProfile::setupFieldRules()
{
    for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it) {
        const int index = it.key();
        QLineEdit *box = it.value();
        int rules = KeyRules::EnterAsTab | KeyRules::NoForbidden;
        // Box 1 holds the tax-office code, which acceptNpwp cuts out of the NPWP, so it gets
        // BlockAll rather than a typing rule.
        if (index == 1)
            rules |= KeyRules::BlockAll;
        else if (isDigitsBox(index))
            rules |= KeyRules::DigitsOnly;
        else
            rules |= KeyRules::UpperCase;
        KeyRules::apply(box, rules, box->maxLength());
        // Leaving a box puts its text in capitals, pasted text included.
        Validation::setValidator(box, [box] {
            // The text is set only when capitals change it, because setText moves the cursor and
            // drops the undo history. The validator returns true in either case, so it never
            // refuses the text.
            const QString upper = box->text().toUpper();
            if (upper != box->text())
                box->setText(upper);
            return true;
        });
        box->installEventFilter(this);
    }
    for (int i = 0; i < 5; ++i) {
        // The limits 6 and 24 repeat the maximum lengths set in buildPage2, and autoNoFocusOut
        // pads to the same 6. Change them together.
        KeyRules::apply(txtAutoNo[i], KeyRules::DigitsOnly | KeyRules::EnterAsTab, 6);
        KeyRules::apply(txtFormat[i], KeyRules::NoForbidden | KeyRules::EnterAsTab, 24);
        txtAutoNo[i]->installEventFilter(this);
        txtFormat[i]->installEventFilter(this);
    }
    KeyRules::enterAsTab(mskNPWP);
    KeyRules::enterAsTab(mskNPPKP);
    Validation::setValidator(mskNPWP, [this] { return validateNpwp(); });
    for (QWidget *w :
         {static_cast<QWidget *>(CB_Aktivasi14), static_cast<QWidget *>(DTPicker1), static_cast<QWidget *>(DTPicker2),
          static_cast<QWidget *>(DTPicker3), static_cast<QWidget *>(DTPicker4)})
        w->installEventFilter(this);
    // dateChanged also fires when code sets the date, which is why bookYearStartChanged looks at
    // m_filling.
    connect(DTPicker1, &QDateEdit::dateChanged, this, [this] { bookYearStartChanged(); });
}

// Returning true swallows a key that pickerKey has used for a jump. Focus events are never
// swallowed: the widgets still need them to draw the cursor and keep their own state.
bool FrmProfile::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress) {
        if (pickerKey(watched, static_cast<QKeyEvent *>(event)->key()))
            return true;
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        auto *fe = static_cast<QFocusEvent *>(event);
        for (int i = 0; i < 5; ++i) {
            if (watched == txtAutoNo[i]) {
                if (type == QEvent::FocusIn) {
                    // The zeros are stripped before the text is selected, since setText would undo
                    // a selection made earlier.
                    autoNoFocusIn(i);
                    if (bModeUbah)
                        selectAllNow(txtAutoNo[i], fe);
                } else {
                    autoNoFocusOut(i);
                }
                return false;
            }
            if (watched == txtFormat[i]) {
                if (type == QEvent::FocusIn && bModeUbah)
                    selectAllNow(txtFormat[i], fe);
                return false;
            }
        }
        if (type == QEvent::FocusIn && bModeUbah) {
            // The key lookup with -1 as its default tells a box of m_txt from another watched
            // widget, such as a picker.
            if (auto *e = qobject_cast<QLineEdit *>(watched); e && m_txt.key(e, -1) >= 0)
                selectAllNow(e, fe);
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// Enter or Tab on the pickers and the collector-kind list jump as the user
// fills the form, not as the controls happen to stand.
bool FrmProfile::pickerKey(QObject *watched, int key)
{
    // Shift+Tab arrives in Qt as Key_Backtab, so moving backwards is not caught here and follows
    // the normal tab order.
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Tab)
        return false;
    if (watched == CB_Aktivasi14) {
        moveFocus(DTPicker1);
    } else if (watched == DTPicker1 || watched == DTPicker2) {
        // The second page must be in front before moveFocus runs, because box 15 is not visible
        // until then. Both book-year pickers jump there, so Enter on the start date passes over
        // the end date.
        SSTab1->setCurrentIndex(1);
        moveFocus(m_txt[15]);
    } else if (watched == DTPicker3) {
        moveFocus(m_txt[19]);
    } else if (watched == DTPicker4) {
        moveFocus(m_txt[4]);
    } else {
        return false;
    }
    return true;
}

// A new start date recomputes the end of the book year. While m_filling is set the end date stays
// as it is, so a date being loaded is not replaced by a computed one.
void FrmProfile::bookYearStartChanged()
{
    if (m_filling)
        return;
    DTPicker2->setDate(ProfileStore::bookYearEnd(DTPicker1->date()));
}

// Returns the message of the first rule broken, or an empty string for a good number. The order
// decides which message appears: fifteen zeros would also fail the office-code test, but get their
// own message first. The office code is characters 10 to 12, so 012345678901000 gives 901.
// Cek_NPWP comes last and sees only texts of 15 characters.
QString FrmProfile::npwpError(const QString &v)
{
    if (v == QLatin1String("000000000000000"))
        return QStringLiteral("Data NPWP Tidak Boleh Sama Dengan 00.000.000.0-000.000");
    if (v.isEmpty())
        return QStringLiteral("Data NPWP Harus Diisi");
    if (v.size() != 15)
        return QStringLiteral("Data NPWP Harus 15 Karakter");
    if (v.mid(9, 3) == QLatin1String("000"))
        return QStringLiteral("Kode KPP Tidak Valid");
    if (!Cek_NPWP(v))
        return QStringLiteral("NPWP Tersebut Tidak Valid");
    return QString();
}

// The NPWP is typed only in the first run, before any profile row exists.
bool FrmProfile::validateNpwp()
{
    // With a stored profile, or outside editing, the field passes unchecked, so the focus is not
    // held on a number the user cannot change here.
    if (bProfilAda || !bModeUbah)
        return true;
    const QString v = mskNPWP->digits();
    const QString error = npwpError(v);
    if (!error.isEmpty()) {
        ShowInfo(error);
        mskNPWP->setFocus();
        return false;
    }
    acceptNpwp(v);
    // The name comes next, wherever the focus was going; a button being
    // pressed keeps it. The move waits until the focus change has settled.
    QMetaObject::invokeMethod(
        this,
        [this] {
            QWidget *now = QApplication::focusWidget();
            // A focus that has gone to another window, or to nothing, is left alone. isAncestorOf
            // is true only for widgets inside this one.
            if (now && now != m_txt[2] && isAncestorOf(now) && !qobject_cast<QAbstractButton *>(now))
                m_txt[2]->setFocus(Qt::OtherFocusReason);
        },
        Qt::QueuedConnection);
    return true;
}

// Copies the whole number into mskNPPKP, replacing what was there, and the office code into box 1.
// The name lookup comes last and under Trap, so both are already set if the lookup fails.
void FrmProfile::acceptNpwp(const QString &v)
{
    mskNPPKP->setDigits(v);
    m_txt[1]->setText(v.mid(9, 3));
    Trap([&] { fillKppName(v.mid(9, 3)); });
}

// When the store has no name for the code, box 19 keeps its present text.
void FrmProfile::fillKppName(const QString &kdKpp)
{
    if (const auto name = ProfileStore::kppName(kdKpp))
        m_txt[19]->setText(name->trimmed().toUpper());
}

void FrmProfile::autoNoFocusIn(int index)
{
    if (!bModeUbah)
        return;
    QLineEdit *box = txtAutoNo[index];
    const QString t = box->text();
    if (t.isEmpty() || !allDigits(t))
        return;
    // Stops at the last character, so one digit remains: "000012" becomes "12" and "000000"
    // becomes "0".
    int first = 0;
    while (first < t.size() - 1 && t.at(first) == QLatin1Char('0'))
        ++first;
    box->setText(t.mid(first));
}

void FrmProfile::autoNoFocusOut(int index)
{
    if (!bModeUbah)
        return;
    QLineEdit *box = txtAutoNo[index];
    const QString t = box->text().trimmed();
    // The counterpart of autoNoFocusIn: "12" goes back to "000012", and an emptied box becomes
    // "000000". A text of six characters is left alone.
    if (t.size() < 6)
        box->setText(QString(6 - t.size(), QLatin1Char('0')) + t);
}
