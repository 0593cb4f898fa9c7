/*
 * Plays the third day to either ending, and also resumes the story from a saved node of the plot
 * tree. The day runs from EnterDayThree to the bookshop's question, where it splits: TellTheTruth
 * leads on through GoHome and ReachTheLastPicture to CloseTheStory, BlameTheStranger to
 * LeaveTheGameOver. ContinueFromTheTitle opens the tree that LoadTheNode needs. Steps return an
 * empty string when they succeed, otherwise the name of what was not reached, and they check
 * progress by the active task, the current map and the open panels.
 */
#include "story/e2e/DayThreePlay.h"

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/scenes/SceneLoader.h"
#include "core/startup/ZephConfig.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/World.h"
#include "engine/ui/UIPanel.h"
#include "screens/plot/UIPlotTree.h"
#include "screens/save/UIIllustration.h"
#include "screens/title/UIMain.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/scenes/SceneStates.h"
#include "support/UIPointer.h"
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

// Null when the panel is missing, is of another type or has no nodes yet, so callers can poll this
// one function until the tree is usable.
UIPlotTree* Tree() {
    auto* tree = dynamic_cast<UIPlotTree*>(UIService::Instance().GetUIBaseByName(UIName::UIPlotTree));
    // The tree is built when the opening fade ends.
    return tree && !tree->treeInteractiveDic.empty() ? tree : nullptr;
}

}  // namespace

std::string DayThreePlay::EnterDayThree() {
    // Both settings are in place before the scene change is requested, so the new game scene
    // starts with them.
    ZephConfig::taskDayStart = EDay::第三天;
    ZephConfig::runningMode = ERunningMode::测试流程;
    SceneLoader::Get().ChangeScene(std::make_shared<GameScene>());
    if (!StepUntil([] { return InScene("GameScene"); }, 600)) return "the game scene";
    return Morning();
}

std::string DayThreePlay::Morning() {
    // The manager may not exist yet right after the scene change, so it is tested before it is
    // asked whether a movie runs.
    if (!StepUntil([] { return GameFacade::GetEventMgr() && GameFacade::GetEventMgr()->IsRun(); }, 60))
        return "day three's morning";
    if (std::string missed = PlayMovies(); !missed.empty()) return missed;
    if (MapMgr::nowMapId != EGameMap::主街道 || !Active(kAskTask)) return "the street on day three";
    return {};
}

std::string DayThreePlay::PickUpTheCard() {
    if (std::string missed = WalkUpAndUse(kBookendCard); !missed.empty()) return missed;
    if (!StepUntil([] { return UIService::IsGlobalOpen(); }, 120)) return "the card's box";
    // The same 31 steps that LoadTheNode takes to get past a click debounce, here between the box
    // opening and the confirm that closes it.
    engine_.Step(31);
    Confirm();
    if (!StepUntil([] { return !UIService::IsGlobalOpen(); }, 120)) return "the card's box closing";
    return {};
}

std::string DayThreePlay::AskAtTheBookshop() {
    if (std::string missed = WalkUpAndUse(kBookshop); !missed.empty()) return missed;
    return PlayMoviesUntil([] { return UIService::IsTopicOpen(); });
}

// The downs go to AnswerTheTopic: 0 takes the first entry on the panel, 1 the one below it. If the
// choice task is still active afterwards, the answer did not count and the step fails before any
// movie is read.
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
                // Both must hold in the same poll. The illustration is looked up among the world's
                // objects, while the dialog is asked of the UI service.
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
    // Stays null unless a cell's scene object carries the button's name, so a renamed button shows
    // up as a missing continue and not as a wrong click.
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

// Works in four stages: find the node and its save, bring the focus to it, accept the question,
// then wait for the new map. Each stage has its own message, so a failure tells which one stopped.
std::string DayThreePlay::LoadTheNode(uint32_t node) {
    if (!StepUntil([] { return Tree() != nullptr; }, 120)) return "the plot tree";
    UIPlotTree& tree = *Tree();
    const auto found = tree.treeInteractiveDic.find(node);
    // An unknown id and an empty cell are reported alike; a node that exists without a save gets
    // its own message below.
    if (found == tree.treeInteractiveDic.end() || !found->second) return "the node " + std::to_string(node);
    UIInteractivePlot& cell = *found->second;
    if (!cell.save) return "the save of node " + std::to_string(node);
    engine_.Step(31);  // past the panel's click debounce
    if (std::string missed = PickTheNode(tree, cell); !missed.empty()) return missed;
    // The mouse clicks the picked node again, the keys confirm it; either asks first.
    if (std::string missed = FocusOn(tree, cell); !missed.empty()) return missed;
    Confirm();
    if (!UIService::IsGlobalOpen()) return "the question before loading " + std::to_string(node);
    // The question is read before it is answered.
    if (std::string missed = AcceptTheTip(); !missed.empty()) return missed;
    // The scene changes once the screen is covered; the old one may stand until then.
    if (!StepUntil([] { return SceneLoader::Get().Changing(); }, 300))
        return "the load of node " + std::to_string(node);
    // Comes after the wait for Changing on purpose. When the load starts from inside the game, the
    // old GameScene with its map and player could meet this condition at once and pass for the
    // loaded one.
    const bool standing = StepUntil(
        [] {
            return InScene("GameScene") && MapMgr::MapIsValid && GameFacade::GetMapMgr() &&
                   GameFacade::GetMapMgr()->GetNowPlayer();
        },
        900);
    return standing ? "" : "the map of node " + std::to_string(node);
}

