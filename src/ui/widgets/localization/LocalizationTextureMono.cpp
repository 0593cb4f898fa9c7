/*
 * Swaps a widget's picture to match the current language. OnCreated keeps the template's picture
 * and its name; Refresh later puts that picture back or uses the name to find the language's own
 * file. The kept picture therefore has to be taken before anything replaces it on the widget.
 */
#include "ui/widgets/localization/LocalizationTextureMono.h"

#include "data/localisation/LocalizationService.h"
#include "data/resources/TextureService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"

namespace Zeph {

namespace {

// The languages with pictures of their own; the others read the English ones.
ELanguageCode TextureCode(ELanguageName language) {
    // Languages 1, 2, 3 and 12 keep their number as the code, so the two enums must agree on these
    // values. Language 5, for example, falls through to EnUS.
    const auto n = static_cast<int32_t>(language);
    return (n >= 1 && n <= 3) || n == 12 ? static_cast<ELanguageCode>(n) : ELanguageCode::EnUS;
}

}  // namespace

const Engine::ClassInfo& LocalizationTextureMono::StaticClass() {
    static const auto info = Engine::ComponentClass<LocalizationTextureMono>("Zeph.LocalizationTextureMono")
                                 .Field<&LocalizationTextureMono::uiTexture>("uiTexture")
                                 .Field<&LocalizationTextureMono::defaultTexture>("defaultTexture")
                                 .Field<&LocalizationTextureMono::textureName>("textureName")
                                 .Build();
    return *info;
}

void LocalizationTextureMono::OnCreated() {
    // Done before the base class's creation step, while the widget still shows the template's
    // picture. Without a widget both fields keep their template values and Refresh does nothing.
    uiTexture = GetSceneObject().GetComponent<Engine::UITexture>();
    if (Engine::UITexture* widget = uiTexture.Get()) {
        defaultTexture = widget->GetTexture();
        textureName = defaultTexture ? std::string(defaultTexture->Name()) : std::string();
    }
    LanguageFollower::OnCreated();
}

void LocalizationTextureMono::Refresh() {
    Engine::UITexture* widget = uiTexture.Get();
    if (!widget) return;
    const ELanguageName language = LocalizationService::Language();
    // Reuses the kept picture without building a path, which also restores it after a switch back
    // from another language.
    if (language == ELanguageName::简体中文) {
        widget->SetTexture(std::shared_ptr<const Engine::Texture>(defaultTexture));
        return;
    }
    // The texture service logs a picture it cannot load.
    const std::string path = "Localization/Texture/" + std::string(LanguageCodeOf(TextureCode(language))) +
                             "/" + textureName + ".png";
    // A template picture named "title" is looked up as "title.png" in the language's folder, so
    // the files must carry the template picture's name.
    if (auto picture = TextureService::Instance().LoadTextureAbsolute(path))
        widget->SetTexture(std::shared_ptr<const Engine::Texture>(std::move(picture)));
}

}  // namespace Zeph
