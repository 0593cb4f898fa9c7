/*
 * Reads the setup file and the story data into ZephConfig's static fields, and answers questions
 * of scale and input device from them. Init loads the setup first, because the version line and
 * the test switch come from it, and then the reasoning. InitGameData later loads tasks, maps and
 * NPCs. The data files go through ReadDataFile, whose callers replace a failed or null read with
 * an empty record, so the pointers they set are not null. Device changes reach the listeners
 * through HandlerChangedEvent.
 */
#include "core/startup/ZephConfig.h"

#include <algorithm>
#include <cmath>

#include "core/util/KSUtils.h"
#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "story/maps/MapData.h"
#include "story/maps/NpcData.h"
#include "story/tasks/TaskData.h"

namespace Zeph {

namespace {

// One data file, read whole and decoded; the error names the file.
// A null root reads as null: a valid stream with nothing in it, not a failure.
template <class T>
Engine::Result<std::shared_ptr<T>> ReadDataFile(const std::string& url,
                                                const Engine::ClassRegistry& classes) {
    auto record = Kestrel::KSUtils::ReadRecordFile(url, classes, true);
    if (!record) return Engine::Error{record.error()};
    if (!*record) return std::shared_ptr<T>();
    // A record of another class gives null here while *record stays intact, so the error can still
    // name the class that was found.
    auto typed = std::dynamic_pointer_cast<T>(*record);
    if (!typed)
        return Engine::Error{url + ": the stream holds a " + (*record)->GetClassInfo().Name() + ", not a " +
                             T::StaticClass().Name()};
    return typed;
}

// A story file the game goes on without: any failure, a null root included, is logged with its reason
// at the given level and reads as an empty file.
template <class T>
std::shared_ptr<T> ReadStoryFile(const std::string& url, Engine::LogType level) {
    auto read = ReadDataFile<T>(url, T::FileClasses());
    // A successful read can still carry null, so both are tested. The message below tells the two
    // cases apart by read alone.
    if (read && *read) return std::move(read).value();
    Engine::Log::Write(
        level, read ? url + ": the stream holds null, not a " + T::StaticClass().Name() : read.error());
    return std::make_shared<T>();
}

}  // namespace

ZephConfig::HandlerChangedEvent ZephConfig::onHandlerChanged;

int ZephConfig::HandlerChangedEvent::Add(OnHandlerChanged callback) {
    // Tokens are handed out in rising order, starting at 1, and entries are appended, so the deque
    // stays sorted by token. The binary search in Remove relies on that.
    callbacks_.push_back({nextToken_, false, std::move(callback)});
    return nextToken_++;
}

void ZephConfig::HandlerChangedEvent::Remove(int token) {
    const auto entry = std::lower_bound(callbacks_.begin(), callbacks_.end(), token,
                                        [](const Entry& e, int t) { return e.token < t; });
    // An unknown token, or one removed before, changes nothing. Counting a removal twice would
    // spoil removed_, and with it Count and the compaction test.
    if (entry == callbacks_.end() || entry->token != token || entry->removed) return;
    entry->removed = true;
    ++removed_;
    // Compacts once more than half the entries are removed: of 5 entries, 2 removals wait (4 > 5
    // fails) and the third compacts (6 > 5). This spreads the cost of a sweep over many removals.
    // While callbacks run it is left to Invoke.
    if (invoking_ == 0 && removed_ * 2 > callbacks_.size()) Compact();
}

void ZephConfig::HandlerChangedEvent::Invoke() {
    ++invoking_;
    // The count is fixed before the first call, so callbacks added during the run wait for the
    // next one. The loop uses an index because adding to a deque invalidates its iterators; the
    // indexes hold, as nothing is erased while invoking_ is above 0.
    const size_t count = callbacks_.size();
    for (size_t i = 0; i < count; ++i)
        if (!callbacks_[i].removed) callbacks_[i].callback();
    --invoking_;
    // A callback may itself cause another Invoke. Only the outermost one brings invoking_ back to
    // 0, so an inner run never erases entries the outer loop still has to visit.
    if (invoking_ == 0 && removed_ * 2 > callbacks_.size()) Compact();
}

void ZephConfig::HandlerChangedEvent::Compact() {
    std::erase_if(callbacks_, [](const Entry& entry) { return entry.removed; });
    removed_ = 0;
}

void ZephConfig::Init() {
    if (setupFile.empty())
        ImportConfig(getDataAssetPath(""));
    else
        ImportConfigFile("file://" + setupFile);
    Engine::Log::Info("版本：" + setupConfig->versionId.value_or(""));
    fullScreenSize = ZephHelper::GetFullScreenSize();
    if (EnableTest()) logDebug = true;
    PartialInit();
}

void ZephConfig::ImportConfig(const std::string& dataPath) {
    ImportConfigFile(dataPath + "config.gdata");
}

void ZephConfig::ImportConfigFile(const std::string& url) {
    // Defaults go in first, so setupConfig is valid whatever the read gives. A null root keeps
    // them without a log line.
    setupConfig = std::make_shared<SetupConfig>();
    auto read = ReadDataFile<SetupConfig>(url, SetupConfig::FileClasses());
    if (!read)
        Engine::Log::Error(read.error());
    else if (*read)
        setupConfig = std::move(read).value();
    ApplyUpdateSettings(*setupConfig);
}

void ZephConfig::ApplyUpdateSettings(const SetupConfig& setup) {
    const auto text = [](const std::optional<std::string>& given, const char* fallback) {
        return given && !given->empty() ? *given : std::string(fallback);
    };
    const auto number = [](auto given, auto fallback) {
        // The test for a positive value comes before the cast. A limit of -1 thus takes the
        // fallback instead of turning into a huge unsigned number.
        return given > 0 ? static_cast<decltype(fallback)>(given) : fallback;
    };
    ossEndpoint = text(setup.ossEndpoint, kOssEndpoint);
    ossBucket = text(setup.ossBucket, kOssBucket);
    // Has no fallback text, because empty is a meaningful value here: the system's store.
    ossCaFile = setup.ossCaFile.value_or("");
    hotUpdateUnpackLimit = number(setup.hotUpdateUnpackLimit, kHotUpdateUnpackLimit);
    hotUpdateVersionFileLimit = number(setup.hotUpdateVersionFileLimit, kHotUpdateVersionFileLimit);
    hotUpdateTimeLimit = number(setup.hotUpdateTimeLimit, kHotUpdateTimeLimit);
    hotUpdateLowSpeed = number(setup.hotUpdateLowSpeed, kHotUpdateLowSpeed);
    hotUpdateLowSpeedTime = number(setup.hotUpdateLowSpeedTime, kHotUpdateLowSpeedTime);
}

void ZephConfig::PartialInit() {
    auto read = ImportReasoning("Prd");
    if (!read) {
        Engine::Log::Error(read.error());
        reasoningData = std::make_shared<ReasoningData>();
        return;
    }
    // A null root leaves an empty reasoning just as a failure does, but without an error in the
    // log.
    reasoningData = *read ? std::move(read).value() : std::make_shared<ReasoningData>();
}

Engine::Result<std::shared_ptr<ReasoningData>> ZephConfig::ImportReasoning(const std::string& name) {
    return ReadDataFile<ReasoningData>(getDataAssetPath("Reasonings/" + name + ".grea"),
                                       ReasoningData::FileClasses());
}

std::shared_ptr<TaskData> ZephConfig::ImportTask(const std::string& name) {
    return ReadStoryFile<TaskData>(getDataAssetPath("Tasks/" + name + ".gtsk"), Engine::LogType::Error);
}

std::shared_ptr<MapData> ZephConfig::ImportMap(const std::string& name) {
    return ReadStoryFile<MapData>(getDataAssetPath("Maps/" + name + ".gmap"), Engine::LogType::Error);
}

std::shared_ptr<NpcData> ZephConfig::ImportNpcData() {
    // Logged as an ordinary line and not as an error, unlike tasks and maps.
    return ReadStoryFile<NpcData>(getDataAssetPath("npc.gdata"), Engine::LogType::Log);
}

void ZephConfig::InitGameData() {
    Engine::Log::Info("加载游戏数据");
    // These three reads replace the shared pointers on each call. Code still holding an earlier
    // one keeps the old data, not the new.
    taskData = ImportTask("Prd");
    mapData = ImportMap("Prd");
    npcData = ImportNpcData();
    InitRigData();
    InitMapConvert();
    InitSkinMaterial();
}

std::string ZephConfig::getDataAssetPath(const std::string& suffix) {
    if (useDataFile) return Kestrel::KSUtils::getPackagedAssetsPath("DataAsset/" + suffix);
    return getLocalDataPath(suffix);
}

std::string ZephConfig::getLocalDataPath(const std::string& suffix) {
    return Engine::Runtime::Get().GetPaths().applicationData + "/Main/Data/" + suffix;
}

float ZephConfig::GetScaleRate() {
    // The handheld switch is asked before isSteamDeck. With the default scales, handheld alone
    // gives 1.17 even when isSteamDeck is set, and handheld with mobile gives 1.2.
    if (HandheldMode()) return MobileMode() ? smallScreenScale : handheldScale;
    return isSteamDeck ? smallScreenScale : 1.0f;
}

int ZephConfig::GetScaleSize(int size, float addScale) {
    const float scaled = (GetScaleRate() + addScale) * static_cast<float>(size);
    // Floor also rounds negative sizes down: at 1.17 with no addScale, 20 gives 23.4 and so 23,
    // while -20 gives -24, not -23.
    return static_cast<int>(std::floor(scaled));
}

void ZephConfig::SetGoScale(Engine::Transform& transform) {
    const float rate = GetScaleRate();
    transform.SetLocalScale({rate, rate, rate});
}

void ZephConfig::ActiveHandler(bool flag) {
    // Both flags are set before the callbacks run, so listeners see a matching pair. As both start
    // false, a first call with false turns kbMouseActive on without raising the event.
    kbMouseActive = !flag;
    if (flag != handlerActive) {
        handlerActive = flag;
        onHandlerChanged.Invoke();
    }
    // The UI camera's mouse use follows this once the widget toolkit's camera exists.
    Engine::Runtime::Get().GetInput().Cursor().visible = !flag;
}

}  // namespace Zeph
