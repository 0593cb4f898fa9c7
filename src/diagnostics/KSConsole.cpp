/*
 * Turns log calls into messages in a capped queue per tag and passes their file form to a writer.
 * The logging calls meet in Submit, which makes the console if needed or defers to the main
 * thread, then runs CreateNew and LogMessage. Platform log entries come in by subscription and
 * join at those last two steps. The static lock is not recursive, so code holding it must neither
 * log nor call a method that takes it. Once OnDestroyed has set the quitting flag, later calls are
 * dropped instead of making a new console.
 */
#include "diagnostics/KSConsole.h"

#include <algorithm>
#include <cctype>

#include "core/util/KSUtils.h"
#include "diagnostics/LogFolder.h"
#include "engine/math/Color32.h"
#include "engine/math/HexColor.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Kestrel {

namespace {

constexpr std::string_view kObjectName = "[ZephSingleton] Kestrel.KSConsole";
constexpr std::string_view kGreeting = "KSConsole\nEnter> '?' For Help";
constexpr std::string_view kOutputToEngineKey = "KVDEBUG_2U_MSG";

// Frames of the logging calls themselves say nothing about where an entry came from.
constexpr std::string_view kPlumbingFrames[] = {
    "Engine::Log::Write(",
    "Kestrel::KSConsole::Log(",
    "Kestrel::KSLogger::Log(",
};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 would be as a signed char.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first: this form of std::equal would otherwise read past the end of a
    // shorter b.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The name may stand anywhere in the frame's line, so text in front of it does not matter.
bool IsPlumbing(std::string_view frame) {
    return std::any_of(std::begin(kPlumbingFrames), std::end(kPlumbingFrames),
                       [&](std::string_view p) { return frame.find(p) != std::string_view::npos; });
}

// The stack trace line by line without the logging frames, each kept line ended by a line end.
std::string KeptFrames(std::string_view trace) {
    std::string kept;
    for (size_t start = 0; start < trace.size();) {
        size_t end = trace.find('\n', start);
        if (end == std::string_view::npos) end = trace.size();
        const std::string_view frame = trace.substr(start, end - start);
        if (!IsPlumbing(frame)) {
            kept += frame;
            kept += '\n';
        }
        // Steps over the line end. A trace that ends in one yields no extra empty line: "a\nb" and
        // "a\nb\n" both give two frames.
        start = end + 1;
    }
    return kept;
}

}  // namespace

KSConsole* KSConsole::Instance() {
    Engine::Runtime* runtime = Engine::Runtime::TryGet();
    if (!runtime) return nullptr;
    {
        std::lock_guard lock(_lock);
        if (applicationIsQuitting) return nullptr;
        if (_instance) return _instance;
    }
    // Off the main thread an existing console is still returned above, but none is made.
    if (!runtime->GetLog().OnMainThread()) return nullptr;
    Engine::SceneObject& object = runtime->GetWorld().CreateObject(std::string(kObjectName));
    KSConsole& console = object.AddComponent<KSConsole>();
    {
        // The pointer is set before Init runs, so a logging call made during Init finds this
        // console and does not create a second one.
        std::lock_guard lock(_lock);
        _instance = &console;
    }
    // Outside the lock: what Init logs comes back through the logging calls.
    console.Init();
    return &console;
}

