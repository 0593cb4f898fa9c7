/*
 * Registers the two binding fields for templates and switches font scaling off before the rest of
 * the label's setup runs.
 */
#include "ui/widgets/localization/LocalizationKeyMapText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"

namespace Zeph {

const Engine::ClassInfo& LocalizationKeyMapText::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationKeyMapText>("Zeph.LocalizationKeyMapText")
                                 .Base<LocalizationLabelMono>()
                                 .Field<&LocalizationKeyMapText::keyMapHandler>("keyMapHandler")
                                 .Field<&LocalizationKeyMapText::keyMapKB>("keyMapKB")
                                 .Build();
    return *info;
}

void LocalizationKeyMapText::OnCreated() {
    // With this set, GetTargetFontSize returns defaultFontSize unchanged, so a label of size 20
    // stays at 20 whatever the UI scale.
    forbiddenScale = true;
    LocalizationLabelMono::OnCreated();
}

}  // namespace Zeph
