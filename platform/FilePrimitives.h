#pragma once

#include "platform/Failure.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarnivo {

// The few file operations that replacing files whole or not at all is made
// of, as each system gives them. How they are put together (the names of the
// temporaries, the order of the steps, the way back after a failure) is not
// theirs to know: it is written once, above this layer. Each failure names
// the path the call was given.

// A file created for writing; closed, if still open, when dropped.
class NewFile {
public:
    virtual ~NewFile() = default;

    virtual Failure write(std::string_view text) = 0;
    // Writes what the system still holds of the file to the disk.
    virtual Failure sync() = 0;
    virtual Failure close() = 0;
};

struct CreatedFile {
    std::unique_ptr<NewFile> file; // null when none was created, failure then telling why
    Failure failure;
    bool nameTaken = false; // a file of that name existed already, and was left alone
};

enum class Link {
    Made,
    NameTaken, // the second name exists already
    NoFile, // there is no file to link to
    Refused, // the file exists but cannot have a second name
};

// Held while a folder's files are replaced: others that lock the same folder
// wait until it is dropped.
class FolderLock {
public:
    virtual ~FolderLock() = default;
};

// While it is held, the signals that end the program wait, and come once it
// is dropped.
class HeldSignals {
public:
    virtual ~HeldSignals() = default;
};

// While it is held, a signal that ends the program removes the file first.
class RememberedTemporary {
public:
    virtual ~RememberedTemporary() = default;
};

class FilePrimitives {
public:
    virtual ~FilePrimitives() = default;

    // Creates a new file at path, never one that exists, with the
    // permissions of the ordinary file at permissionsOf, if there is one.
    virtual CreatedFile createNew(const std::string& path, const std::string& permissionsOf) = 0;
    // Gives the file at path the second name secondPath.
    virtual Link link(const std::string& path, const std::string& secondPath) = 0;
    // Renames from to to, replacing a file at to, so that the rename lasts;
    // the failure names to.
    virtual Failure rename(const std::string& from, const std::string& to) = 0;
    // Removes the file at path where it can; there is nothing to do where it cannot.
    virtual void remove(const std::string& path) = 0;
    // Waits until no other run holds folder. Null, with failure set, when
    // the folder cannot be locked.
    virtual std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) = 0;
    // Makes the renames in folder last through a power cut.
    virtual Failure syncFolder(const std::string& folder) = 0;
    // Holds back the signals that end the program, where the system can.
    virtual std::unique_ptr<HeldSignals> holdSignals() = 0;
    virtual std::unique_ptr<RememberedTemporary> rememberTemporary(const std::string& path) = 0;
};

// The operating system's own.
FilePrimitives& systemFilePrimitives();

// From now on, SIGINT, SIGTERM and SIGHUP (on Windows, the console's Ctrl+C
// and closing) remove the remembered temporaries, then end the program as
// they would have.
void removeTemporariesOnSignals();

} // namespace tarnivo
