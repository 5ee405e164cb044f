#include "output/OutputSet.h"

namespace tarnivo {

namespace {

// Text gathered before it goes to the disk: large writes, a small buffer.
constexpr std::size_t kWriteSize = 1 << 20;

} // namespace

// One file of the set: the sink its text is written to. After the first
// failure it takes no more text and keeps the reason.
class OutputSet::File : public TextSink {
public:
    explicit File(std::string path)
        : m_path(std::move(path))
    {
    }

    bool open(OutputFileSystem& fileSystem)
    {
        m_temporary = fileSystem.createTemporary(m_path, m_error);
        m_buffer.reserve(kWriteSize);
        return m_temporary != nullptr;
    }

    void write(std::string_view text) override
    {
        if (!m_error.empty() || !m_temporary)
            return;
        if (m_buffer.size() + text.size() > kWriteSize)
            flush();
        if (text.size() >= kWriteSize) {
            if (m_error.empty() && !m_temporary->write(text, m_error))
                m_temporary.reset();
            return;
        }
        m_buffer += text;
    }

    bool finish()
    {
        write(kFileEnd);
        flush();
        return m_error.empty() && m_temporary && m_temporary->syncAndClose(m_error);
    }

    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }
    TemporaryFile* temporary() const { return m_temporary.get(); }
    void drop() { m_temporary.reset(); }

private:
    void flush()
    {
        if (m_error.empty() && m_temporary && !m_temporary->write(m_buffer, m_error))
            m_temporary.reset();
        m_buffer.clear();
    }

    std::string m_path;
    std::string m_error;
    std::string m_buffer;
    std::unique_ptr<TemporaryFile> m_temporary;
};

OutputSet::OutputSet(std::string folder, OutputFileSystem& fileSystem)
    : m_folder(std::move(folder))
    , m_fileSystem(fileSystem)
{
}

OutputSet::~OutputSet() = default;

TextSink& OutputSet::add(const std::string& fileName)
{
    m_files.push_back(std::make_unique<File>(outputPath(m_folder, fileName)));
    return *m_files.back();
}

bool OutputSet::open()
{
    for (const auto& file : m_files) {
        if (!file->open(m_fileSystem))
            return fail(file->path(), file->error());
    }
    return true;
}

bool OutputSet::commit()
{
    std::vector<TemporaryFile*> temporaries;
    for (const auto& file : m_files) {
        if (!file->finish())
            return fail(file->path(), file->error());
        temporaries.push_back(file->temporary());
    }
    std::string failedPath;
    std::string error;
    const std::unique_ptr<FolderLock> lock = m_fileSystem.lockFolder(m_folder, error);
    if (!lock)
        return fail(m_folder, error);
    if (!m_fileSystem.putInPlace(temporaries, failedPath, error))
        return fail(failedPath, error);
    // The files are in place by now, so a folder that cannot be synced only
    // leaves the renames to the system's own pace: nothing to report.
    m_fileSystem.syncFolder(m_folder, error);
    return true;
}

bool OutputSet::fail(const std::string& path, const std::string& error)
{
    if (m_failure.error.empty())
        m_failure = {false, path, error.empty() ? "write error" : error};
    for (const auto& file : m_files)
        file->drop();
    return false;
}

} // namespace tarnivo
