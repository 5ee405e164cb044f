#pragma once

#include <QString>
#include <QWidget>

namespace tarnivo {

// A control of window by its name; fails the test when there is none.
template <typename Control> Control* control(QWidget* window, const char* name)
{
    Control* found = window->findChild<Control*>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return found;
}

} // namespace tarnivo
