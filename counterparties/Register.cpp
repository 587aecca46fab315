#include "Register.h"

void registerCounterpartyWindows() {}
