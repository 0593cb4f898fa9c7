#pragma once
// One loaded bundle: its main object, the records it depends on, and who uses it. A bundle is unused
// once nothing depends on it, no owner is alive and it has been ready for its minimum life time. While
// open, the bundle is also a source of the engine's asset manager, so assets inside it (and inside its
// dependencies) load by path.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "data/bundles/AssetBundleData.h"
#include "engine/assets/AssetBundle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Completion.h"
#include "engine/scene/Ref.h"

namespace Engine {
class Component;
class SceneObject;
}  // namespace Engine

namespace Zeph {

class AssetBundleSystem;

class AssetBundleInfo {
public:
    using OnUnloadedHandler = Engine::Completion<void(AssetBundleInfo&)>;

    AssetBundleInfo(std::string name, std::shared_ptr<Engine::AssetBundle> bundle,
                    std::shared_ptr<AssetBundleData> data);
    // Named by the record's full name in lower case: the record's own text when it is lower case
    // already, as the names the content tool writes are.
    AssetBundleInfo(std::shared_ptr<AssetBundleData> data, std::shared_ptr<Engine::AssetBundle> bundle);
    ~AssetBundleInfo();
    AssetBundleInfo(const AssetBundleInfo&) = delete;
    AssetBundleInfo& operator=(const AssetBundleInfo&) = delete;

    // The first asset, loaded on first use once ready; a Root bundle is closed right after.
    std::shared_ptr<Engine::Asset> mainObject();
    // A live copy of the main object when it is an object template; the copy keeps the bundle loaded.
    Engine::SceneObject* Instantiate(bool enable);
    Engine::SceneObject* Instantiate(const Engine::Vector3& position, const Engine::Quaternion& rotation,
                                     bool enable);
    // A live copy of the asset when it is an object template, else null.
    static Engine::SceneObject* CopyOf(const std::shared_ptr<Engine::Asset>& asset);

    void Retain() { ++refCount; }
    void Release();
    // Owners are held weakly; a null or destroyed owner is refused with an error.
    void Retain(Engine::Object* owner);
    void Release(Engine::Object* owner);
    std::shared_ptr<Engine::Asset> Require(Engine::Object* owner);
    // The owner is the component's object when asked and both are alive, else the component.
    std::shared_ptr<Engine::Asset> Require(Engine::Component* component, bool bindToObject);
    template <class T>
    std::shared_ptr<T> Require(Engine::Object* owner) {
        auto typed = std::dynamic_pointer_cast<T>(mainObject());
        if (typed) Retain(owner);
        return typed;
    }
    // The first asset as T, straight from the open bundle.
    template <class T>
    std::shared_ptr<T> LoadAsset(Engine::Object* owner) {
        if (!bundle_ || bundle_->GetAllAssetNames().empty()) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(bundle_->LoadAsset(bundle_->GetAllAssetNames().front()));
        if (typed) Retain(owner);
        return typed;
    }

    void AddDependency(const std::shared_ptr<AssetBundleInfo>& target);
    void ResetLifeTime();
    // Drops owners that are gone; the number still alive.
    int UpdateReference();
    bool isUnused();
    // Closes the bundle; what was loaded from it stays.
    void UnloadBundle();
    // Lets go of the dependencies and the containers, then says so through onUnloaded, once.
    void Dispose();

    bool isReady() const { return _isReady; }
    void isReady(bool ready) { _isReady = ready; }
    const std::shared_ptr<Engine::AssetBundle>& bundle() const { return bundle_; }

    OnUnloadedHandler onUnloaded;
    const std::shared_ptr<AssetBundleData> data;

private:
    std::string ownName_;  // a name that is not the record's text

public:
    const std::string& bundleName;
    float minLifeTime = 5.0f;
    int refCount = 0;
    // From the shared pools; null once disposed.
    std::unordered_set<std::shared_ptr<AssetBundleInfo>>* deps;
    // Views of the dependents' own names: a dependent takes its name out as it goes.
    std::vector<std::string_view>* depChildren;
    std::vector<Engine::Ref<Engine::Object>>* references;

private:
    friend class AssetBundleSystem;

    Engine::SceneObject* Copy(bool enable);
    // The main object's tree, built from its template once and copied from then on, so a template's
    // text is read once and not once a copy. It stays switched off under a holder of its own in the
    // keep-alive set, and goes with the record.
    Engine::SceneObject* Prototype();
    void DropPrototype();
    // Takes this record's name out of its dependencies' lists of dependents.
    void LeaveDependencies();
    void ReturnContainers();
    // A count that falls to zero may leave the record unused: the system that holds it looks again.
    void CountFell();

    std::shared_ptr<Engine::AssetBundle> bundle_;
    double _readyTime = 0;
    bool _isReady = false;
    std::shared_ptr<Engine::Asset> _mainObject;
    Engine::Ref<Engine::SceneObject> prototype_;
    // The handles of the owners in `references`, so a retain asks once instead of scanning every owner.
    // Held strongly: a gone owner's handle cannot be reused by a new one while it waits here.
    std::unordered_set<std::shared_ptr<Engine::ObjectHandle>> heldOwners_;
    // Set by the system while it holds the record: the place of the record in the order of loading, and
    // whether the record waits among the system's candidates for unloading.
    AssetBundleSystem* system_ = nullptr;
    uint64_t loadOrder_ = 0;
    bool unloadCandidate_ = false;
};

}  // namespace Zeph
