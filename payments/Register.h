#pragma once

// Registers the payment windows (SSP and PBK lists and entry, SSP recap).
void registerPaymentWindows();
