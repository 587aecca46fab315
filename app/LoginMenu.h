#pragma once

// The Program menu's "Login"/"Logout" item.
void mnuLogin_Click();
