#pragma once

#include "platform/Failure.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tarnivo {

// The size of the regular file at path, 0 when it is not one or its size is
// unknown: room to reserve before reading it whole.
std::size_t sizeOfFile(const std::string& path);

// Reads the whole file at path into contents; on a failure contents is
// unchanged.
Failure readWholeFile(const std::string& path, std::string& contents);

// Reads the file at path from start to end, handing each piece read to
// takePiece, which returns false to stop early.
Failure readFileInPieces(const std::string& path, const std::function<bool(std::string_view piece)>& takePiece);

} // namespace tarnivo
