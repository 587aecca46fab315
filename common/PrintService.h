#pragma once

// The printer and the print preview of the program: the report printer's
// documents go to the print dialog or to a preview window. Installed once at
// start-up; tests install a sink of their own instead.
void installPrintService();

class QWidget;
// The preview's place: most of the screen.
void placePreview(QWidget *dialog);
