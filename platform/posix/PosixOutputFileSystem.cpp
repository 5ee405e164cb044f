// The output file system on POSIX systems: temporaries opened exclusively
// beside their final names, renames that keep the earlier files aside by a
// hard link until all are done, flock on the folder itself.

#include "platform/OutputFileSystem.h"

#include "platform/posix/TemporaryRegistry.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarnivo {

namespace {

std::string besideName(const std::string& path, const char* kind)
{
    static std::random_device entropy;
    return path + kind + std::to_string(entropy());
}

class PosixTemporaryFile : public TemporaryFile {
public:
    PosixTemporaryFile(std::string finalPath, std::string path, int descriptor)
        : m_finalPath(std::move(finalPath))
        , m_path(std::move(path))
        , m_descriptor(descriptor)
        , m_place(rememberTemporary(m_path))
    {
    }

    ~PosixTemporaryFile() override
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_inPlace)
            unlink(m_path.c_str());
        forgetTemporary(m_place);
    }

    Failure write(std::string_view text) override
    {
        while (!text.empty()) {
            const ssize_t written = ::write(m_descriptor, text.data(), text.size());
            if (written < 0 && errno == EINTR)
                continue;
            if (written < 0)
                return systemFailure(m_finalPath, errno);
            if (written == 0)
                return {m_finalPath, "nothing could be written"};
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return {};
    }

    Failure syncAndClose() override
    {
        const bool synced = fsync(m_descriptor) == 0;
        const int syncError = errno;
        const bool closed = close(m_descriptor) == 0;
        const int closeError = errno;
        m_descriptor = -1;
        if (!synced || !closed)
            return systemFailure(m_finalPath, !synced ? syncError : closeError);
        return {};
    }

    const std::string& finalPath() const override { return m_finalPath; }
    const std::string& path() const { return m_path; }
    void markInPlace()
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

// The earlier file at a final name, kept aside under a second name until
// the new one has taken its place.
struct KeptAside {
    std::string finalPath;
    bool existed = true;
    std::string keptPath; // empty when there was no earlier file, or it could not be kept
    bool replaced = false;
};

class PosixOutputFileSystem : public OutputFileSystem {
public:
    std::unique_ptr<TemporaryFile> createTemporary(const std::string& finalPath, Failure& failure) override
    {
        // A signal between creating the file and remembering it would leave
        // the file behind; held back, it comes once the file is remembered.
        const SignalsHeldBack signalsHeldBack;
        struct stat earlier { };
        const bool hasEarlier = stat(finalPath.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = besideName(finalPath, ".part-");
            const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor < 0 && errno == EEXIST)
                continue;
            if (descriptor < 0)
                break;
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
        const SignalsHeldBack signalsHeldBack;
        std::vector<KeptAside> kept;
        for (TemporaryFile* temporary : temporaries) {
            kept.push_back({temporary->finalPath(), true, {}, false});
            keepAside(kept.back());
        }
        for (std::size_t i = 0; i < temporaries.size(); ++i) {
            auto& temporary = static_cast<PosixTemporaryFile&>(*temporaries[i]);
            if (rename(temporary.path().c_str(), temporary.finalPath().c_str()) != 0) {
                Failure failure = systemFailure(temporary.finalPath(), errno);
                putBack(kept);
                return failure;
            }
            kept[i].replaced = true;
            temporary.markInPlace();
        }
        for (const KeptAside& file : kept) {
            if (!file.keptPath.empty())
                unlink(file.keptPath.c_str());
        }
        return {};
    }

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
    // A second name for the earlier file, which the rename then leaves in
    // place. Where the file system has no hard links the earlier file
    // cannot be kept, and a failure after its rename cannot bring it back.
    static void keepAside(KeptAside& file)
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string keptPath = besideName(file.finalPath, ".old-");
            if (link(file.finalPath.c_str(), keptPath.c_str()) == 0) {
                file.keptPath = std::move(keptPath);
                return;
            }
            if (errno != EEXIST) {
                file.existed = errno != ENOENT;
                return;
            }
        }
    }

    static void putBack(const std::vector<KeptAside>& kept)
    {
        for (const KeptAside& file : kept) {
            if (!file.replaced && !file.keptPath.empty())
                unlink(file.keptPath.c_str());
            else if (file.replaced && !file.keptPath.empty())
                rename(file.keptPath.c_str(), file.finalPath.c_str());
            else if (file.replaced && !file.existed)
                unlink(file.finalPath.c_str());
        }
    }
};

} // namespace

OutputFileSystem& systemFileSystem()
{
    static PosixOutputFileSystem fileSystem;
    return fileSystem;
}

} // namespace tarnivo