void KSConsole::Init() {
    isInit = true;
    Message::System(kGreeting);
    // Subscribed before file logging starts, so a warning about a missing log folder is already
    // kept as an ENGINE message.
    logSubscription = Engine::Runtime::Get().GetLog().Subscribe(
        [this](const Engine::LogEntry& entry) { HandleEngineLog(entry.text, entry.stackTrace, entry.type); });
    const std::string stored = Engine::Runtime::Get().GetPrefs().GetString(kOutputToEngineKey);
    {
        std::lock_guard lock(_lock);
        for (size_t start = 0;;) {
            const size_t end = stored.find(' ', start);
            // For the last tag end is npos, and substr cuts the huge length to what is left. "net
            // ui net" gives net and ui; the second net is skipped as a duplicate.
            std::string tag = stored.substr(start, end - start);
            if (std::find(_outputToEngineMsgType.begin(), _outputToEngineMsgType.end(), tag) ==
                _outputToEngineMsgType.end())
                _outputToEngineMsgType.push_back(std::move(tag));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    StartAsyncWriteLog();
}

void KSConsole::OnFirstFrame() {
    // isInit is set only by way of Instance. A component added to an object in some other way
    // removes that object on its first frame.
    if (isInit)
        Engine::Runtime::Get().GetWorld().KeepAlive(GetSceneObject());
    else
        Engine::Runtime::Get().GetWorld().Destroy(GetSceneObject());
}

void KSConsole::OnFrame() {
    if (!writer) return;
    // A failed writer is dropped here, on the main thread, after which messages are still queued
    // but no longer filed.
    if (writer->Failed()) {
        StopAsyncWriteLog();
        return;
    }
    // After the claim, lines go to a new file. If none can be prepared, the current path is
    // unchanged and the writer carries on with it.
    if (writer->ClaimRotation(maxLinesForAsyncRecord)) {
        CreateNewLogFile();
        writer->SetPath(_currentAsyncLogFilePath);
    }
}

void KSConsole::OnDestroyed() {
    // A component that never became the console must not set the quitting flag or clear the
    // pointer to the real one.
    if (!isInit) return;
    {
        std::lock_guard lock(_lock);
        applicationIsQuitting = true;
        _instance = nullptr;
    }
    // Entries stop coming in before the writer ends, and the handler's captured pointer is not
    // used after this object is gone.
    Engine::Runtime::Get().GetLog().Unsubscribe(logSubscription);
    StopAsyncWriteLog();
}

void KSConsole::Log(LogText object, std::string_view tag) {
    Submit(object, MessageType::NORMAL, Message::defaultColor, tag, Engine::LogType::Log);
}

void KSConsole::Log(LogText object, std::string_view tag, Engine::Color colour) {
    Submit(object, MessageType::NORMAL, colour, tag, Engine::LogType::Log);
}

void KSConsole::LogWarning(LogText object, std::string_view tag) {
    Submit(object, MessageType::WARNING, Message::warningColor, tag, Engine::LogType::Warning);
}

void KSConsole::LogError(LogText object, std::string_view tag) {
    Submit(object, MessageType::ERROR, Message::errorColor, tag, Engine::LogType::Error);
}

void KSConsole::Log(LogText object, MessageType kind) {
    // Without a route the message stays in the console even when an editor sends tagged messages
    // elsewhere.
    Submit(object, kind, Message::defaultColor, {}, std::nullopt);
}

void KSConsole::Submit(LogText object, MessageType kind, Engine::Color colour, std::string_view tag,
                       std::optional<Engine::LogType> route) {
    Engine::Runtime* runtime = Engine::Runtime::TryGet();
    if (!runtime) return;
    if (runtime->GetLog().OnMainThread()) {
        // On the main thread this makes the console on the first call; null means the application
        // is quitting.
        if (!Instance()) return;
    } else {
        std::lock_guard lock(_lock);
        if (applicationIsQuitting) return;
        if (!_instance || deferredCalls > 0) {
            // Only the main thread may make the console's scene object. This thread's later calls
            // wait behind this one, so they keep their order.
            ++deferredCalls;
            // The text and tag are copied because the caller's own may be gone by the time the
            // main thread runs this.
            std::optional<std::string> text = object ? std::optional<std::string>(*object) : std::nullopt;
            runtime->GetMainQueue().Post(
                [text = std::move(text), kind, colour, tag = std::string(tag), route] {
                    Submit(text, kind, colour, tag, route);
                    // Counted down only after the message is filed, so other threads keep queueing
                    // behind it until then. The lock is taken after Submit because Submit takes it
                    // too.
                    std::lock_guard lock(_lock);
                    --deferredCalls;
                });
            return;
        }
    }
    if (route && RoutedToPlatformLog(object, tag, *route)) return;
    LogMessage(CreateNew(object, kind, colour, tag));
}

bool KSConsole::RoutedToPlatformLog(LogText object, std::string_view tag, Engine::LogType type) {
    if (!isEditor || tag.empty()) return false;
    {
        const std::string lower = Lower(tag);
        std::lock_guard lock(_lock);
        if (!_instance) return false;
        const auto& tags = _instance->_outputToEngineMsgType;
        if (std::find(tags.begin(), tags.end(), lower) == tags.end()) return false;
    }
    std::string text = "[";
    text += tag;
    text += ']';
    text += TextOrNull(object);
    // Written with the lock released, since the entry comes back through HandleEngineLog and is
    // queued there as an ENGINE message. Returning true keeps the caller from filing it a second
    // time.
    Engine::Log::Write(type, std::move(text));
    return true;
}

KSConsole::Queue& KSConsole::FindCustomQueue(std::string_view tag) {
    if (tag.empty()) return _messages;
    // "Net" and "net" share one queue, while each message keeps its tag as written.
    std::string lower = Lower(tag);
    auto found = customQueueMessages.find(lower);
    if (found != customQueueMessages.end()) return found->second;
    // References into a std::map survive later insertions, so the caller may go on using the queue
    // while it holds the lock.
    return customQueueMessages.emplace(std::move(lower), Queue{}).first->second;
}

KSConsole::Message KSConsole::CreateNew(LogText object, MessageType kind, Engine::Color colour,
                                        std::string_view tag) {
    std::lock_guard lock(_lock);
    Queue& queue = FindCustomQueue(tag);
    // The test is made before adding: at 2000 messages one more is appended, giving 2001; from
    // then on each new message replaces the oldest and the size stays at 2001.
    if (queue.size() > static_cast<size_t>(maxLinesForDisplay)) {
        // A full queue reuses its oldest record and the record's text buffers.
        Message recycled = std::move(queue.front());
        queue.pop_front();
        recycled.Set(object, kind, colour, tag);
        queue.push_back(std::move(recycled));
    } else {
        queue.emplace_back(object, kind, colour, tag);
    }
    // The copy is made while the lock is still held, so another thread cannot recycle the record
    // during it.
    return queue.back();
}

void KSConsole::LogMessage(const Message& message) {
    std::shared_ptr<LogFileWriter> fileWriter;
    {
        std::lock_guard lock(_lock);
        // The shared pointer keeps the writer alive through Add even if StopAsyncWriteLog lets go
        // of it meanwhile.
        if (_instance) fileWriter = _instance->writer;
    }
    if (fileWriter) fileWriter->Add(message.ToString());
}

void KSConsole::Clear() {
    std::lock_guard lock(_lock);
    _messages.clear();
    // Queues are emptied but their map entries stay.
    for (auto& [tag, queue] : customQueueMessages) queue.clear();
}

std::vector<KSConsole::Message> KSConsole::GetAllCurrentTypeMessages() const {
    std::vector<Message> shown;
    std::lock_guard lock(_lock);
    // A filter tag that has no queue yet gets an empty one here, so the result is empty.
    for (const Message& m : FindCustomQueue(currentShowMessageCustom)) {
        const bool kindMatches =
            currentShowMessageType == -1 || static_cast<int>(m.type) == currentShowMessageType;
        if (kindMatches && EqualsIgnoringCase(m.customType, currentShowMessageCustom)) shown.push_back(m);
    }
    return shown;
}

void KSConsole::SetCurrentShowMessageType(int kind) {
    std::lock_guard lock(_lock);
    currentShowMessageType = kind;
}

void KSConsole::SetCurrentShowMessageCustom(std::string tag) {
    std::lock_guard lock(_lock);
    currentShowMessageCustom = std::move(tag);
}

std::string KSConsole::ColorToHex(Engine::Color colour) {
    return Engine::FormatHexColor(Engine::Color32(colour));
}

Engine::Color KSConsole::HexToColor(std::string_view text) {
    auto parsed = Engine::ParseHexColor(text);
    if (!parsed) return Message::defaultColor;
    Engine::Color colour = parsed->ToColor();
    // Any alpha in the text is ignored; the colour is always opaque.
    colour.a = 1.0f;
    return colour;
}

void KSConsole::HandleEngineLog(const std::string& condition, const std::string& stackTrace,
                                Engine::LogType /*type*/) {
    // The line end after the condition means the text ends in one even when no frame is kept,
    // which ToGUIString relies on.
    LogMessage(Message::Engine(condition + "\n" + KeptFrames(stackTrace)));
}

void KSConsole::StartAsyncWriteLog() {
    if (writer) return;
    // Called before the lock is taken, because its failure warning comes back through the log
    // handler, which locks.
    CreateNewLogFile();
    auto started = std::make_shared<LogFileWriter>(_currentAsyncLogFilePath);
    std::lock_guard lock(_lock);
    writer = std::move(started);
}

void KSConsole::StopAsyncWriteLog() {
    std::shared_ptr<LogFileWriter> stopped;
    {
        std::lock_guard lock(_lock);
        // Moving leaves writer null, so new messages find no writer; Stop then runs without the
        // lock, and a second call does nothing.
        stopped = std::move(writer);
    }
    if (stopped) stopped->Stop();
}

bool KSConsole::IsAsyncWritingLog() const {
    // A failed writer stays in place until the next OnFrame, so its presence alone is not enough.
    return writer && !writer->Failed();
}

void KSConsole::CreateNewLogFile() {
    const Engine::Paths& paths = Engine::Runtime::Get().GetPaths();
    // An empty root would put the folder at the top of the file system.
    const std::string& root = isEditor ? paths.applicationData : paths.persistentData;
    // Starts as an error, so an empty root ends in the same warning as a folder that cannot be
    // prepared.
    Engine::Result<std::string> path = Engine::Error{"no data folder for log files"};
    if (!root.empty()) {
        const std::string folder = isEditor ? root + "/../Logs" : KSUtils::getPersistentPathWrite("Log");
        path = LogFolder::PrepareNewFile(folder, Engine::Time::LocalNow());
    }
    if (!path) {
        Engine::Log::Warning("CreateNewLogFile exception:" + path.error());
        return;
    }
    _currentAsyncLogFilePath = std::move(*path);
}

void KSConsole::FlushLogForTest() {
    if (writer) writer->Flush();
}

void KSConsole::ResetForTest() {
    std::lock_guard lock(_lock);
    // Only forgets the console; the scene object belongs to its world and is not destroyed here.
    _instance = nullptr;
    applicationIsQuitting = false;
    deferredCalls = 0;
    _messages.clear();
    customQueueMessages.clear();
    isEditor = false;
}

}  // namespace Kestrel
