// The window play-through's key script against the keyboard plays: the game booted as zeph-game boots
// it, the script's hand-timed start (day one and the day-two morning) played from the script itself, and
// from there the whole story played on with the keyboard, every key noted with its frame. The keys noted
// after the start are the script's rest, and the frames where the screens the story meets show are the
// shots of scripts/playthrough.shots. With ZEPH_WRITE_PLAYTHROUGH=1 the test writes both files anew;
// without it, a difference fails with the rest as the plays pressed it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/BootScene.h"
#include "data/resources/FlipService.h"
#include "data/saves/SaveService.h"
#include "engine/backend/headless/HeadlessEngine.h"
#include "engine/input/Input.h"
#include "engine/input/KeyScript.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "screens/dialog/UIDialog.h"
#include "screens/plot/UIPlotTree.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/save/UIIllustration.h"
#include "screens/setup/UISetUp.h"
#include "screens/system/UISystem.h"
#include "screens/text/UIText.h"
#include "story/GameFacade.h"
#include "story/e2e/WholeStoryPlay.h"
#include "story/maps/MapMgr.h"
#include "support/ConsoleCapture.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIService.h"
#include "ui/text/WordBase.h"
#include "ui/widgets/popups/UILabelPopup.h"

namespace StoryPlay {
namespace {

using namespace Zeph;
using Engine::KeyCode;

// The last frame of the script's hand-timed start.
constexpr uint64_t kStartEnds = 6700;
// The script's line after which the recorded rest follows.
constexpr const char* kRecordedRest = "# The recorded rest: the keyboard plays from here on (see the top).";

// A screen the story meets, shot `offset` frames after the first frame it shows once the one before it
// was met.
struct Screen {
    const char* name;
    std::function<bool()> shows;
    int64_t offset;
};

struct Mark {
    uint64_t frame;
    std::string name;
};

// Notes every key going down or up, on the frame the game reads it, and the frames of the screens.
struct KeyRecorder : Engine::Component {
    std::vector<Engine::KeyStep> steps;
    std::vector<Screen> screens;
    size_t met = 0;
    std::vector<Mark> marks;

    static uint64_t Frame() {
        return static_cast<Engine::HeadlessPlatform&>(Engine::Runtime::Get().GetPlatform()).FrameNumber();
    }
    void OnFrame() override {
        const Engine::Input& input = Engine::Runtime::Get().GetInput();
        for (int n = 1; n < static_cast<int>(KeyCode::Mouse0); ++n) {
            const auto key = Engine::KeyCodeFromNumber(n);
            if (!key) continue;
            if (input.GetKeyDown(*key)) steps.push_back({Frame(), true, *key});
            if (input.GetKeyUp(*key)) steps.push_back({Frame(), false, *key});
        }
        if (met < screens.size() && screens[met].shows()) {
            marks.push_back({static_cast<uint64_t>(static_cast<int64_t>(Frame()) + screens[met].offset),
                             screens[met].name});
            ++met;
        }
    }
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::ComponentClass<KeyRecorder>("Test.KeyRecorder").Build();
        return *info;
    }
};

// The steps in the key script's text, a press where a key goes up on the frame after it went down; the
// marks, when given, as comments where they fall.
std::string ScriptText(const std::vector<Engine::KeyStep>& steps, const std::vector<Mark>& marks) {
    std::ostringstream text;
    size_t mark = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        for (; mark < marks.size() && marks[mark].frame <= steps[i].frame; ++mark)
            text << "# " << marks[mark].frame << ": " << marks[mark].name << "\n";
        const Engine::KeyStep& step = steps[i];
        const auto up = std::find_if(steps.begin() + static_cast<long>(i) + 1, steps.end(),
                                     [&](const Engine::KeyStep& s) { return s.key == step.key; });
        const std::string key(Engine::KeyCodeName(step.key));
        if (step.down && up != steps.end() && !up->down && up->frame == step.frame + 1) {
            text << step.frame << " press " << key << "\n";
            continue;
        }
        // The release of a press is written with it.
        const bool releaseOfPress =
            !step.down &&
            std::any_of(steps.begin(), steps.begin() + static_cast<long>(i), [&](const Engine::KeyStep& s) {
                return s.key == step.key && s.down && s.frame + 1 == step.frame;
            });
        if (!releaseOfPress) text << step.frame << (step.down ? " down " : " up ") << key << "\n";
    }
    for (; mark < marks.size(); ++mark) text << "# " << marks[mark].frame << ": " << marks[mark].name << "\n";
    return text.str();
}

