#pragma once
#include <QHash>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QEventLoop;
class QMdiArea;
class TypedChanges;

// The life cycle every working window follows against the main window:
//  1. lock: on loading and on each activation the window calls EnableMainMenu(false)
//     and disables mnuFile (unless locksMenus() is false: log-in, profile);
//  2. place: it centres itself on the main window, 600 twips above the centre;
//  3. help: its Help button calls ShowHelpContext(1, helpContext()), and F1
//     opens the topic of the focused control, else the window's (HelpKeys.h);
//  4. unlock: when it is about to close, however, it calls EnableMainMenu(true) and
//     enables mnuFile again; the unlocking never stops the close.
// Keys: the window answers its own mnemonics before the main menu bar does,
// Enter presses a focused button (WindowKeys.h).
// Activation: onActivate() runs when the window becomes the active child window
// of the main window (or when a modal window is first shown), never merely
// because a message box or modal dialog closed over it; onFirstActivate() runs
// after it the first time only, where a window opens its document once.
// Typed work: a window that stores what the person types (a certificate, a
// payment, a return, a list's collector block) asks before any way of closing
// drops it (Tutup, Escape, the close box, the end of the program):
// "Data Telah Diubah. Simpan Perubahan?" Ya stores it with the window's usual
// checks (a refusal keeps the window open, the focus on the refused box),
// Tidak closes without storing, Batal stays with the focus where it was. A
// window with nothing typed closes without a question.
// Ownership: showChild() hands the window to the main window's client area (or
// to itself when there is none): it is deleted once it has closed, so create it
// with new and watch it through a QPointer. A window shown with showModal() is
// NOT deleted on closing: the caller owns it (on the stack, or deletes it), so
// that it can read the dialog's results afterwards.
class ChildWindow : public QWidget
{
    Q_OBJECT
public:
    ChildWindow(const QString &name, const QString &caption, qint32 helpContext, QWidget *parent = nullptr);
    ~ChildWindow() override;

    qint32 helpContext() const { return m_helpContext; }
    bool locksMenus() const { return m_locksMenus; }
    void setLocksMenus(bool locks) { m_locksMenus = locks; }
    // The text a caller sets before showing, read by onActivate (e.g. "INITIALIZE").
    QString tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    // Shows the window non-modally inside the main window's client area
    // (top-level when there is no main window, as in some tests).
    void showChild();
    // Shows the window as a modal dialog and returns when it has closed.
    void showModal(QWidget *owner = nullptr);
    bool isModalWindow() const { return m_modal; }
    // Closes the window through its closing steps; false when onQueryUnload refused.
    bool closeWindow();
    QMdiSubWindow *subWindow() const { return m_sub; }
    // True once the window has gone through its closing steps.
    bool isClosed() const { return m_closed; }

    void showHelp();

    // The person changed a value since the window was loaded or stored.
    bool hasTypedChanges() const;
    TypedChanges *typedChanges() const { return m_typed; }

    // Closing the main window: closes every child window of the client area
    // (the main window's when area is null), the topmost first, each through its
    // own closing steps; stops at the first one that refuses and returns false.
    static bool closeAll(QMdiArea *area = nullptr);

protected:
    // Runs once, before the window is first shown (after the lock and the placing).
    virtual void onLoad() {}
    // Runs each time the window becomes the active window (see above).
    virtual void onActivate() {}
    // Runs once, after the first onActivate() that did not fail: what it opens
    // stays, with what was typed, when the window is activated again (another
    // window brought in front, a dialog closed).
    virtual void onFirstActivate() {}
    // Asked before the window closes; false keeps it open.
    virtual bool onQueryUnload() { return true; }
    // Runs when the window is closing, after the unlock.
    virtual void onUnload() {}

    // A window that stores typed work says whether it could store it now (a
    // document open, the period editable) and stores it on request: with its
    // usual checks (the box being left has been checked already) but without
    // its own question; false when a check refused (its message shown, the
    // focus on the refused box) or the store failed.
    virtual bool canSaveTypedWork() const { return false; }
    virtual bool saveTypedWork() { return true; }
    // Loaded or stored: nothing shown now was typed.
    void clearTypedChanges();
    // A dialog writes what the person typed in it into the document of the
    // window it was shown over: that is typed work of that window now.
    void handTypedWorkToOwner();
    // Before a step that drops what was typed or uses the stored document
    // only (closing, a preview): the question above. None: nothing to ask.
    enum class TypedWork { None, Saved, Dropped, Kept };
    TypedWork askToSaveTypedWork();
    // The closing under way stores nothing of what was typed (Tidak).
    bool closingWithoutSaving() const { return m_withoutSaving; }
    // A closing refused for incomplete data offers to close without storing
    // it: "<problem>. Tutup Tanpa Menyimpan?". True: close; false: the focus
    // goes to `focus` and the window stays.
    bool closeWithoutSaving(const QString &problem, QWidget *focus);
    // Escape closes the window as its Tutup does.
    void setEscapeCloses(bool closes) { m_escapeCloses = closes; }
    // F1 on this control (or on one inside it) opens its own topic rather than
    // the window's.
    void setHelpContext(QWidget *control, qint32 context);
    // Entering and leaving a control of the window run the window's own steps
    // for it (an amount box shows its plain digits, the words of the amount
    // are spelled again); `entered` is told how the focus came (the focus
    // coming back with the window is Qt::ActiveWindowFocusReason). Either
    // step may be empty.
    void setFocusSteps(QWidget *control, std::function<void(Qt::FocusReason)> entered, std::function<void()> left = {});

    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    // Runs the focus steps; a window's own filter ends with this one.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class ChildWindowActivation;
    void runLoad();
    void runActivate();
    void lockMenus();
    void unlockMenus();
    void centre();
    void fitFrame(const QSize &own);
    QSize frameAround();    // the frame's title bar and borders around the window
    int titleWidth() const; // the frame's width that shows the whole title
    void showPlaced();
    // The window opens with its first control focused when its own steps put
    // the focus nowhere in it (ChildWindowKeys.cpp).
    void focusFirstControl();
    // Presses the window's own "Tutup" or "Keluar", else its "Cancel" or
    // "Batal"; false when it shows none of them.
    bool pressClosing();

    qint32 m_helpContext;
    bool m_locksMenus = true;
    bool m_loaded = false;
    bool m_activated = false;
    bool m_started = false; // onFirstActivate has run
    bool m_modal = false;
    bool m_closing = false;    // inside the closing steps
    bool m_closed = false;     // the closing steps have run
    bool m_subClosing = false; // the frame in the client area is closing us
    bool m_withoutSaving = false;
    bool m_escapeCloses = false;
    TypedChanges *m_typed = nullptr;
    struct FocusSteps
    {
        QPointer<QObject> control;
        std::function<void(Qt::FocusReason)> entered;
        std::function<void()> left;
    };
    QHash<const QObject *, FocusSteps> m_focusSteps;
    QString m_tag;
    QPointer<QMdiSubWindow> m_sub;
    QEventLoop *m_loop = nullptr;
    QPoint m_placedAt;
    QSize m_frame; // invalid until read
};
