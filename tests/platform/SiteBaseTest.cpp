/*
 * Checks the page-address helpers and the web-folder lookup of the site base. fileUrl and
 * siteAddress are driven by tables of AddressCase rows, each giving an input and the exact string
 * expected, so every escaped character is pinned down. The WebFolder fixture builds program
 * folders below the scratch folder and puts a site, marked by google.js, at the installed place,
 * the build-tree place or both, as webFolderPlaces reports them. It then checks which folder
 * webFolderFor picks and what it falls back to. The last test runs the same lookup against the
 * real build tree, whose folders come in as macros.
 */
#include "platform/SiteBase.h"

#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace tarnivo;

namespace {

// One table row. The first braced value of each row is held by NamedCase and becomes the test name
// through CaseName(). input is what is handed over, and expected is the exact result.
struct AddressCase : NamedCase {
    std::string input;
    std::string expected;
};

class FileUrl : public testing::TestWithParam<AddressCase> { };

TEST_P(FileUrl, EncodesThePath) { EXPECT_EQ(fileUrl(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Paths, FileUrl,
    testing::Values(AddressCase {"Installed", "/usr/share/tarnivo/web", "file:///usr/share/tarnivo/web"},
        AddressCase {"TrailingSlash", "/opt/tarnivo/web/", "file:///opt/tarnivo/web"},
        AddressCase {"Root", "/", "file:///"}, AddressCase {"Space", "/home/a user/web", "file:///home/a%20user/web"},
        // Characters that would end the attribute, the script string or the
        // style comment the address stands in, or cut the path short.
        AddressCase {"MarkupAndQuotes", "/tmp/\"><script>'x", "file:///tmp/%22%3E%3Cscript%3E%27x"},
        AddressCase {"BackslashAndComment", "/tmp/a\\b*/c", "file:///tmp/a%5Cb%2A/c"},
        AddressCase {"QueryFragmentPercent", "/tmp/a?b#c%20", "file:///tmp/a%3Fb%23c%2520"},
        AddressCase {"Ampersand", "/tmp/a&amp;b", "file:///tmp/a%26amp%3Bb"},
        AddressCase {"LineEnd", "/tmp/a\r\nb", "file:///tmp/a%0D%0Ab"},
        AddressCase {"Utf8", "/home/j\xC3\xBCrgen", "file:///home/j%C3%BCrgen"},
        AddressCase {"DriveLetter", "C:/Program Files/Tarnivo/web", "file:///C:/Program%20Files/Tarnivo/web"},
        AddressCase {"NetworkShare", "//server/share/web", "file://server/share/web"}),
    CaseName());

class SiteAddress : public testing::TestWithParam<AddressCase> { };

TEST_P(SiteAddress, KeepsTheAddressSafeForThePage) { EXPECT_EQ(siteAddress(GetParam().input), GetParam().expected); }

// Unlike fileUrl, siteAddress keeps a valid escape such as '%20' but turns a lone '%' into '%25'.
// The scheme's '://' and a port's colon stay. '?' and '#' are escaped as well, so '/?a=1#b'
// becomes '/%3Fa=1%23b' while '=' is kept. Trailing slashes are trimmed, so 'maps//' ends at
// 'maps'.
INSTANTIATE_TEST_SUITE_P(Addresses, SiteAddress,
    testing::Values(AddressCase {"Plain", "https://maps.example.net", "https://maps.example.net"},
        AddressCase {"WithPathAndPort", "https://example.net:8443/~ann/wifi", "https://example.net:8443/~ann/wifi"},
        AddressCase {"TrailingSlashes", "https://example.net/maps//", "https://example.net/maps"},
        AddressCase {"OnlyTheHost", "https://example.net/", "https://example.net"},
        AddressCase {"KeepsEscapes", "https://example.net/my%20maps", "https://example.net/my%20maps"},
        AddressCase {"LonePercent", "https://example.net/100%", "https://example.net/100%25"},
        AddressCase {"QuoteAndMarkup", "https://example.net/\"><script>", "https://example.net/%22%3E%3Cscript%3E"},
        AddressCase {"SpaceAndBackslash", "https://example.net/a b\\c", "https://example.net/a%20b%5Cc"},
        AddressCase {"CommentEnd", "https://example.net/*/x", "https://example.net/%2A/x"},
        AddressCase {"QueryAndFragment", "https://example.net/?a=1#b", "https://example.net/%3Fa=1%23b"},
        AddressCase {"Apostrophe", "https://example.net/ann's", "https://example.net/ann%27s"}),
    CaseName());

// A program folder with its web folder beside it, as installed or as built.
class WebFolder : public testing::Test {
protected:
    // The tests append its installed and buildTree entries to a program folder. They compare with
    // installedAbsolute when no program folder is known.
    const WebFolderPlaces& places = webFolderPlaces();

    // Creates the folder with any missing parents and puts a google.js file in it, the same file
    // the last test asserts for the built site. It returns the folder so a test can compare it
    // with webFolderFor's answer.
    std::filesystem::path makeSite(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        writeTestFile((folder / "google.js").string(), "// site\n");
        return folder;
    }
};

TEST_F(WebFolder, FindsTheInstalledFolderBesideTheProgram)
{
    const std::filesystem::path program = scratchFolder() / "prefix" / "bin";
    std::filesystem::create_directories(program);
    // lexically_normal folds any '.' and '..' steps of the joined place. webFolderFor is expected
    // to answer in this normalized form.
    const std::filesystem::path site = makeSite((program / places.installed).lexically_normal());
    EXPECT_EQ(webFolderFor(program, places), site);
}

TEST_F(WebFolder, FindsTheBuildTreeFolderBesideTheProgram)
{
    const std::filesystem::path program = scratchFolder() / "build" / "app";
    std::filesystem::create_directories(program);
    const std::filesystem::path site = makeSite((program / places.buildTree).lexically_normal());
    EXPECT_EQ(webFolderFor(program, places), site);
}

TEST_F(WebFolder, PrefersTheInstalledFolder)
{
    const std::filesystem::path program = scratchFolder() / "both" / "bin";
    std::filesystem::create_directories(program);
    // Only the installed folder is compared. The build-tree site exists just to be passed over.
    makeSite((program / places.buildTree).lexically_normal());
    const std::filesystem::path installed = makeSite((program / places.installed).lexically_normal());
    EXPECT_EQ(webFolderFor(program, places), installed);
}

TEST_F(WebFolder, FallsBackToTheInstalledPlace)
{
    const std::filesystem::path program = scratchFolder() / "bare" / "bin";
    std::filesystem::create_directories(program);
    // With no site at either place, the answer is still the installed place beside the program,
    // not an empty path. An empty program folder gives installedAbsolute instead.
    EXPECT_EQ(webFolderFor(program, places), (program / places.installed).lexically_normal());
    EXPECT_EQ(webFolderFor({}, places), places.installedAbsolute);
}

TEST(SiteBase, ProgramsOfTheBuildTreeFindTheBuiltSite)
{
    // The programs are built in TARNIVO_TEST_PROGRAM_FOLDER, the site in
    // TARNIVO_TEST_BUILT_SITE; both are built before the tests run.
    const std::filesystem::path built = std::filesystem::path(TARNIVO_TEST_BUILT_SITE).lexically_normal();
    // ASSERT ends the test here when the site was not built and streams the path into the failure
    // message, so the comparison below never runs against a missing folder.
    ASSERT_TRUE(std::filesystem::is_regular_file(built / "google.js")) << built;
    EXPECT_EQ(webFolderFor(TARNIVO_TEST_PROGRAM_FOLDER, webFolderPlaces()), built);
}

} // namespace
