/*
 * Init builds a file path from the character's name, loads the texture there and hands it to the
 * inherited ShowPicture.
 */
#include "world/characters/portrait/CommonExpressPortrait.h"

#include <string>

#include "core/util/ZephHelper.h"
#include "data/resources/TextureService.h"
#include "engine/scene/ComponentRegistry.h"

namespace Zeph {

const Engine::ClassInfo& CommonExpressPortrait::StaticClass() {
    static const auto info = Engine::ComponentClass<CommonExpressPortrait>("Zeph.CommonExpressPortrait")
                                 .Base<ModelExpressPortrait>()
                                 .Build();
    return *info;
}

void CommonExpressPortrait::Init(int32_t id) {
    // The base stores the id and places the widgets; without this call the portrait would keep the
    // template's scale and position.
    ModelExpressPortrait::Init(id);
    // Without a picture of its own the template's stays.
    if (auto picture = TextureService::Instance().LoadTextureRelative(std::string(kPictureFolder) +
                                                                      ZephHelper::GetCharacterName(id) + ".png"))
        ShowPicture(picture);
}

}  // namespace Zeph