std::string ShotsText(std::vector<Mark> marks) {
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.frame < b.frame; });
    std::ostringstream text;
    text << "# The shots of the key script's recorded rest, frame:name, written with it (see its top).\n";
    for (const Mark& mark : marks) text << mark.frame << ":" << mark.name << "\n";
    return text.str();
}

std::vector<Engine::KeyStep> Sorted(std::vector<Engine::KeyStep> steps) {
    std::sort(steps.begin(), steps.end(), [](const Engine::KeyStep& a, const Engine::KeyStep& b) {
        return std::tuple(a.frame, a.key, a.down) < std::tuple(b.frame, b.key, b.down);
    });
    return steps;
}

// In their order: a key that goes down and up on one frame is written down first.
std::vector<Engine::KeyStep> After(const std::vector<Engine::KeyStep>& steps, uint64_t frame) {
    std::vector<Engine::KeyStep> after;
    for (const Engine::KeyStep& step : steps)
        if (step.frame > frame) after.push_back(step);
    return after;
}

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool OnMap(EGameMap map) {
    return MapMgr::MapIsValid && MapMgr::nowMapId == map && GameFacade::GetMapMgr() &&
           GameFacade::GetMapMgr()->GetNowPlayer();
}

bool OnDay(EDay day, EGameMap map) {
    return StoryPlayer::InScene("GameScene") && SaveService::Instance().CurrentDay() == day && OnMap(map);
}

bool Shows(UIName panel) {
    return UIService::Instance().IsOpened(panel);
}

// The dialogue box's row typed out, its step pending (the box may still hold the last row's text, typed
// out, while the next row has not begun). The recorder, made before the game's objects, sees it on the
// frame after it was drawn, on which the play's confirm already goes on: it is shot a frame earlier.
bool DialogLineWhole() {
    const auto* dialog =
        dynamic_cast<const UIDialog*>(UIService::Instance().GetUIBaseByName(UIName::UIDialog));
    return dialog && Shows(UIName::UIDialog) && dialog->nextAction && StoryPlayer::LineTypedOut();
}

// A subtitle's text screen, popped up over the game, typed out.
bool SubtitleWhole() {
    for (const auto& entry : UIService::Instance().PopUIList)
        if (const auto* text = dynamic_cast<const UIText*>(entry.Get()))
            return text->showFinished && text->textBox && text->textBox->showFinished;
    return false;
}

bool Illustrated() {
    return !Engine::Runtime::Get().GetWorld().FindObjectsOfType<UIIllustration>().empty();
}

bool AtTheTitle() {
    return StoryPlayer::InScene("MainScene") && !FlipService::IsFlipping;
}

bool Questioned() {
    for (const auto& entry : UIService::Instance().PopUIList)
        if (const auto* tip = dynamic_cast<const UIGlobalTip*>(entry.Get()); tip && tip->showFinished)
            return true;
    return false;
}

bool Reasoning(bool closable) {
    const UIReasoning* panel = OpenPanel<UIReasoning>();
    return panel && panel->allowInteractive && panel->btnClose->GetSceneObject().ActiveSelf() == closable;
}

