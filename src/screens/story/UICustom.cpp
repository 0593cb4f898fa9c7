/*
 * Shows one picture from a copied operation and closes or moves it on request. Init clones the
 * operation and SetSprite loads, sizes and places the picture; Show then sets the panel depth.
 * Both the timer in OnFrame and the mediator's close notification end in CheckClose, which either
 * starts the close or keeps it in pendingClose until the show has finished. Close drops the
 * operation, and from then on notifications no longer match this panel.
 */
#include "screens/story/UICustom.h"

#include <algorithm>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephEventType.h"
#include "core/util/ZephHelper.h"
#include "data/resources/TextureService.h"
#include "diagnostics/LogOutService.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UIPanel.h"
#include "screens/story/MediatorNames.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"

namespace Zeph {

namespace {

constexpr int kCoverPortraitsDepth = 2;
constexpr int kCoverDialogueDepth = 1000;

// any_cast matches the exact type only, so each form is tried in turn. For a stored copy the
// result points into the any itself and is valid only as long as that lives; a null pointer or
// another type gives null.
const UIOperation* OperationOf(const std::any& value) {
    if (const auto* pointer = std::any_cast<UIOperation*>(&value)) return *pointer;
    if (const auto* pointer = std::any_cast<const UIOperation*>(&value)) return *pointer;
    return std::any_cast<UIOperation>(&value);
}

}  // namespace

const Engine::ClassInfo& UICustom::StaticClass() {
    static const auto info = Engine::ComponentClass<UICustom>("Zeph.UICustom")
                                 .Base<UIBase>()
                                 .Field<&UICustom::imageSprite>("imageSprite")
                                 .Build();
    return *info;
}

void UICustom::Init(const std::vector<std::any>& data) {
    const UIOperation* op = data.empty() ? nullptr : OperationOf(data.front());
    if (op) {
        uiOperation = std::dynamic_pointer_cast<UIOperation>(op->DepthClone());
        // The executor's run time is not part of the stored form.
        if (uiOperation) uiOperation->RunTime = op->RunTime;
    }
    CurMediator = std::make_shared<UICustomMediator>(*this);
    UIBase::Init(data);
    if (!uiOperation) {
        LogOutService::Instance().LogInfo("UICustom: opened without a picture operation",
                                          Engine::LogType::Error);
        return;
    }
    // Only this show type fades in; any other turns the fade off, and picShowTime is then not
    // used.
    if (uiOperation->picShowType == EPicShowType::淡入)
        alphaTime = uiOperation->picShowTime;
    else
        useAlpha = false;
    SetSprite();
}

void UICustom::SetSprite() {
    Engine::UITexture* sprite = imageSprite.Get();
    if (!sprite || !uiOperation || !uiOperation->ImageName) return;
    const std::string& name = *uiOperation->ImageName;
    // A missing picture leaves the sprite as the template has it; the loader has logged the path.
    if (auto texture = TextureService::Instance().LoadTextureAbsolute(kTextureFolder + name)) {
        // The size is read before the texture is moved into the sprite, after which the pointer is
        // empty.
        sprite->SetDimensions(texture->Width(), texture->Height());
        sprite->SetTexture(std::move(texture));
    }
    const float s = uiOperation->Scale;
    if (uiOperation->fullScreen) {
        // The pan limits go by the picture's own size, not by the size the adapter fits it to.
        const auto w = static_cast<float>(sprite->Width());
        const auto h = static_cast<float>(sprite->Height());
        auto& adapter = sprite->GetSceneObject().GetOrAddComponent<AdapterUITextureCustom>();
        if (name == kBlackScreen) adapter.SetFullScreen();
        const Engine::Vector2 screen = ZephHelper::GetScreenSize();
        const auto fullH = static_cast<float>(ZephConfig::screenFullH);
        // The screen's width is first converted to units in which its height is fullH; half of
        // what the picture has beyond that is the pan range. With fullH 1080, a 1280x720 screen is
        // 1920 wide, so a picture 2400 wide at scale 1 may move 240 either way. A narrower picture
        // gets 0 and stays centred, as it does when the screen height is not positive and cannot
        // be divided by.
        maxX = screen.y > 0 ? std::max(0.0f, (s * w - screen.x * fullH / screen.y) * 0.5f) : 0.0f;
        minX = -maxX;
        maxY = std::max(0.0f, (s * h - fullH) * 0.5f);
        minY = -maxY;
    } else {
        sprite->GetTransform().SetLocalScale({s, s, s});
    }
    // This has to follow the limits above: LimitPos reads them, and while they are still 0 it
    // would pull a full-screen picture to the centre.
    sprite->GetTransform().SetLocalPosition(LimitPos(uiOperation->OffsetX, uiOperation->OffsetY, 0));
}

void UICustom::Show() {
    UIBase::Show();
    const ECoverType cover = uiOperation ? uiOperation->coverType : ECoverType::None;
    // Gives 1011 for a plain picture, 1013 when it covers the portraits and 2011 when it covers
    // the dialogue.
    depth = kDepth + (cover == ECoverType::遮住立绘   ? kCoverPortraitsDepth
                      : cover == ECoverType::遮住对话 ? kCoverDialogueDepth
                                                      : 0);
    if (Engine::UIPanel* panel = basePanel()) panel->SetDepth(depth);
    SetPanel();
    // A pop-up's show has numbered them already, from the old depth.
    PanelList.clear();
    ResetPanel(GetSceneObject());
    if (Engine::SceneObject* dim = mask.Get())
        if (auto* maskPanel = dim->GetComponent<Engine::UIPanel>()) maskPanel->SetDepth(depth);
    // Without a fade-in the show ends here.
    if (showFinished) ClosePending();
}

void UICustom::OnFrame() {
    // closeTime is compared before this frame's time is added, so a run time of 0 still leaves the
    // picture up for the first frame. The flag makes the timer ask once, even while a fade-out is
    // running.
    if (uiOperation && uiOperation->AutoClose && closeTime > uiOperation->RunTime && enableAutoClose) {
        enableAutoClose = false;
        CheckClose(*uiOperation);
    }
    closeTime += Engine::Time::DeltaTime();
}

// Before the show ends a newer request replaces the one waiting, so the last one decides how the
// picture closes.
void UICustom::CheckClose(const UIOperation& op) {
    if (!showFinished) {
        // A panel ignores its close until it is shown: the picture closes as asked once it is.
        pendingClose = PendingClose{op.picCloseType, op.picCloseTime};
        return;
    }
    // op may be this panel's own uiOperation, which an immediate Close releases; type and time are
    // passed by value, and op must not be read after this call.
    StartClose(op.picCloseType, op.picCloseTime);
}

void UICustom::StartClose(EPicCloseType type, float seconds) {
    if (type != EPicCloseType::淡出) {
        Close(nullptr);
        return;
    }
    // The fade's callback runs later and holds a Ref instead of this, so it does nothing if the
    // panel is gone by then.
    const Engine::Ref<UICustom> self(this);
    StartRoutine(AlphaUI(basePanel(), 1, 0, seconds, [self] {
        if (UICustom* panel = self.Get()) panel->Close(nullptr);
    }));
}

void UICustom::OnAlphaFinished() {
    // The base finishes the show first: Close returns without effect while showFinished is false,
    // and a waiting request would be lost.
    UIBase::OnAlphaFinished();
    ClosePending();
}

void UICustom::ClosePending() {
    if (!pendingClose) return;
    // Copied and cleared before use, so the request is carried out once.
    const PendingClose close = *pendingClose;
    pendingClose.reset();
    StartClose(close.type, close.seconds);
}

void UICustom::Close(Engine::SceneObject* obj) {
    // Before the show the base ignores it, and the operation is still needed to close later.
    if (!showFinished) return;
    UIBase::Close(obj);
    uiOperation.reset();
}

bool UICustom::Names(const UIOperation& op) const {
    // An operation without a name matches no picture; without that test two missing names would
    // compare equal.
    return uiOperation && op.ImageName && op.ImageName == uiOperation->ImageName;
}

void UICustom::PicClose(const UIOperation& op) {
    if (Names(op)) CheckClose(op);
}

void UICustom::PicMove(const UIOperation& op) {
    if (Names(op)) StartRoutine(Move({op.moveTarget.x, op.moveTarget.y, 0}, op.moveTime));
}

Engine::Vector3 UICustom::LimitPos(float x, float y, float z) const {
    if (!uiOperation || !uiOperation->fullScreen) return {x, y, z};
    // Each minimum is the negative of a maximum that is at least 0, so the ranges are in the order
    // std::clamp requires.
    return {std::clamp(x, minX, maxX), std::clamp(y, minY, maxY), z};
}

Engine::Routine UICustom::Move(Engine::Vector3 target, float seconds) {
    Engine::UITexture* sprite = imageSprite.Get();
    if (!sprite) co_return;
    const Engine::Ref<Engine::UITexture> moved(sprite);
    const Engine::Vector3 start = sprite->GetTransform().LocalPosition();
    for (float t = 0;;) {
        t += Engine::Time::DeltaTime();
        // Fetched anew on every step, because the widget may have been destroyed while the routine
        // waited for the frame.
        Engine::UITexture* widget = moved.Get();
        if (!widget) co_return;
        if (t > seconds) {
            widget->GetTransform().SetLocalPosition(LimitPos(target.x, target.y, target.z));
            co_return;
        }
        // A move of 0 seconds goes straight to the target; dividing would give 0/0 on a frame
        // without elapsed time.
        const float k = seconds > 0 ? std::clamp(t / seconds, 0.0f, 1.0f) : 1.0f;
        // The path runs to the unlimited target and each point is limited on its own. Going from 0
        // to 480 in 2 s with maxX 240, the picture reaches the edge after 1 s and rests there.
        const Engine::Vector3 at = start + (target - start) * k;
        widget->GetTransform().SetLocalPosition(LimitPos(at.x, at.y, at.z));
        co_await Engine::NextFrame{};
    }
}

// NowAsFileTime returns a larger number on each call, so pictures open together have mediators
// with different names.
UICustomMediator::UICustomMediator(UICustom& view)
    : Engine::Mediator("UICustomMediator_" + NowAsFileTime()), view_(&view) {}

std::vector<std::string> UICustomMediator::ListNotificationInterests() const {
    return {ZephEventType::UI_CUSTOM_CLOSE, ZephEventType::UI_CUSTOM_MOVE};
}

void UICustomMediator::HandleNotification(const Engine::Notification& notification) {
    UICustom* view = view_.Get();
    if (!view) return;
    const UIOperation* op = nullptr;
    if (const auto* pointer = notification.BodyAs<UIOperation*>())
        op = *pointer;
    else
        op = notification.BodyAs<UIOperation>();
    if (!op) return;
    if (notification.name == ZephEventType::UI_CUSTOM_CLOSE)
        view->PicClose(*op);
    else if (notification.name == ZephEventType::UI_CUSTOM_MOVE)
        view->PicMove(*op);
}

}  // namespace Zeph
