/*
 * Holds the registered subsystems and passes the engine's frame calls on to them. Register enters
 * a subsystem in the lists at once, while Queue and Remove only note a change that the next update
 * applies, so the loops over the lists are not disturbed. Native messages wait in a locked queue,
 * from which each update takes at most one and gives it to the handler registered under its name.
 */
#include "core/loop/Game.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "diagnostics/KSLogger.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace Kestrel {

Game::Game() {
    game_ = this;
}

Game::~Game() {
    // A newer Game may have taken the slot already; it must not be cleared by the older one's
    // destruction.
    if (game_ == this) game_ = nullptr;
}

std::string Game::ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence std::free as the deleter. If demangling
    // fails, the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string text = status == 0 && name ? name.get() : type.name();
    // Namespaces are written with dots: "Kestrel::Game" becomes "Kestrel.Game".
    for (size_t at = text.find("::"); at != std::string::npos; at = text.find("::", at + 1))
        text.replace(at, 2, ".");
    return text;
}

float Game::TruncatedFrameTime(float seconds) {
    // The fraction of a millisecond is cut off, not rounded: 0.0167 gives 16 and so 0.016, and a
    // frame shorter than a millisecond gives 0. The time must not be negative, as the cast to
    // unsigned is undefined then.
    return static_cast<float>(static_cast<uint32_t>(seconds * 1000.0f)) / 1000.0f;
}

void Game::awake() {
    Engine::Application& app = Engine::Runtime::Get().GetApplication();
    app.SetSleepTimeout(Engine::Application::kNeverSleep);
    app.SetRunInBackground(true);
}

void Game::init() {
    // Runs first because it fills the list that the loop below initialises.
    addObjects();
    // By index: a subsystem's init may register another one with init, which joins the list.
    for (size_t i = 0; i < initList_->size(); ++i) (*initList_)[i]->init();
    // From here on the missing list tells Register that the init pass is over.
    initList_.reset();
}

IGameSubSystem* Game::Keep(std::unique_ptr<IGameSubSystem> subsystem) {
    // The returned pointer stays valid as the vector grows, since only the owning pointers move.
    // Taking a subsystem off the lists does not destroy it.
    owned_.push_back(std::move(subsystem));
    return owned_.back().get();
}

bool Game::Register(std::type_index type, const std::string& typeName, IGameSubSystem* s, bool isInit,
                    bool isUpdate, bool isFixUpdate, bool isLateUpdate, bool pending) {
    // One subsystem per type: a second one is refused and logged, and the first keeps its place.
    const bool exists = std::any_of(gameSubSystemList_.begin(), gameSubSystemList_.end(),
                                    [&](const Entry& e) { return e.type == type; });
    if (exists) {
        KSLogger::LogError((pending ? "Already exist an Object " : "already exist a Object ") + typeName);
        return false;
    }
    gameSubSystemList_.push_back(Entry{type, typeName, s, isInit});
    // Pending entries come from Queue, which has called their init already.
    if (isInit && !pending) {
        if (initList_)
            initList_->push_back(s);
        else
            KSLogger::LogError("addObject with init after Game.init: " + typeName +
                               " is registered without init");
    }
    if (isUpdate) gameSubSystemUpdateList_.push_back(s);
    if (isFixUpdate) gameSubSystemFixUpdateList_.push_back(s);
    if (isLateUpdate) gameSubSystemLateUpdateList_.push_back(s);
    return true;
}

std::vector<Game::Registration> Game::Registrations() const {
    // The loop flags are read from the lists themselves, so the result shows what is called now
    // and not what was once asked for.
    auto listed = [](const std::vector<IGameSubSystem*>& list, IGameSubSystem* s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    };
    std::vector<Registration> result;
    for (const Entry& e : gameSubSystemList_)
        result.push_back({e.typeName, e.isInit, listed(gameSubSystemUpdateList_, e.obj),
                          listed(gameSubSystemFixUpdateList_, e.obj), listed(gameSubSystemLateUpdateList_, e.obj)});
    return result;
}

void Game::Queue(IGameSubSystem* s, bool isInit, bool isUpdate, bool isFixUpdate, bool isLateUpdate) {
    // typeid of the dereferenced pointer yields the concrete class, which serves as the key for
    // duplicates and removal. The pointer must not be null, or typeid throws.
    gameSubSystemAddList_.push_back(SceneObjectInfo{typeid(*s), ReadableTypeName(typeid(*s)), s, isInit,
                                                    isUpdate, isFixUpdate, isLateUpdate});
    // Init runs immediately, but frame calls begin only after the next update has moved the entry
    // into the lists.
    if (isInit) s->init();
}

