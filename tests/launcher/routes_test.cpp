#include "tests/support/play_test.h"

namespace tovemark {
namespace {

class Route : public test::PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(Route, LeadsIntoAGameThatDrawsAndSurvivesAMonkeyWithoutAWarning) {
    enter(GetParam());
    screenshot();
    play("monkey 20");
    screenshot();
    EXPECT_THAT(log.warnings(), testing::IsEmpty());
}

std::string testName(const testing::TestParamInfo<std::string>& route) {
    std::string name = route.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Every, Route, testing::ValuesIn(test::PlayTest::routes()), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Route);

}  // namespace
}  // namespace tovemark
