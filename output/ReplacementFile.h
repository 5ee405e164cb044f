#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A file written beside its final name and put in its place whole: until
// commit() an earlier file of that name stays as it was, and one dropped
// without commit() leaves nothing behind. After the first failure every
// call returns false, and error() gives the operating system's reason.
class ReplacementFile {
public:
    explicit ReplacementFile(std::string path);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    bool open();
    bool write(std::string_view text);
    // Closes the file and gives it its final name.
    bool commit();

    const std::string& path() const { return m_path; }
    const std::string& error() const { return m_error; }

private:
    bool fail(int errorNumber);
    void discard();

    std::string m_path;
    std::string m_temporaryPath;
    std::string m_error;
    std::FILE* m_file = nullptr;
};
