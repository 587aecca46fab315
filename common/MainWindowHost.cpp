/*
 * Keeps one process-wide host pointer, never deleted here; the last set wins.
 */
#include "common/MainWindowHost.h"

namespace {
MainWindowHost *g_host = nullptr;
}

MainWindowHost *mainWindowHost()
{
    return g_host;
}

void setMainWindowHost(MainWindowHost *host)
{
    g_host = host;
}
