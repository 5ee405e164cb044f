#pragma once

// The numbers of the program's resources, shared by the resource script and
// the code that loads them; the resource compiler reads only macros.
#define TARNIVO_PROGRAM_ICON 1
