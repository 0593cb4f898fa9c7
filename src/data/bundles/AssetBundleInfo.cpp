/*
 * Keeps one loaded bundle usable and decides when it may go. Callers reach the main object through
 * Require, or get a live copy through Instantiate, which clones a switched-off prototype built on
 * first use; the owner passed in, or the copy itself, then holds the record in use. Dependencies
 * are held by counts instead: AddDependency raises the target's count and Dispose lowers it,
 * telling the system when it reaches zero. The owner list, the dependency set and the list of
 * dependents come from shared pools, so methods that touch them first test for null, which is
 * their state after Dispose.
 */
#include "data/bundles/AssetBundleInfo.h"

#include <algorithm>

#include "core/util/HashSetPool.h"
#include "core/util/ListPool.h"
#include "data/bundles/AssetBundleExportType.h"
#include "data/bundles/AssetBundlePathResolver.h"
#include "data/bundles/AssetBundleSystem.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateAsset.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace Zeph {

using InfoSetPool = Kestrel::HashSetPool<std::shared_ptr<AssetBundleInfo>>;
using NameListPool = Kestrel::ListPool<std::string_view>;
using OwnerListPool = Kestrel::ListPool<Engine::Ref<Engine::Object>>;

namespace {

// Capitals counted rather than searched for: a count over every character runs many at a time, and
// every loaded bundle asks.
bool IsLowerCase(std::string_view text) {
    size_t capitals = 0;
    // The cast wraps anything below 'A' to a large value, so one comparison tests both ends: 'A'
    // gives 0 and 'Z' 25, while 'a' gives 32 and '@' gives 255.
    for (const char c : text) capitals += static_cast<unsigned char>(c - 'A') < 26;
    return capitals == 0;
}

}  // namespace

AssetBundleInfo::AssetBundleInfo(std::string name, std::shared_ptr<Engine::AssetBundle> bundle,
                                 std::shared_ptr<AssetBundleData> record)
    : data(std::move(record)),
      ownName_(std::move(name)),
      bundleName(ownName_),
      deps(&InfoSetPool::Get()),
      depChildren(&NameListPool::Get()),
      references(&OwnerListPool::Get()),
      bundle_(std::move(bundle)) {
    if (bundle_) Engine::Runtime::Get().GetAssets().AddSource(bundle_);
}

// The record must not be null, as its name is read here. The initialisers rely on the order of
// declaration: data, then ownName_, then bundleName, which refers to one of the two texts. Both
// live as long as this object, so the reference and the views dependencies take of it stay valid.
AssetBundleInfo::AssetBundleInfo(std::shared_ptr<AssetBundleData> record,
                                 std::shared_ptr<Engine::AssetBundle> bundle)
    : data(std::move(record)),
      ownName_(IsLowerCase(data->fullName) ? std::string()
                                           : AssetBundlePathResolver::LowerCase(data->fullName)),
      bundleName(ownName_.empty() ? data->fullName : ownName_),
      deps(&InfoSetPool::Get()),
      depChildren(&NameListPool::Get()),
      references(&OwnerListPool::Get()),
      bundle_(std::move(bundle)) {
    if (bundle_) Engine::Runtime::Get().GetAssets().AddSource(bundle_);
}

// After Dispose each of these steps finds nothing left to do. Without it, the names are still
// taken out of the dependencies' lists, but their counts are not lowered and onUnloaded is not
// called. The containers go last because LeaveDependencies reads deps.
AssetBundleInfo::~AssetBundleInfo() {
    DropPrototype();
    UnloadBundle();
    LeaveDependencies();
    ReturnContainers();
}

std::shared_ptr<Engine::Asset> AssetBundleInfo::mainObject() {
    if (!_mainObject && _isReady && bundle_) {
        const auto& names = bundle_->GetAllAssetNames();
        // Loading comes before the Root case closes the bundle, since nothing can be loaded from
        // it afterwards. If the load gives null, a bundle that stays open is asked again on the
        // next call.
        if (!names.empty()) _mainObject = bundle_->LoadAsset(names.front());
        if (data && data->compositeType == AssetBundleExportType::Root) UnloadBundle();
    }
    return _mainObject;
}

