#pragma once

// Starts SPT Zuzo PPh: the main window with its start-up, then the event loop.
int runApplication(int argc, char **argv);
