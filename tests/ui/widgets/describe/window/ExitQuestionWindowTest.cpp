// The title's exit question drawn in a window under the virtual display CI starts (xvfb-run), in
// Chinese and in English: its title, its question and both answers stand inside the box's frame and
// are drawn there, dark text on the light paper and each answer on its face.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SaveService.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "screens/title/UIMain.h"
#include "support/SampleWindow.h"
#include "support/ScreenBox.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"

namespace {

using namespace Zeph;

using Box = EngineTest::ScreenBox;

// Runs the sample in a real window, once per language. The test opens the question through the
// title screen, turns widgets into screen boxes and counts dark pixels of the last frame inside
// them, so a widget that is placed correctly but not drawn still fails.
class ExitQuestionWindowTest : public EngineTest::SampleWindowTest,
                               public ::testing::WithParamInterface<ELanguageName> {
protected:
    // Puts the saved language back to Chinese so that the English run does not carry over into
    // later tests. The check covers a run that stopped before the save service existed.
    ~ExitQuestionWindowTest() override {
        if (SaveService::sInstance) SaveService::Language(ELanguageName::简体中文);
    }

    static Box OnScreen(const Engine::UIWidget& widget) { return Box::Of(widget); }
    // Pixels of the box dark as the box's text is (navy on paper).
    size_t Dark(const Box& box) const {
        const auto& frame = platform->LastFrame();
        const Engine::Resolution size = platform->LastFrameSize();
        size_t n = 0;
        // The box is cut to the frame, so a widget partly off screen counts only its visible
        // pixels and none is read outside the buffer.
        for (int y = std::max(0, static_cast<int>(box.bottom)); y < std::min(size.height, static_cast<int>(box.top)); ++y)
            for (int x = std::max(0, static_cast<int>(box.left)); x < std::min(size.width, static_cast<int>(box.right));
                 ++x) {
                // Four bytes a pixel, row by row: in a frame 800 wide, x 10 and y 2 start at byte
                // (2 * 800 + 10) * 4 = 6440.
                const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(size.width) + static_cast<size_t>(x)) * 4;
                n += frame[at] < 100 && frame[at + 2] < 150;
            }
        return n;
    }
};

TEST_P(ExitQuestionWindowTest, TheQuestionAndBothAnswersAreDrawnInsideTheFrame) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(BootPastLogo());
    // Changed before the title opens, so the title and the question are both built in the tested
    // language.
    LocalizationService::Instance().ChangeLanguage(GetParam());
    auto* title = dynamic_cast<UIMain*>(UIService::Instance().OpenUI(UIName::UIMain));
    ASSERT_TRUE(title);
    for (int i = 0; i < 30; ++i) runtime->RunFrame();
    title->ExitGame();
    // The pixel counts read the last finished frame, so the question needs frames of its own after
    // ExitGame.
    for (int i = 0; i < 5; ++i) runtime->RunFrame();
    UIGlobalTip* tip = nullptr;
    for (const auto& entry : UIService::Instance().PopUIList)
        if (auto* open = dynamic_cast<UIGlobalTip*>(entry.Get())) tip = open;
    ASSERT_TRUE(tip && tip->uiDescribe && tip->btnConfirm && tip->btnCancle);

    const UIDescribe& box = *tip->uiDescribe;
    const Box frame = OnScreen(*box.bgTexture);
    ASSERT_GT(frame.right - frame.left, 400);
    for (Engine::UILabel* text : {box.titleLabel->label.Get(), box.describeLabel->label.Get()}) {
        SCOPED_TRACE(text->Text());
        ASSERT_FALSE(text->Text().empty());
        EXPECT_TRUE(frame.Contains(OnScreen(*text))) << "the text stands inside the frame";
        EXPECT_GT(Dark(OnScreen(*text)), 100u) << "and is drawn";
    }
    for (UILabelButton* button : {tip->btnCancle.Get(), tip->btnConfirm.Get()}) {
        SCOPED_TRACE(button->GetSceneObject().Name());
        const Engine::UILabel& caption = *button->buttonMono->label;
        ASSERT_FALSE(caption.Text().empty());
        EXPECT_TRUE(frame.Contains(OnScreen(*button->buttonMono->normalTexture))) << "the face inside the frame";
        // Together with the check above, this places the caption inside the frame too.
        EXPECT_TRUE(OnScreen(*button->buttonMono->normalTexture).Contains(OnScreen(caption)));
        EXPECT_GT(Dark(OnScreen(caption)), 30u) << "the caption is drawn";
    }
    const Box cancel = OnScreen(*tip->btnCancle->buttonMono->normalTexture);
    const Box confirm = OnScreen(*tip->btnConfirm->buttonMono->normalTexture);
    // Strictly less, so faces that touch or overlap fail as well as swapped ones.
    EXPECT_LT(cancel.right, confirm.left) << "cancel left of confirm, apart";
}

INSTANTIATE_TEST_SUITE_P(Languages, ExitQuestionWindowTest,
                         ::testing::Values(ELanguageName::简体中文, ELanguageName::英语),
                         [](const auto& info) {
                             // Test names need plain ASCII and have to be unique. Any further
                             // language would also be named Chinese here and clash, so it needs
                             // its own branch.
                             return std::string(info.param == ELanguageName::英语 ? "English" : "Chinese");
                         });

}  // namespace
