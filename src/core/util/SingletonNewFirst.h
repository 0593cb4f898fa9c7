#pragma once
// A singleton that its owner constructs explicitly; the constructor publishes it. Reading it before
// any construction is a programming error. Main thread only.
//
//   class AudioSystem : public Kestrel::SingletonNewFirst<AudioSystem> { ... };
//   auto audio = std::make_unique<AudioSystem>();   // the game loop owns it
//   AudioSystem::Get().Play(...);

#include <stdexcept>

#include "diagnostics/KSLogger.h"

namespace Kestrel {

template <class T>
class SingletonNewFirst {
public:
    static T& Get() {
        if (!sInstance) {
            KSLogger::LogError("sInstance = null,class must new first");
            throw std::logic_error("sInstance = null,class must new first");
        }
        // Cast only now: during the base constructor the object is not a T yet.
        return static_cast<T&>(*sInstance);
    }

    static bool haveInstance() { return sInstance != nullptr; }

protected:
    SingletonNewFirst() { sInstance = this; }
    // A destroyed owner must not leave a dangling instance behind; a later construction keeps its own.
    ~SingletonNewFirst() {
        if (sInstance == this) sInstance = nullptr;
    }
    SingletonNewFirst(const SingletonNewFirst&) = delete;
    SingletonNewFirst& operator=(const SingletonNewFirst&) = delete;

private:
    inline static SingletonNewFirst* sInstance = nullptr;
};

}  // namespace Kestrel
