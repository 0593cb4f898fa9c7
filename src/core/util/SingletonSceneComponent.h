#pragma once
// A service that is a scene component: found or created on first use and kept alive across scene
// loads. Main thread only.
//
//   class TimerService : public Kestrel::SingletonSceneComponent<TimerService> { ... };
//   TimerService::Instance().Tick();

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Kestrel {

template <class T>
class SingletonSceneComponent : public Engine::Component {
public:
    static T& Instance() {
        CreateInstance();
        return *sInstance;
    }

    static void CreateInstance() {
        if (IsCreate) return;
        IsCreate = true;
        Engine::World& world = Engine::Runtime::Get().GetWorld();
        const std::vector<T*> found = world.FindObjectsOfType<T>();
        if (found.size() == 1) {
            sInstance = found.front();
            found.front()->GetSceneObject().SetName(ClassName());
            world.KeepAlive(found.front()->GetSceneObject());
            return;
        }
        // Duplicates go at the end of the frame; their destroy callbacks then clear the registration,
        // and the next read adopts the object made here.
        for (T* duplicate : found) world.Destroy(duplicate->GetSceneObject());
        Engine::SceneObject& object = world.CreateObject(ClassName());
        sInstance = &object.AddComponent<T>();
        world.KeepAlive(object);
    }

    static void ReleaseInstance() {
        if (T* instance = sInstance.Get())
            Engine::Runtime::Get().GetWorld().Destroy(instance->GetSceneObject());
        sInstance.Reset();
        IsCreate = false;
    }

    void OnCreated() override {
        if (sInstance) return;
        sInstance = static_cast<T*>(this);
        IsCreate = true;
    }
    void OnDestroyed() override { Unregister(); }
    void OnApplicationQuit() override { Unregister(); }

    inline static Engine::Ref<T> sInstance;
    inline static bool IsCreate = false;

private:
    static void Unregister() {
        sInstance.Reset();
        IsCreate = false;
    }

    // The class name without its namespace: "TimerService".
    static std::string ClassName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> full(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        std::string name = status == 0 && full ? full.get() : typeid(T).name();
        name = name.substr(0, name.find('<'));
        const auto colons = name.rfind("::");
        return colons == std::string::npos ? name : name.substr(colons + 2);
    }
};

}  // namespace Kestrel
