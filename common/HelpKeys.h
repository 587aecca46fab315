#pragma once
#include <QtGlobal>

class QWidget;

// F1 opens the help where the person is: at the topic of the focused control,
// or of the nearest control around it that carries one of its own, else at
// its window's topic (ChildWindow::helpContext). A window without a topic
// lets the key go on. A window names only the controls with a topic of their
// own (ChildWindow::setHelpContext); the key needs no code in any window.
namespace HelpKeys {
// Starts answering F1 (once; every child window asks for it).
void install();
// The control's own topic; 0 gives it its window's again.
void setContext(QWidget *control, qint32 context);
qint32 ownContext(const QWidget *control); // 0 none
// The topic F1 opens with the focus on `focus`; 0 none.
qint32 contextAt(const QWidget *focus);
} // namespace HelpKeys
