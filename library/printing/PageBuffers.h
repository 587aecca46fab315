#pragma once
#ifdef __GLIBC__
#include <malloc.h>
#endif

// The PDF engine (a printer's too: it prints PDF) compresses every page
// through two buffers of 10 MB, taken and given back page after page. glibc
// maps blocks that large afresh and returns them to the system when they are
// freed, so each page paid for faulting its buffers in again (about half the
// time of a long list). While one of these lives, such blocks stay on the heap
// and are reused; afterwards the allocator's usual limits come back.
class ReusedPageBuffers
{
public:
    ReusedPageBuffers()
    {
#ifdef __GLIBC__
        mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
    }
    ~ReusedPageBuffers()
    {
#ifdef __GLIBC__
        mallopt(M_TRIM_THRESHOLD, DefaultThreshold);
        mallopt(M_MMAP_THRESHOLD, DefaultThreshold);
        malloc_trim(0);
#endif
    }
    ReusedPageBuffers(const ReusedPageBuffers &) = delete;
    ReusedPageBuffers &operator=(const ReusedPageBuffers &) = delete;

private:
    static constexpr int DefaultThreshold = 128 * 1024;
};
