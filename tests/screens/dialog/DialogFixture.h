#pragma once
// A started game of the sample package in which a movie's portrait line opens the dialogue box; the
// player's OK is the scripted Return key, and what the box tells the HUD is heard.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/loop/Game.h"
#include "core/startup/ZephEventType.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/ScriptedInput.h"
#include "screens/PortraitExpress.h"
#include "screens/dialog/UIDialog.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/tasks/StoryFixture.h"
#include "ui/text/PortraitText.h"

namespace DialogTest {

using namespace Zeph;

class DialogHeard : public Engine::Mediator {
public:
    DialogHeard() : Engine::Mediator("DialogHeard") {}
    std::vector<std::string> ListNotificationInterests() const override {
        return {"CV_PORTRAIT_EXPRESS", "CV_PORTRAIT_HIDE"};
    }
    void HandleNotification(const Engine::Notification& n) override {
        names.push_back(n.name);
        if (const auto* express = n.BodyAs<PortraitExpress>()) expresses.push_back(*express);
    }
    std::vector<std::string> names;
    std::vector<PortraitExpress> expresses;
};

class DialogFixture : public StoryTest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        StartGame();
        Kestrel::Game::Get()->RegisterMediator(heard);
    }
    ~DialogFixture() override { ZephConfig::IsDialogMovieRun = false; }

    static SystemSave& Settings() { return *SaveService::Instance().systemSave; }

    // Plays a movie of one portrait line on the main line, as the story does.
    void Play(int32_t dialogId, bool forceAutoPlay = false) {
        auto line = std::make_shared<DialogOperation>();
        line->type = MyEventType::对话;
        line->eDialogOperation = EDialogOperation::肖像对话;
        line->dialogId = dialogId;
        line->forceAutoPlay = forceAutoPlay;
        line->bools.Set(BaseEvent::kMainLine, true);
        auto rn = std::make_shared<RunNeed>();
        rn->events = {line};
        rn->action = [ended = movieEnded] { *ended = true; };
        ASSERT_TRUE(GameFacade::GetEventMgr()->Play(rn, true));
    }

    UIDialog* Box() {
        const auto boxes = engine->GetWorld().FindObjectsOfType<UIDialog>();
        return boxes.empty() ? nullptr : boxes.front();
    }
    UIDialog& OpenBox() {
        UIDialog* box = Box();
        if (!box) throw std::runtime_error("the dialogue box is not open");
        return *box;
    }
    PortraitText& Text() {
        PortraitText* text = OpenBox().dialogBox.Get();
        if (!text) throw std::runtime_error("the box has no text");
        return *text;
    }
    uint32_t Shown() { return OpenBox().dialogInfo.dialogId; }

    // The player's OK for one frame.
    void PressOK() {
        Engine::ScriptedInput& keys = engine->Platform().Script();
        keys.PressKey(Engine::KeyCode::Return);
        engine->Step();
        keys.ReleaseKey(Engine::KeyCode::Return);
    }
    // Frames until the row is typed out, or -1.
    int FramesToType(int most = 600) {
        for (int frame = 0; frame <= most; ++frame) {
            if (Text().showFinished) return frame;
            engine->Step();
        }
        return -1;
    }
    // Shows the whole row, by OK while it is still typing.
    void CompleteTyping() {
        if (!Text().showFinished) PressOK();
        ASSERT_GE(FramesToType(2), 0);
    }
    // Past the box's fade-in, after which it takes clicks.
    void UntilShown() {
        ASSERT_TRUE(engine->StepUntil([&] { return OpenBox().showFinished; }, 60));
    }

    int Playing(const std::string& clip) {
        int n = 0;
        for (auto* source : engine->GetWorld().FindObjectsOfType<Engine::AudioSource>())
            n += source->Clip() && source->Clip()->Name() == clip && source->IsPlaying();
        return n;
    }

    std::shared_ptr<DialogHeard> heard = std::make_shared<DialogHeard>();
    std::shared_ptr<bool> movieEnded = std::make_shared<bool>(false);
};

}  // namespace DialogTest
