#include "story/e2e/DayThreePlay.h"

#include <cmath>
#include <memory>

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "screens/plot/UIPlotTree.h"
#include "screens/save/UIIllustration.h"
#include "screens/title/UIMain.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/scenes/SceneStates.h"
#include "ui/UIService.h"
#include "ui/focus/UIInteractivePlot.h"

namespace StoryPlay {

using namespace Zeph;

namespace {

constexpr int32_t kBookshop = 2003;
constexpr int32_t kStairs = 3104;
constexpr int32_t kDesk = 3213;

bool Shows(UIName panel) {
    return UIService::Instance().IsOpened(panel);
}

UIPlotTree* Tree() {
    auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().GetUIBaseByName(UIName::UIPlotTree));
    // The tree is built when the opening fade ends.
    return tree && !tree->treeInteractiveDic.empty() ? tree : nullptr;
}

}  // namespace

std::string DayThreePlay::EnterDayThree() {
    ZephConfig::taskDayStart = EDay::第三天;
    ZephConfig::runningMode = ERunningMode::测试流程;
    SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
    if (!StepUntil([] { return InScene("GameScene"); }, 600)) return "the game scene";
    return Morning();
}

std::string DayThreePlay::Morning() {
    if (!StepUntil([] { return GameFacade::GetEventMgr() && GameFacade::GetEventMgr()->IsRun(); }, 60))
        return "day three's morning";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::主街道 || !Active(kAskTask)) return "the street on day three";
    return {};
}

std::string DayThreePlay::PickUpTheCard() {
    if (std::string missed = WalkUpAndUse(kBookendCard); !missed.empty()) return missed;
    if (!StepUntil([] { return UIService::IsGlobalOpen(); }, 120)) return "the card's box";
    engine_.Step(31);
    Confirm();
    if (!StepUntil([] { return !UIService::IsGlobalOpen(); }, 120)) return "the card's box closing";
    return {};
}

std::string DayThreePlay::AskAtTheBookshop() {
    if (std::string missed = WalkUpAndUse(kBookshop); !missed.empty()) return missed;
    return PlayMoviesUntil([] { return UIService::IsTopicOpen(); });
}

std::string DayThreePlay::Answer(int downs) {
    if (std::string missed = AnswerTheTopic(downs); !missed.empty()) return missed;
    if (Active(kChoiceTask)) return "the answer";
    return PlayMovies();
}

std::string DayThreePlay::TellTheTruth() {
    // The paw prints come first on the panel.
    if (std::string missed = Answer(0); !missed.empty()) return missed;
    if (!Active(kWayHomeTask)) return "the way home";
    return {};
}

std::string DayThreePlay::BlameTheStranger() {
    if (std::string missed = Answer(1); !missed.empty()) return missed;
    if (!StepUntil([] { return Shows(UIName::UIGameOver); }, 120)) return "the game-over screen";
    return {};
}

std::string DayThreePlay::LeaveTheGameOver() {
    engine_.Step(30);
    Confirm();
    return ToTitle();
}

std::string DayThreePlay::GoHome() {
    if (std::string missed = WalkUpAndUse(kStairs); !missed.empty()) return missed;
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::家 || !Active(kEndingTask)) return "the home";
    return {};
}

std::string DayThreePlay::ReachTheLastPicture() {
    if (std::string missed = WalkUpAndUse(kDesk); !missed.empty()) return missed;
    // The picture is a pop-up over the game, the line a screen.
    if (!StepUntil(
            [] {
                return !Engine::Runtime::Get().GetWorld().FindObjectsOfType<UIIllustration>().empty() &&
                       Shows(UIName::UIDialog);
            },
            600))
        return "the last picture's line";
    return {};
}

std::string DayThreePlay::CloseTheStory() {
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    return ToTitle();
}

}  // namespace StoryPlay

namespace StoryPlay {

std::string DayThreePlay::ContinueFromTheTitle() {
    engine_.Step(31);
    UIMain* title = OpenPanel<UIMain>();
    if (!title) return "the title";
    UIInteractive* resume = nullptr;
    for (const auto& cell : title->interactives)
        if (cell && cell->GetSceneObject().Name() == "btnContinue") resume = cell.Get();
    if (!resume) return "the title's continue";
    if (std::string missed = FocusOn(*title, *resume); !missed.empty()) return missed;
    engine_.Step(31);
    Confirm();
    if (!StepUntil([] { return Tree() != nullptr; }, 120)) return "the plot tree";
    return CloseTheGuide();
}

std::string DayThreePlay::NudgeTo(UIPlotTree& tree, const UIInteractive& node) {
    // The tree's nodes have no grid places: the focus goes to the nearest node that way. Along the longer
    // way to the node first, along the other where that way has none.
    bool across = false;
    for (int nudges = 0; tree.NowUIInteractive() != &node; ++nudges) {
        const UIInteractive* now = tree.NowUIInteractive();
        if (!now || nudges == 24) return "the focus on node " + std::to_string(node.id);
        // Both move as the tree scrolls.
        const Engine::Vector3 at = now->GetTransform().Position(), to = node.GetTransform().Position();
        if ((std::abs(to.x - at.x) > std::abs(to.y - at.y)) != across)
            Nudge(to.x < at.x ? Direction::Left : Direction::Right);
        else
            Nudge(to.y < at.y ? Direction::Down : Direction::Up);
        engine_.Step(10);
        across = tree.NowUIInteractive() == now && !across;
    }
    return {};
}

std::string DayThreePlay::LoadTheNode(uint32_t node) {
    UIPlotTree* tree = Tree();
    if (!tree) return "the plot tree";
    const auto found = tree->treeInteractiveDic.find(node);
    if (found == tree->treeInteractiveDic.end() || !found->second) return "the node " + std::to_string(node);
    if (!found->second->save) return "the save of node " + std::to_string(node);
    engine_.Step(31);  // past the panel's click debounce
    if (Kind() == InputKind::Mouse)
        tree->SetNowUIInteractive(found->second.Get(), false);
    else if (std::string missed = NudgeTo(*tree, *found->second); !missed.empty())
        return missed;
    Confirm();
    if (!UIService::IsGlobalOpen()) return "the question before loading " + std::to_string(node);
    // The question is read before it is answered.
    if (std::string missed = AcceptTheTip(); !missed.empty()) return missed;
    const bool standing = StepUntil(
        [] {
            return InScene("GameScene") && MapMgr::MapIsValid && GameFacade::GetMapMgr() &&
                   GameFacade::GetMapMgr()->GetNowPlayer();
        },
        900);
    return standing ? "" : "the map of node " + std::to_string(node);
}

}  // namespace StoryPlay
