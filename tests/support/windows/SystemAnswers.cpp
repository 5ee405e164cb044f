#include "tests/support/SystemAnswers.h"

namespace tarnivo {

// Windows refuses access to a folder opened as a file.
const char* const kFolderInPlaceOfFileReason = "Permission denied";

// Windows keeps only whether a file is read-only, so a writable file reads
// as writable by all.
const std::filesystem::perms kOwnerOnlyAsRead = std::filesystem::perms::owner_read |
    std::filesystem::perms::owner_write | std::filesystem::perms::group_read | std::filesystem::perms::group_write |
    std::filesystem::perms::others_read | std::filesystem::perms::others_write;

} // namespace tarnivo
