#include "output/OutputSet.h"

#include "output/FileSpools.h"
#include "output/PutInPlace.h"
#include "output/TemporaryFile.h"
#include "output/ZippedText.h"

namespace tarnivo {

namespace {

// Text gathered before it goes to the disk: large writes, a small buffer.
constexpr std::size_t kWriteSize = 1 << 20;

} // namespace

// One file of the set: the sink its text is written to. After the first
// failure it takes no more text and keeps the failure.
class OutputSet::File : public TextSink {
public:
    explicit File(std::string path)
        : m_path(std::move(path))
    {
    }

    // The text goes into a zip archive of one file, entryName, as it comes.
    void zipAs(const std::string& entryName) { m_zipped = std::make_unique<ZippedText>(m_bytes, entryName); }

    bool open(FilePrimitives& primitives)
    {
        m_temporary = TemporaryFile::create(primitives, m_path, m_failure);
        m_buffer.reserve(kWriteSize);
        return m_temporary != nullptr;
    }

    void write(std::string_view text) override
    {
        if (m_zipped)
            m_zipped->write(text);
        else
            writeBytes(text);
    }

    // The file's bytes, buffered.
    void writeBytes(std::string_view text)
    {
        if (m_failure || !m_temporary)
            return;
        if (m_buffer.size() + text.size() > kWriteSize)
            flush();
        if (text.size() >= kWriteSize)
            writeOut(text);
        else
            m_buffer += text;
    }

    TextSpools& spools() { return m_spools; }

    bool finish()
    {
        if (m_spools.failure() && !m_failure)
            m_failure = {m_path, m_spools.failure().reason};
        write(kFileEnd);
        if (m_zipped && !m_failure && m_temporary) {
            if (const Failure failure = m_zipped->finish())
                m_failure = {m_path, failure.reason};
        }
        flush();
        if (!m_failure && m_temporary)
            m_failure = m_temporary->syncAndClose();
        return !m_failure && m_temporary;
    }

    // Why open() or finish() failed: "write error" for a file never opened,
    // which has no reason of its own.
    Failure failure() const { return m_failure ? m_failure : Failure {m_path, "write error"}; }
    TemporaryFile* temporary() const { return m_temporary.get(); }
    void drop() { m_temporary.reset(); }

private:
    void flush()
    {
        writeOut(m_buffer);
        m_buffer.clear();
    }

    void writeOut(std::string_view text)
    {
        if (m_failure || !m_temporary)
            return;
        m_failure = m_temporary->write(text);
        if (m_failure)
            m_temporary.reset();
    }

    // What the zipped text's archive is written through.
    class Bytes : public TextSink {
    public:
        explicit Bytes(File& file)
            : m_file(file)
        {
        }
        void write(std::string_view text) override { m_file.writeBytes(text); }

    private:
        File& m_file;
    };

    std::string m_path;
    Failure m_failure;
    std::string m_buffer;
    std::unique_ptr<TemporaryFile> m_temporary;
    Bytes m_bytes {*this};
    std::unique_ptr<ZippedText> m_zipped;
    FileSpools m_spools;
};

OutputSet::OutputSet(std::string folder, FilePrimitives& primitives)
    : m_folder(std::move(folder))
    , m_primitives(primitives)
{
}

OutputSet::~OutputSet() = default;

TextSink& OutputSet::add(const std::string& fileName)
{
    m_files.push_back(std::make_unique<File>(outputPath(m_folder, fileName)));
    return *m_files.back();
}

TextSink& OutputSet::addZipped(const std::string& fileName, const std::string& entryName)
{
    add(fileName);
    m_files.back()->zipAs(entryName);
    return *m_files.back();
}

TextSpools& OutputSet::spoolsFor(const TextSink& file)
{
    for (const auto& candidate : m_files) {
        if (candidate.get() == &file)
            return candidate->spools();
    }
    // A sink of no file of the set has no temporary to fail with: its parts
    // stay in memory.
    return memorySpools();
}

bool OutputSet::open()
{
    for (const auto& file : m_files) {
        if (!file->open(m_primitives))
            return fail(file->failure());
    }
    return true;
}

bool OutputSet::commit()
{
    std::vector<TemporaryFile*> temporaries;
    for (const auto& file : m_files) {
        if (!file->finish())
            return fail(file->failure());
        temporaries.push_back(file->temporary());
    }
    Failure lockFailure;
    const std::unique_ptr<FolderLock> lock = m_primitives.lockFolder(m_folder, lockFailure);
    if (!lock)
        return fail(lockFailure);
    if (const Failure failure = putInPlace(m_primitives, temporaries))
        return fail(failure);
    // The files are in place by now, so a folder that cannot be synced only
    // leaves the renames to the system's own pace: nothing to report.
    static_cast<void>(m_primitives.syncFolder(m_folder));
    return true;
}

bool OutputSet::fail(const Failure& failure)
{
    if (!m_failure)
        m_failure = failure;
    for (const auto& file : m_files)
        file->drop();
    return false;
}

} // namespace tarnivo
