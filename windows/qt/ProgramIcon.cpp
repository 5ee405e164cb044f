/*
 * Builds the program's icon from two embedded images, 32 and 16 pixels square.
 */
#include "windows/qt/ProgramIcon.h"

namespace tarnivo {

QIcon programIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/tarnivo-32.png"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/icons/tarnivo-16.png"), QSize(16, 16));
    return icon;
}

} // namespace tarnivo
