#pragma once

// The program's short-date format must read day/month/four-digit year with "/"
// ("dd/MM/yyyy", letter case aside). Checked at start-up and by the windows
// whose dates depend on it.
namespace ShortDateCheck {
enum class Result {
    Fits,
    Mismatch,   // the message was shown and the regional setting opened
    Unreadable, // the setting could not be read: the caller goes on
};
Result run();
} // namespace ShortDateCheck
