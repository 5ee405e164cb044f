#pragma once

#include <QIcon>

namespace tarnivo {

// The program's icon, a cartoon car with eyes walking on two legs, in its
// 32 x 32 and 16 x 16 images.
QIcon programIcon();

} // namespace tarnivo