// Only moves the focus; LoadTheNode does the loading. Both ways are judged by whether the tree's
// focused cell is the wanted one, so a click or nudge that went astray is reported as a miss.
std::string DayThreePlay::PickTheNode(UIPlotTree& tree, UIInteractivePlot& cell) {
    const std::string missed = "the focus on node " + std::to_string(cell.id);
    if (Kind() == InputKind::Mouse) {
        // A node out of sight comes in with its day's column, from the day's tab on the tab strip.
        if (!Shown(tree, cell)) {
            // Tabs are keyed from one below the day's enum value: a day with value 3 is looked up
            // under key 2.
            const auto tab = tree.tabInteractiveDic.find(static_cast<int32_t>(cell.plotTreeTable->day) - 1);
            if (tab == tree.tabInteractiveDic.end() || !tab->second || !tree.tabBtnDown) return missed;
            // The button is clicked only while the strip is hidden; with the strip already out,
            // the tab can be focused directly.
            if (!tree.tabShow) {
                EngineTest::ClickOn(engine_, tree.tabBtnDown->GetTransform());
                engine_.Step(20);  // the strip slides in
            }
            if (std::string tabMissed = FocusOn(tree, *tab->second); !tabMissed.empty()) return tabMissed;
            Confirm();
            engine_.Step(60);  // the view springs to the day
        }
        if (std::string nodeMissed = FocusOn(tree, cell); !nodeMissed.empty()) return nodeMissed;
        Confirm();
        engine_.Step(60);
        return tree.NowUIInteractive() == &cell ? "" : missed;
    }
    // The keys follow the tree's links; without a focus yet, any nudge brings the first one.
    if (!tree.NowUIInteractive()) Nudge(Direction::Down);
    // Worked out after the nudge above, because the search starts from whichever node holds the
    // focus. An empty route is right when the cell is already focused; when no way leads there,
    // the check below turns it into a miss.
    const std::vector<Direction> route = RouteTo(tree, cell);
    for (const Direction direction : route) Nudge(direction);
    return tree.NowUIInteractive() == &cell ? "" : missed;
}

// Needs a focused node on the tree, since the search reads the links of its starting point.
std::vector<StoryPlayer::Direction> DayThreePlay::RouteTo(const UIPlotTree& tree, const UIInteractive& cell) {
    // Breadth first over the links each direction follows, from the focused node.
    const UIInteractive* start = tree.NowUIInteractive();
    // Maps each reached node to the node it was reached from and the direction pressed there. The
    // start has no predecessor.
    std::map<const UIInteractive*, std::pair<const UIInteractive*, Direction>> came{{start, {nullptr, {}}}};
    std::deque<const UIInteractive*> next{start};
    while (!next.empty() && !came.contains(&cell)) {
        const UIInteractive* from = next.front();
        next.pop_front();
        // This order settles ties: of two equally short routes, the one whose first differing
        // press comes earlier here is found.
        const std::pair<const UIInteractive*, Direction> ways[] = {{from->up.Get(), Direction::Up},
                                                                   {from->right.Get(), Direction::Right},
                                                                   {from->down.Get(), Direction::Down},
                                                                   {from->left.Get(), Direction::Left}};
        // The emplace fails for a node already reached, so each one is queued once, links that
        // lead in circles still end, and the first and shortest way to a node is kept.
        for (const auto& [to, direction] : ways)
            if (to && came.emplace(to, std::pair{from, direction}).second) next.push_back(to);
    }
    std::vector<Direction> route;
    if (!came.contains(&cell)) return route;
    // Walks back from the cell and inserts at the front, which turns the presses into forward
    // order. If Right leads from A to B and Down from B to C, the walk from C puts in Down, then
    // Right before it, giving Right, Down.
    for (const UIInteractive* at = &cell; at != start; at = came.at(at).first)
        route.insert(route.begin(), came.at(at).second);
    return route;
}

bool DayThreePlay::Shown(const UIPlotTree& tree, const UIInteractive& cell) {
    const Engine::UIPanel* view = tree.nodeScrollPanel.Get();
    if (!view) return false;
    const Engine::Vector4 clip = view->ClipRegion();
    // The cell's position is brought into the panel's own space, where the clip region and its
    // offset are given.
    const Engine::Vector3 at = view->GetTransform().InverseTransformPoint(cell.GetTransform().Position());
    // The node's middle this far inside the clip: its hit box lies wholly in sight.
    constexpr float kMargin = 200;
    // The clip holds its centre in x and y and its full size in z and w, and the scroll offset
    // shifts that centre. For a clip 1000 wide and 500 high centred on 0 with an offset of 100 in
    // x, a cell passes from -200 to 400 across and from -250 to 250 up and down; the margin
    // narrows the width alone.
    return std::fabs(at.x - clip.x - view->ClipOffset().x) <= clip.z / 2 - kMargin &&
           std::fabs(at.y - clip.y - view->ClipOffset().y) <= clip.w / 2;
}

}  // namespace StoryPlay