bool TreeShown() {
    const auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().GetUIBaseByName(UIName::UIPlotTree));
    return tree && !tree->treeInteractiveDic.empty() && !UIService::Instance().IsPopOpened(UIName::UIGuide);
}

// The screens of the keyboard's route in the order it meets them; the settings are the route's own marks.
// The play goes on at once from a closable reasoning, a typed subtitle and the load question: they are
// shot on the frame they were first drawn whole, like a typed line.
std::vector<Screen> Screens() {
    return {
        {"street-two", [] { return OnDay(EDay::第二天, EGameMap::主街道); }, 40},
        {"line-chinese", DialogLineWhole, -1},
        {"park", [] { return OnMap(EGameMap::公园); }, 40},
        {"reasoning", [] { return Reasoning(false); }, 10},
        {"no-answer", [] { return Reasoning(true); }, -1},
        {"street-three", [] { return OnDay(EDay::第三天, EGameMap::主街道); }, 40},
        {"subtitle", SubtitleWhole, -1},
        {"topic-chinese", [] { return UIService::IsTopicOpen(); }, 62},
        {"game-over", [] { return Shows(UIName::UIGameOver); }, 30},
        {"title-again", AtTheTitle, 30},
        {"tree", TreeShown, 20},
        {"load-question", Questioned, -1},
        {"node", [] { return OnMap(EGameMap::公园); }, 40},
        {"line-english", DialogLineWhole, -1},
        {"street-three-again", [] { return OnDay(EDay::第三天, EGameMap::主街道); }, 40},
        {"topic-english", [] { return UIService::IsTopicOpen(); }, 62},
        {"ending", Illustrated, 30},
        {"ending-title", AtTheTitle, 30},
    };
}

// What no day play does: the title's settings switched to English with the keys, the focus steered as a
// player sees it, the settings and the language list marked for their shots.
class LanguageSwitch : public StoryPlayer {
public:
    LanguageSwitch(Engine::HeadlessEngine& engine, KeyRecorder& recorder)
        : StoryPlayer(engine), recorder_(recorder) {}

    std::string ToEnglish() {
        // The title's list: new game, continue, settings.
        engine_.Step(31);
        Nudge(Direction::Down);
        Nudge(Direction::Down);
        engine_.Step(31);
        Confirm();
        const auto page = [] {
            auto* menu = dynamic_cast<UISystem*>(UIService::Instance().GetUIBaseByName(UIName::UISystem));
            return menu && UIService::Instance().IsOpened(UIName::UISystem) && menu->showFinished
                       ? dynamic_cast<UISetUp*>(menu->uiChilds.at(UISystem::kSetUpTab).Get())
                       : nullptr;
        };
        if (!StepUntil([&] { return page() != nullptr; }, 300)) return "the settings";
        engine_.Step(40);
        UISetUp& setUp = *page();
        UIInteractive* row = nullptr;
        for (const auto& cell : setUp.interactives)
            if (cell && cell->GetSceneObject().Name() == "language") row = cell.Get();
        if (!row) return "the language row";
        if (std::string missed = FocusOn(setUp, *row); !missed.empty()) return missed;
        Mark("settings", 2);
        engine_.Step(40);
        Confirm();
        if (!StepUntil([&] { return setUp.languagePopup->IsOpen(); }, 60)) return "the language list";
        Mark("languages", 20);
        engine_.Step(20);
        Nudge(Direction::Down);
        Nudge(Direction::Down);
        engine_.Step(40);
        Confirm();
        engine_.Step(10);
        if (setUp.languagePopup->Value() != "English") return "English, not " + setUp.languagePopup->Value();
        engine_.Step(30);
        Cancel();
        if (!StepUntil([] { return !UIService::Instance().IsOpened(UIName::UISystem); }, 300))
            return "the menu closing";
        return {};
    }

private:
    void Mark(const char* name, uint64_t offset) {
        recorder_.marks.push_back({KeyRecorder::Frame() + offset, name});
    }

