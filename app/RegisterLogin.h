#pragma once

// Registers the log-in, user-maintenance and about windows.
void registerLoginWindows();
