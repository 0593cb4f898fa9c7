/*
 * Swaps a sprite's atlas for the copy that belongs to the current language. OnCreated notes the
 * template's atlas and its name while the sprite still has it, and Refresh builds each path from
 * that noted name, not from the atlas a former Refresh put in place. The sprite is touched only
 * once both the atlas and the sprite within it are found.
 */
#include "ui/widgets/localization/LocalizationAtlasMono.h"

#include "data/localisation/LocalizationService.h"
#include "data/resources/AtlasService.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

namespace {

// The languages with atlases of their own; the others read the English ones.
ELanguageCode AtlasCode(ELanguageName language) {
    // The cast relies on both enums giving the same languages the numbers 1 to 3; a language
    // numbered 4 falls to English.
    const auto n = static_cast<int32_t>(language);
    return n >= 1 && n <= 3 ? static_cast<ELanguageCode>(n) : ELanguageCode::EnUS;
}

}  // namespace

const Engine::ClassInfo& LocalizationAtlasMono::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationAtlasMono>("Zeph.LocalizationAtlasMono")
                                 .Field<&LocalizationAtlasMono::refitSpriteSize>("refitSpriteSize")
                                 .Field<&LocalizationAtlasMono::defaultAtlasName>("defaultAtlasName")
                                 .Field<&LocalizationAtlasMono::defaultAtlas>("defaultAtlas")
                                 .Field<&LocalizationAtlasMono::sprite>("sprite")
                                 .Build();
    return *info;
}

void LocalizationAtlasMono::OnCreated() {
    sprite = GetSceneObject().GetComponent<Engine::UISprite>();
    if (Engine::UISprite* shown = sprite.Get()) {
        defaultAtlas = shown->Atlas();
        defaultAtlasName = defaultAtlas ? std::string(defaultAtlas->Name()) : std::string();
    }
    // Listening starts only after the default atlas is noted, since Refresh needs it.
    LanguageFollower::OnCreated();
}

void LocalizationAtlasMono::Refresh() {
    Engine::UISprite* shown = sprite.Get();
    if (!shown) return;
    const ELanguageName language = LocalizationService::Language();
    if (language == ELanguageName::简体中文) {
        shown->SetAtlas(defaultAtlas);
        return;
    }
    // A template atlas named Common gives a path ending in "/Common.template" inside the folder of
    // the language's code.
    const std::string path = "Localization/Atlas/" + std::string(LanguageCodeOf(AtlasCode(language))) + "/" +
                             defaultAtlasName + ".template";
    std::shared_ptr<Engine::UIAtlas> atlas = AtlasService::Instance().GetAtlasAbsolute(path);
    if (!atlas) {
        Engine::Log::Warning("no atlas " + path + " for " + GetSceneObject().Name());
        return;
    }
    const Engine::UISpriteData* data = atlas->Sprite(shown->SpriteName());
    if (!data) {
        Engine::Log::Warning(path + " has no sprite " + shown->SpriteName() + " for " +
                             GetSceneObject().Name());
        return;
    }
    shown->SetAtlas(std::move(atlas));
    // data points into the atlas just handed over, so reading it after the move relies on the
    // sprite keeping that atlas alive.
    if (refitSpriteSize) shown->SetDimensions(data->width, data->height);
}

}  // namespace Zeph
