/*
 * Declares the call that registers the exchange windows by name.
 */
#pragma once

void registerExchangeWindows();
