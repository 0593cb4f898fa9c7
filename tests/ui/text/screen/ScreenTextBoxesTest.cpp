// The screen text boxes of the subtitle screen's template: where successive narration texts stack, how
// the character grid wraps, the all-at-once fade, the effect colours, the continue position and the
// fade-out; and the widget text's placement, built in code.

#include <gtest/gtest.h>

#include <string>

#include "data/localisation/LocalizationService.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/canvas/CanvasGridLayout.h"
#include "engine/ui/canvas/CanvasOutline.h"
#include "engine/ui/canvas/CanvasText.h"
#include "ui/text/WidgetWord.h"
#include "ui/text/screen/ScreenTextFixture.h"
#include "ui/text/screen/ScreenTextLook.h"
#include "ui/text/screen/ScreenWidgetBox.h"
#include "ui/text/screen/ScreenWidgetText.h"

namespace ScreenTextTest {
namespace {

// Shows texts in the template's character box and its single text, and checks position, grid,
// colours and fades. Kind selects which of the two a parameterised test drives, so that shared
// rules are proved on both; the remaining tests cover what just one of them does, and build the
// widget variants in code. ZephConfig::uiTextPos is global state that carries the stacking
// position from one Show to the next, which makes the order of Show calls matter. Many checks come
// straight after Show, before a frame has run.
enum class Kind { Box, Single };

// GoogleTest builds test names from this, so the results must be unique and hold no characters
// other than letters, digits and underscores.
std::string KindName(Kind kind) {
    return kind == Kind::Box ? "CharacterBox" : "SingleText";
}

// Appends whole strings, so a character of several bytes stays intact. A count of zero gives an
// empty text.
std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// Gives the parameterised tests one view of both renderings: Text() for the common base, Outline()
// for the component that draws the effect.
class ScreenTextKindTest : public ScreenTextFixture, public ::testing::WithParamInterface<Kind> {
protected:
    // The cast gives both branches a common type. Dereferencing is sound because SetUp asserts
    // both pointers, and a fatal failure there keeps the test body from running.
    WordBase& Text() { return GetParam() == Kind::Box ? static_cast<WordBase&>(*box) : *single; }
    // The single text carries its outline on its own object, whereas the box has one per character
    // and the first stands for the rest. For the box, a non-empty text must have been shown
    // before, or there is no front element.
    Engine::CanvasOutline* Outline() {
        if (GetParam() == Kind::Single) return single->GetSceneObject().GetComponent<Engine::CanvasOutline>();
        return box->everyWords.front()->GetSceneObject().GetComponent<Engine::CanvasOutline>();
    }
};

TEST_P(ScreenTextKindTest, TextsStackDownTheScreenFromTheOffsetAndVerticalOnesStay) {
    struct Step {
        ELabelArrange arrange;
        const char* text;
        // Where the text itself lands, followed by where the shared position stands afterwards.
        float placedY;
        float cursorY;
    };
    // The rows depend on each other. The position starts at zero, so the first text takes the
    // offset's 300, and one line moves the position down by 80, to 220 and then 140. The text of
    // two lines sits 20 lower than that, at 120, and leaves the position at 20, a drop of 120 in
    // total. Vertical texts are placed at 20 and leave it there.
    const Step steps[] = {
        {ELabelArrange::横排, "雨停了。", 300, 220},  {ELabelArrange::横排, "街上没有人。", 220, 140},
        {ELabelArrange::横排, "两行\n文字", 120, 20}, {ELabelArrange::竖排, "竖排", 20, 20},
        {ELabelArrange::竖排, "又一行竖排", 20, 20},
    };
    WordBase& text = Text();
    text.boxOffset = {-400, 300};
    text.wordSize = 35;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text);
        text.wordArrange = step.arrange;
        text.Show(step.text, 0);
        // The x comes from the offset for each text; stacking changes y alone.
        EXPECT_EQ(text.GetTransform().LocalPosition(), (Engine::Vector3{-400, step.placedY, 0}));
        EXPECT_EQ(ZephConfig::uiTextPos, (Engine::Vector3{-400, step.cursorY, 0}));
    }
}

