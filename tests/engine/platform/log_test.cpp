/*
 * Checks that an installed sink gets the messages in order and that the counters for warnings and
 * errors rise.
 */
#include "engine/platform/log.h"

#include <gmock/gmock.h>

namespace engine {

TEST(Log, SinkReceivesMessagesAndProblemsAreCounted) {
    std::vector<std::string> seen;
    const LogSink previous = setLogSink([&](LogLevel, std::string_view text) { seen.emplace_back(text); });
    // The counts run on through the whole process, so the test compares differences and not
    // totals.
    const int warnings = loggedWarningCount();
    const int errors = loggedErrorCount();

    logInfo("a");
    logWarning("b");
    logError("c");
    logError("d");
    // The sink refers to the local `seen`, so the previous one must be back before this test
    // returns.
    setLogSink(previous);

    EXPECT_THAT(seen, testing::ElementsAre("a", "b", "c", "d"));
    EXPECT_EQ(loggedWarningCount(), warnings + 1);
    EXPECT_EQ(loggedErrorCount(), errors + 2);
}

}  // namespace engine
