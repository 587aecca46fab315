#pragma once

// The steps of the start-up that work on the database alone. Each returns false
// when the program has to end; the messages are shown here.
namespace StartupSteps {
// Reads the main menu (menu.csv); a line it refuses is named in a message.
bool readMenu();
// Opens the data source (writing its entry on the very first start); a failure
// shows "CONNECTION ERROR".
bool checkConnection();
// The library's upkeep; its errors do not end the start-up, but a reference
// load that then fails in the database names the upkeep's failure.
void prepareDatabase();
// The three reference files of the program folder.
bool loadRefSSP();
bool loadRefJasa178();
bool loadRefJasa70();
// Creates KPP_HISTORY when it cannot be counted.
void ensureKppHistory();
} // namespace StartupSteps
