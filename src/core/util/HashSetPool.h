#pragma once
// Reusable hash sets; a released set is emptied before it is handed out again. Main thread only.

#include <unordered_set>

#include "core/util/ObjectPool.h"

namespace Kestrel {

template <class T>
class HashSetPool {
public:
    static std::unordered_set<T>& Get() { return s_ListPool.Get(); }
    static void Release(std::unordered_set<T>& set) { s_ListPool.Release(set); }

private:
    inline static ObjectPool<std::unordered_set<T>> s_ListPool{
        nullptr, [](std::unordered_set<T>& set) { set.clear(); }};
};

}  // namespace Kestrel
