#pragma once
#include <QString>

// A whole amount in the Indonesian notation "#,##0": 1500000 → "1.500.000",
// -5 → "-5". The printed documents and the library's own messages alike.
QString amountText(qint64 rupiah);
