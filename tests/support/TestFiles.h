#pragma once

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tarnivo {

inline std::string readTestFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

inline void writeTestFile(const std::string& path, const std::string& contents)
{
    std::ofstream(path, std::ios::binary) << contents;
}

inline std::string testDataPath(const std::string& name) { return std::string(TARNIVO_TEST_DATA) + "/" + name; }

// Compares a whole output with its golden file in tests/data/golden, byte for
// byte. On a mismatch the actual output is written beside the build's tests
// as NAME.actual, so that `diff` shows what changed; with
// TARNIVO_UPDATE_GOLDEN=1 the golden file is rewritten instead.
inline void expectMatchesGolden(const std::string& actual, const std::string& goldenName)
{
    const std::string goldenPath = testDataPath("golden/" + goldenName);
    if (const char* update = std::getenv("TARNIVO_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        writeTestFile(goldenPath, actual);
        return;
    }
    const std::string expected = readTestFile(goldenPath);
    if (actual != expected) {
        const std::string actualPath = std::string(TARNIVO_TEST_OUTPUT) + "/" + goldenName + ".actual";
        writeTestFile(actualPath, actual);
        ADD_FAILURE() << goldenName << " differs from its golden file; see diff " << goldenPath << ' ' << actualPath;
    }
}

} // namespace tarnivo
