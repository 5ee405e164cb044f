#pragma once

#include <windows.h>

namespace tarnivo {

// The program's icon from its resources: the large picture (task switching,
// 32 x 32 at 96 dots per inch) or the small one (captions, 16 x 16).
// Shared, never destroyed.
HICON programIcon(bool small);

} // namespace tarnivo
