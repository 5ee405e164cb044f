#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// The current user's folders, as the desktop the program runs on names them.

// The user's home (profile) folder; empty when the system names none.
std::string homeFolder();

// The user's folder named name: "DESKTOP" or "DOCUMENTS"; any other name
// gives the home folder. Empty when the system names none.
std::string userFolder(std::string_view name);

} // namespace tarnivo
