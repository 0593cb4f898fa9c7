/*
 * Pins down the key table: each key's name and number lead back to the same key, chosen numbers
 * stay as they are, and unknown names or numbers give nothing.
 */
#include "engine/input/KeyCode.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(KeyCodeTest, EveryKeyRoundTripsThroughItsNameAndNumber) {
    int named = 0;
    for (int number = 0; number < static_cast<int>(kKeyCodeCount); ++number) {
        std::optional<KeyCode> key = KeyCodeFromNumber(number);
        if (!key) {
            // A number without a key is a gap and must have no name either, so both lookups agree
            // on which keys exist.
            EXPECT_TRUE(KeyCodeName(static_cast<KeyCode>(number)).empty()) << number;
            continue;
        }
        ++named;
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(*key)), key) << number;
    }
    // Adding a key means raising this count; a lower count means one was lost.
    EXPECT_EQ(named, 105);  // keys are only ever added
}

// Saved bindings hold these numbers: changing one breaks players' settings.
TEST(KeyCodeTest, NumbersAndNamesAreStable) {
    EXPECT_EQ(static_cast<int>(KeyCode::A), 1);
    EXPECT_EQ(static_cast<int>(KeyCode::Digit1), 31);
    EXPECT_EQ(static_cast<int>(KeyCode::F12), 51);
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 70);
    EXPECT_EQ(static_cast<int>(KeyCode::LeftShift), 90);
    EXPECT_EQ(static_cast<int>(KeyCode::RightShift), 91);
    EXPECT_EQ(static_cast<int>(KeyCode::Mouse0), 140);
    EXPECT_EQ(KeyCodeName(KeyCode::RightShift), "RightShift");
    EXPECT_EQ(KeyCodeFromName("LeftAlt"), KeyCode::LeftAlt);
}

TEST(KeyCodeTest, UnknownNamesAndNumbersAreRejected) {
    // Names are matched with their exact capitals, so this is not RightShift.
    EXPECT_EQ(KeyCodeFromName("rightshift"), std::nullopt);
    EXPECT_EQ(KeyCodeFromName(""), std::nullopt);
    // 27 lies inside the range but in a gap, while -1 and 100000 lie outside it.
    EXPECT_EQ(KeyCodeFromNumber(27), std::nullopt);
    EXPECT_EQ(KeyCodeFromNumber(-1), std::nullopt);
    EXPECT_EQ(KeyCodeFromNumber(100000), std::nullopt);
    EXPECT_TRUE(KeyCodeName(static_cast<KeyCode>(5000)).empty());
    EXPECT_EQ(MouseButtonKey(2), KeyCode::Mouse2);
    EXPECT_EQ(MouseButtonKey(7), std::nullopt);
}

}  // namespace
}  // namespace Engine
