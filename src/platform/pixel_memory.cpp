#include "platform/pixel_memory.hpp"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace qs {

void returnLargeBuffersToTheSystem() {
#if defined(M_ARENA_MAX)
  // Fixed thresholds: the library would otherwise raise them to the size of the largest buffer
  // freed, and every picture after that would land in a heap again and stay there.
  constexpr int kLargeBytes = 256 * 1024;
  constexpr int kTrimBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, kTrimBytes);
  // One heap for every thread: a picture made on a worker is freed on the drawing thread, and
  // each worker's own heap would keep what it once held.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace qs
