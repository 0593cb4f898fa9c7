#pragma once
// A plain object made with its default constructor on first use. Main thread only.

#include <memory>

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

    // The next read makes a fresh object. References taken from the old one must not be used after this.
    static void ReleaseInstance() {
        sInstance.reset();
        IsCreate = false;
    }

    inline static std::unique_ptr<T> sInstance;
    inline static bool IsCreate = false;
};

}  // namespace Kestrel
