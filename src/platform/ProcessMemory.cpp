#include "platform/ProcessMemory.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tandle {

void keepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // Setting the threshold at all keeps the library from raising it as blocks are freed;
    // 128 KiB is its own starting value.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace tandle
