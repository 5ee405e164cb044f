#pragma once

#include <functional>

namespace tarnivo {

// Takes the thread's window messages and hands them out, each top-level
// window's keys first to its dialog navigation (Tab, the arrow keys, Enter
// and Escape), until the program quits; returns the exit code it gave.
int runMessageLoop();

// The same until done answers true, checked after every message; for a
// window that waits for work while the others keep repainting. Returns
// false when the program was asked to quit meanwhile, and leaves that
// request for the outer loop.
bool runMessageLoopUntil(const std::function<bool()>& done);

} // namespace tarnivo
