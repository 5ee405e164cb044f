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

// The same questions asked of an object, so that the code that saves on the
// desktop can be given the folders to use: the programs give it
// SystemUserFolders, tests folders of their own.
class UserFolders {
public:
    virtual ~UserFolders() = default;
    virtual std::string home() const = 0;
    virtual std::string folder(std::string_view name) const = 0;
};

// The folders the running desktop names, by the functions above.
class SystemUserFolders : public UserFolders {
public:
    std::string home() const override { return homeFolder(); }
    std::string folder(std::string_view name) const override { return userFolder(name); }
};

} // namespace tarnivo
