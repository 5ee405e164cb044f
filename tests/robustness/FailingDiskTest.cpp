#include "app/ConvertCommand.h"
#include "conversion/Conversion.h"
#include "output/DesktopCommands.h"
#include "output/OutputFiles.h"
#include "tests/support/CaseName.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include "tests/support/KeptText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarnivo;

// Saving on a disk that refuses: each write fails with a message that names
// the file and the system's reason, and the earlier file stays whole. The
// disk is made to fail in a child process of the test: a small or read-only
// file system mounted where only that child sees it (this needs root, as CI
// runs; elsewhere those cases are skipped), or a limit on the size of the
// files it may write, which holds for root too. A folder standing where
// "map.html" should go and a missing folder are in OutputSetTest and
// DesktopCommandsTest. tarnivo-convert, which writes while it converts, must
// answer the same way.

namespace {

enum class Refusal { DiskFull, ReadOnly, FileSizeLimit };

struct FailingDisk : NamedCase {
    Refusal refusal;
    const char* reason;
};

constexpr int kCannotRefuseHere = 77;
constexpr const char* kEarlierPage = "the earlier page\r\n";
constexpr const char* kEarlierDocument = "the earlier document\r\n";

// An export whose page and document take some hundred kilobytes: far more
// than the small disk holds.
std::string largeExport()
{
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "N 47.7111183\tW 91.0121750\t( network " + std::to_string(i) + " )\tBSS\t( 0f:06:25:77:0d:1f )\r\n";
    return text;
}

// Mounts a file system of 64 KiB on folder, seen by this process alone.
bool mountSmallDisk(const std::filesystem::path& folder, std::string& why)
{
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tarnivo-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0755") != 0) {
        why = "cannot mount a small file system here: " + systemReason(errno);
        return false;
    }
    return true;
}

// In the child: refuses as asked, tries both writes of the windows' commands
// and a run of tarnivo-convert on exportPath, and tells what happened.
int refuseAndWrite(const FailingDisk& disk, const std::filesystem::path& folder, const KeptConversion& converter,
    const std::string& exportPath, std::string& outcome)
{
    if (disk.refusal != Refusal::FileSizeLimit && !mountSmallDisk(folder, outcome))
        return kCannotRefuseHere;
    writeTestFile((folder / kMapFileName).string(), kEarlierPage);
    writeTestFile((folder / kEarthFileName).string(), kEarlierDocument);
    if (disk.refusal == Refusal::ReadOnly &&
        mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) != 0) {
        outcome = "cannot make the file system read-only: " + systemReason(errno);
        return kCannotRefuseHere;
    }
    if (disk.refusal == Refusal::FileSizeLimit) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {16 * 1024, 16 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    const std::string page = converter.AssemblePage();
    const std::string document = converter.BuildEarthDocument();
    for (const auto& [fileName, text] : {std::pair {kMapFileName, &page}, std::pair {kEarthFileName, &document}}) {
        const Failure failure = saveTextFile(folder.string(), fileName, [text = text](TextSink& sink) {
            sink.write(*text);
            return Failure();
        });
        outcome +=
            failure ? writeFailureMessage(failure) + "\n" : "saved " + outputPath(folder.string(), fileName) + "\n";
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = runConvertCommand({exportPath, "-o", folder.string()}, "", out, err);
    outcome += "tarnivo-convert exits " + std::to_string(status) + ": " + out.str() + err.str();
    outcome += "map.html holds: " + readTestFile((folder / kMapFileName).string());
    outcome += "GoogleEarth.kml holds: " + readTestFile((folder / kEarthFileName).string());
    const auto entries = std::distance(std::filesystem::directory_iterator(folder), {});
    outcome += "entries: " + std::to_string(entries) + "\n";
    return 0;
}

class FailingDiskWrite : public testing::TestWithParam<FailingDisk> { };

TEST_P(FailingDiskWrite, NamesFileAndReasonAndKeepsTheEarlierFile)
{
    const std::filesystem::path scratch = scratchFolder();
    const std::filesystem::path folder = scratch / "Desktop";
    std::filesystem::create_directory(folder);
    const std::string exportPath = (scratch / "walk.kivel").string();
    writeTestFile(exportPath, largeExport());
    KeptConversion converter("https://maps.example.net");
    converter.convertLog(largeExport());

    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(channel[0]);
        std::string outcome;
        const int status = refuseAndWrite(GetParam(), folder, converter, exportPath, outcome);
        const bool told = write(channel[1], outcome.data(), outcome.size()) == static_cast<ssize_t>(outcome.size());
        _exit(told ? status : 1);
    }
    close(channel[1]);
    std::string outcome;
    char chunk[4096];
    for (ssize_t count; (count = read(channel[0], chunk, sizeof chunk)) > 0;)
        outcome.append(chunk, static_cast<std::size_t>(count));
    close(channel[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the writing child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kCannotRefuseHere)
        GTEST_SKIP() << outcome;
    ASSERT_EQ(WEXITSTATUS(status), 0) << outcome;

    const std::string reason = GetParam().reason;
    EXPECT_EQ(outcome,
        "Could not write " + (folder / "map.html").string() + ": " + reason + "\n" + "Could not write " +
            (folder / "GoogleEarth.kml").string() + ": " + reason + "\n" +
            "tarnivo-convert exits 1: tarnivo-convert: Could not write " + (folder / "map.html").string() + ": " +
            reason + "\n" + "map.html holds: " + kEarlierPage + "GoogleEarth.kml holds: " + kEarlierDocument +
            "entries: 2\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, FailingDiskWrite,
    testing::Values(FailingDisk {"DiskFull", Refusal::DiskFull, "No space left on device"},
        FailingDisk {"ReadOnlyFileSystem", Refusal::ReadOnly, "Read-only file system"},
        FailingDisk {"FileSizeLimit", Refusal::FileSizeLimit, "File too large"}),
    CaseName());

} // namespace
