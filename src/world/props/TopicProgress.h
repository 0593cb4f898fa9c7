#pragma once
// The progress animation shown while a topic is being taken in: it plays its object's animator so that
// one pass lasts the time it is given.

#include "engine/scene/Component.h"

namespace Zeph {

class TopicProgress final : public Engine::Component {
public:
    // The animator plays at 1 / duration; a duration that is no time leaves it as it is.
    void Into(float duration);
};

}  // namespace Zeph
