#pragma once

#include "platform/Failure.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarnivo {

// What writing files whole or not at all asks of the operating system. Each
// call that can fail tells why, naming the file as the user knows it: the
// final name, not the temporary's.

// A new file beside the file it is to replace, under a name of its own. A
// temporary that is dropped without having been put in place is removed.
class TemporaryFile {
public:
    virtual ~TemporaryFile() = default;

    virtual Failure write(std::string_view text) = 0;
    // Writes what the system still holds of the file to the disk, and closes it.
    virtual Failure syncAndClose() = 0;
    // The name the file is to take.
    virtual const std::string& finalPath() const = 0;
};

// Held while a folder's files are replaced: others that replace files in the
// same folder wait for it.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

class OutputFileSystem {
public:
    virtual ~OutputFileSystem() = default;

    // A temporary beside finalPath, which gets the mode of the file now at
    // finalPath, if any, so that a replaced file keeps its permissions.
    // Null, with failure set, when it cannot be made.
    virtual std::unique_ptr<TemporaryFile> createTemporary(const std::string& finalPath, Failure& failure) = 0;
    // Waits until no other run replaces files in folder. Null, with failure
    // set, when the folder cannot be locked.
    virtual std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) = 0;
    // Gives every temporary, each synced and closed, its final name. When one
    // cannot take its name, those renamed before it get their earlier files
    // back (or are removed where there was none), and the failure names it.
    virtual Failure putInPlace(const std::vector<TemporaryFile*>& temporaries) = 0;
    // Makes the renames in folder last through a power cut.
    virtual Failure syncFolder(const std::string& folder) = 0;
};

// The operating system's own.
OutputFileSystem& systemFileSystem();

// From now on, SIGINT, SIGTERM and SIGHUP remove the temporaries that exist,
// then end the program as the signal would have.
void removeTemporariesOnSignals();

} // namespace tarnivo
