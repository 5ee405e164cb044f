#include "output/DesktopCommands.h"
#include "output/OutputFiles.h"
#include "platform/UserFolders.h"
#include "platform/Utf8Path.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/windows/RedirectedDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace tarnivo;

namespace {

// The map command's road on Windows, through the shell's real known
// folders: a desktop whose path no 8-bit code page holds gets the page, and
// the opener is handed its path whole.
TEST(RedirectedDesktop, MapReachesADesktopNamedOutsideTheCodePage)
{
    ASSERT_EQ(userFolder("DESKTOP"), kRedirectedDesktop);
    std::filesystem::create_directories(utf8Path(kRedirectedDesktop));
    RecordingOpener opener;
    const Failure failure = saveAndLaunchMap(
        SystemUserFolders(),
        [](TextSink& page) {
            page.write("<html></html>");
            return Failure();
        },
        opener);
    ASSERT_FALSE(failure) << failure.path << ": " << failure.reason;

    const std::string page = outputPath(kRedirectedDesktop, kMapFileName);
    EXPECT_EQ(opener.opened, std::vector<std::string> {page});
    std::ifstream file(utf8Path(page), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), std::string("<html></html>") + kFileEnd.data());
}

} // namespace
