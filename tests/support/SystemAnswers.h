#pragma once

#include <filesystem>

namespace tarnivo {

// How this system answers what the tests provoke; each system has its own
// answers in support/posix or support/windows.

// The reason given when a folder stands where a file is to be read,
// written or replaced.
extern const char* const kFolderInPlaceOfFileReason;

// The permissions a file set to owner-only reads back as.
extern const std::filesystem::perms kOwnerOnlyAsRead;

} // namespace tarnivo
