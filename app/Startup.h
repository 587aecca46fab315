#pragma once
#include <functional>

class QMainWindow;
class MainWindowHost;

// The load of the main window: checks the data source, loads the reference
// files, upkeeps the database, sets the periods, reads the taxpayer profile (or
// has it entered on the first run), checks the short-date format and locks the
// main menus until somebody logs in. EndProgram means the program stops at once,
// without any window's closing steps.
enum class StartupResult { Continue, EndProgram };

// `stepDone`, when given, hears the name of each step as it ends ("connection",
// "upkeep", …): the start-up benchmark times them.
StartupResult runStartup(QMainWindow *mainWindow, MainWindowHost &host,
                         const std::function<void(const char *)> &stepDone = {});
