#pragma once
#include <QStatusBar>
#include <QStringList>

class QLabel;
class QTimer;

// The main window's status bar "sbStatusProses": nine panels, objectNames
// "sbStatusProses(1)" … "sbStatusProses(9)".
//   1-4  texts (1 "Update 240107" as shipped; 2 name; 3 NPWP; 4 date)
//   5    the clock: the bar keeps the time up to date itself, so a text written
//        into it is kept (text(5) gives it back) but does not show
//   6-9  "CAPS", "NUM", "INS", "SCRL" while that state is on; texts written
//        into them are kept the same way
// The lock states: Qt has no portable way to read them, so the bar follows the
// keys it sees. Caps Lock is read off every typed letter (its case against
// Shift), Num Lock off every key of the number pad (digits or movement keys);
// Scroll Lock and insert mode toggle when their keys are pressed. Until such a
// key is seen a state counts as off.
class StatusPanels : public QStatusBar
{
    Q_OBJECT
public:
    enum KeyState { Caps = 6, Num = 7, Ins = 8, Scroll = 9 };

    explicit StatusPanels(QWidget *parent = nullptr);
    ~StatusPanels() override;

    void setText(int panel, const QString &text);
    QString text(int panel) const;      // what was written, 1..9
    QString shownText(int panel) const; // what the panel shows
    bool keyState(KeyState k) const;
    void setKeyState(KeyState k, bool on);
    void updateClock();

    // Panel widths in twips as designed; 15 twips make a pixel.
    static int designWidthTwips(int panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *panel(int n) const;
    QList<QLabel *> m_panels; // index 0 = panel 1
    QStringList m_texts;
    bool m_keys[4] = {false, false, false, false};
    QTimer *m_clock = nullptr;
};
