/*
 * Writes a file under a random name beside its final path and renames it into place on commit().
 * Any failure, or destruction before commit(), closes and removes the temporary, and only the
 * first failure's reason is kept.
 */
#include "ReplacementFile.h"

#include <cerrno>
#include <cstring>
#include <random>

ReplacementFile::ReplacementFile(std::string path)
    : m_path(std::move(path))
{
}

ReplacementFile::~ReplacementFile() { discard(); }

bool ReplacementFile::open()
{
    // A name beside the final one that no one else uses.
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        m_temporaryPath = m_path + ".part-" + std::to_string(entropy());
        errno = 0;
        // Mode x fails with EEXIST when the name is taken, so a collision tries another number and
        // any other error ends the loop.
        m_file = std::fopen(m_temporaryPath.c_str(), "wbx");
        if (m_file)
            return true;
        if (errno != EEXIST)
            break;
    }
    m_temporaryPath.clear();
    return fail(errno);
}

bool ReplacementFile::write(std::string_view text)
{
    if (!m_file)
        return false;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), m_file) != text.size())
        return fail(errno);
    return true;
}

bool ReplacementFile::commit()
{
    if (!m_file)
        return false;
    errno = 0;
    const int closed = std::fclose(m_file);
    m_file = nullptr;
    if (closed != 0)
        return fail(errno);
    errno = 0;
    if (std::rename(m_temporaryPath.c_str(), m_path.c_str()) != 0)
        return fail(errno);
    // Cleared so that discard() in the destructor leaves the renamed file alone.
    m_temporaryPath.clear();
    return true;
}

bool ReplacementFile::fail(int errorNumber)
{
    if (m_error.empty())
        m_error = errorNumber != 0 ? std::strerror(errorNumber) : "write error";
    discard();
    return false;
}

void ReplacementFile::discard()
{
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporaryPath.empty()) {
        std::remove(m_temporaryPath.c_str());
        m_temporaryPath.clear();
    }
}
