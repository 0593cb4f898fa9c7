// Speech bubbles drawn in a window under the virtual display CI starts (xvfb-run): on the sample's main
// street the juice-shop keeper says an English line and then a Chinese one, each in a paper frame next to
// his head, and every pixel its text changes lies inside that frame. The frames are saved as pictures
// beside the test's temporary files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "data/resources/GoCacheService.h"
#include "data/saves/SaveService.h"
#include "engine/physics/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/canvas/RawImage.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/DialogueMgr.h"
#include "story/movies/EventMgr.h"
#include "support/FramePixels.h"
#include "support/SampleWindow.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "world/characters/RoleCharacter.h"

namespace {

using namespace Zeph;

constexpr int32_t kKeeper = 41;
constexpr int32_t kTask = 201001;

struct Box {
    int left, bottom, right, top;
    bool Holds(int x, int y, int margin = 0) const {
        return x >= left - margin && x < right + margin && y >= bottom - margin && y < top + margin;
    }
};

class BubbleWindowTest : public EngineTest::SampleWindowTest {
protected:
    ~BubbleWindowTest() override { SaveService::SystemSave().language = ELanguageName::简体中文; }

    bool Street() {
        if (!StartGame()) return false;
        EventMgr& events = *GameFacade::GetEventMgr();
        if (!events.PlayMovie("0-书店门前", true)) return false;
        for (int i = 0; i < 60 * 40 && events.IsRun(); ++i) {
            GameFacade::Get()->CallStopRoutine();
            runtime->RunFrame();
        }
        return !events.IsRun() && GameFacade::GetMapMgr()->FoundRole(kKeeper);
    }

    // The bubble showing now.
    static BubbleDialog* Showing() {
        for (const auto& entry : GoCacheService::Instance().bubbleDialog.list)
            if (Engine::SceneObject* go = entry.Get(); go && go->ActiveInHierarchy())
                return go->GetComponent<BubbleDialog>();
        return nullptr;
    }

    // The window pixels the frame of the bubble's size child covers.
    static Box FrameBox(const BubbleDialog& bubble) {
        const Engine::Transform& frame = *bubble.text->GetTransform().Parent()->Find("frame");
        const Engine::Vector2 half = frame.GetSceneObject().GetComponent<Engine::RawImage>()->Size() * 0.5f;
        Engine::Vector3 a =
            Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({-half.x, -half.y, 0}));
        Engine::Vector3 b =
            Engine::Camera::Main()->WorldToScreenPoint(frame.TransformPoint({half.x, half.y, 0}));
        return {static_cast<int>(std::min(a.x, b.x)), static_cast<int>(std::min(a.y, b.y)),
                static_cast<int>(std::max(a.x, b.x)), static_cast<int>(std::max(a.y, b.y))};
    }

    // Pixels in the text's dark blue that differ between the frame drawn with the bubble's text and without
    // it, while the clock stands.
    std::vector<std::pair<int, int>> TextPixels(BubbleDialog& bubble) {
        Engine::Time::SetTimeScale(0);
        runtime->RunFrame();
        const std::vector<uint8_t> shown = platform->LastFrame();
        bubble.text->GetSceneObject().SetActive(false);
        runtime->RunFrame();
        const std::vector<uint8_t> hidden = platform->LastFrame();
        bubble.text->GetSceneObject().SetActive(true);
        Engine::Time::SetTimeScale(1);
        runtime->RunFrame();
        std::vector<std::pair<int, int>> changed;
        const int w = platform->LastFrameSize().width;
        for (size_t i = 0; i + 3 < shown.size(); i += 4)
            if (std::abs(shown[i] - hidden[i]) + std::abs(shown[i + 1] - hidden[i + 1]) +
                        std::abs(shown[i + 2] - hidden[i + 2]) >
                    60 &&
                shown[i + 2] > shown[i] + 20 && shown[i] < 110)
                changed.emplace_back(static_cast<int>(i / 4) % w, static_cast<int>(i / 4) / w);
        return changed;
    }

    int Paper(const Box& box) const {
        const auto& frame = platform->LastFrame();
        const int w = platform->LastFrameSize().width;
        int n = 0;
        for (int y = box.bottom; y < box.top; ++y)
            for (int x = box.left; x < box.right; ++x) {
                const size_t at =
                    (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4;
                n += frame[at] > 235 && frame[at + 1] > 235 && frame[at + 2] > 220;
            }
        return n;
    }
};

TEST_F(BubbleWindowTest, AChineseAndAnEnglishLineStandInsideTheirFramesByTheSpeakersHead) {
    ASSERT_TRUE(runtime);
    ASSERT_TRUE(Street());
    const RoleCharacter& keeper = *GameFacade::GetMapMgr()->FoundRole(kKeeper);
    struct Case {
        ELanguageName language;
        const char* picture;
    };
    // English first: the pooled bubble then shows Chinese in a font that has it.
    for (const Case& c :
         {Case{ELanguageName::英语, "bubble-en.png"}, Case{ELanguageName::简体中文, "bubble-zh.png"}}) {
        SCOPED_TRACE(c.picture);
        SaveService::SystemSave().language = c.language;
        ASSERT_TRUE(GameFacade::GetDialogueMgr()->ShowHeaderDialog(141001, kTask));
        for (int i = 0; i < 30; ++i) runtime->RunFrame();
        BubbleDialog* bubble = Showing();
        ASSERT_TRUE(bubble && bubble->text);
        EngineTest::KeepFrame(*platform, c.picture);
        const Box frame = FrameBox(*bubble);
        const Engine::Vector3 head = Engine::Camera::Main()->WorldToScreenPoint(keeper.modelHead->Position());
        EXPECT_TRUE(frame.Holds(static_cast<int>(head.x), static_cast<int>(head.y), 120))
            << "next to his head";
        EXPECT_GT(frame.right - frame.left, 100);
        EXPECT_GT(Paper(frame), (frame.right - frame.left) * (frame.top - frame.bottom) / 3)
            << "a paper frame";
        const auto text = TextPixels(*bubble);
        EXPECT_GT(text.size(), 150u) << "the line is drawn";
        // Near the bubble, that is: the dialogue screen below has dark-blue letters of its own.
        const auto outside = std::count_if(text.begin(), text.end(), [&](const auto& p) {
            return frame.Holds(p.first, p.second, 150) && !frame.Holds(p.first, p.second);
        });
        EXPECT_EQ(outside, 0) << "every pixel of the line inside the frame";
        // The next language's bubble comes from the pool afresh.
        bubble->GetSceneObject().SetActive(false);
    }
}

}  // namespace
