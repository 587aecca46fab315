#pragma once
#include <QtGlobal>

// The program's help: HTML topics under "Help File/" in the program folder,
// one per context number, shown in the program's own help window with its
// contents and keyword search.
namespace HelpViewer {
void showTopic(qint32 context);
void showContents();
void showSearch();
} // namespace HelpViewer
