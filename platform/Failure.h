#pragma once

#include <string>
#include <system_error>
#include <utility>

namespace tarnivo {

// What could not be done to a file: its path and the operating system's
// reason, as the user is told them. A Failure without a reason says that
// nothing failed, and tests false, as an error_code without an error does:
//
//   if (const Failure failure = readWholeFile(path, contents)) ...
struct [[nodiscard]] Failure {
    std::string path; // empty for a temporary file that has no name
    std::string reason;

    explicit operator bool() const { return !reason.empty(); }
};

// The system's reason for the errno value errorNumber, "No such file or
// directory" for ENOENT. Unlike std::strerror, safe on any thread.
inline std::string systemReason(int errorNumber) { return std::generic_category().message(errorNumber); }

// The failure at path that the errno value errorNumber tells of.
inline Failure systemFailure(std::string path, int errorNumber) { return {std::move(path), systemReason(errorNumber)}; }

} // namespace tarnivo
