#pragma once

#include "platform/OutputFileSystem.h"

#include <string>
#include <vector>

namespace tarnivo {

// What the systems' output file systems share: the policy that puts a set of
// temporaries in place together, written once over the few file primitives
// each system gives.

// A temporary that a system's output file system made: it knows the name it
// was made under, and stops removing itself once it has taken its final name.
class PlacedTemporary : public TemporaryFile {
public:
    virtual const std::string& path() const = 0;
    virtual void markInPlace() = 0;
};

// An output file system whose temporaries are PlacedTemporary ones.
//
// putInPlace keeps each earlier file aside under a second name (a hard link)
// before the renames; when a rename fails, the files renamed before it get
// their earlier files back, or are removed where there was none; once all
// are in place, the second names go. Where the file system has no hard links
// the earlier file cannot be kept, and a failure after its rename cannot
// bring it back.
class SystemOutputFileSystem : public OutputFileSystem {
public:
    Failure putInPlace(const std::vector<TemporaryFile*>& temporaries) override;

protected:
    enum class Link {
        Made,
        NameTaken, // secondPath exists already
        NoFile, // there is no file at path
        Refused, // the file exists but cannot have a second name
    };
    // Gives the file at path the second name secondPath.
    virtual Link link(const std::string& path, const std::string& secondPath) = 0;
    // Renames from to to, replacing a file at to, so that the rename lasts;
    // the failure names to.
    virtual Failure rename(const std::string& from, const std::string& to) = 0;
    virtual void remove(const std::string& path) = 0;
};

// A name beside path for a file of the kind given (".part-", ".old-"),
// made unlikely to be taken by a random number.
std::string besideName(const std::string& path, const char* kind);

} // namespace tarnivo
