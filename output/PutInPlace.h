#pragma once

#include "output/TemporaryFile.h"
#include "platform/FilePrimitives.h"

#include <vector>

namespace tarnivo {

// Gives every temporary, each synced and closed, its final name, with no
// signal falling between the renames. Each earlier file is first kept aside
// under a second name (a hard link); when a rename fails, the files renamed
// before it get their earlier files back, or are removed where there was
// none, and the failure names the file that could not take its name. Once
// all are in place, the second names go.
//
// Where the file system has no hard links the earlier file cannot be kept,
// and a failure after its rename cannot bring it back.
Failure putInPlace(FilePrimitives& primitives, const std::vector<TemporaryFile*>& temporaries);

} // namespace tarnivo
