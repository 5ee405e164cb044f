#pragma once

#include <string>
#include <string_view>

namespace tarnivo {

// The user's folders by the freedesktop user-dirs convention:
// <config home>/user-dirs.dirs (by default ~/.config/user-dirs.dirs) names
// them, e.g. XDG_DESKTOP_DIR="$HOME/Desktop".

// Where the convention looks: the home folder ($HOME) and the configuration
// folder ($XDG_CONFIG_HOME, ~/.config when empty).
struct XdgPlaces {
    std::string home;
    std::string configHome;
};

// The places that the environment names.
XdgPlaces xdgPlacesOfEnvironment();

// The folder configured for name ("DESKTOP", "DOCUMENTS", ...); when the
// configuration names none, the desktop is ~/Desktop and the others are
// the home folder. Empty when there is no home folder either.
std::string userFolderIn(const XdgPlaces& places, std::string_view name);

// Reads the value of XDG_<name>_DIR from the text of a user-dirs.dirs file,
// with "$HOME" expanded and shell quoting removed; empty when absent.
std::string userFolderFromConfig(std::string_view config, std::string_view name, std::string_view home);

} // namespace tarnivo
