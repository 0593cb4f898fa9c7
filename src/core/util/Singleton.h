#pragma once
// A plain object made with its default constructor on first use. Main thread only.

#include <memory>
#include <vector>

namespace Kestrel {

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!IsCreate) CreateInstance();
        return *sInstance;
    }

    static void CreateInstance() {
        if (IsCreate) return;
        IsCreate = true;
        sInstance = std::make_unique<T>();
    }

    // The next read makes a fresh object. The old one is not torn down: whoever still holds a reference
    // to it keeps a live object until the end of the run.
    static void ReleaseInstance() {
        if (sInstance) released_.push_back(std::move(sInstance));
        IsCreate = false;
    }

    inline static std::unique_ptr<T> sInstance;
    inline static bool IsCreate = false;

private:
    inline static std::vector<std::unique_ptr<T>> released_;
};

}  // namespace Kestrel
