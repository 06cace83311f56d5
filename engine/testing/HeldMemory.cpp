#include "engine/testing/HeldMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator: the bytes of the blocks allocated and not yet freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace gk {

long long heldBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr) return 0;
    long long totalPages = 0;
    long long residentPages = 0;
    const int read = std::fscanf(statm, "%lld %lld", &totalPages, &residentPages);
    std::fclose(statm);
    return read == 2 ? residentPages * ::sysconf(_SC_PAGESIZE) : 0;
#endif
}

long long heapBytes()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#elif defined(__EMSCRIPTEN__)
    const struct mallinfo info = ::mallinfo();  // mallinfo2 is glibc's; the web's dlmalloc has the first form
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    // In use from the arenas plus the blocks large enough to have their own mapping.
    const struct mallinfo2 info = ::mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

}  // namespace gk