    KeyRecorder& recorder_;
};

#define PLAY(step)                         \
    do {                                   \
        const std::string missed = (step); \
        ASSERT_EQ(missed, "") << #step;    \
    } while (false)

TEST(PlayThroughScript, TheKeyboardPlaysPressTheScriptsKeysOnItsFrames) {
    const char* source = std::getenv("ZEPH_SOURCE_DIR");
    ASSERT_TRUE(source) << "ZEPH_SOURCE_DIR names the sources";
    const std::string keysPath = std::string(source) + "/scripts/playthrough.keys",
                      shotsPath = std::string(source) + "/scripts/playthrough.shots";
    const std::string keys = Read(keysPath);
    const size_t restAt = keys.find(kRecordedRest);
    ASSERT_NE(restAt, std::string::npos) << keysPath << " has no line \"" << kRecordedRest << "\"";
    auto written = Engine::KeyScript::Parse(keys);
    ASSERT_TRUE(written) << written.error();
    // Only the hand-timed start is played: the recorded rest must not press its old keys into the plays.
    auto script = Engine::KeyScript::Parse(keys.substr(0, restAt));
    ASSERT_TRUE(script) << script.error();
    const std::vector<Engine::KeyStep> start = script->Steps();

    EngineTest::GameEngine engine(1.0f / 60.0f, EngineTest::GameEngine::SamplePackage());
    Engine::SceneObject& holder = engine->GetWorld().CreateObject("KeyRecorder");
    engine->GetWorld().KeepAlive(holder);
    KeyRecorder& recorder = holder.AddComponent<KeyRecorder>();
    engine->Platform().Play(std::move(*script));
    App::RegisterBootScene(engine->GetRuntime());
    engine->GetRuntime().GetScenes().LoadAsync(App::kBootScene);
    engine->Step(static_cast<int>(kStartEnds));
    ASSERT_TRUE(start.empty() || start.back().frame <= kStartEnds) << "the start ends by " << kStartEnds;
    ASSERT_EQ(Sorted(recorder.steps), Sorted(start))
        << "the recorder notes the script's own start as written";

    recorder.screens = Screens();
    WholeStoryPlay story(*engine, InputKind::Keyboard);
    LanguageSwitch language(*engine, recorder);
    PLAY(story.DayTwo());
    PLAY(story.ToTheQuestion());
    PLAY(story.ToTheGameOver());
    PLAY(story.LeaveTheGameOver());
    PLAY(language.ToEnglish());
    PLAY(story.BackToTheUncle());
    PLAY(story.OnToTheNight());
    PLAY(story.BackToTheQuestion());
    PLAY(story.ToTheGoodEnding());
    engine->Step(40);
    EXPECT_EQ(recorder.met, recorder.screens.size())
        << "the screen not met: "
        << (recorder.met < recorder.screens.size() ? recorder.screens[recorder.met].name : "");

    const std::vector<Engine::KeyStep> played = After(recorder.steps, kStartEnds);
    const std::string rest = ScriptText(played, recorder.marks), shots = ShotsText(recorder.marks);
    if (const char* write = std::getenv("ZEPH_WRITE_PLAYTHROUGH"); write && std::string(write) == "1") {
        std::ofstream(keysPath) << keys.substr(0, restAt) << kRecordedRest << "\n" << rest;
        std::ofstream(shotsPath) << shots;
        return;
    }
    // Compared as the script's text without comments, which shows where they part.
    EXPECT_EQ(ScriptText(played, {}), ScriptText(After(written->Steps(), kStartEnds), {}))
        << "the script's rest as the plays pressed it (ZEPH_WRITE_PLAYTHROUGH=1 writes it):\n"
        << rest;
    EXPECT_EQ(shots, Read(shotsPath)) << "the shots of the rest (ZEPH_WRITE_PLAYTHROUGH=1 writes them)";
}

}  // namespace
}  // namespace StoryPlay
