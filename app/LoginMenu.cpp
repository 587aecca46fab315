#include "LoginMenu.h"

// Log-in arrives with the user accounts.
void mnuLogin_Click() {}
