#include "Register.h"

void registerProfileWindows() {}
