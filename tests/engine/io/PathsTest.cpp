/*
 * Checks which folder Paths::DefaultPersistent picks for given values of XDG_DATA_HOME and HOME.
 * Each case sets both through ScopedEnv, whose destructors put the old values back when the test
 * body ends.
 */
#include "engine/io/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets or clears a variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, since a later setenv or unsetenv may invalidate the text getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    // Empty if the variable was not set, so the destructor can tell that from one set to an empty
    // text.
    std::optional<std::string> old_;
};

struct EnvCase {
    const char* name;
    // Null unsets the variable.
    const char* dataHome;
    const char* home;
    const char* expected;
};

class PathsTest : public testing::TestWithParam<EnvCase> {};

TEST_P(PathsTest, DefaultPersistentFollowsTheEnvironment) {
    ScopedEnv dataHome("XDG_DATA_HOME", GetParam().dataHome);
    ScopedEnv home("HOME", GetParam().home);
    auto path = Paths::DefaultPersistent();
    ASSERT_TRUE(path) << path.error();
    EXPECT_EQ(*path, GetParam().expected);
}

// Unset, empty and relative values of XDG_DATA_HOME all fall back to .local/share under HOME.
INSTANTIATE_TEST_SUITE_P(
    Environments, PathsTest,
    testing::Values(EnvCase{"DataHome", "/xdg/data", "/home/p", "/xdg/data/zeph"},
                    EnvCase{"NoDataHome", nullptr, "/home/p", "/home/p/.local/share/zeph"},
                    EnvCase{"EmptyDataHome", "", "/home/p", "/home/p/.local/share/zeph"},
                    EnvCase{"RelativeDataHome", "data", "/home/p", "/home/p/.local/share/zeph"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