void Game::Remove(std::type_index type) {
    auto registered = std::find_if(gameSubSystemList_.begin(), gameSubSystemList_.end(),
                                   [&](const Entry& e) { return e.type == type; });
    if (registered == gameSubSystemList_.end()) return;
    const bool pending = std::any_of(gameSubSystemRemoveList.begin(), gameSubSystemRemoveList.end(),
                                     [&](const Entry& e) { return e.type == type; });
    // A second Remove before the next update stops here, so shutdown is not repeated.
    if (pending) return;
    // Noted before shutdown is called, so a subsystem that removes itself again from there meets
    // the check above.
    gameSubSystemRemoveList.push_back(*registered);
    registered->obj->shutdown();
}

void Game::update() {
    // Removals go before additions: a type removed and queued again in the same frame would
    // otherwise be refused as a duplicate.
    for (const Entry& gone : gameSubSystemRemoveList) {
        std::erase_if(gameSubSystemList_, [&](const Entry& e) { return e.type == gone.type; });
        std::erase(gameSubSystemUpdateList_, gone.obj);
        std::erase(gameSubSystemFixUpdateList_, gone.obj);
        std::erase(gameSubSystemLateUpdateList_, gone.obj);
    }
    for (const SceneObjectInfo& add : gameSubSystemAddList_)
        Register(add._type, add.typeName, add._obj, add._isInit, add._isUpdate, add._isFixUpdate,
                 add._isLateUpdate, true);
    gameSubSystemRemoveList.clear();
    gameSubSystemAddList_.clear();
    // Comes before the subsystem loop, so they see the effects of a native message in the same
    // frame.
    processNativeMsg();
    const float frameTime = TruncatedFrameTime(Engine::Time::DeltaTime());
    for (IGameSubSystem* s : gameSubSystemUpdateList_) s->update(frameTime);
}

void Game::fixedUpdate() {
    const float step = Engine::Time::FixedDeltaTime();
    for (IGameSubSystem* s : gameSubSystemFixUpdateList_) s->fixUpdate(step);
}

void Game::lateUpdate() {
    // Late updates get the full frame time, whereas update passes the one cut to whole
    // milliseconds: 0.0167 here against 0.016 there.
    const float frameTime = Engine::Time::DeltaTime();
    for (IGameSubSystem* s : gameSubSystemLateUpdateList_) s->lateUpdate(frameTime);
}

void Game::SetIsPause(bool pause) {
    isPause_ = pause;
    KSLogger::Log(std::string("Game is Pause = ") + (pause ? "True" : "False"));
    // Every registered subsystem is told, even when the value has not changed, so onPause and
    // onResume may be repeated.
    for (const Entry& e : gameSubSystemList_) {
        if (pause)
            e.obj->onPause();
        else
            e.obj->onResume();
    }
}

bool Game::IsRunInBackGround() const {
    return true;
}  // only a paused-or-not Android host differs

void Game::resetWhenBackToLogin() {
    for (const Entry& e : gameSubSystemList_) e.obj->resetWhenBackToLogin();
}

void Game::shutdown() {
    // Goes in registration order, not in reverse.
    for (const Entry& e : gameSubSystemList_) e.obj->shutdown();
    gameSubSystemList_.clear();
}

void Game::ReceiveNativeEngineSendMessage(const std::optional<std::string>& para) {
    if (!para) {
        KSLogger::Log("ReceiveNativeEngineSendMessage para is null");
        return;
    }
    std::lock_guard lock(nativeMsgsLock_);
    nativeMsgs_.push_back(*para);
    // The count mirrors the queue's size, letting processNativeMsg return without the lock when
    // nothing waits. It has to be updated wherever the queue changes.
    nativeCount_ = nativeMsgs_.size();
}

void Game::registerNativeCallProcess(const std::string& name, NativeCallProcess handler) {
    // Registering a name again replaces its earlier handler.
    nativeCalls_[name] = std::move(handler);
}

void Game::unRegisterNativeCallProcess(const std::string& name) {
    nativeCalls_.erase(name);
}

void Game::processNativeMsg() {
    // One message is handled per call, so three that arrive together take three updates.
    if (nativeCount_ == 0) return;
    std::string msg;
    {
        std::lock_guard lock(nativeMsgsLock_);
        msg = std::move(nativeMsgs_.front());
        nativeMsgs_.pop_front();
        nativeCount_ = nativeMsgs_.size();
    }
    std::vector<std::string> parts;
    // Splits at each colon: "open:shop" gives two parts, "open" one and "open:a:b" three. Only two
    // are accepted below, so a payload cannot contain a colon, though it may be empty as in
    // "open:".
    for (size_t start = 0;;) {
        const size_t colon = msg.find(':', start);
        parts.push_back(msg.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() != 2) {
        KSLogger::Log("ReceiveNativeEngineSendMessage para format is not correct");
        return;
    }
    // A copy runs, so the handler may unregister itself; the queue is not locked meanwhile.
    const auto found = nativeCalls_.find(parts[0]);
    // The message has left the queue by now, so one without a handler is dropped and not kept for
    // a later registration.
    if (found == nativeCalls_.end()) return;
    const NativeCallProcess handler = found->second;
    handler(parts[1]);
}

}  // namespace Kestrel
