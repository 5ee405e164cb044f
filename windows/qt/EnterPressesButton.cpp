/*
 * Installs on a button an event filter that turns Return and Enter key presses into a click while
 * the button is enabled. Other keys and events pass on unchanged.
 */
#include "windows/qt/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tarnivo {

namespace {

class EnterFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }
};

} // namespace

// The filter's parent is the button, so the filter is deleted with it.
void pressOnEnter(QAbstractButton* button) { button->installEventFilter(new EnterFilter(button)); }

} // namespace tarnivo
