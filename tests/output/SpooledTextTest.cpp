#include "output/SpooledText.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tarnivo;

namespace {

std::string readBack(SpooledText& spooled)
{
    StringSink sink;
    const Failure failure = spooled.copyTo(sink);
    EXPECT_FALSE(failure) << failure.reason;
    return sink.take();
}

// Pieces larger and smaller than what is gathered before a write, so that
// truncation falls inside the file and inside what is still gathered.
TEST(SpooledText, KeepsWhatIsWrittenAndDropsWhatIsTruncated)
{
    SpooledText spooled;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string piece(1000 + i % 7, static_cast<char>('a' + i % 26));
        spooled.write(piece);
        expected += piece;
    }
    EXPECT_EQ(spooled.size(), expected.size());
    EXPECT_EQ(readBack(spooled), expected);

    for (const std::size_t size : {expected.size() - 10, std::size_t(1500000), std::size_t(20)}) {
        spooled.truncate(size);
        expected.resize(size);
        spooled.write("tail");
        expected += "tail";
        EXPECT_EQ(readBack(spooled), expected) << size;
    }
    EXPECT_FALSE(spooled.failure()) << spooled.failure().reason;
}

// A disk that fills up (here a limit on the size of files): the failure is
// told, and truncating to what was kept before it makes the text whole again.
TEST(SpooledText, FailedWriteIsToldUntilTruncatedAway)
{
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit {4 << 20, 4 << 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        SpooledText spooled;
        spooled.write(std::string(1 << 20, 'a'));
        const std::size_t kept = spooled.size();
        spooled.write(std::string(1 << 20, 'a')); // flushes the first piece
        for (int i = 0; i < 8; ++i)
            spooled.write(std::string(1 << 20, 'b'));
        const bool told = spooled.failure().reason == "File too large";
        spooled.truncate(kept);
        const bool whole = !spooled.failure() && readBack(spooled) == std::string(1 << 20, 'a');
        _exit(told && whole ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace
