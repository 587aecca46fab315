#pragma once

// What the program does around the database maintenance window.

// Registers frmMaintainDbase with the window registry.
void registerDbMaintWindows();

// A restored database may hold another taxpayer: the profile is read again into
// the application state and the status bar, as the start-up does.
void ReloadProfileAfterRestore();

// ...and other users: whoever was logged in is logged out, with the effects of
// an ordinary log-out (menus locked, family menus disabled, rights cleared,
// the Program menu's item back to "Login").
void LogoutAfterRestore();
