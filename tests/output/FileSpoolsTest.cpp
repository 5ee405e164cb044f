#include "output/OutputSet.h"

#include "tests/support/ScratchFolder.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarnivo;

namespace {

// A part kept aside in a spool that the disk cannot hold (here a limit on
// the size of files) fails its file: the set commits nothing, says why, and
// the earlier file stays, instead of a document written short.
TEST(FileSpools, SpoolThatCannotKeepItsPartFailsTheFile)
{
    const std::filesystem::path folder = scratchFolder();
    const std::string document = (folder / "GoogleEarth.kml").string();
    writeTestFile(document, "earlier document");
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {4 << 20, 4 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        OutputSet set(folder.string());
        TextSink& sink = set.add("GoogleEarth.kml");
        const bool opened = set.open();
        const std::unique_ptr<TextSpool> spool = set.spoolsFor(sink).make();
        for (int i = 0; i < 8; ++i)
            spool->write(std::string(1 << 20, 'p'));
        sink.write("head");
        static_cast<void>(spool->copyTo(sink));
        const bool refused = opened && !set.commit() &&
            writeFailureMessage(set.failure()) == "Could not write " + document + ": File too large";
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readTestFile(document), "earlier document");
}

} // namespace
