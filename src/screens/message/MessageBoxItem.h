#pragma once
// One row of the message list, as its template lays it out: title, time, the cancel and enter buttons
// with their captions, and a timer. The list owns what the row does.

#include <memory>
#include <vector>

#include "core/tasks/Timer.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UILabel.h"

namespace Zeph {

class MessageBoxItem final : public Engine::Component {
public:
    // Template fields: lblTitle, lblTime, lblCancel, lblEnter, cancelObj, enterObj.
    static const Engine::ClassInfo& StaticClass();

    Engine::Ref<Engine::UILabel> lblTitle;
    Engine::Ref<Engine::UILabel> lblTime;
    Engine::Ref<Engine::UILabel> lblCancel;
    Engine::Ref<Engine::UILabel> lblEnter;
    Engine::Ref<Engine::SceneObject> cancelObj;
    Engine::Ref<Engine::SceneObject> enterObj;
    std::vector<Engine::Ref<Engine::SceneObject>> objList;
    std::shared_ptr<Timer> timer;
};

}  // namespace Zeph
