/*
 * Declares the call that registers the windows of self-paid payments.
 */
#pragma once

void registerSelfPaidWindows();
