#pragma once
// A named message with an optional body; type is a free text the sender may use to qualify it.

#include <any>
#include <string>

namespace Engine {

struct Notification {
    std::string name;
    std::any body;
    std::string type;

    // The body as a T, or null when the body is empty or holds something else.
    template <class T>
    const T* BodyAs() const {
        return std::any_cast<T>(&body);
    }
};

}  // namespace Engine
