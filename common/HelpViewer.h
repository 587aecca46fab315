#pragma once
#include <QString>
#include <QtGlobal>

class QWidget;

// The program's help: HTML topics under "Help File/" in the program folder,
// one per context number ("<context>.html", with a <title> and optional
// <meta name="keywords" content="a, b">) and "index.html" as the contents page,
// shown in the program's own help window (HelpWindow.h) with its contents and
// keyword search. One help window serves the whole run.
namespace HelpViewer {
void showTopic(qint32 context); // a missing topic shows a note in the window
void showContents();
void showSearch();    // the search page, the focus in its box
QString helpFolder(); // "<program folder>/Help File"
QWidget *window();    // the help window, null until first shown
} // namespace HelpViewer
