#pragma once

#include <atomic>
#include <cstddef>

namespace tarnivo {

// Shared between a conversion running on a thread of its own and the window
// that waits for it: how far the conversion has come, and whether it should
// give up.
struct ConversionProgress {
    std::atomic<std::size_t> bytesDone {0};
    std::atomic<std::size_t> bytesTotal {0};
    std::atomic<bool> cancelRequested {false};
};

// Thrown out of a conversion whose progress asked it to give up.
struct ConversionCancelled { };

} // namespace tarnivo
