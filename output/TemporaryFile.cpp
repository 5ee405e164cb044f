/*
 * Creates a temporary under a fresh name beside its final path and registers it, so that a
 * terminating signal removes it. It is removed on destruction unless markInPlace() came after its
 * rename. Write, sync and close failures are reported against the final path through asFinal().
 */
#include "output/TemporaryFile.h"

#include "output/OutputFiles.h"

namespace tarnivo {

std::unique_ptr<TemporaryFile> TemporaryFile::create(
    FilePrimitives& primitives, const std::string& finalPath, Failure& failure)
{
    // A signal between creating the file and remembering it would leave the
    // file behind; held back, it comes once the file is remembered.
    const std::unique_ptr<HeldSignals> held = primitives.holdSignals();
    CreatedFile created;
    // Retries only while createNew reports the name taken; any other failure ends the loop, and
    // its reason is given for finalPath.
    for (int attempt = 0; attempt < kBesideNameAttempts; ++attempt) {
        std::string path = besideName(finalPath, ".part-");
        created = primitives.createNew(path, finalPath);
        if (created.file)
            return std::unique_ptr<TemporaryFile>(
                new TemporaryFile(primitives, finalPath, std::move(path), std::move(created.file)));
        if (!created.nameTaken)
            break;
    }
    failure = {finalPath, created.failure.reason};
    return nullptr;
}

TemporaryFile::TemporaryFile(
    FilePrimitives& primitives, std::string finalPath, std::string path, std::unique_ptr<NewFile> file)
    : m_primitives(primitives)
    , m_finalPath(std::move(finalPath))
    , m_path(std::move(path))
    , m_file(std::move(file))
    , m_remembered(primitives.rememberTemporary(m_path))
{
}

TemporaryFile::~TemporaryFile()
{
    // Closed first: Windows removes no file that is open.
    m_file.reset();
    if (!m_inPlace)
        m_primitives.remove(m_path);
}

Failure TemporaryFile::write(std::string_view text) { return asFinal(m_file->write(text)); }

Failure TemporaryFile::syncAndClose()
{
    const Failure synced = m_file->sync();
    const Failure closed = m_file->close();
    // Both steps run either way; a sync failure is reported before a close failure.
    return asFinal(synced ? synced : closed);
}

void TemporaryFile::markInPlace()
{
    m_inPlace = true;
    // With the registration dropped, a later signal no longer removes the file now at its final
    // name.
    m_remembered.reset();
}

Failure TemporaryFile::asFinal(const Failure& failure) const
{
    return failure ? Failure {m_finalPath, failure.reason} : Failure();
}

} // namespace tarnivo
