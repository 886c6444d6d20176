#pragma once
// Bytes the program holds on the heap right now (allocated and not yet freed), as the allocator
// counts them: under the sanitizers their own allocator's figure, otherwise glibc's. Unlike the
// resident size this leaves out free memory the allocator keeps (fragmentation, the sanitizers'
// quarantine), so a growth here is live data. Header-only: the soak tool uses it without the tests.
#include <cstddef>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VC_HEAP_GAUGE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VC_HEAP_GAUGE_ASAN 1
#endif

#if defined(VC_HEAP_GAUGE_ASAN)
// The sanitizer runtime's own count (gcc ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) || __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace Testing {

inline std::size_t LiveHeapBytes() {
#if defined(VC_HEAP_GAUGE_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;  // in use in the arenas, plus the blocks mapped on their own
#else
    return 0;
#endif
}

// Hands free heap pages back to the system where the allocator can (glibc), so that the resident
// size read next shows what fragmentation kept.
inline void ReleaseFreeHeap() {
#if !defined(VC_HEAP_GAUGE_ASAN) && defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

}  // namespace Testing
