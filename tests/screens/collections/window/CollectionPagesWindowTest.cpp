// The system menu's collection pages drawn in a window under the virtual display CI starts (xvfb-run):
// the characters page with the shopkeeper's portrait, his Chinese name, topics and a record whose marked
// word is red; the cards page with the cards' pictures and the count line; the illustrations page with
// both pictures and one of them in the full view. The frames are saved beside the test's temporary
// files for a look.

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "data/saves/SaveService.h"
#include "engine/time/Time.h"
#include "engine/ui/UIRoot.h"
#include "screens/collections/UIRole.h"
#include "screens/system/UISystem.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/UIService.h"

namespace {

using namespace Zeph;
using EngineTest::PixelsNear;
using EngineTest::Rgb;

constexpr Rgb kInk{7, 36, 80};            // the labels' text
constexpr Rgb kWordRed{251, 56, 60};      // a marked word of a record
constexpr Rgb kSkin{240, 210, 185};       // the portraits' faces
constexpr Rgb kCatEye{150, 210, 90};      // the cat card's eyes
constexpr Rgb kLitWindow{240, 200, 120};  // the bookshop's window at night
constexpr Rgb kLitHouse{250, 220, 130};   // the street's lit windows at dusk

class CollectionPagesWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~CollectionPagesWindowTest() override { Engine::Time::SetTimeScale(1); }

    void Frames(int n = 20) {
        for (int i = 0; i < n; ++i) runtime->RunFrame();
    }
    size_t Near(Rgb colour, std::array<float, 4> units) const {
        return PixelsNear(*platform, *UIService::Instance().UiRoot()->GetComponent<Engine::UIRoot>(), colour,
                          units);
    }
};

TEST_F(CollectionPagesWindowTest, EachPageDrawsItsChineseTextAndPictures) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(StartGame());
    SystemSave& save = SaveService::SystemSave();
    for (const auto& [code, record] : {std::pair{"2_1", 1u}, std::pair{"2_2", 2u}, std::pair{"102_1", 4u}})
        save.RecordCodeDic[code] = record;
    save.TopicIdList = {3004, 3005, 3006};
    for (int32_t card : {1, 2, 4}) save.cardIdSet.Add(card);
    for (int32_t picture : {2, 4}) save.IllustrationSet.Add(picture);
    save.OpenUIIllustration = true;
    Frames(40);  // a page takes a use half a second after the last, counted from the start

    auto* menu = dynamic_cast<UISystem*>(UIService::Instance().OpenUI(UIName::UISystem, {}));
    ASSERT_TRUE(menu);
    Frames(30);
    auto* roles = dynamic_cast<UIRole*>(menu->uiChilds.at(0).Get());
    ASSERT_TRUE(roles && roles->GetSceneObject().ActiveInHierarchy());
    for (const auto& label : roles->interactiveLabelList)
        if (label->id == 2) roles->HandleUIInteractive(label.Get());
    roles->SwitchRecord(1);  // the record with a marked word
    Frames();
    EngineTest::KeepFrame(*platform, "collections-characters.png");
    EXPECT_GT(Near(kSkin, {-550, -350, 100, 300}), 2000u) << "the shopkeeper's portrait";
    EXPECT_GT(Near(kInk, {-790, -590, 250, 320}), 40u) << "his name on the chosen label";
    EXPECT_GT(Near(kInk, {-330, 200, 0, 260}), 100u) << "his topics";
    EXPECT_GT(Near(kWordRed, {230, 830, -240, 200}), 20u) << "the record's marked word";

    ASSERT_TRUE(menu->SwitchTab(1));
    Frames();
    EngineTest::KeepFrame(*platform, "collections-cards.png");
    EXPECT_GT(Near(kCatEye, {-400, 0, 0, 290}), 50u) << "the cat's card in the second slot";
    EXPECT_GT(Near(kInk, {-770, -430, 0, 290}), 40u) << "the first card's name and description";
    EXPECT_GT(Near(kInk, {440, 800, -410, -370}), 60u) << "the count line";

    ASSERT_TRUE(menu->SwitchTab(2));
    Frames();
    EngineTest::KeepFrame(*platform, "collections-illustrations.png");
    EXPECT_GT(Near(kLitWindow, {-760, -280, 20, 280}), 3000u) << "CG02 in the first slot";
    EXPECT_GT(Near(kLitHouse, {-240, 240, 20, 280}), 500u) << "CG04 in the second slot";
    auto* pictures = menu->uiChilds.at(2).Get();
    ASSERT_TRUE(pictures);
    UIInteractive* first =
        pictures->GetTransform().Find("content/插画1")->GetSceneObject().GetComponent<UIInteractive>();
    first->Use();
    Frames();
    EngineTest::KeepFrame(*platform, "collections-illustration-view.png");
    EXPECT_GT(Near(kLitWindow, {-640, 640, -340, 380}), 100000u) << "CG02 in the full view";

    for (UISystem* open : runtime->GetWorld().FindObjectsOfType<UISystem>()) open->ClickClose();
    Frames(30);
}

}  // namespace
