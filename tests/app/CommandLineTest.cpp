// The command line refuses what it cannot mean; main() prints the message on stderr
// and leaves with exit code 2 (the ctest dinolaps_usage_error runs the program).
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace dino {
namespace {

// One refused line, run as a test of its own. The arguments start with the first option, without a
// program name in front.
struct BadLine {
    // Becomes the last part of the test's name, so GoogleTest wants it unique and made of letters,
    // digits and underscores.
    const char* name;
    std::vector<const char*> args;
    const char* message;  // a part of the message
};

class CommandLineRefuses : public ::testing::TestWithParam<BadLine> {};

// Each row gets a fresh CommandLine, so nothing parsed for one row can reach the next.
TEST_P(CommandLineRefuses, WithAUsageError) {
    CommandLine line;
    std::string error;
    EXPECT_FALSE(line.Parse(GetParam().args, error));
    // Searching for a part leaves the rest of the wording free; on a mismatch the whole message is
    // printed.
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The seed 18446744073709551616 is 2 to the 64th, one more than 64 unsigned bits hold, and the 25
// digits overflow 64 bits as well. A leading space or plus is refused, though the C number
// functions would take both. The word after an option decides which message comes: -1 and -5 count
// as values and fail as numbers, while --headless, -h or the end of the line mean that the value
// is missing. Later rows combine options that are accepted elsewhere but clash, such as --simulate
// with --autoplay.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineRefuses,
    ::testing::Values(
        BadLine{"NegativeSeed", {"--seed", "-1"}, "--seed wants"},
        BadLine{"SeedTooLarge", {"--seed", "18446744073709551616"}, "--seed wants"},
        BadLine{"SeedWithGarbage", {"--seed", "12abc"}, "--seed wants"},
        BadLine{"SeedWithSpace", {"--seed", " 12"}, "--seed wants"},
        BadLine{"SeedWithPlus", {"--seed", "+12"}, "--seed wants"},
        BadLine{"TwentyFiveDigitFrames",
                {"--headless", "--frames", "1234567890123456789012345"},
                "--frames wants"},
        BadLine{"FramesAboveTheLimit", {"--frames", "1000000001"}, "--frames wants"},
        BadLine{"NegativeFrames", {"--frames", "-5"}, "--frames wants"},
        BadLine{"FramesWithGarbage", {"--frames", "12abc"}, "--frames wants"},
        BadLine{"FractionalFrames", {"--frames", "1.5"}, "--frames wants"},
        BadLine{"NegativeHours", {"--autoplay", "--hours", "-2"}, "--hours wants"},
        BadLine{"ZeroHours", {"--autoplay", "--hours", "0"}, "--hours wants"},
        BadLine{"AbsurdHours", {"--autoplay", "--hours", "1e300"}, "--hours wants"},
        BadLine{"InfiniteHours", {"--autoplay", "--hours", "inf"}, "--hours wants"},
        BadLine{"NanHours", {"--autoplay", "--hours", "nan"}, "--hours wants"},
        BadLine{"HoursWithGarbage", {"--autoplay", "--hours", "12abc"}, "--hours wants"},
        BadLine{"RestartEveryNegative",
                {"--autoplay", "--restart-every", "-1"},
                "--restart-every wants"},
        BadLine{"WindowWithGarbage", {"--window", "540abcx960"}, "--window wants"},
        BadLine{"WindowTooSmall", {"--window", "10x960"}, "--window wants"},
        BadLine{
            "DataDirFollowedByAnOption", {"--data-dir", "--headless"}, "--data-dir needs a value"},
        BadLine{"ScreenshotFollowedByAnOption",
                {"--screenshot", "--frames", "3"},
                "--screenshot needs a value"},
        BadLine{"LastOptionWithoutValue", {"--headless", "--seed"}, "--seed needs a value"},
        BadLine{"LastDataDirWithoutValue", {"--data-dir"}, "--data-dir needs a value"},
        BadLine{"EmptyValue", {"--data-dir", ""}, "--data-dir needs a value"},
        BadLine{"FramesFollowedByHelp", {"--frames", "-h"}, "--frames needs a value"},
        BadLine{"UnknownLanguage", {"--lang", "FR"}, "--lang wants"},
        BadLine{"UnknownRenderer", {"--renderer", "opengl"}, "--renderer wants"},
        BadLine{"UnknownOption", {"--fast"}, "unknown option --fast"},
        BadLine{"ReportWithoutAutoplay", {"--report", "out.json"}, "go with --autoplay"},
        BadLine{"TraceWithoutAutoplay", {"--trace", "trace.txt"}, "go with --autoplay"},
        BadLine{
            "SimulateWithAutoplay", {"--simulate", "--autoplay"}, "does not go with --autoplay"},
        BadLine{"TraceWithSimulate", {"--simulate", "--trace", "t.txt"}, "go with --autoplay"},
        BadLine{"ExitWhenInteractiveWithSimulate",
                {"--simulate", "--exit-when-interactive"},
                "does not go with --simulate"},
        BadLine{"ExitWhenInteractiveWithAutoplay",
                {"--autoplay", "--exit-when-interactive"},
                "does not go with --autoplay"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return std::string(info.param.name); });

// Parses five good lines, each into its own CommandLine, so that an option from one cannot pass
// for a default of another. The assertions stop the test at a refused line, whose fields would
// mean nothing.
TEST(CommandLine, ReadsEveryOptionItKnows) {
    const std::vector<const char*> args = {
        "--headless", "--frames",     "0",       "--seed",     "18446744073709551615",
        "--window",   "1080x2340",    "--lang",  "JP",         "--data-dir",
        "-data",      "--screenshot", "out.png", "--renderer", "software"};
    CommandLine line;
    std::string error;
    ASSERT_TRUE(line.Parse(args, error)) << error;
    EXPECT_TRUE(line.headless);
    // An explicit 0 must survive: --headless without --frames gives 120 below.
    EXPECT_EQ(line.frames, 0);
    // 2 to the 64th minus 1, the largest seed; the next number up is refused in the table above.
    EXPECT_EQ(line.game.seed, 18446744073709551615ull);
    EXPECT_EQ(line.width, 1080);
    EXPECT_EQ(line.height, 2340);
    EXPECT_EQ(line.game.language, "JP");
    EXPECT_EQ(line.game.dataDir, "-data");  // one dash is a name, two start an option
    EXPECT_EQ(line.screenshot, "out.png");
    EXPECT_EQ(line.renderer, platform::sdl::RendererChoice::Software);

    // Fractions of an hour are allowed, unlike fractions of a frame, which the table refuses.
    CommandLine autoplay;
    ASSERT_TRUE(
        autoplay.Parse(std::vector<const char*>{"--autoplay", "--hours", "0.5", "--restart-every",
                                                "30", "--trace", "trace.txt"},
                       error));
    EXPECT_DOUBLE_EQ(autoplay.hours, 0.5);
    EXPECT_EQ(autoplay.trace, "trace.txt");
    EXPECT_DOUBLE_EQ(autoplay.restartEvery, 30);
    // No --frames was given, and --autoplay does not bring in the 120 that --headless alone does.
    EXPECT_EQ(autoplay.frames, -1);

    // --report is accepted with --simulate, although on its own it is refused; --trace is refused
    // even with --simulate.
    CommandLine simulate;
    ASSERT_TRUE(simulate.Parse(std::vector<const char*>{"--simulate", "--hours", "720", "--seed",
                                                        "7", "--report", "r.json"},
                               error))
        << error;
    EXPECT_TRUE(simulate.simulate);
    EXPECT_DOUBLE_EQ(simulate.hours, 720);
    EXPECT_EQ(simulate.game.seed, 7u);
    EXPECT_EQ(simulate.report, "r.json");

    CommandLine headless;
    ASSERT_TRUE(headless.Parse(std::vector<const char*>{"--headless"}, error));
    EXPECT_EQ(headless.frames, 120);
    EXPECT_FALSE(headless.exitWhenInteractive);
    // Frames that repeat exactly: all loading steps at once, whatever the machine's speed.
    EXPECT_EQ(headless.game.loadingStepSeconds, std::numeric_limits<double>::infinity());

    CommandLine window;
    ASSERT_TRUE(window.Parse(std::vector<const char*>{"--exit-when-interactive"}, error));
    EXPECT_TRUE(window.exitWhenInteractive);
    // Without --headless a loading step has a finite length, even when the program is to leave
    // once interactive. The comparison is exact, with no tolerance.
    EXPECT_EQ(window.game.loadingStepSeconds, 0.012);
}

}  // namespace
}  // namespace dino
