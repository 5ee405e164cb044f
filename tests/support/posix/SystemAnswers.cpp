/*
 * Gives the POSIX values that the tests expect where system behaviour differs between platforms.
 */
#include "tests/support/SystemAnswers.h"

namespace tarnivo {

const char* const kFolderInPlaceOfFileReason = "Is a directory";

// POSIX keeps owner-only permissions as set, with no group or others bits.
const std::filesystem::perms kOwnerOnlyAsRead =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

} // namespace tarnivo
