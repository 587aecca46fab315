#include "HelpViewer.h"

// Placeholder until the help window lands.
void HelpViewer::showTopic(qint32) {}
void HelpViewer::showContents() {}
void HelpViewer::showSearch() {}