TEST_P(ScreenTextKindTest, AShadowAlwaysDrawsFaintAndNoEffectDrawsNoOutline) {
    struct Case {
        Engine::UILabelEffect effect;
        float alpha;
        bool outlined;
        float drawnAlpha;
    };
    // The two shadow rows differ in the alpha asked for, 1 and 0.5, yet draw the same one. An
    // Outline8 keeps its own 0.7.
    const Case cases[] = {
        {Engine::UILabelEffect::Shadow, 1, true, ScreenTextLook::kShadowAlpha},
        {Engine::UILabelEffect::Shadow, 0.5f, true, ScreenTextLook::kShadowAlpha},
        {Engine::UILabelEffect::Outline8, 0.7f, true, 0.7f},
        {Engine::UILabelEffect::None, 1, false, 1},
    };
    WordBase& text = Text();
    text.wordSize = 35;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.effect));
        text.wordEffect = c.effect;
        text.wordEffectSize = 2;
        // Set anew for each case, because Show writes the drawn alpha back into this field.
        text.wordEffectColor = {0.2f, 0.3f, 0.4f, c.alpha};
        text.Show("雨", 0);
        Engine::CanvasOutline* outline = Outline();
        ASSERT_TRUE(outline);
        EXPECT_EQ(outline->Enabled(), c.outlined);
        // Without an effect the component still exists but is disabled, so its colour and distance
        // are of no interest.
        if (!c.outlined) continue;
        EXPECT_FLOAT_EQ(outline->EffectColor().a, c.drawnAlpha);
        EXPECT_FLOAT_EQ(outline->EffectColor().b, 0.4f);
        EXPECT_EQ(outline->EffectDistance(), (Engine::Vector2{2, 2}));
        EXPECT_FLOAT_EQ(text.wordEffectColor.a, c.drawnAlpha) << "stored back for every character";
    }
}

// A single text fades itself out over the die time and then waits it again; a box's characters fade
// in parallel while the base waits.
TEST_P(ScreenTextKindTest, DyingCallsBackAfterTheFadeAndTheWait) {
    // The box calls back 0.1 s after the die time: 0.4 + 0.1 = 0.5. The single text puts its own
    // 0.4 s fade before that, which makes 0.9.
    const float callbackAt = GetParam() == Kind::Single ? 0.9f : 0.5f;
    WordBase& text = Text();
    text.wordSize = 35;
    text.wordShowType = ETextShowType::全部显示;
    text.Show("雨停了", 0);
    // Half a second. The box's characters are fully visible by then, but the single text takes a
    // second to fade in and is about half way. Its fade-out must win over the rest of that fade-in
    // to end at 0.
    Frame(30);
    int calls = 0;
    text.StartRoutine(text.OnDie(0.4f, [&] { ++calls; }));
    const double start = Engine::Time::TimeSinceStart();
    engine->StepUntil([&] { return calls > 0; }, 120);
    EXPECT_EQ(calls, 1);
    // Two frames of tolerance, since the fade and the wait can each end up to a frame late.
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, callbackAt, 2 * kFrame);
    const Engine::CanvasText& faded =
        GetParam() == Kind::Single
            ? *single->uiText
            : *box->everyWords.back()->GetSceneObject().GetComponent<Engine::CanvasText>();
    EXPECT_FLOAT_EQ(faded.Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Renderings, ScreenTextKindTest, ::testing::Values(Kind::Box, Kind::Single),
                         [](const auto& info) { return KindName(info.param); });

using ScreenBoxTest = ScreenTextFixture;

