#pragma once

#include <filesystem>

// How this system answers what the tests provoke.

// The reason given when a folder stands where a file is to be read,
// written or replaced: Windows refuses access to it.
inline constexpr const char* kFolderInPlaceOfFileReason = "Permission denied";

// The permissions a file set to owner-only reads back as: Windows keeps
// only whether a file is read-only, so a writable file reads as writable
// by all.
inline constexpr std::filesystem::perms kOwnerOnlyAsRead = std::filesystem::perms::owner_read |
    std::filesystem::perms::owner_write | std::filesystem::perms::group_read | std::filesystem::perms::group_write |
    std::filesystem::perms::others_read | std::filesystem::perms::others_write;
