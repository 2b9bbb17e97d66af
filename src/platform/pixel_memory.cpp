#include "platform/pixel_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qs {

void returnLargeBuffersToTheSystem() {
#if defined(__GLIBC__)
  // A fixed threshold: the library would otherwise raise it to the size of the largest buffer
  // freed, and every picture after that would land in a heap again.
  constexpr int kLargeBytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
#endif
}

}  // namespace qs
