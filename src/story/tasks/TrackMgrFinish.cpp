// A finished task becomes one movie: its special, day and random movies in a row, its completion at the
// end.

#include <algorithm>
#include <limits>

#include "core/startup/ZephConfig.h"
#include "data/saves/SceneProxy.h"
#include "engine/runtime/Runtime.h"
#include "story/GameFacade.h"
#include "story/maps/MapMgr.h"
#include "story/movies/EventMgr.h"
#include "story/movies/MovieConverter.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/tasks/TaskLog.h"
#include "story/tasks/TrackMgr.h"
#include "world/WorldEnums.h"

namespace Zeph {

namespace {

using Steps = std::vector<std::shared_ptr<BaseEvent>>;

// Names that Finish treats specially: the first is a marker that plays nothing, the second means
// that there is no day movie, and the third is searched for inside a longer name.
constexpr const char* kTimePasses = "e-时间点推移";
constexpr const char* kNoMovie = "无";
constexpr const char* kBoardBus = "c-上公交";

bool IsSceneChange(const std::string& name) {
    return name == "e-场景切换" || name == "e-场景切换(无遮罩)" || name == "e-场景切换(无Bgm)" ||
           name == "e-场景切换(Teodra)";
}

// The sound some doors make before the change of map; 0 for none.
int32_t DoorSound(int32_t door) {
    if (door == 2004 || door == 3601) return 115;
    if (door == 3214) return 129;
    return 0;
}

std::shared_ptr<BaseEvent> SoundStep(int32_t audioId) {
    auto sound = std::make_shared<AudioOperation>();
    sound->type = MyEventType::音频;
    sound->AudioType = EAudioType::音效;
    sound->AudioId = audioId;
    return sound;
}

// Only the pointers are copied, so the list and the movie share their events.
void Append(Steps& list, const EventData& movie) {
    list.insert(list.end(), movie.events.begin(), movie.events.end());
}

// The sum is kept in 64 bits so that large int32 weights do not overflow it; null entries count
// for nothing, just as ChooseRandomMov skips them.
int64_t TotalWeight(const Engine::List<std::shared_ptr<RandomMov>>& movies) {
    int64_t total = 0;
    for (const auto& movie : movies)
        if (movie) total += movie->randomWeight;
    return total;
}

}  // namespace

// With weights 10, 0 and 30, r = 9 picks the first movie, since 10 > 9. For r = 10 the running
// sums are 10, 10 and 40, so the third is picked; a weight of 0 is never drawn.
std::shared_ptr<RandomMov> TrackMgr::ChooseRandomMov(const Engine::List<std::shared_ptr<RandomMov>>& movies,
                                                     int32_t r) {
    int64_t sum = 0;
    for (const auto& movie : movies) {
        if (!movie) continue;
        sum += movie->randomWeight;
        if (sum > r) return movie;
    }
    return nullptr;
}

// Gives the task up, records it and then collects the steps of its movies. Addition completes the
// task in one of three ways: at once when it has no movies at all, as the action of the combined
// movie, or at once when that movie cannot be played.
void TrackMgr::Finish(const std::shared_ptr<Task>& task) {
    const int32_t tid = task->tid;
    // A looping task follows itself. The search keeps its id from piling up in next, which belongs
    // to the live record and survives from round to round.
    if (task->loop && std::find(task->next.begin(), task->next.end(), tid) == task->next.end())
        task->next.push_back(tid);
    GiveUp(*task);
    if (sceneProxy && sceneProxy->saveData) sceneProxy->AddFinishTask(tid);

    Steps list;
    auto rn = std::make_shared<RunNeed>();
    rn->taskId = tid;
    for (const auto& special : task->SpeMovs) {
        if (!special) continue;
        const std::string& name = special->movName;
        if (name == kTimePasses) {
            // This marker drops the tasks bound to the current time point and adds no step to the
            // movie.
            ClearAllTask(EPlayerEvtLifeRange::当前时间点);
            continue;
        }
        const auto movie = ImportEvent(name, true);
        if (IsSceneChange(name) && task->HasPlayerEvent()) {
            // The scene change is adapted to the current map, the event's map and the door before
            // its steps are appended; Append copies the list as it stands, so a later change to it
            // would be missed.
            MovieConverter::ConvertMap(name, movie->events, MapMgr::nowMapId, task->evt->mapId,
                                       task->evt->characterId);
            if (!task->evt->forceComplate) ZephConfig::showMapName = true;
            // The sound goes into the list ahead of the movie's own steps; door 2004, for example,
            // puts sound 115 before the change of map.
            if (const int32_t sound = DoorSound(task->evt->characterId)) list.push_back(SoundStep(sound));
        }
        Append(list, *movie);
        TaskInfo("插入事件演出：" + name);
    }
    if (const auto& day = task->playMovieByDay) {
        // The name is passed on even when it is kNoMovie, although no steps are added then.
        rn->movieName = day->eventName;
        if (day->eventName != kNoMovie) {
            const auto movie = ImportEvent(day->eventName, true);
            // The bus accepts the next task once it has driven off.
            if (day->eventName.find(kBoardBus) != std::string::npos && !movie->events.empty())
                if (auto* bus = dynamic_cast<CharacterOperation*>(movie->events.front().get()))
                    bus->taskId = task->nextTid;
            Append(list, *movie);
        }
    }
    if (!task->RandomMovs.empty()) {
        // The draw works on int32, so a larger total is capped at the int32 maximum. A total of 0
        // makes no draw and adds no random movie.
        const int64_t total = std::min<int64_t>(TotalWeight(task->RandomMovs), std::numeric_limits<int32_t>::max());
        const int32_t r = total > 0 ? Engine::Runtime::Get().GetRandom().Range(0, static_cast<int32_t>(total)) : 0;
        if (const auto chosen = total > 0 ? ChooseRandomMov(task->RandomMovs, r) : nullptr) {
            Append(list, *ImportEvent(chosen->movName, true));
            TaskInfo("插入随机演出：" + chosen->movName);
        }
    }

    // This asks what the task owns, not whether list is empty: a task whose only entry is the time
    // marker still goes to the runner, with no steps, and completes through it.
    if (task->SpeMovs.empty() && !task->playMovieByDay && task->RandomMovs.empty()) {
        task->Addition();
        return;
    }
    rn->events = std::move(list);
    // The captured pointer keeps the task alive until its completion has run.
    rn->action = [task] { task->Addition(); };
    EventMgr* events = GameFacade::GetEventMgr();
    // Without the runner the story still moves on.
    if (!events || !events->Play(rn, true, false)) task->Addition();
}

}  // namespace Zeph
