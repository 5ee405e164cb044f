#pragma once

#include <filesystem>

// How this system answers what the tests provoke.

// The reason given when a folder stands where a file is to be read,
// written or replaced.
inline constexpr const char* kFolderInPlaceOfFileReason = "Is a directory";

// The permissions a file set to owner-only reads back as.
inline constexpr std::filesystem::perms kOwnerOnlyAsRead =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
