#pragma once

// Registers the windows of the profile folder (FrmProfile, …).
void registerProfileWindows();
