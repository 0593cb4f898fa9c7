#pragma once
// An unbounded pool of reusable elements: the last one given back is handed out first. The pool owns
// every element it made; callers borrow them between Get and Release. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/log/Log.h"

namespace Kestrel {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = nullptr, Action actionOnRelease = nullptr)
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T& Get() {
        T* element;
        if (m_Stack.empty()) {
            element = m_Elements.emplace_back(std::make_unique<T>()).get();
            ++m_CountAll;
        } else {
            element = m_Stack.back();
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return *element;
    }

    void Release(T& element) {
        // Pushing it again would hand one element to two callers.
        if (!m_Stack.empty() && m_Stack.back() == &element) {
            Engine::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease) m_ActionOnRelease(element);
        m_Stack.push_back(&element);
    }

    int32_t countAll() const { return m_CountAll; }
    void setCountAll(int32_t count) { m_CountAll = count; }
    int32_t countActive() const { return m_CountAll - countInactive(); }
    int32_t countInactive() const { return static_cast<int32_t>(m_Stack.size()); }

private:
    std::vector<std::unique_ptr<T>> m_Elements;
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int32_t m_CountAll = 0;
};

}  // namespace Kestrel
