#pragma once

#include <windows.h>

#include <initializer_list>

namespace tarnivo {

// A menu bar of top-level command items without submenus; choosing one
// reaches the window's onMenuItem with the item's id.
struct MenuItem {
    int id;
    const wchar_t* caption;
};

inline HMENU menuBar(std::initializer_list<MenuItem> items)
{
    const HMENU bar = CreateMenu();
    for (const MenuItem& item : items)
        AppendMenuW(bar, MF_STRING, static_cast<UINT_PTR>(item.id), item.caption);
    return bar;
}

} // namespace tarnivo
