#pragma once
// What a raw side read, kept where the compiler cannot drop the reading.
inline volatile long long rawSink = 0;
