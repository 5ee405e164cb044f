// The file primitives on POSIX systems: files opened exclusively, hard
// links, renames and fsync, flock on the folder itself, and signals held
// back or cleaned up after through the table of temporaries.

#include "platform/FilePrimitives.h"
#include "platform/posix/TemporaryRegistry.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnivo {

namespace {

// Owns the descriptor until close or destruction; m_path only names the file in failures.
class PosixNewFile : public NewFile {
public:
    PosixNewFile(std::string path, int descriptor)
        : m_path(std::move(path))
        , m_descriptor(descriptor)
    {
    }

    ~PosixNewFile() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    Failure write(std::string_view text) override
    {
        // write may take fewer bytes than asked, so the loop goes on with the rest; a call
        // interrupted by a signal is tried again.
        while (!text.empty()) {
            const ssize_t written = ::write(m_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return systemFailure(m_path, errno);
            // A write of zero bytes is reported, since retrying it could loop forever.
            if (written == 0)
                return {m_path, "nothing could be written"};
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Failure sync() override { return fsync(m_descriptor) == 0 ? Failure() : systemFailure(m_path, errno); }

    Failure close() override
    {
        const bool closed = ::close(m_descriptor) == 0;
        // The descriptor is given up even when close fails, so the destructor never closes it a
        // second time.
        m_descriptor = -1;
        return closed ? Failure() : systemFailure(m_path, errno);
    }

private:
    std::string m_path;
    int m_descriptor;
};

// The flock lasts as long as the descriptor stays open; closing it in the destructor lets the next
// waiter in.
class PosixFolderLock : public FolderLock {
public:
    explicit PosixFolderLock(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~PosixFolderLock() override { close(m_descriptor); }

private:
    int m_descriptor;
};

// A place in the table of temporaries that a signal removes.
class TemporaryPlace : public RememberedTemporary {
public:
    explicit TemporaryPlace(const std::string& path)
        : m_place(tarnivo::rememberTemporary(path))
    {
    }
    // Freeing the place in the table means a later signal no longer removes this path.
    ~TemporaryPlace() override { forgetTemporary(m_place); }

private:
    int m_place;
};

class PosixFilePrimitives : public FilePrimitives {
public:
    CreatedFile createNew(const std::string& path, const std::string& permissionsOf) override
    {
        struct stat earlier { };
        // The mode is read before creating, so a missing or non-regular earlier file leaves the
        // new one at 0666 less the umask.
        const bool hasEarlier = stat(permissionsOf.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
        // O_EXCL makes an existing name fail with EEXIST instead of opening it, which is what
        // nameTaken reports.
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0) {
            // errno is saved at once, before any other call can change it.
            const int openError = errno;
            return {nullptr, systemFailure(path, openError), openError == EEXIST};
        }
        // The mask keeps the permission, setuid, setgid and sticky bits and drops the type bits.
        // fchmod ignores the umask, so an earlier 0600 gives exactly 0600.
        if (hasEarlier && fchmod(descriptor, earlier.st_mode & 07777) != 0) {
            const int modeError = errno;
            ::close(descriptor);
            // The file just created is removed, so a failed createNew leaves nothing behind.
            unlink(path.c_str());
            return {nullptr, systemFailure(path, modeError)};
        }
        return {std::make_unique<PosixNewFile>(path, descriptor), {}};
    }

    Link link(const std::string& path, const std::string& secondPath) override
    {
        if (::link(path.c_str(), secondPath.c_str()) == 0)
            return Link::Made;
        if (errno == EEXIST)
            return Link::NameTaken;
        return errno == ENOENT ? Link::NoFile : Link::Refused;
    }

    Failure rename(const std::string& from, const std::string& to) override
    {
        return std::rename(from.c_str(), to.c_str()) == 0 ? Failure() : systemFailure(to, errno);
    }

    void remove(const std::string& path) override { unlink(path.c_str()); }

    std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) override
    {
        // The folder is opened only to get a descriptor that flock can lock.
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            failure = systemFailure(folder, errno);
            return nullptr;
        }
        int locked;
        // LOCK_EX blocks until other holders let go; a signal that interrupts the wait starts it
        // again.
        while ((locked = flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) { }
        // Kept on purpose: a file system without locks (some network ones)
        // still gets its files, only without taking turns.
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
            failure = systemFailure(folder, errno);
            close(descriptor);
            return nullptr;
        }
        // On the tolerated errors, the returned lock holds the descriptor but no lock.
        return std::make_unique<PosixFolderLock>(descriptor);
    }

    Failure syncFolder(const std::string& folder) override
    {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return systemFailure(folder, errno);
        // Kept on purpose: some file systems cannot sync a folder (EINVAL);
        // their renames are as lasting as they get.
        const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
        // errno is saved before close can overwrite it.
        const int syncError = errno;
        close(descriptor);
        return synced ? Failure() : systemFailure(folder, syncError);
    }

    std::unique_ptr<HeldSignals> holdSignals() override { return std::make_unique<SignalsHeldBack>(); }

    std::unique_ptr<RememberedTemporary> rememberTemporary(const std::string& path) override
    {
        return std::make_unique<TemporaryPlace>(path);
    }
};

} // namespace

FilePrimitives& systemFilePrimitives()
{
    // Built on the first call and shared by every caller after it.
    static PosixFilePrimitives primitives;
    return primitives;
}

} // namespace tarnivo