// Two cells stay free at the screen's edge: the character after the last column starts the next row
// (the last row, the next column).
TEST_F(ScreenBoxTest, TheGridWrapsTwoCellsShortOfTheScreen) {
    struct Case {
        ELabelArrange arrange;
        int size;
        Engine::CanvasGridConstraint constraint;
        int count;
    };
    // The count is the number of whole cells along the screen, less two. For 1920 across, size 40
    // gives 48 - 2 = 46, and size 35 gives 54 - 2 = 52 with the fraction dropped. For 1080 down,
    // size 40 gives 27 - 2 = 25.
    const Case cases[] = {
        {ELabelArrange::横排, 40, Engine::CanvasGridConstraint::FixedColumnCount, 46},
        {ELabelArrange::横排, 35, Engine::CanvasGridConstraint::FixedColumnCount, 52},
        {ELabelArrange::竖排, 40, Engine::CanvasGridConstraint::FixedRowCount, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        box->ClearWords();
        box->wordArrange = c.arrange;
        box->wordSize = c.size;
        // One character more than fits in a line, so the last one is the first to wrap.
        box->Show(Repeat("字", c.count + 1), 0);
        Engine::CanvasGridLayout& grid = *box->boxGrid;
        EXPECT_EQ(grid.Constraint(), c.constraint);
        EXPECT_EQ(grid.ConstraintCount(), c.count);
        EXPECT_EQ(grid.CellSize(), (Engine::Vector2{static_cast<float>(c.size), static_cast<float>(c.size)}));
        // No frame has run since Show, so the cells are laid out here before their positions are
        // read.
        grid.Reposition();
        // The cell is compared, not the character, because the grid arranges the cells and the
        // characters sit inside them.
        const Engine::Vector3 first = CellOf(*box->everyWords.front()).LocalPosition();
        const Engine::Vector3 wrapped = CellOf(*box->everyWords.back()).LocalPosition();
        if (c.arrange == ELabelArrange::横排) {
            EXPECT_FLOAT_EQ(wrapped.x, first.x);
            EXPECT_LT(wrapped.y, first.y);
        } else {
            EXPECT_FLOAT_EQ(wrapped.y, first.y);
            // A new column must stand elsewhere, but the test leaves open on which side.
            EXPECT_NE(wrapped.x, first.x);
        }
    }
    // A story file may leave the size out.
    box->ClearWords();
    // The last case left the box vertical, which would limit rows instead of columns.
    box->wordArrange = ELabelArrange::横排;
    box->wordSize = 0;
    box->Show("字", 0);
    // A size of 0 counts like a cell of 1, avoiding a division by zero: 1920 - 2 = 1918.
    EXPECT_EQ(box->boxGrid->ConstraintCount(), 1918);
}

TEST_F(ScreenBoxTest, AnAllAtOnceBoxStartsEveryCharacterInOneFrame) {
    box->wordSize = 35;
    // An interval that would matter if it were used: the eleven characters would start over a span
    // of a second. In this show type it must have no effect.
    box->wordInterval = 0.1f;
    box->wordShowType = ETextShowType::全部显示;
    box->Show("雨停了，街上还没有人。", 0);
    Frame();
    for (const auto& word : box->everyWords)
        EXPECT_GT(word->GetSceneObject().GetComponent<Engine::CanvasText>()->Alpha(), 0);
    EXPECT_FALSE(box->showFinished) << "each character still fades in";
    // With the frame above this makes 14 frames, about 0.23 s, enough for one shared fade but far
    // too short for eleven staggered ones.
    Frame(13);
    EXPECT_TRUE(box->showFinished);
}

TEST_F(ScreenBoxTest, CharactersTakeTheLanguageUIFontAtTheCellSize) {
    box->wordSize = 40;
    box->Show("雨{停}", 0);
    // The braces mark a key word and get no cell of their own, so two characters remain.
    ASSERT_EQ(box->everyWords.size(), 2u);
    auto* text = box->everyWords.back()->GetSceneObject().GetComponent<Engine::CanvasText>();
    EXPECT_EQ(text->Text(), "停");
    EXPECT_EQ(text->FontSize(), 40);
    EXPECT_EQ(text->Size(), (Engine::Vector2{40, 40}));
    EXPECT_EQ(text->GetFont(), LocalizationService::Instance().GetFont(EFontType::UI));
    // Alpha is replaced by 1 for the comparison, as the character has not begun to fade in and
    // only its red, green and blue are settled.
    EXPECT_EQ(Engine::Color(text->GetColor().r, text->GetColor().g, text->GetColor().b, 1),
              ZephConfig::uiKeyColor)
        << "the key word keeps its colour in the box";
}

// The widget rendering, built in code like a template would hold it: labels at the cell size, with the
// same faint shadow.
TEST_F(ScreenBoxTest, AWidgetBoxDrawsLabelsAtTheCellSize) {
    Engine::Transform& ui = Service().UiRoot()->GetTransform();
    Engine::SceneObject& character = engine->GetWorld().CreateObject("Character", &ui);
    // The template object stays inactive, so that just the copies made by Show are seen.
    character.SetActive(false);
    Engine::SceneObject& label = engine->GetWorld().CreateObject("text", &character.GetTransform());
    label.AddComponent<Engine::UILabel>().SetFont(LocalizationService::Instance().GetFont(EFontType::UI));
    // The word sits on the label's object, one level below the cell, matching the parent and child
    // layout that the box copies.
    label.AddComponent<WidgetWord>();
    Engine::SceneObject& object = engine->GetWorld().CreateObject("WidgetBox", &ui);
    auto& widgets = object.AddComponent<ScreenWidgetBox>();
    // These references and settings have to be in place before Show, which builds the characters
    // from them.
    widgets.boxGrid = &object.AddComponent<Engine::CanvasGridLayout>();
    widgets.txtTemplate = &character;
    widgets.wordSize = 40;
    widgets.wordEffect = Engine::UILabelEffect::Shadow;
    widgets.wordEffectColor = {0, 0, 0, 1};
    widgets.Show("雨停", 0);
    ASSERT_EQ(widgets.everyWords.size(), 2u);
    const auto& drawn = *widgets.everyWords.back()->GetSceneObject().GetComponent<Engine::UILabel>();
    EXPECT_EQ(drawn.Text(), "停");
    EXPECT_EQ(drawn.FontSize(), 40);
    EXPECT_EQ(drawn.Width(), 40);
    EXPECT_EQ(drawn.Height(), 40);
    EXPECT_EQ(drawn.EffectStyle(), Engine::UILabelEffect::Shadow);
    // The colour above asks for alpha 1; the shadow rule lowers it here just as in the canvas
    // rendering.
    EXPECT_FLOAT_EQ(drawn.EffectColor().a, ScreenTextLook::kShadowAlpha);
    EXPECT_EQ(widgets.boxGrid->ConstraintCount(), 46);
}

using ScreenSingleTextTest = ScreenTextFixture;

TEST_F(ScreenSingleTextTest, AllAtOnceIsCompleteAtOnceAndFadesInOverASecond) {
    single->wordSize = 28;
    single->wordShowType = ETextShowType::全部显示;
    single->wordColor = {1, 0, 0, 1};
    single->Show("The {rain} has stopped.", 0);
    EXPECT_EQ(single->uiText->GetColor(), (Engine::Color{1, 0, 0, 0})) << "the author's colour, faded out";
    // Finished refers to the text, not to its fade: no frame has run and the alpha is still 0.
    EXPECT_TRUE(single->showFinished);
    EXPECT_EQ(single->uiText->Text(), "The rain has stopped.") << "braces dropped, the key colour not drawn";
    EXPECT_FLOAT_EQ(single->uiText->Alpha(), 0);
    // 30 frames of 1/60 s are half of the one-second fade.
    Frame(30);
    EXPECT_NEAR(single->uiText->Alpha(), 0.5f, 0.05f);
    // 61 frames in all, one more than a second needs, so rounding cannot leave the alpha just
    // below 1.
    Frame(31);
    EXPECT_FLOAT_EQ(single->uiText->Alpha(), 1);
}

TEST_F(ScreenSingleTextTest, TheTextIsSizedToItsContentAndTheMarkerGoesJustRightOfIt) {
    struct Case {
        const char* text;
        bool dropped;
    };
    const Case cases[] = {{"The rain has stopped.", false}, {"The rain\nhas\nstopped.", true}};
    single->wordSize = 28;
    single->boxOffset = {-300, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the second text would stack below the first, and the expected 200 would no
        // longer hold.
        ZephConfig::uiTextPos = Engine::Vector3::Zero();
        single->Show(c.text, 0);
        const Engine::Vector2 size = single->uiText->Size();
        EXPECT_GT(size.x, 28);
        // 56 is twice the font size: one line stays within it, three lines exceed it.
        EXPECT_EQ(size.y > 56, c.dropped);
        const Engine::Vector3 at = single->GetContinuePos();
        // Half the width leads from the text's centre to its right edge, and 25 more is the gap. A
        // width of 300 would give -300 + 150 + 25 = -125. For the tall text the marker also drops
        // by a quarter of the height, so a height of 100 would give y = 175.
        EXPECT_FLOAT_EQ(at.x, -300 + size.x / 2 + 25);
        EXPECT_FLOAT_EQ(at.y, c.dropped ? 200 - 0.25f * size.y : 200);
    }
}

// Placed at its own height, a widget text moves half a line away from the screen's middle, and a line
// too wide for the screen wraps at its border and moves a whole line more.
TEST_F(ScreenSingleTextTest, AWidgetTextMovesAwayFromTheMiddleAndWrapsAtTheBorder) {
    struct Case {
        float y;
        bool wide;
        Engine::UIPivot pivot;
        float placedY;
    };
    // A line is 40 high, so half a line moves 100 to 120 and -100 to -120, while 0 has no side to
    // move to. The wide text adds a whole line: 100 + 20 + 40 = 160, mirrored below the middle.
    const Case cases[] = {
        {100, false, Engine::UIPivot::Left, 120},     {-100, false, Engine::UIPivot::Left, -120},
        {0, false, Engine::UIPivot::Left, 0},         {100, true, Engine::UIPivot::TopLeft, 160},
        {-100, true, Engine::UIPivot::TopLeft, -160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        Engine::SceneObject& object =
            engine->GetWorld().CreateObject("Widget", &Service().UiRoot()->GetTransform());
        // Set before Show, which takes this height as the starting point for its shift.
        object.GetTransform().SetLocalPosition({0, c.y, 0});
        auto& text = object.AddComponent<ScreenWidgetText>();
        text.uiText = &object.AddComponent<Engine::UILabel>();
        text.hideLabel =
            &engine->GetWorld().CreateObject("hide", &object.GetTransform()).AddComponent<Engine::UILabel>();
        for (Engine::UILabel* label : {text.uiText.Get(), text.hideLabel.Get()}) {
            label->SetFont(LocalizationService::Instance().GetFont(EFontType::UI));
            label->SetOverflow(Engine::UILabelOverflow::ResizeFreely);
        }
        text.wordSize = 40;
        // 60 characters of 40 need 2400, more than the 1920 of the screen; 5 need 200 and stay on
        // one line.
        text.Show(Repeat("字", c.wide ? 60 : 5), 0);
        EXPECT_EQ(text.uiText->Pivot(), c.pivot);
        EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().y, c.placedY);
        if (c.wide) {
            // The wrapped width leaves borderSpan free on both sides.
            EXPECT_EQ(text.uiText->Width(), 1920 - 2 * text.borderSpan);
        }
        engine->GetWorld().DestroyImmediate(object);
    }
}

}  // namespace
}  // namespace ScreenTextTest
