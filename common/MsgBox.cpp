#include "common/MsgBox.h"

#include "common/StandardTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

const char *const AppTitle = "Orvel RAr Ivad";

namespace {
MsgBoxScript *g_script = nullptr;

QString iconName(MsgIcon i)
{
    switch (i) {
    case MsgIcon::Information:
        return QStringLiteral("information");
    case MsgIcon::Question:
        return QStringLiteral("question");
    case MsgIcon::Exclamation:
        return QStringLiteral("exclamation");
    case MsgIcon::Critical:
        return QStringLiteral("critical");
    default:
        return QStringLiteral("none");
    }
}

// The width a window manager's title bar takes to show the whole title: the
// title in a bold title font beside its buttons (the window's icon, the
// close button and room for two more), each about as wide as the bar is high.
int titleRoom(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    constexpr int Buttons = 4, Padding = 8, Margins = 24;
    return metrics.horizontalAdvance(title) + Buttons * (metrics.height() + Padding) + Margins;
}

void build(QMessageBox &box, const ShownMessage &m)
{
    StandardTexts::install();
    box.setWindowTitle(m.title);
    box.setText(m.text);
    switch (m.icon) {
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    switch (m.buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNoToAll:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::YesToAll | QMessageBox::NoToAll);
        box.button(QMessageBox::YesToAll)->setText(QStringLiteral("Ya Untuk Semua"));
        box.button(QMessageBox::NoToAll)->setText(QStringLiteral("Tidak Untuk Semua"));
        box.setEscapeButton(QMessageBox::NoToAll);
        break;
    }
    // Batal answers Alt+B, as Ya and Tidak answer theirs.
    if (QAbstractButton *cancel = box.button(QMessageBox::Cancel))
        cancel->setText(QStringLiteral("&Batal"));
    // A short text makes a narrow box: it is at least as wide as its title
    // needs, so that no window manager cuts the title.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(titleRoom(m.title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, qMax(1, grid->columnCount()));
}

MsgResult fromBox(int code, MsgButtons buttons)
{
    switch (code) {
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::YesToAll:
        return MsgResult::YesToAll;
    case QMessageBox::NoToAll:
        return MsgResult::NoToAll;
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    default:
        if (buttons == MsgButtons::YesNoToAll)
            return MsgResult::NoToAll;
        return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Cancel;
    }
}

QMessageBox::StandardButton toButton(MsgResult r)
{
    switch (r) {
    case MsgResult::Yes:
        return QMessageBox::Yes;
    case MsgResult::No:
        return QMessageBox::No;
    case MsgResult::Cancel:
        return QMessageBox::Cancel;
    case MsgResult::YesToAll:
        return QMessageBox::YesToAll;
    case MsgResult::NoToAll:
        return QMessageBox::NoToAll;
    default:
        return QMessageBox::Ok;
    }
}

// A scripted box shown for real: it takes the activation from the window
// under it and gives it back when it closes, as a box in front of a person
// does; the script's answer is a click on its button.
MsgResult showScripted(const ShownMessage &m, MsgResult answer)
{
    if (!QGuiApplication::primaryScreen())
        return answer;
    QMessageBox box(QApplication::activeWindow());
    build(box, m);
    QAbstractButton *button = box.button(toButton(answer));
    if (!button) // an answer the box does not offer: its Escape button
        button = box.escapeButton() ? box.escapeButton() : box.buttons().value(0);
    if (MsgBoxScript::presenter())
        MsgBoxScript::presenter()(box, button);
    else
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    box.exec();
    return answer;
}
} // namespace

bool Unattended()
{
    static const bool underTests = !qEnvironmentVariableIsEmpty("ZZ_UNATTENDED");
    return underTests || QGuiApplication::platformName() == QLatin1String("offscreen");
}

MsgResult MsgBox(const QString &text, MsgButtons buttons, MsgIcon icon, const QString &title)
{
    const ShownMessage m{text, title.isEmpty() ? QString::fromLatin1(AppTitle) : title, icon, buttons};
    if (g_script) {
        const MsgResult answer = g_script->take(m);
        return g_script->mode() == MsgBoxScript::Mode::Shown ? showScripted(m, answer) : answer;
    }
    if (Unattended()) {
        // Headless there is nobody to answer: never wait, give the answer that
        // changes least and say so.
        qWarning("message box shown without a script [%s]: %s", qPrintable(m.title), qPrintable(text));
        switch (buttons) {
        case MsgButtons::Ok:
            return MsgResult::Ok;
        case MsgButtons::YesNo:
            return MsgResult::No;
        case MsgButtons::YesNoToAll:
            return MsgResult::NoToAll;
        default:
            return MsgResult::Cancel;
        }
    }

    QMessageBox box(QApplication::activeWindow());
    build(box, m);
    return fromBox(box.exec(), buttons);
}

void ShowError(const QString &description)
{
    MsgBox(description, MsgButtons::Ok, MsgIcon::None, QString());
}

void ShowInfo(const QString &text, MsgIcon icon)
{
    MsgBox(text, MsgButtons::Ok, icon, QStringLiteral("INFORMASI"));
}

MsgBoxScript::Presenter &MsgBoxScript::presenter()
{
    static Presenter p;
    return p;
}

MsgBoxScript::MsgBoxScript(Mode mode) : m_mode(mode), m_previous(g_script)
{
    g_script = this;
}

MsgBoxScript::~MsgBoxScript()
{
    g_script = m_previous;
}

MsgBoxScript &MsgBoxScript::answer(MsgResult result, const QString &textPart, std::function<void()> whileShown)
{
    m_answers.push_back({result, textPart, std::move(whileShown)});
    return *this;
}

QStringList MsgBoxScript::texts() const
{
    QStringList t;
    for (const ShownMessage &m : m_shown)
        t << m.text;
    return t;
}

void MsgBoxScript::clear()
{
    m_answers.clear();
    m_shown.clear();
    m_failures.clear();
}

MsgResult MsgBoxScript::take(const ShownMessage &m)
{
    m_shown.push_back(m);
    if (m_answers.isEmpty()) {
        // A box nobody expected: note it and give the answer that changes least.
        if (m.buttons == MsgButtons::Ok) {
            m_failures << QStringLiteral("unexpected message [%1/%2]: %3").arg(m.title, iconName(m.icon), m.text);
            return MsgResult::Ok;
        }
        m_failures << QStringLiteral("unexpected question [%1]: %2").arg(m.title, m.text);
        if (m.buttons == MsgButtons::YesNoToAll)
            return MsgResult::NoToAll;
        return m.buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
    const Answer a = m_answers.takeFirst();
    if (a.whileShown)
        a.whileShown();
    if (!a.textPart.isEmpty() && !m.text.contains(a.textPart))
        m_failures << QStringLiteral("expected a box with '%1', got [%2]: %3").arg(a.textPart, m.title, m.text);
    return a.result;
}
