#pragma once
// The portrait of a character without a template of its own: the general template, with the
// character's one picture under "肖像/" when there is one, kept for every expression.

#include "world/characters/portrait/ModelExpressPortrait.h"

namespace Zeph {

class CommonExpressPortrait final : public ModelExpressPortrait {
public:
    static constexpr std::string_view kPictureFolder = "肖像/";

    // Template fields: ModelExpressPortrait's.
    static const Engine::ClassInfo& StaticClass();

    void Init(int32_t id) override;
    void PlayExpress(EDialogueExpress) override {}
};

}  // namespace Zeph
