#pragma once
// The base of a game data set: a keyed store of records with hooks for the moments the player leaves a
// scene, an instance, the role selection or the game. The base stores nothing.

#include <any>
#include <cstdint>
#include <functional>

namespace Kestrel {

class GameDataBase {
public:
    using NotifyRefreshDelegate = std::function<void()>;
    using IterateDelegate = std::function<void(const std::any&)>;

    virtual ~GameDataBase() = default;

    // The set itself in the base.
    virtual std::any find(uint32_t index);
    // The record under index as T, or T's default.
    template <class T>
    T find(uint32_t index) {
        const std::any* record = stored(index);
        const T* typed = record ? std::any_cast<T>(record) : nullptr;
        return typed ? *typed : T{};
    }
    virtual bool add(uint32_t index, std::any obj);
    virtual bool remove(uint32_t index);
    virtual void clear() {}
    virtual void iterate(const IterateDelegate& it);
    virtual void notifyRefresh();
    virtual void ResetWhenExitCurScene() {}
    virtual void ResetWhenExitInstance() {}
    virtual void ResetWhenBackToRoleSelect() {}
    virtual void ResetWhenBackToLogin() {}
    virtual void regEvent() {}
    virtual void removeEvent() {}
    virtual void init() { regEvent(); }
    virtual void shutdown() { removeEvent(); }

    NotifyRefreshDelegate notifyRefreshDelegate;

protected:
    // The record kept under index, for the typed find; none in the base.
    virtual const std::any* stored(uint32_t index) const;
};

}  // namespace Kestrel
