/*
 * Holds the wait cursor, the file dialogs and the read-only look of input fields. Each file dialog
 * turns first to the current FileDialogScript, then gives an empty path in an unattended run, and
 * only otherwise shows a real dialog. For fields, Look::setReadOnly() combines a lock with a
 * background colour, and isReadOnlyLook() requires both.
 */
#include "common/Services.h"

#include "common/StandardTexts.h"
#include "common/Validation.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>

// Qt stacks override cursors, so nested WaitCursor objects work: each destructor undoes one level,
// and the usual cursor returns with the outermost.
WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

namespace {
FileDialogScript *g_fileScript = nullptr;

bool headless()
{
    StandardTexts::install(); // a dialog Qt draws reads as the program does
    return Unattended();
}
} // namespace

QString FileDialogs::openFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (g_fileScript)
        return g_fileScript->take(caption, dir);
    if (headless()) {
        qWarning("file dialog '%s' shown without a script: cancelled", qPrintable(caption));
        return QString();
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString FileDialogs::withExtension(const QString &path, const QString &filter)
{
    // The empty path of a cancelled dialog and a name that already has a suffix pass through:
    // "report.v2" stays, as its suffix is "v2".
    if (QFileInfo(path).fileName().trimmed().isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    // The first pattern of the filter that names an extension: "Backup (*.bak)".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9_]+)"));
    const QRegularExpressionMatch m = pattern.match(filter);
    // A pattern such as "*.*" names no extension, so the path stays as typed.
    if (!m.hasMatch())
        return path;
    // With "Backup (*.bak)", both "report" and "report." become "report.bak"; without the chop the
    // second would get two dots.
    const QString base = path.endsWith(QLatin1Char('.')) ? path.chopped(1) : path;
    return base + QLatin1Char('.') + m.captured(1);
}

QString FileDialogs::saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    // A typed name without an extension gets the one of the chosen filter.
    if (g_fileScript)
        return withExtension(g_fileScript->take(caption, dir), filter.section(QStringLiteral(";;"), 0, 0));
    if (headless()) {
        qWarning("file dialog '%s' shown without a script: cancelled", qPrintable(caption));
        return QString();
    }
    QString chosen;
    const QString path = QFileDialog::getSaveFileName(parent, caption, dir, filter, &chosen);
    return withExtension(path, chosen.isEmpty() ? filter.section(QStringLiteral(";;"), 0, 0) : chosen);
}

// Returns the path as chosen, with no withExtension() pass, and reports the filter's position in
// the ";;" list through chosenType, 0 after a cancel.
QString FileDialogs::saveFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
                              int *chosenType)
{
    if (chosenType)
        *chosenType = 0;
    if (g_fileScript)
        return g_fileScript->take(caption, dir, chosenType);
    if (headless()) {
        qWarning("file dialog '%s' shown without a script: cancelled", qPrintable(caption));
        return QString();
    }
    QFileDialog dialog(parent, caption, dir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList types = filter.split(QStringLiteral(";;"));
    dialog.setNameFilters(types);
    dialog.selectNameFilter(types.value(0));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // indexOf() gives -1 for a filter not in the list; qMax turns that into the first type.
    if (chosenType)
        *chosenType = qMax(0, int(types.indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

FileDialogScript::FileDialogScript() : m_previous(g_fileScript)
{
    g_fileScript = this;
}

// Scripts nest, so they must end in reverse order of their creation, as local objects do, for the
// pointer to name the right one.
FileDialogScript::~FileDialogScript()
{
    g_fileScript = m_previous;
}

FileDialogScript &FileDialogScript::answer(const QString &path)
{
    return answer(path, 0);
}

FileDialogScript &FileDialogScript::answer(const QString &path, int type)
{
    m_answers.push_back(path);
    m_types.push_back(type);
    return *this;
}

// Each call is recorded before an answer is sought, so unexpected dialogs are listed too. With no
// answers left it notes a failure and returns an empty path, leaving *type untouched.
QString FileDialogScript::take(const QString &caption, const QString &dir, int *type)
{
    m_shown << caption;
    m_dirs << dir;
    if (m_answers.isEmpty()) {
        m_failures << QStringLiteral("unexpected file dialog: %1").arg(caption);
        return QString();
    }
    if (type)
        *type = m_types.constFirst();
    m_types.removeFirst();
    return m_answers.takeFirst();
}

// Read-only look --------------------------------------------------------------

namespace {
const char *const LockedProperty = "zzReadOnly";

// Swallows what would change a control that has no read-only state of its own
// (lists to choose from, check boxes); moving on with Tab still works.
class InputLock : public QObject
{
public:
    // The lock is a child of the widget and dies with it. An editable combo box's line edit
    // receives its own events, so it needs the filter too.
    explicit InputLock(QWidget *w) : QObject(w)
    {
        setObjectName(QStringLiteral("zzInputLock"));
        w->installEventFilter(this);
        if (auto *combo = qobject_cast<QComboBox *>(w); combo && combo->lineEdit())
            combo->lineEdit()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter;
        }
        default:
            return false;
        }
    }
};

void lockInput(QWidget *w, bool locked)
{
    // Finding the lock by name among the direct children keeps repeated calls to one lock;
    // deleting it ends its event filtering.
    auto *lock = w->findChild<InputLock *>(QStringLiteral("zzInputLock"), Qt::FindDirectChildrenOnly);
    if (locked && !lock)
        new InputLock(w);
    else if (!locked)
        delete lock;
}
} // namespace

void Look::setReadOnly(QWidget *field, bool readOnly)
{
    if (auto *e = qobject_cast<QLineEdit *>(field))
        e->setReadOnly(readOnly);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(field))
        p->setReadOnly(readOnly);
    else if (auto *t = qobject_cast<QTextEdit *>(field))
        t->setReadOnly(readOnly);
    else if (auto *s = qobject_cast<QAbstractSpinBox *>(field))
        s->setReadOnly(readOnly);
    else if (qobject_cast<QComboBox *>(field) || qobject_cast<QAbstractButton *>(field))
        lockInput(field, readOnly);
    // Combo boxes and buttons have no read-only state to query, so isReadOnlyLook() relies on this
    // property for them.
    field->setProperty(LockedProperty, readOnly);
    if (readOnly)
        Validation::watchFocus(); // Tab passes over a locked box among boxes that take typing

    QPalette pal = field->palette();
    // Both colours come from the application's palette for this kind of widget, so unlocking
    // brings back the standard background, not a custom one set earlier.
    const QPalette app = QApplication::palette(field);
    pal.setColor(QPalette::Base, readOnly ? app.color(QPalette::ToolTipBase) : app.color(QPalette::Base));
    field->setPalette(pal);
}

bool Look::isReadOnlyLook(const QWidget *field)
{
    // The property is only the starting value; text fields and spin boxes replace it with their
    // own state, which may have been set without setReadOnly() here.
    bool locked = field->property(LockedProperty).toBool();
    if (auto *e = qobject_cast<const QLineEdit *>(field))
        locked = e->isReadOnly();
    else if (auto *p = qobject_cast<const QPlainTextEdit *>(field))
        locked = p->isReadOnly();
    else if (auto *t = qobject_cast<const QTextEdit *>(field))
        locked = t->isReadOnly();
    else if (auto *s = qobject_cast<const QAbstractSpinBox *>(field))
        locked = s->isReadOnly();
    const QColor tip = QApplication::palette(field).color(QPalette::ToolTipBase);
    return locked && field->palette().color(QPalette::Base) == tip;
}
