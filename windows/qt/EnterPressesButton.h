#pragma once

class QAbstractButton;

namespace tarnivo {

// Makes Enter press the button while it has the focus, as Space does. Qt
// gives a focused button Enter only inside a dialog; the main window and
// the picker are not dialogs, yet keyboard users expect it there too, as the
// Win32 windows give it.
void pressOnEnter(QAbstractButton* button);

} // namespace tarnivo
