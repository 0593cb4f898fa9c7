#pragma once
// A row of the key-map page: the functions bound to its gamepad button and keyboard key, at the size
// the page was drawn for (never scaled).

#include "core/Enums.h"
#include "ui/widgets/localization/LocalizationLabelMono.h"

namespace Zeph {

class LocalizationKeyMapText final : public LocalizationLabelMono {
public:
    // Template fields: LocalizationLabelMono's, and keyMapHandler, keyMapKB.
    static const Engine::ClassInfo& StaticClass();

    void OnCreated() override;

    EKeyMapHandler keyMapHandler{};
    EKeyMapKB keyMapKB{};
};

}  // namespace Zeph
