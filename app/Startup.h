#pragma once

class QMainWindow;
class MainWindowHost;

// The load of the main window: checks the data source, loads the reference
// files, upkeeps the database, sets the periods, reads the taxpayer profile (or
// has it entered on the first run), checks the short-date format and locks the
// main menus until somebody logs in. EndProgram means the program stops at once,
// without any window's closing steps.
enum class StartupResult { Continue, EndProgram };

StartupResult runStartup(QMainWindow *mainWindow, MainWindowHost &host);
