#pragma once
// A framework object that owns an ordered list of components and drives them from its own tick.

#include <memory>
#include <vector>

#include "entity/BaseComponent.h"
#include "entity/KSObject.h"

namespace Kestrel {

class ComponentOperation : public KSObject {
public:
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* added = component.get();
        added->mOwner = this;
        mListComponent.push_back(std::move(component));
        return added;
    }
    // The first component in list order of that type or derived from it.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : mListComponent)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    // Enabled components tick; those whose life is over leave the list, through their OnDestroy.
    void Tick(uint32_t ms) override;
    void LateUpdate(uint32_t ms) override;

    virtual void ClearList() { mListComponent.clear(); }
    virtual void OnDestroy();
    virtual void Start();

    const std::vector<std::unique_ptr<BaseComponent>>& Components() const { return mListComponent; }

protected:
    std::vector<std::unique_ptr<BaseComponent>> mListComponent;
};

}  // namespace Kestrel
