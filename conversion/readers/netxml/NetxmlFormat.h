#pragma once

#include "conversion/readers/LogFormatReader.h"

namespace tarnivo {

// A Kismet netxml (NetxmlReader.h): XML whose root element, or DOCTYPE, is
// detection-run. It streams through expat, so memory does not grow with it.
const LogFormatReader& netxmlFormat();

} // namespace tarnivo
