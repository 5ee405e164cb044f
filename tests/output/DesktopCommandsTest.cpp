#include "output/DesktopCommands.h"

#include "tests/support/KeptText.h"

#include "tests/support/RecordingOpener.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tarnivo;

namespace {

// Points HOME and the user-dirs configuration at a folder of the test's own.
class DesktopCommands : public testing::Test {
protected:
    void SetUp() override
    {
        m_home = scratchFolder();
        std::filesystem::create_directories(m_home / "config");
        setenv("HOME", m_home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        m_page.SetMapCenter("1.5", "-2.5");
    }

    void configureDesktop(const std::string& value)
    {
        writeTestFile((m_home / "config" / "user-dirs.dirs").string(), "XDG_DESKTOP_DIR=\"" + value + "\"\n");
    }

    std::filesystem::path m_home;
    KeptMapPage m_page {"https://maps.example.net"};
    const TextWriter m_writePage = [this](TextSink& page) {
        page.write(m_page.AssemblePage());
        return Failure();
    };
    RecordingOpener m_opener;
};

TEST_F(DesktopCommands, DesktopFolderComesFromUserDirs)
{
    configureDesktop("$HOME/Bureau");
    EXPECT_EQ(GetSpecialFolderPath(kDesktopFolderNumber), "");
    std::filesystem::create_directory(m_home / "Bureau");
    EXPECT_EQ(GetSpecialFolderPath(kDesktopFolderNumber), (m_home / "Bureau").string());
    EXPECT_EQ(GetSpecialFolderPath(kProfileFolderNumber), m_home.string());
    EXPECT_EQ(GetSpecialFolderPath(12345), "");
}

TEST_F(DesktopCommands, MapCommandSavesThenOpensThePage)
{
    std::filesystem::create_directory(m_home / "Desktop");
    const std::string path = (m_home / "Desktop" / "map.html").string();
    writeTestFile(path, "an older page that is longer than the new one" + std::string(100000, '.'));
    for (int press = 1; press <= 2; ++press) {
        const Failure failure = saveAndLaunchMap(m_writePage, m_opener);
        EXPECT_FALSE(failure) << writeFailureMessage(failure);
    }
    EXPECT_EQ(readTestFile(path), m_page.AssemblePage() + "\r\n");
    EXPECT_EQ(m_opener.opened, std::vector<std::string>(2, path));
}

TEST_F(DesktopCommands, PageThatCouldNotBeSavedIsNotOpened)
{
    std::filesystem::create_directories(m_home / "Desktop" / "map.html");
    const Failure failure = saveAndLaunchMap(m_writePage, m_opener);
    EXPECT_EQ(writeFailureMessage(failure),
        "Could not write " + (m_home / "Desktop" / "map.html").string() + ": Is a directory");
    EXPECT_TRUE(m_opener.opened.empty());
    EXPECT_TRUE(std::filesystem::is_directory(m_home / "Desktop" / "map.html"));
}

TEST_F(DesktopCommands, WithoutDesktopFilesGoHome)
{
    configureDesktop("$HOME/Missing");
    const std::string document = KeptEarthDocument().BuildEarthDocument();
    const Failure failure = saveForGoogleEarth([&document](TextSink& sink) {
        sink.write(document);
        return Failure();
    });
    EXPECT_FALSE(failure) << writeFailureMessage(failure);
    EXPECT_EQ(readTestFile((m_home / "GoogleEarth.kml").string()), document + "\r\n");
}

TEST_F(DesktopCommands, WithoutDesktopOrHomeNothingIsWritten)
{
    setenv("HOME", "", 1);
    setenv("XDG_CONFIG_HOME", "", 1);
    const Failure failure = saveAndLaunchMap(m_writePage, m_opener);
    EXPECT_EQ(writeFailureMessage(failure), "Could not write map.html: there is no desktop or home folder");
    EXPECT_TRUE(m_opener.opened.empty());
}

} // namespace
