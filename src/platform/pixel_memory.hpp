#pragma once

namespace qs {

// Pictures come and go in buffers of megabytes, made on worker threads and freed on the drawing
// one. Left to itself the C library keeps such memory in per-thread heaps after it is freed,
// and the process only ever grows; this hands every large buffer back to the system when it
// goes. Call once, first thing, before any thread starts.
void returnLargeBuffersToTheSystem();

}  // namespace qs
