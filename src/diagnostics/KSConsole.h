#pragma once
// The developer console: one scene component on an object of its own, made by the first logging call
// and kept for the whole run. It keeps the messages per tag (each queue capped), files every platform
// log entry as an ENGINE message, chooses the shown messages by a filter, and hands every message to
// the log file writer.
//
// Threads: the logging calls may come from any thread. The queues, the instance and its shared state
// are guarded by the static lock; the file lines have the writer's own lock; the two are never held
// together. Everything that needs the main thread (the console's scene object, the frame step) stays
// there: a call from another thread before the console exists waits for the main thread to file it.

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diagnostics/KSConsoleMessage.h"
#include "diagnostics/LogFileWriter.h"
#include "diagnostics/LogText.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Kestrel {

class KSConsole : public Engine::Component {
public:
    using Message = KSConsoleMessage;
    using MessageType = KSConsoleMessageType;

    static constexpr int maxLinesForDisplay = 2000;       // a queue holds at most one more than this
    static constexpr int maxLinesForAsyncRecord = 20000;  // lines per log file

    // Makes the console on first use, on the main thread only; null once the application is quitting.
    static KSConsole* Instance();

    // Any thread. Nothing happens once the application is quitting.
    static void Log(LogText object, std::string_view tag = {});
    static void Log(LogText object, std::string_view tag, Engine::Color colour);
    static void LogWarning(LogText object, std::string_view tag = {});
    static void LogError(LogText object, std::string_view tag = {});
    // Untagged, in the default colour whatever the kind.
    static void Log(LogText object, MessageType kind);
    static void Clear();

    // Queues a new message under its tag, dropping the oldest of a full queue; answers a copy.
    static Message CreateNew(LogText object, MessageType kind, Engine::Color colour, std::string_view tag);
    // After a message is queued: hands its file form to the writer while file logging is on.
    static void LogMessage(const Message& message);

    static std::string ColorToHex(Engine::Color colour);
    static Engine::Color HexToColor(std::string_view text);

    // The queue of the filter's tag, oldest first, restricted to the filter's kind (-1: every kind).
    std::vector<Message> GetAllCurrentTypeMessages() const;
    void SetCurrentShowMessageType(int kind);
    void SetCurrentShowMessageCustom(std::string tag);

    // Main thread.
    void StartAsyncWriteLog();
    // Writes what is still queued, up to a bound, then ends the writer thread.
    void StopAsyncWriteLog();
    bool IsAsyncWritingLog() const;
    const std::string& CurrentLogFilePath() const { return _currentAsyncLogFilePath; }

    // Whether the game runs inside a development editor, where tags listed by the stored setting
    // "KVDEBUG_2U_MSG" go to the platform log instead. No platform of ours has an editor; tools set it.
    static inline std::atomic<bool> isEditor{false};

    // Tests: write the queued file lines now instead of at the writer's pace.
    void FlushLogForTest();
    // Tests: a fresh start for the next runtime of the process (the statics outlive a runtime).
    static void ResetForTest();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    using Queue = std::deque<Message>;

    // Every logging call ends here. `route` is the platform log type of the four tagged calls, which
    // an editor may send to the platform log instead.
    static void Submit(LogText object, MessageType kind, Engine::Color colour, std::string_view tag,
                       std::optional<Engine::LogType> route);
    static bool RoutedToPlatformLog(LogText object, std::string_view tag, Engine::LogType type);
    static Queue& FindCustomQueue(std::string_view tag);  // under _lock

    void Init();
    void HandleEngineLog(const std::string& condition, const std::string& stackTrace, Engine::LogType type);
    void CreateNewLogFile();

    inline static std::mutex _lock;
    inline static KSConsole* _instance = nullptr;
    inline static bool applicationIsQuitting = false;
    inline static Queue _messages;
    inline static std::map<std::string, Queue, std::less<>> customQueueMessages;
    // Calls from other threads waiting for the main thread; later ones queue behind them.
    inline static int deferredCalls = 0;

    bool isInit = false;
    int logSubscription = 0;
    // Under _lock: read by logging calls on any thread.
    int currentShowMessageType = -1;
    std::string currentShowMessageCustom;
    std::vector<std::string> _outputToEngineMsgType;
    std::shared_ptr<LogFileWriter> writer;  // present while file logging is on
    // Main thread.
    std::string _currentAsyncLogFilePath;
};

}  // namespace Kestrel
