#pragma once

#include "platform/FilePrimitives.h"

#include <memory>
#include <string>
#include <string_view>

namespace tarnivo {

// A new file beside the file it is to replace, under a name of its own,
// written and synced before it takes its final name (see putInPlace). One
// dropped before that is removed, and until then a signal that ends the
// program removes it too. Each failure names the final file, as the user
// knows it, never the temporary.
class TemporaryFile {
public:
    // A temporary beside finalPath that has the permissions of the file now
    // at finalPath, if any, so that a replaced file keeps them. Null, with
    // failure set, when it cannot be made.
    static std::unique_ptr<TemporaryFile> create(
        FilePrimitives& primitives, const std::string& finalPath, Failure& failure);

    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    Failure write(std::string_view text);
    // Writes what the system still holds of the file to the disk, and closes it.
    Failure syncAndClose();

    const std::string& path() const { return m_path; }
    const std::string& finalPath() const { return m_finalPath; }
    // The file has taken its final name: it is no temporary any more.
    void markInPlace();

private:
    TemporaryFile(FilePrimitives& primitives, std::string finalPath, std::string path, std::unique_ptr<NewFile> file);

    Failure asFinal(const Failure& failure) const;

    FilePrimitives& m_primitives;
    std::string m_finalPath;
    std::string m_path;
    std::unique_ptr<NewFile> m_file;
    std::unique_ptr<RememberedTemporary> m_remembered;
    bool m_inPlace = false;
};

} // namespace tarnivo
