#include "platform/posix/XdgOpener.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using namespace tarnivo;

namespace {

// The opener runs on its own; wait for the record it leaves, for a generous
// while at most, so that a slow machine does not fail the test.
std::string waitForRecord(const std::string& path)
{
    for (int attempt = 0; attempt < 500 && !std::filesystem::exists(path); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(XdgOpener, HandsThePathToTheOpenerAsOneArgument)
{
    const std::string folder = scratchFolder().string();
    const std::string record = folder + "/opened.txt";
    // A stand-in for xdg-open that records its arguments and their number.
    const std::string opener = folder + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$1\" \"$#\" > '" << record << ".part'\nmv '" << record
                          << ".part' '" << record << "'\n";
    chmod(opener.c_str(), 0755);

    // Shell syntax in a path stays text.
    const std::string path = folder + "/it's \"a map\"; touch " + folder + "/ran $(touch ran).html";
    const bool handedOn = XdgOpener(opener).open(path);

    EXPECT_TRUE(handedOn);
    EXPECT_EQ(waitForRecord(record), path + "|1");
    EXPECT_FALSE(std::filesystem::exists(folder + "/ran"));
    EXPECT_FALSE(std::filesystem::exists("ran"));
}

} // namespace
