/*
 * Runs tarnivo-convert as a child process, with its standard streams sent to files, to check what
 * only a whole process shows. `start` forks and execs the program, and `statusOf` reaps it and
 * turns its end into a shell-style code. Each test seeds an output folder with an earlier page and
 * document before the run. The tests then check the exit code, the standard streams and that
 * folder. A failed or signalled run must leave the seeded files as they were, with nothing added
 * beside them.
 */
#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarnivo;

// tarnivo-convert as a program: standard input and output, signals and
// limits that only a process of its own can show.

namespace {

// One record in the summary layout, ended by CR LF; its SSID shows up in the page as "alinksys1".
const std::string kRecord = "N 47.7111183\tW 91.0121750\t( linksys )\tBSS\t( 0f:06:25:77:0d:1f )\r\n";

// The caller must pass pid to statusOf, which also reaps the child; errPath is where the child's
// standard error went.
struct Started {
    pid_t pid;
    std::string errPath;
};

// Starts tarnivo-convert with arguments, standard input from inPath,
// standard output to outPath and standard error to a file "stderr" in
// errFolder; inChild runs in the child before it starts.
Started start(const std::vector<std::string>& arguments, const std::string& inPath, const std::string& outPath,
    const std::filesystem::path& errFolder, const std::function<void()>& inChild = {})
{
    // Built before fork, so the child uses it for the redirect and the parent returns it to the
    // caller.
    const std::string errPath = (errFolder / "stderr").string();
    // Only the child, where fork returns 0, takes the branch below; the parent returns at once
    // without waiting.
    const pid_t pid = fork();
    if (pid == 0) {
        // Each dup2 puts a freshly opened file on descriptor 0, 1 or 2, so the program sees the
        // files as its standard streams; O_TRUNC empties output left by an earlier run into the
        // same folder.
        dup2(open(inPath.c_str(), O_RDONLY), 0);
        dup2(open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        dup2(open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        // Runs after the redirects and before execv, so settings it makes, such as resource
        // limits, pass to the program and not to the test process.
        if (inChild)
            inChild();
        // execv takes char* const[], hence the casts; the strings stay alive because the child
        // either replaces its image or exits before returning.
        std::vector<char*> argv {const_cast<char*>(TARNIVO_CONVERT_PROGRAM)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        // execv needs the argument array ended by a null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv failed; _exit skips the copied test process's atexit handlers and
        // stdio buffers, and 127 is the code a shell gives for a command it cannot run.
        _exit(127);
    }
    return {pid, errPath};
}

// The shell's view of how the program ended: its exit status, or 128 and
// the number of the signal that ended it.
int statusOf(pid_t pid)
{
    int status = 0;
    // Blocks until the child ends and reaps it.
    waitpid(pid, &status, 0);
    // A run ended by SIGTERM (15) gives 128 + 15 = 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

class ConvertProgram : public testing::Test {
protected:
    // The earlier files give a run something it could wrongly replace or leave temporaries beside.
    void SetUp() override
    {
        m_folder = scratchFolder();
        m_out = m_folder / "out";
        std::filesystem::create_directory(m_out);
        writeTestFile((m_out / "map.html").string(), "earlier page");
        writeTestFile((m_out / "GoogleEarth.kml").string(), "earlier document");
        m_export = (m_folder / "walk.kivel").string();
        writeTestFile(m_export, kRecord);
    }

    // Checks both the contents and the folder's full listing, so a temporary left behind or a
    // replaced file fails the test.
    void expectEarlierFilesOnly()
    {
        EXPECT_EQ(readTestFile((m_out / "map.html").string()), "earlier page");
        EXPECT_EQ(readTestFile((m_out / "GoogleEarth.kml").string()), "earlier document");
        EXPECT_EQ(folderEntries(m_out), (std::vector<std::string> {"GoogleEarth.kml", "map.html"}));
    }

    std::filesystem::path m_folder;
    std::filesystem::path m_out;
    std::string m_export;
};

TEST_F(ConvertProgram, DashReadsStandardInput)
{
    // "-" makes the program read the export from standard input, here fed from m_export.
    const Started run = start({"-", "-o", m_out.string()}, m_export, (m_folder / "stdout").string(), m_folder);
    EXPECT_EQ(statusOf(run.pid), 0);
    // rfind at position 0 checks only that the summary line starts standard output.
    EXPECT_EQ(readTestFile((m_folder / "stdout").string()).rfind("Converted 1 file: 1 access point taken", 0), 0u);
    EXPECT_NE(readTestFile((m_out / "map.html").string()).find("alinksys1"), std::string::npos);
}

TEST_F(ConvertProgram, FailedWriteToStandardOutputFails)
{
    // Every write to /dev/full fails, so the report cannot be printed and the run must exit with
    // 1.
    const Started run = start({m_export, "-o", m_out.string()}, "/dev/null", "/dev/full", m_folder);
    EXPECT_EQ(statusOf(run.pid), 1);
}

TEST_F(ConvertProgram, KmlNameTakenByAFolderChangesNeitherFile)
{
    std::filesystem::remove(m_out / "GoogleEarth.kml");
    // The inner "kept" entry makes the folder non-empty, so it cannot be removed or replaced by a
    // file.
    std::filesystem::create_directories(m_out / "GoogleEarth.kml" / "kept");
    const Started run = start({m_export, "-o", m_out.string()}, "/dev/null", "/dev/null", m_folder);
    EXPECT_EQ(statusOf(run.pid), 1);
    EXPECT_EQ(readTestFile(run.errPath),
        "tarnivo-convert: Could not write " + (m_out / "GoogleEarth.kml").string() + ": Is a directory\n");
    // The page comes first in the name order too, yet it must not be replaced when the document
    // cannot be written.
    EXPECT_EQ(readTestFile((m_out / "map.html").string()), "earlier page");
    EXPECT_EQ(folderEntries(m_out), (std::vector<std::string> {"GoogleEarth.kml", "map.html"}));
}

// A run that is still reading its input when the signal comes: its
// temporaries go, the earlier files stay.
TEST_F(ConvertProgram, SignalRemovesTheTemporaries)
{
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        const std::string fifo = (m_folder / "input").string();
        // mkfifo fails on an existing name, so the previous round's FIFO goes first.
        std::filesystem::remove(fifo);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // The child's open of the FIFO blocks until the parent opens it for writing.
        const Started run = start({"-", "-o", m_out.string()}, fifo, "/dev/null", m_folder);
        const int writer = open(fifo.c_str(), O_WRONLY);
        // The writer stays open, so the program never sees end of input and is still reading when
        // the signal comes.
        ASSERT_GE(write(writer, kRecord.data(), kRecord.size()), 0);
        // Two earlier files plus at least two more means the run has made its temporaries; only
        // then is the signal sent.
        while (folderEntries(m_out).size() < 4)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        kill(run.pid, signalNumber);
        // 128 + signalNumber means the process was ended by that signal rather than by a plain
        // exit.
        EXPECT_EQ(statusOf(run.pid), 128 + signalNumber);
        // Closed only after the child is reaped, so end of input cannot reach it first.
        close(writer);
        expectEarlierFilesOnly();
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC marks AddressSanitizer with __SANITIZE_ADDRESS__, Clang through __has_feature.
#define TARNIVO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TARNIVO_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(ConvertProgram, OutOfMemoryIsReportedAndLeavesNothing)
{
#ifdef TARNIVO_ADDRESS_SANITIZER
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#endif
    const std::string huge = (m_folder / "huge.kivel").string();
    // A summary export by its first line, 4 GiB in all.
    writeTestFile(huge, "# $Creator: Network Stumbler Version 0.4.0" + std::string(64, ' ') + "\r\n");
    // 1 << 32 bytes = 4 GiB, the length past the first line filled with zero bytes.
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 32);
    const Started run = start({huge, "-o", m_out.string()}, "/dev/null", "/dev/null", m_folder, [] {
        // 512 << 20 = 536870912 bytes (512 MiB) as both soft and hard address-space limit, set in
        // the child only, so the test process keeps its own.
        const rlimit limit {512 << 20, 512 << 20};
        setrlimit(RLIMIT_AS, &limit);
    });
    EXPECT_EQ(statusOf(run.pid), 1);
    EXPECT_EQ(readTestFile(run.errPath), "tarnivo-convert: out of memory while converting " + huge + "\n");
    expectEarlierFilesOnly();
}

// Runs into one folder take turns: the page and the document always come
// from the same run.
TEST_F(ConvertProgram, RacingRunsNeverMixTheirFiles)
{
    // 2000 records per file make each run long enough for the two to overlap; the SSID tells which
    // run wrote a file.
    std::string first;
    std::string second;
    for (int i = 0; i < 2000; ++i) {
        first += "N 1.5\tW 2.5\t( first )\tBSS\t( 00:11:22:33:44:55 )\r\n";
        second += "N 1.5\tW 2.5\t( second )\tBSS\t( 00:11:22:33:44:55 )\r\n";
    }
    writeTestFile((m_folder / "first.kivel").string(), first);
    writeTestFile((m_folder / "second.kivel").string(), second);
    for (int round = 0; round < 30; ++round) {
        // Both runs start before either is waited for, so they run at the same time.
        const Started one =
            start({(m_folder / "first.kivel").string(), "-o", m_out.string()}, "/dev/null", "/dev/null", m_folder);
        const Started two =
            start({(m_folder / "second.kivel").string(), "-o", m_out.string()}, "/dev/null", "/dev/null", m_folder);
        ASSERT_EQ(statusOf(one.pid), 0);
        ASSERT_EQ(statusOf(two.pid), 0);
        const bool pageFromFirst = readTestFile((m_out / "map.html").string()).find("afirst1") != std::string::npos;
        const bool documentFromFirst =
            readTestFile((m_out / "GoogleEarth.kml").string()).find("SSID:first|") != std::string::npos;
        // Page and document must agree on the run, whichever one finished last.
        ASSERT_EQ(pageFromFirst, documentFromFirst) << "round " << round;
    }
    // After all 30 rounds no temporary of either run remains.
    EXPECT_EQ(folderEntries(m_out), (std::vector<std::string> {"GoogleEarth.kml", "map.html"}));
}

} // namespace
