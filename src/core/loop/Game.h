#pragma once
// The game object: the game loop, the registry of subsystems ticked in registration order, and the
// notification facade. One instance; reached through Game::Get().

#include <any>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/loop/IGameSubSystem.h"
#include "engine/notify/Facade.h"

namespace Kestrel {

// A registration waiting for the next update.
struct SceneObjectInfo {
    std::type_index _type;
    std::string typeName;
    IGameSubSystem* _obj;
    bool _isInit, _isUpdate, _isFixUpdate, _isLateUpdate;
};

class Game : public Engine::Facade {
public:
    using NativeCallProcess = std::function<void(const std::string&)>;

    Game();
    ~Game() override;

    static Game* Get() { return game_; }
    // Sends through the live game; without one there is nobody to hear it.
    static void Notify(const std::string& name, std::any body = {}) {
        if (game_) game_->SendNotification(name, std::move(body));
    }

    virtual void awake();
    virtual void init();
    virtual void update();
    virtual void fixedUpdate();
    virtual void lateUpdate();
    virtual void addObjects() {}
    virtual void resetWhenBackToLogin();
    virtual void shutdown();
    virtual bool isReady() { return false; }
    virtual bool IsRunInBackGround() const;
    virtual void processMsg(void* /*sceneObject*/) {}
    void Dispose() { shutdown(); }

    // Registers at once under T; allowed with the init flag only until init has finished. Null (and an
    // error line) when T is registered already; the game keeps the object either way.
    template <class T>
    T* addObject(std::unique_ptr<IGameSubSystem> subsystem, bool isInit, bool isUpdate, bool isFixUpdate, bool isLateUpdte) {
        IGameSubSystem* s = Keep(std::move(subsystem));
        if (!Register(typeid(T), TypeName<T>(), s, isInit, isUpdate, isFixUpdate, isLateUpdte, false)) return nullptr;
        return dynamic_cast<T*>(s);
    }
    // Registers under the subsystem's own class at the start of the next update; init runs now.
    template <class T>
    T* addObjToCreateList(std::unique_ptr<IGameSubSystem> subsystem, bool isInit, bool isUpdate, bool isFixUpdate,
                          bool isLateUpdte) {
        IGameSubSystem* s = Keep(std::move(subsystem));
        Queue(s, isInit, isUpdate, isFixUpdate, isLateUpdte);
        return dynamic_cast<T*>(s);
    }
    template <class T>
    void removeObject() {
        Remove(typeid(T));
    }
    // Registered under exactly T, else the first (in registry order) whose class derives from T.
    template <class T>
    T* findObject() const {
        for (const auto& e : gameSubSystemList_)
            if (e.type == typeid(T)) return dynamic_cast<T*>(e.obj);
        for (const auto& e : gameSubSystemList_)
            if (auto* t = dynamic_cast<T*>(e.obj)) return t;
        return nullptr;
    }

    // What is registered, in registry order, with the calls each one asked for.
    struct Registration {
        std::string typeName;
        bool isInit = false;
        bool isUpdate = false;
        bool isFixUpdate = false;
        bool isLateUpdate = false;
    };
    std::vector<Registration> Registrations() const;

    bool IsPause() const { return isPause_; }
    void SetIsPause(bool pause);

    // Any thread. A null parameter is logged and dropped.
    void ReceiveNativeEngineSendMessage(const std::optional<std::string>& para);
    void registerNativeCallProcess(const std::string& name, NativeCallProcess handler);
    void unRegisterNativeCallProcess(const std::string& name);

    // C#-style class names for log lines ("Zeph.TaskSystem").
    template <class T>
    static std::string TypeName() {
        return ReadableTypeName(typeid(T));
    }
    static std::string ReadableTypeName(const std::type_info& type);

protected:
    // The frame time handed to subsystems: whole milliseconds, the fraction dropped.
    static float TruncatedFrameTime(float seconds);

private:
    struct Entry {
        std::type_index type;
        std::string typeName;
        IGameSubSystem* obj;
        bool isInit = false;
    };

    IGameSubSystem* Keep(std::unique_ptr<IGameSubSystem> subsystem);
    bool Register(std::type_index type, const std::string& typeName, IGameSubSystem* s, bool isInit, bool isUpdate,
                  bool isFixUpdate, bool isLateUpdate, bool pending);
    void Queue(IGameSubSystem* s, bool isInit, bool isUpdate, bool isFixUpdate, bool isLateUpdate);
    void Remove(std::type_index type);
    void processNativeMsg();

    inline static Game* game_ = nullptr;

    std::vector<std::unique_ptr<IGameSubSystem>> owned_;
    std::vector<Entry> gameSubSystemList_;
    std::vector<IGameSubSystem*> gameSubSystemUpdateList_;
    std::vector<IGameSubSystem*> gameSubSystemFixUpdateList_;
    std::vector<IGameSubSystem*> gameSubSystemLateUpdateList_;
    std::optional<std::vector<IGameSubSystem*>> initList_{std::in_place};
    std::vector<SceneObjectInfo> gameSubSystemAddList_;
    std::vector<Entry> gameSubSystemRemoveList;
    bool isPause_ = false;
    std::mutex nativeMsgsLock_;
    std::deque<std::string> nativeMsgs_;
    std::atomic<size_t> nativeCount_{0};  // read without the lock for the per-frame emptiness check
    std::unordered_map<std::string, NativeCallProcess> nativeCalls_;
};

}  // namespace Kestrel