Engine::SceneObject* AssetBundleInfo::CopyOf(const std::shared_ptr<Engine::Asset>& asset) {
    // A null asset casts to null and so ends in the null result too.
    const auto source = std::dynamic_pointer_cast<Engine::TemplateAsset>(asset);
    if (!source || source->Kind() != Engine::AssetKind::Template) return nullptr;
    return Engine::Runtime::Get().GetTemplates().Instantiate(*source);
}

Engine::SceneObject* AssetBundleInfo::Prototype() {
    if (Engine::SceneObject* prototype = prototype_.Get()) return prototype;
    const auto source = std::dynamic_pointer_cast<Engine::TemplateAsset>(mainObject());
    if (!source || source->Kind() != Engine::AssetKind::Template) return nullptr;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::World& world = runtime.GetWorld();
    // Switched off, the holder keeps the prototype's components from ever coming to life.
    Engine::SceneObject& holder = world.CreateObject(bundleName, nullptr, &world.KeepAliveScene());
    holder.SetActive(false);
    prototype_ = runtime.GetTemplates().Instantiate(*source, &holder.GetTransform());
    // DropPrototype finds the holder by way of the prototype, so a holder left without one would
    // never be removed.
    if (!prototype_) world.DestroyImmediate(holder);
    return prototype_.Get();
}

void AssetBundleInfo::DropPrototype() {
    Engine::SceneObject* prototype = prototype_.Get();
    Engine::Runtime* runtime = Engine::Runtime::TryGet();
    // The root is the holder made in Prototype, so destroying it takes the prototype along. With
    // the runtime already gone, just the reference is cleared.
    if (prototype && runtime) runtime->GetWorld().Destroy(prototype->GetTransform().Root().GetSceneObject());
    prototype_.Reset();
}

Engine::SceneObject* AssetBundleInfo::Copy(bool enable) {
    Engine::SceneObject* prototype = Prototype();
    if (!prototype) return nullptr;
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::SceneObject* copy =
        runtime.GetTemplates().Clone(*prototype, nullptr, &runtime.GetWorld().ActiveScene());
    if (!copy) return nullptr;
    copy->SetActive(enable);
    // The copy becomes an owner, so isUnused stays false until it is destroyed or released.
    Retain(copy);
    return copy;
}

Engine::SceneObject* AssetBundleInfo::Instantiate(bool enable) {
    return Copy(enable);
}

Engine::SceneObject* AssetBundleInfo::Instantiate(const Engine::Vector3& position,
                                                  const Engine::Quaternion& rotation, bool enable) {
    Engine::SceneObject* copy = Copy(enable);
    if (copy) {
        copy->GetTransform().SetPosition(position);
        copy->GetTransform().SetRotation(rotation);
    }
    return copy;
}

void AssetBundleInfo::Retain(Engine::Object* owner) {
    if (!owner || !owner->IsAlive()) {
        Engine::Log::Error("Please set the user!");
        return;
    }
    // An owner is listed once however often it retains, so a single Release undoes any number of
    // calls. After disposal the call does nothing.
    if (!references || !heldOwners_.insert(owner->Handle()).second) return;
    references->emplace_back(owner);
}

void AssetBundleInfo::Release(Engine::Object* owner) {
    if (!references) return;
    const auto it = std::find_if(references->begin(), references->end(),
                                 [owner](const auto& reference) { return reference.Get() == owner; });
    if (it == references->end()) return;
    // A match on a non-null owner is a live one, so its handle can be asked for.
    if (owner) heldOwners_.erase(owner->Handle());
    references->erase(it);
}

std::shared_ptr<Engine::Asset> AssetBundleInfo::Require(Engine::Object* owner) {
    // The owner is recorded even if the main object turns out null, unlike in the typed form,
    // which retains after a successful cast.
    Retain(owner);
    return mainObject();
}

