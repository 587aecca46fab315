#pragma once
#include "library/core/LibraryError.h"

#include <QString>
#include <functional>

// The text the library refused the work with, or an empty one when the work
// was done.
inline QString refusalOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const LibraryError &e) {
        return e.description();
    }
    return QString();
}
