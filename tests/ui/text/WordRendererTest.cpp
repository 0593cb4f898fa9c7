// The character renderers: the canvas outline fading with its character, the blurred copy beside a
// label character.

#include <gtest/gtest.h>

#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"
#include "ui/text/CanvasWord.h"
#include "ui/text/TextFixture.h"

namespace TextTest {
namespace {

// Builds single characters by hand inside a box and drives the routines that normally fade them,
// without typing a text. The outline test follows the canvas character through Init, OnCreated and
// OnDie, comparing outline and text alpha in each frame of the fade-in. The blur test needs just
// Init, since its flag alone decides whether the sibling object shows.
TEST_F(TextFixture, CanvasOutlineNeverExceedsItsOwnAlphaWhileItsCharacterFades) {
    PortraitBox& box = Box();
    Engine::SceneObject& character = UIObject("Word", &box.GetTransform());
    auto& text = character.AddComponent<Engine::CanvasText>();
    auto& outline = character.AddComponent<Engine::CanvasOutline>();
    // Set before Init, and so faint that an outline simply copying the text's alpha would exceed
    // it at once.
    outline.SetEffectColor({0, 0, 0, 0.05f});
    auto& word = character.AddComponent<CanvasWord>();
    word.Init(&box, false);
    EXPECT_EQ(word.wordText.Get(), &text);
    EXPECT_EQ(text.Alpha(), 0.0f);
    EXPECT_TRUE(text.GetFont()) << "the language's UI font";

    // The true marks this as the last character, whose completed fade finishes the box.
    box.StartRoutine(word.OnCreated(true));
    for (int frame = 0; frame < 30 && finishes == 0; ++frame) {
        EXPECT_LE(outline.EffectColor().a, 0.05f + 1e-6f);
        // The outline's alpha is its own value scaled by the text's: at text alpha 0.5 it is
        // 0.025.
        EXPECT_NEAR(outline.EffectColor().a, 0.05f * text.Alpha(), 1e-6f);
        Frame();
    }
    EXPECT_EQ(finishes, 1) << "the last character finishes its box";
    EXPECT_EQ(text.Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(outline.EffectColor().a, 0.05f);

    box.StartRoutine(word.OnDie(0.2f));
    Frame();
    EXPECT_LT(outline.EffectColor().a, 0.05f);
    Frame(15);
    EXPECT_EQ(text.Alpha(), 0.0f);
    EXPECT_EQ(outline.EffectColor().a, 0.0f);
}

TEST_F(TextFixture, BlurredLabelCharacterShowsTheBlurBesideIt) {
    PortraitBox& box = Box();
    Engine::SceneObject& cell = UIObject("Cell", &box.GetTransform());
    Engine::SceneObject& blur = UIObject("Blur", &cell.GetTransform());
    // Starts hidden, so the two Init calls show both outcomes: false leaves it hidden, true
    // activates it.
    blur.SetActive(false);
    Engine::SceneObject& character = UIObject("text", &cell.GetTransform());
    AddLabel(character);
    auto& word = character.AddComponent<WidgetWord>();
    word.Init(&box, false);
    EXPECT_FALSE(blur.ActiveSelf());
    EXPECT_EQ(word.wordLabel->Alpha(), 0.0f);
    word.Init(&box, true);
    EXPECT_TRUE(blur.ActiveSelf());
    EXPECT_TRUE(word.isBlur);
}

}  // namespace
}  // namespace TextTest
