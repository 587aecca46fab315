#pragma once

// The Pasal 15 windows, by their names.
void registerPph15Windows();
