/*
 * Registers the topic cell's class, adding its three state flags to UIInteractive's fields. The
 * table row and reasoning candidate are not registered, so both stay null until code assigns them.
 */
#include "ui/focus/UIInteractiveTopic.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& UIInteractiveTopic::StaticClass() {
    static const auto info = Engine::ComponentClass<UIInteractiveTopic>("Zeph.UIInteractiveTopic")
                                 .Base<UIInteractive>()
                                 .Field<&UIInteractiveTopic::disable>("disable")
                                 .Field<&UIInteractiveTopic::used>("used")
                                 .Field<&UIInteractiveTopic::isTargetTopic>("isTargetTopic")
                                 .Build();
    return *info;
}

}  // namespace Zeph
