// A settings file with values the game does not know: each is brought to the nearest known value with
// a log line when the file is read, and the rest of the file is taken as it is.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/saves/SaveServiceFixture.h"

namespace Zeph {
namespace {

TEST_F(SaveServiceTest, OutOfRangeSettingsAreClampedToTheNearestKnownValueWithALogLine) {
    // One setting per row: damage puts the bad value in, kept tells whether the loaded value is
    // the expected one, and logged is the end of the log line, with the value before and after.
    struct Row {
        std::string name;
        std::function<void(SystemSave&)> damage;
        std::function<bool(const SystemSave&)> kept;
        std::string logged;
    };
    // A value outside the range moves to the nearer end: size 9 becomes 7 and -3 becomes 0, while
    // the mode 0 becomes 1, because the modes start at 1. Volumes stay between 0 and 1. Not a
    // number has no nearest value, so it falls back to 0.5, the volume of a new record.
    const std::vector<Row> rows{
        {"size above", [](SystemSave& s) { s.windowSize = static_cast<EWindowSize>(9); },
         [](const SystemSave& s) { return s.windowSize == EWindowSize::W2560x1440; }, "windowSize 9 → 7"},
        {"size below", [](SystemSave& s) { s.windowSize = static_cast<EWindowSize>(-3); },
         [](const SystemSave& s) { return s.windowSize == EWindowSize::W1280x720; }, "windowSize -3 → 0"},
        {"mode", [](SystemSave& s) { s.windowMode = static_cast<EWindowMode>(0); },
         [](const SystemSave& s) { return s.windowMode == EWindowMode::全屏模式; }, "windowMode 0 → 1"},
        {"language", [](SystemSave& s) { s.language = static_cast<ELanguageName>(40); },
         [](const SystemSave& s) { return static_cast<int>(s.language) == 12; }, "language 40 → 12"},
        {"music", [](SystemSave& s) { s.volumeBgm = 3; },
         [](const SystemSave& s) { return s.volumeBgm == 1; }, "volumeBgm 3.000000 → 1.000000"},
        {"effect", [](SystemSave& s) { s.volumeEffect = -0.5f; },
         [](const SystemSave& s) { return s.volumeEffect == 0; }, "volumeEffect -0.500000 → 0.000000"},
        {"not a number", [](SystemSave& s) { s.volumeDialog = std::nanf(""); },
         [](const SystemSave& s) { return s.volumeDialog == 0.5f; }, "volumeDialog nan → 0.500000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SystemSave stored;
        // No row touches this setting, so it shows that one bad value does not make the service
        // discard the whole file.
        stored.autoDialog = true;
        row.damage(stored);
        // The file has to be in place before Start, which reads and repairs it. The lines are
        // cleared in between, so that a match below comes from this row's start.
        Store(stored, SystemFile());
        lines.clear();
        SaveService& service = Start();
        EXPECT_TRUE(row.kept(SaveService::SystemSave()));
        EXPECT_TRUE(SaveService::SystemSave().autoDialog) << "the rest of the file stays";
        // The whole line is compared, so the setting's name and both values count.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line == "设置超出范围：" + row.logged;
        })) << row.logged;
        // The service goes away at once, so that the next row starts a new one that reads the next
        // file.
        engine->GetWorld().DestroyImmediate(service.GetSceneObject());
    }
}

TEST_F(SaveServiceTest, SettingsInRangeLogNothing) {
    // A new record's own values are all in range.
    Store(SystemSave{}, SystemFile());
    Start();
    // Just the common beginning is compared, so a line about any setting would fail the test.
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("设置超出范围"); }));
}

}  // namespace
}  // namespace Zeph
