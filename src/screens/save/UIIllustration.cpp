/*
 * Places a story picture from an untyped parameter list and lets notifications close it or move
 * the light between speakers. Init caches the animator and the picture node, creates the panel's
 * mediator and, when all five parameters have the right type, hands them to ShowPicture. From then
 * on the mediator calls PlayMotion and ShowDialogCharacter. ShowSpeakers fills the speaker map for
 * one picture only, and the empty map is what turns speaker changes into no-ops for the others.
 */
#include "screens/save/UIIllustration.h"

#include <array>

#include "core/util/ZephHelper.h"
#include "data/resources/TextureService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "screens/save/PictureName.h"
#include "screens/save/UIIllustrationMediator.h"
#include "ui/UIService.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"

namespace Zeph {

namespace {

constexpr const char* kPictureChild = "插画";
constexpr const char* kSpeakersChild = "多人对话";
constexpr std::array<const char*, 3> kSpeakers{"Lioren", "Idrel", "Oskarn"};
constexpr float kGrey = 68.0f / 255.0f;

// Reads one parameter without throwing: an index past the end and a value of another type both
// give null. The type must match exactly, so a double passed for the scale counts as missing. The
// result points into data and is good only while that vector lives unchanged.
template <class T>
const T* Element(const std::vector<std::any>& data, size_t index) {
    return index < data.size() ? std::any_cast<T>(&data[index]) : nullptr;
}

// At the picture's native size. A missing picture is reported by the texture service; the widget keeps
// its template look.
void DressPicture(Engine::UITexture& widget, MotionPicture picture) {
    // The file name comes from NameOf, so the text it gives for a picture must match the name of
    // the PNG.
    const auto texture = TextureService::Instance().LoadTextureRelative("插画/" + NameOf(picture) + ".png");
    if (!texture) return;
    widget.SetTexture(std::shared_ptr<const Engine::Texture>(texture));
    widget.SetDimensions(texture->Width(), texture->Height());
}

}  // namespace

const Engine::ClassInfo& UIIllustration::StaticClass() {
    static const auto info =
        Engine::ComponentClass<UIIllustration>("Zeph.UIIllustration").Base<UIBase>().Build();
    return *info;
}

void UIIllustration::Init(const std::vector<std::any>& data) {
    animator = GetSceneObject().GetComponent<Engine::Animator>();
    alterPicture = ZephHelper::FindChildNode(&GetTransform(), kPictureChild);
    const auto* picture = Element<MotionPicture>(data, 0);
    const auto* scale = Element<float>(data, 1);
    const auto* x = Element<float>(data, 2);
    const auto* y = Element<float>(data, 3);
    const auto* isPlay = Element<bool>(data, 4);
    // The mediator is created before the parameters are checked, so a panel opened with bad ones
    // still has one, named after None when the picture is missing.
    CurMediator =
        std::make_shared<UIIllustrationMediator>(*this, NameOf(picture ? *picture : MotionPicture::None));
    UIBase::Init(data);
    useAlpha = false;
    if (!picture || !scale || !x || !y || !isPlay) {
        LogOutService::Instance().LogInfo(
            "UIIllustration: opened without a picture, scale, offsets and play flag", Engine::LogType::Error);
        return;
    }
    ShowPicture(*picture, *scale, *x, *y, *isPlay);
}

void UIIllustration::ShowPicture(MotionPicture picture, float scale, float x, float y, bool isPlay) {
    if (Engine::Transform* transform = alterPicture.Get()) {
        transform->SetLocalScale({scale, scale, 0});
        transform->SetLocalPosition({x, y, 0});
        if (auto* widget = transform->GetSceneObject().GetComponent<Engine::UITexture>()) {
            DressPicture(*widget, picture);
            auto& adapter = widget->GetSceneObject().GetOrAddComponent<AdapterUITextureCustom>();
            if (picture == MotionPicture::透黑 || picture == MotionPicture::纯黑) adapter.SetFullScreen();
        }
    }
    // With isPlay true the state parameter is left alone; only false moves the animator to
    // kShownState.
    if (!isPlay)
        if (Engine::Animator* a = animator.Get()) a->SetInteger(kStateParameter, kShownState);
    if (picture == MotionPicture::多人对话) ShowSpeakers();
}

void UIIllustration::ShowSpeakers() {
    Engine::Transform* speakers = ZephHelper::FindChildNode(&GetTransform(), kSpeakersChild);
    if (!speakers) return;
    speakers->GetSceneObject().SetActive(true);
    // A child that is not found gets no entry, so that character is later treated like any unknown
    // speaker.
    for (const char* name : kSpeakers)
        if (auto* texture = ZephHelper::FindChildNodeComponent<Engine::UITexture>(speakers, name))
            dialogCharacterDic[name] = texture;
    ShowDialogCharacter(nullptr);
}

void UIIllustration::PlayMotion(const std::vector<std::any>& body) {
    Engine::Animator* a = animator.Get();
    if (!a || body.size() < 2) return;
    const auto* motion = std::any_cast<MotionUI>(&body[0]);
    const auto* now = std::any_cast<bool>(&body[1]);
    if (!motion || !now || *motion != MotionUI::插画关闭) return;
    if (*now) {
        if (UIService::sInstance) UIService::sInstance->CloseUI(*this);
    } else {
        a->SetInteger(kStateParameter, kClosingState);
    }
}

void UIIllustration::ShowDialogCharacter(const PortraitExpress* p) {
    if (dialogCharacterDic.empty()) return;
    // Greying everyone first means at most one portrait is lit, whatever the previous line left.
    // 68/255 is about 0.27 per channel, with alpha kept at 1.
    for (auto& [name, texture] : dialogCharacterDic)
        if (Engine::UITexture* t = texture.Get()) t->SetColor({kGrey, kGrey, kGrey, 1});
    if (!p) return;
    // The name must equal an entry of kSpeakers exactly; for another character all portraits stay
    // grey.
    const auto speaker = dialogCharacterDic.find(ZephHelper::GetCharacterName(p->characterId));
    if (speaker == dialogCharacterDic.end()) return;
    if (Engine::UITexture* t = speaker->second.Get()) t->SetColor({1, 1, 1, 1});
}

}  // namespace Zeph
