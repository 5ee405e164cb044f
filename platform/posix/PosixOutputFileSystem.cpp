// The output file system on POSIX systems: temporaries opened exclusively
// beside their final names, hard links and renames for putting them in
// place, flock on the folder itself.

#include "platform/SystemOutputFileSystem.h"
#include "platform/posix/TemporaryRegistry.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnivo {

namespace {

// A temporary that sits in the signal table from construction until markInPlace or destruction.
// Its final name, its own path and its descriptor are fixed when it is made.
class PosixTemporaryFile : public PlacedTemporary {
public:
    // m_place is taken only after m_path has been moved in, so the table holds the temporary's own
    // name. It is -1 when the table is full or the path too long, and a signal then leaves this
    // file behind.
    PosixTemporaryFile(std::string finalPath, std::string path, int descriptor)
        : m_finalPath(std::move(finalPath))
        , m_path(std::move(path))
        , m_descriptor(descriptor)
        , m_place(rememberTemporary(m_path))
    {
    }

    // Until markInPlace, the temporary is unlinked here, so one that was never put in place does
    // not remain. Once in place, the file at m_path is left as it is.
    ~PosixTemporaryFile() override
    {
        // syncAndClose sets the descriptor to -1, so the descriptor is never closed twice.
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_inPlace)
            unlink(m_path.c_str());
        // forgetTemporary ignores -1, so a place already given up by markInPlace, or never
        // obtained, does no harm.
        forgetTemporary(m_place);
    }

    Failure write(std::string_view text) override
    {
        // write may take only part of the text, so the loop goes on from where it stopped. An
        // interruption by a signal (EINTR) is retried rather than reported.
        while (!text.empty()) {
            const ssize_t written = ::write(m_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return systemFailure(m_finalPath, errno);
            // A zero return makes no progress and would otherwise loop forever.
            if (written == 0)
                return {m_finalPath, "nothing could be written"};
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Failure syncAndClose() override
    {
        // errno is saved right after each call because close may overwrite the value fsync left.
        // When both calls fail, the fsync error is the one reported.
        const bool synced = fsync(m_descriptor) == 0;
        const int syncError = errno;
        const bool closed = close(m_descriptor) == 0;
        const int closeError = errno;
        // The descriptor counts as closed even when close failed, so the destructor does not close
        // it again.
        m_descriptor = -1;
        if (!synced || !closed)
            return systemFailure(m_finalPath, !synced ? syncError : closeError);
        return {};
    }

    const std::string& finalPath() const override { return m_finalPath; }
    const std::string& path() const override { return m_path; }
    // Called once the file has its final name. From then on the signal handler must not unlink the
    // path, and the destructor keeps it.
    void markInPlace() override
    {
        m_inPlace = true;
        forgetTemporary(m_place);
        m_place = -1;
    }

private:
    std::string m_finalPath;
    std::string m_path;
    int m_descriptor;
    int m_place;
    bool m_inPlace = false;
};

// Holds the open folder's descriptor. Closing it in the destructor drops the flock, so the lock
// lasts exactly as long as this object.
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

class PosixOutputFileSystem : public SystemOutputFileSystem {
public:
    std::unique_ptr<TemporaryFile> createTemporary(const std::string& finalPath, Failure& failure) override
    {
        // A signal between creating the file and remembering it would leave
        // the file behind; held back, it comes once the file is remembered.
        const SignalsHeldBack signalsHeldBack;
        // When a regular file already has the final name, its permission bits are copied to the
        // temporary, so replacing that file keeps its mode. Otherwise the 0666 creation mode,
        // reduced by the umask, stands.
        struct stat earlier { };
        const bool hasEarlier = stat(finalPath.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
        // O_EXCL makes open fail on an existing name, so a taken name simply moves on to the next
        // name besideName gives. After 100 taken names, or on any other error, the errno of the
        // last open is reported.
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = besideName(finalPath, ".part-");
            const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno == EEXIST)
                continue;
            if (descriptor < 0)
                break;
            // The file object is made before fchmod, so when fchmod fails the temporary is still
            // closed and unlinked as file goes out of scope.
            auto file = std::make_unique<PosixTemporaryFile>(finalPath, std::move(path), descriptor);
            if (hasEarlier && fchmod(descriptor, earlier.st_mode & 07777) != 0) {
                failure = systemFailure(finalPath, errno);
                return nullptr;
            }
            return file;
        }
        failure = systemFailure(finalPath, errno);
        return nullptr;
    }

    std::unique_ptr<FolderLock> lockFolder(const std::string& folder, Failure& failure) override
    {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0) {
            failure = systemFailure(folder, errno);
            return nullptr;
        }
        int locked;
        // flock waits until every other holder has released the folder. Interruptions by signals
        // are retried.
        while ((locked = flock(descriptor, LOCK_EX)) != 0 && errno == EINTR) { }
        // Kept on purpose: a file system without locks (some network ones)
        // still gets its files, only without taking turns.
        if (locked != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
            failure = systemFailure(folder, errno);
            close(descriptor);
            return nullptr;
        }
        return std::make_unique<PosixFolderLock>(descriptor);
    }

    Failure putInPlace(const std::vector<TemporaryFile*>& temporaries) override
    {
        // No signal falls between the renames, nor leaves a second name behind.
        const SignalsHeldBack signalsHeldBack;
        return SystemOutputFileSystem::putInPlace(temporaries);
    }

    // Syncing the folder's own descriptor makes its entries, and so the renames in it, last.
    // fsync's errno is read before close can change it.
    Failure syncFolder(const std::string& folder) override
    {
        const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descriptor < 0)
            return systemFailure(folder, errno);
        // Kept on purpose: some file systems cannot sync a folder (EINVAL);
        // their renames are as lasting as they get.
        const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
        const int syncError = errno;
        close(descriptor);
        return synced ? Failure() : systemFailure(folder, syncError);
    }

private:
    // An existing second name is NameTaken, a missing source is NoFile, and any other error is
    // Refused.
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
        // A failure is reported against the destination name, not the source.
        return std::rename(from.c_str(), to.c_str()) == 0 ? Failure() : systemFailure(to, errno);
    }

    // Errors from unlink are ignored.
    void remove(const std::string& path) override { unlink(path.c_str()); }
};

} // namespace

// A function-local static, built on first use and shared by every caller.
OutputFileSystem& systemFileSystem()
{
    static PosixOutputFileSystem fileSystem;
    return fileSystem;
}

} // namespace tarnivo
