// What the command line of zeph-game makes of scripted runs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace App {
namespace {

// `args` is taken by value and owns the characters argv points into. The pointers are gathered
// after the insert, because inserting can move the strings.
Engine::Result<AppOptions> Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "zeph-game");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseOptions(static_cast<int>(argv.size()), argv.data());
}

// "20:shots/b:c.png" must give frame 20 and the path "shots/b:c.png", and the shots keep their
// order with another option between them.
TEST(AppOptions, ScreenshotsAtFramesAddUpAndOnlyTheFirstColonSplits) {
    const auto options =
        Parse({"--screenshot-at", "10:a.png", "--keys", "run.keys", "--screenshot-at", "20:shots/b:c.png"});
    ASSERT_TRUE(options) << options.error();
    EXPECT_EQ(options->frameShots, (std::vector<FrameShot>{{10, "a.png"}, {20, "shots/b:c.png"}}));
    EXPECT_EQ(options->keysPath, "run.keys");
    EXPECT_TRUE(ScriptedRun(*options));
    EXPECT_FALSE(ScriptedRun(Parse({"--screenshot", "last.png"}).value()));
}

}  // namespace
}  // namespace App
