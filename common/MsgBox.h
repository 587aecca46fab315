#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Message boxes go through this service. A test puts a script in place: every
// box shown is recorded and answered from the script, and a box the script did
// not expect is a test failure instead of a wait on a person. Unattended
// without a script, a box is answered OK / No / Cancel with a
// warning instead of waiting.
enum class MsgIcon { None, Information, Question, Exclamation, Critical };
// YesNoToAll: "Yes", "No", "Ya Untuk Semua", "Tidak Untuk Semua" (a question
// asked about one of several items).
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, YesNoToAll };
enum class MsgResult { Ok, Cancel, Yes, No, YesToAll, NoToAll };

// The application title, used when a box has no title of its own.
extern const char *const AppTitle; // "Orvel RAr Ivad"

// Nobody is at the screen to answer a box or a dialog, or to use a program
// started for them: the offscreen platform, or a run under the tests (the
// environment variable ZZ_UNATTENDED set), whatever display they use.
bool Unattended();

MsgResult MsgBox(const QString &text, MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                 const QString &title = QString());
// The error trap's box: the description, OK only, the application title.
void ShowError(const QString &description);
// The program's notice: the text, OK only, the title "INFORMASI" and the
// information icon (a failure told under that title: the critical one).
void ShowInfo(const QString &text, MsgIcon icon = MsgIcon::Information);

struct ShownMessage
{
    QString text;
    QString title;
    MsgIcon icon;
    MsgButtons buttons;
};

class QMessageBox;
class QAbstractButton;

class MsgBoxScript
{
public:
    // Recorded: a box is answered without being shown. Shown: it is shown for
    // real (taking the activation from the window under it and giving it back
    // when it closes) and answered by its button, for tests of focus and
    // activation.
    enum class Mode { Recorded, Shown };
    explicit MsgBoxScript(Mode mode = Mode::Recorded); // installs itself; boxes are answered from it while it lives
    ~MsgBoxScript();                                   // uninstalls
    // Queue an answer for the next box; textPart, when given, must occur in its
    // text; whileShown, when given, runs while the box is open, before it is
    // answered (what another user does meanwhile).
    MsgBoxScript &answer(MsgResult result, const QString &textPart = QString(), std::function<void()> whileShown = {});
    const QList<ShownMessage> &shown() const { return m_shown; }
    QStringList texts() const;
    // Boxes shown without a queued answer, and answers whose text did not match.
    QStringList failures() const { return m_failures; }
    int pending() const { return int(m_answers.size()); }
    void clear();
    Mode mode() const { return m_mode; }

    // How a shown box gets its answer: called before the box runs, with the
    // button to press; it must press it from inside the box's loop. Unset, the
    // button is clicked as soon as the box runs.
    using Presenter = std::function<void(QMessageBox &, QAbstractButton *)>;
    static Presenter &presenter();

    // internal
    MsgResult take(const ShownMessage &m);

private:
    struct Answer
    {
        MsgResult result;
        QString textPart;
        std::function<void()> whileShown;
    };
    QList<Answer> m_answers;
    QList<ShownMessage> m_shown;
    QStringList m_failures;
    Mode m_mode;
    MsgBoxScript *m_previous = nullptr;
};