std::shared_ptr<Engine::Asset> AssetBundleInfo::Require(Engine::Component* component, bool bindToObject) {
    Engine::Object* owner = component;
    if (bindToObject && component && component->IsAlive() && component->GetSceneObject().IsAlive())
        owner = &component->GetSceneObject();
    return Require(owner);
}

void AssetBundleInfo::Release() {
    // The test is for zero or less, since nothing here stops the count from going below zero.
    if (--refCount <= 0) CountFell();
}

void AssetBundleInfo::CountFell() {
    if (system_) system_->NoteMaybeUnused(*this);
}

void AssetBundleInfo::AddDependency(const std::shared_ptr<AssetBundleInfo>& target) {
    // A target already in the set is not counted again. Dispose lowers the count once per set
    // member, so the two stay in balance.
    if (!target || !deps || !deps->insert(target).second) return;
    ++target->refCount;
    // This is a view of this record's name, not a copy, so LeaveDependencies has to remove it
    // before the record goes.
    if (target->depChildren) target->depChildren->push_back(bundleName);
}

void AssetBundleInfo::ResetLifeTime() {
    if (_isReady) _readyTime = Engine::Time::TimeSinceStart();
}

int AssetBundleInfo::UpdateReference() {
    if (!references) return 0;
    std::erase_if(*references, [](const auto& reference) { return !reference; });
    // Handles of gone owners are swept along with their references; otherwise they would pile up
    // here.
    std::erase_if(heldOwners_, [](const auto& handle) { return !handle->target; });
    return static_cast<int>(references->size());
}

bool AssetBundleInfo::isUnused() {
    // The owner sweep runs after the cheap tests have passed. The age must exceed the minimum:
    // with 5 seconds and a record ready at 10.0, it is still in use at 15.0 and unused at 15.5.
    return _isReady && refCount <= 0 && UpdateReference() == 0 &&
           Engine::Time::TimeSinceStart() - _readyTime > minLifeTime;
}

void AssetBundleInfo::UnloadBundle() {
    if (!bundle_) return;
    bundle_->Unload(false);
    // The source is removed before the reset, as the call needs the bundle that bundle_ still
    // points to.
    if (Engine::Runtime* runtime = Engine::Runtime::TryGet()) runtime->GetAssets().RemoveSource(*bundle_);
    bundle_.reset();
}

void AssetBundleInfo::LeaveDependencies() {
    if (!deps) return;
    for (const auto& dependency : *deps) {
        if (!dependency->depChildren) continue;
        // By place, not by text: another dependent may carry the same name.
        const auto it =
            std::find_if(dependency->depChildren->begin(), dependency->depChildren->end(),
                         [this](std::string_view name) { return name.data() == bundleName.data(); });
        if (it != dependency->depChildren->end()) dependency->depChildren->erase(it);
    }
}

// Names leave the dependents' lists before any count falls, so a dependency reported to the system
// no longer lists this record. The pools get their containers back after both loops over deps. A
// second call finds deps null and lowers nothing twice.
void AssetBundleInfo::Dispose() {
    DropPrototype();
    UnloadBundle();
    LeaveDependencies();
    if (deps)
        for (const auto& dependency : *deps)
            if (--dependency->refCount <= 0) dependency->CountFell();
    ReturnContainers();
    if (onUnloaded) {
        // Moved out and cleared before the call, so the handler runs once even if it disposes the
        // record again, and may set a new one.
        const OnUnloadedHandler handler = std::move(onUnloaded);
        onUnloaded = nullptr;
        handler(*this);
    }
}

void AssetBundleInfo::ReturnContainers() {
    if (deps) InfoSetPool::Release(*deps);
    if (depChildren) NameListPool::Release(*depChildren);
    if (references) OwnerListPool::Release(*references);
    // Null pointers make a repeated call harmless: the destructor comes here again after Dispose,
    // and must not hand the pools the same containers twice.
    deps = nullptr;
    depChildren = nullptr;
    references = nullptr;
    heldOwners_.clear();
}

}  // namespace Zeph
