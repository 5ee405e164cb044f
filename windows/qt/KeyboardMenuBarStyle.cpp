#include "windows/qt/KeyboardMenuBarStyle.h"

#include <QStyleOptionMenuItem>

namespace tarnivo {

void KeyboardMenuBarStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    // The menu bar marks its items as having the focus only while the
    // keyboard is in it; an item under the mouse is selected alone.
    const State reachedByKeys = State_Selected | State_HasFocus;
    if (element == CE_MenuBarItem && item && (item->state & reachedByKeys) == reachedByKeys) {
        QStyleOptionMenuItem reached = *item;
        reached.state |= State_Sunken;
        QProxyStyle::drawControl(element, &reached, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

} // namespace tarnivo
