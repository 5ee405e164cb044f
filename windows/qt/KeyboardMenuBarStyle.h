#pragma once

#include <QProxyStyle>

namespace tarnivo {

// Draws the menu bar item that the keyboard has reached (after Alt) as the
// style draws an item whose menu is open. Fusion, Qt's own style, highlights
// a menu bar item only while its menu is open, and the main window's items
// open no menu: they act at once. Without this the keyboard's item never
// shows.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;
};

} // namespace tarnivo
