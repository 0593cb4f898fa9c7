#pragma once
// Reusable lists; a released list is emptied before it is handed out again. Main thread only.

#include <vector>

#include "core/util/ObjectPool.h"

namespace Kestrel {

template <class T>
class ListPool {
public:
    static std::vector<T>& Get() { return s_ListPool.Get(); }
    static void Release(std::vector<T>& list) { s_ListPool.Release(list); }

private:
    inline static ObjectPool<std::vector<T>> s_ListPool{nullptr, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace Kestrel
