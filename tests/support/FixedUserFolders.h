#pragma once

#include "platform/UserFolders.h"

#include <string>
#include <string_view>
#include <utility>

namespace tarnivo {

// The user's folders as the test names them, whatever the environment says:
// any folder other than the desktop and the documents is the home folder,
// as on the running desktop.
struct FixedUserFolders : UserFolders {
    FixedUserFolders(std::string home, std::string desktop, std::string documents)
        : homeFolder(std::move(home))
        , desktopFolder(std::move(desktop))
        , documentsFolder(std::move(documents))
    {
    }

    std::string home() const override { return homeFolder; }
    std::string folder(std::string_view name) const override
    {
        if (name == "DESKTOP")
            return desktopFolder;
        return name == "DOCUMENTS" ? documentsFolder : homeFolder;
    }

    std::string homeFolder;
    std::string desktopFolder;
    std::string documentsFolder;
};

} // namespace tarnivo
