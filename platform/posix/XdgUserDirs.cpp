/*
 * Finds the user's named folders from the user-dirs.dirs file and the environment. userFolder
 * reads HOME and XDG_CONFIG_HOME. userFolderIn reads the whole file from the configuration folder
 * and passes its text to userFolderFromConfig, which scans it line by line and leaves each value
 * to unquote. A missing or unusable entry falls back to defaults built from the home folder.
 */
#include "platform/posix/XdgUserDirs.h"
#include "platform/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarnivo {

namespace {

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value between the double quotes of a user-dirs.dirs line, with the
// shell's backslash escapes undone and a leading "$HOME" expanded.
std::string unquote(std::string_view quoted, std::string_view home)
{
    if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return {};
    quoted = quoted.substr(1, quoted.size() - 2);
    std::string value;
    constexpr std::string_view kHome = "$HOME";
    // "$HOME" counts only as a whole name. "$HOME" and "$HOME/Music" are expanded, while
    // "$HOMEWORK" is not, and is then refused as not absolute.
    if (quoted.substr(0, kHome.size()) == kHome && (quoted.size() == kHome.size() || quoted[kHome.size()] == '/')) {
        value = home;
        quoted.remove_prefix(kHome.size());
    } else if (quoted.empty() || quoted.front() != '/') {
        return {}; // only absolute paths and paths below $HOME are allowed
    }
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == '\\' && i + 1 < quoted.size())
            ++i;
        value += quoted[i];
    }
    return value;
}

} // namespace

std::string userFolderFromConfig(std::string_view config, std::string_view name, std::string_view home)
{
    const std::string key = "XDG_" + std::string(name) + "_DIR=";
    std::string found;
    std::size_t start = 0;
    while (start < config.size()) {
        std::size_t end = config.find('\n', start);
        if (end == std::string_view::npos)
            end = config.size();
        std::string_view line = config.substr(start, end - start);
        start = end + 1;
        // Lines holding only blanks are skipped, and spaces or tabs may come before the key.
        const std::size_t indent = line.find_first_not_of(" \t");
        if (indent == std::string_view::npos)
            continue;
        line.remove_prefix(indent);
        if (line.substr(0, key.size()) == key) {
            line.remove_prefix(key.size());
            // Trailing blanks, and the CR of a CRLF line, are dropped so that the closing quote is
            // the last character.
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
                line.remove_suffix(1);
            found = unquote(line, home); // the last assignment counts, as in the shell
        }
    }
    return found;
}

XdgPlaces xdgPlacesOfEnvironment() { return {environment("HOME"), environment("XDG_CONFIG_HOME")}; }

std::string userFolderIn(const XdgPlaces& places, std::string_view name)
{
    const std::string& home = places.home;
    std::string configHome = places.configHome;
    if (configHome.empty() && !home.empty())
        configHome = home + "/.config";
    if (!configHome.empty()) {
        // A file that cannot be opened yields empty text, which names no folder, so the defaults
        // apply.
        std::ifstream file(configHome + "/user-dirs.dirs");
        std::ostringstream config;
        config << file.rdbuf();
        std::string configured = userFolderFromConfig(config.str(), name, home);
        if (!configured.empty())
            return configured;
    }
    if (home.empty())
        return {};
    return name == "DESKTOP" ? home + "/Desktop" : home;
}

std::string homeFolder() { return environment("HOME"); }

std::string userFolder(std::string_view name) { return userFolderIn(xdgPlacesOfEnvironment(), name); }

} // namespace tarnivo
