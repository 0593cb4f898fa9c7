/*
 * Fills the passed component registry with the game's scene component classes, one call per class,
 * in a single straight run with no branches. Most calls hand over only the type; ten also pass a
 * text name, written as namespace, dot, class. The long include list serves these calls, since the
 * classes are declared across many folders and some come from a header with a different name. The
 * calls are grouped loosely by subject: helpers, effects, map events, interface, text, characters,
 * maps and props. No call uses the result of an earlier one.
 */
#include "core/loop/GameComponents.h"

#include "core/scenes/GameManager.h"
#include "core/startup/UIAnimationLogo.h"
#include "core/util/AutoHide.h"
#include "core/util/DestroySelf.h"
#include "core/util/ObjectRenderQuality.h"
#include "core/util/TweenReplayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/ShiningBlank.h"
#include "screens/card/UICardGame.h"
#include "screens/collections/UICardInfo.h"
#include "screens/collections/UIIllustrationInfo.h"
#include "screens/collections/UIRole.h"
#include "screens/dialog/UIDialog.h"
#include "screens/guide/UIGuide.h"
#include "screens/guide/UIGuideItem.h"
#include "screens/hud/UIGame.h"
#include "screens/hud/UIGameTouch.h"
#include "screens/log/UIDialogLog.h"
#include "screens/message/MessageBoxItem.h"
#include "screens/message/UIMessage.h"
#include "screens/message/UIMessageBox.h"
#include "screens/message/UITiming.h"
#include "screens/notebook/UINoteBookGirl.h"
#include "screens/plot/UIPlotTree.h"
#include "screens/reasoning/UIReasoning.h"
#include "screens/refining/ChainMove.h"
#include "screens/refining/UIRefining.h"
#include "screens/save/UIAnimationSave.h"
#include "screens/save/UIIllustration.h"
#include "screens/save/UIUpdateResource.h"
#include "screens/setup/UIKeyMap.h"
#include "screens/setup/UIKeyMapPopup.h"
#include "screens/setup/UISetUp.h"
#include "screens/story/UICurtain.h"
#include "screens/story/UICustom.h"
#include "screens/story/UIGameOver.h"
#include "screens/story/UINextDay.h"
#include "screens/system/UISystem.h"
#include "screens/system/UISystemChild.h"
#include "screens/text/UIText.h"
#include "screens/title/UIMain.h"
#include "screens/topic/UITopic.h"
#include "screens/weather/PointSlider.h"
#include "screens/weather/UITimer.h"
#include "screens/weather/UIWeather.h"
#include "story/GameFacade.h"
#include "story/maps/BusBg.h"
#include "story/maps/DreamBubble.h"
#include "story/maps/InteractiveEntrance.h"
#include "story/maps/InteractiveObjectAlpha.h"
#include "story/maps/InteractiveObjectTip.h"
#include "story/maps/InteractiveRoleObject.h"
#include "story/maps/Map.h"
#include "story/maps/MapCycle.h"
#include "story/maps/MapObjMono.h"
#include "story/maps/SceneTriggerEvent.h"
#include "story/maps/ZephSpriteCycle.h"
#include "story/maps/ZephSpriteCycleParallax.h"
#include "ui/TouchJoystickMove.h"
#include "ui/UIBase.h"
#include "ui/UIFloatTip.h"
#include "ui/UIGlobalTip.h"
#include "ui/UIScreenMask.h"
#include "ui/focus/UIInteractive.h"
#include "ui/focus/UIInteractivePlot.h"
#include "ui/focus/UIInteractivePopupItem.h"
#include "ui/focus/UIInteractivePopupNode.h"
#include "ui/focus/UIInteractiveRecord.h"
#include "ui/focus/UIInteractiveSave.h"
#include "ui/focus/UIInteractiveTopic.h"
#include "ui/looks/UIFocus.h"
#include "ui/tabs/UITabChild.h"
#include "ui/tabs/UITabNoChild.h"
#include "ui/tabs/UITabWithChild.h"
#include "ui/text/CanvasWord.h"
#include "ui/text/DialogText.h"
#include "ui/text/EveryWord.h"
#include "ui/text/PortraitBox.h"
#include "ui/text/PortraitText.h"
#include "ui/text/WidgetWord.h"
#include "ui/text/WordBox.h"
#include "ui/text/WordText.h"
#include "ui/text/screen/ScreenCanvasBox.h"
#include "ui/text/screen/ScreenCanvasText.h"
#include "ui/text/screen/ScreenWidgetBox.h"
#include "ui/text/screen/ScreenWidgetText.h"
#include "ui/widgets/UIHandheldScale.h"
#include "ui/widgets/adapters/AdapterRectTransform.h"
#include "ui/widgets/adapters/AdapterTip.h"
#include "ui/widgets/adapters/AdapterUITexture.h"
#include "ui/widgets/adapters/AdapterUITextureCustom.h"
#include "ui/widgets/adapters/AdapterUITextureW.h"
#include "ui/widgets/animation/OperationProgress.h"
#include "ui/widgets/animation/TextureArrayAnimation.h"
#include "ui/widgets/bubble/BubbleDialog.h"
#include "ui/widgets/buttons/LocalizationButtonMono.h"
#include "ui/widgets/buttons/UILabelButton.h"
#include "ui/widgets/buttons/UISpriteButton.h"
#include "ui/widgets/buttons/UITextureButton.h"
#include "ui/widgets/buttons/UIZephButton.h"
#include "ui/widgets/describe/UIDescribe.h"
#include "ui/widgets/localization/LocalizationAtlasMono.h"
#include "ui/widgets/localization/LocalizationGuideText.h"
#include "ui/widgets/localization/LocalizationKeyMapText.h"
#include "ui/widgets/localization/LocalizationLabelMono.h"
#include "ui/widgets/localization/LocalizationNoteGirlText.h"
#include "ui/widgets/localization/LocalizationTextureMono.h"
#include "ui/widgets/localization/ZephLabelMono.h"
#include "ui/widgets/popups/UILabelPopup.h"
#include "ui/widgets/popups/UIZephPopup.h"
#include "world/AdapterAudioVolume.h"
#include "world/ai/BirdManager.h"
#include "world/ai/VehicleAI.h"
#include "world/camera/CameraSettingView.h"
#include "world/characters/Bird.h"
#include "world/characters/Brannoc.h"
#include "world/characters/Bus.h"
#include "world/characters/CardCharacter.h"
#include "world/characters/Cat.h"
#include "world/characters/ControllableRole.h"
#include "world/characters/Idrel.h"
#include "world/characters/Lioren.h"
#include "world/characters/Maelis.h"
#include "world/characters/NPC.h"
#include "world/characters/Nurse.h"
#include "world/characters/Oskarn.h"
#include "world/characters/Passerby.h"
#include "world/characters/Role.h"
#include "world/characters/RoleBottom.h"
#include "world/characters/Teodra.h"
#include "world/characters/Vehicle.h"
#include "world/characters/models/ModelAnimaSkin.h"
#include "world/characters/models/ModelPuppet2D.h"
#include "world/characters/models/ModelRig2D.h"
#include "world/characters/portrait/CommonExpressPortrait.h"
#include "world/characters/portrait/ModelExpressPortrait.h"
#include "world/effects/ComposeArrayAnimation.h"
#include "world/effects/FollowTransform.h"
#include "world/effects/IconArrayAnimation.h"
#include "world/effects/MapShadow.h"
#include "world/effects/MultiArrayAnimation.h"
#include "world/effects/OutlinePostEffect.h"
#include "world/effects/ParticleSize.h"
#include "world/effects/ParticleSortingOrder.h"
#include "world/effects/RoleShadow.h"
#include "world/effects/RoleShadowEffect.h"
#include "world/effects/ShadowOnRolePostEffect.h"
#include "world/effects/SpriteAlphaAnimation.h"
#include "world/effects/SpriteAlphaRoleAnimation.h"
#include "world/effects/SpriteArrayAnimation.h"
#include "world/effects/TextureSortingOrder.h"
#include "world/props/Animal.h"
#include "world/props/AnimalObj.h"
#include "world/props/ObjInGameScene.h"
#include "world/props/StillLife.h"
#include "world/props/StillLifeObj.h"
#include "world/props/TopicProgress.h"

namespace Zeph {

// Each class is given as an explicit template argument, because no function argument exists from
// which it could be deduced. The function keeps no state of its own and has no check for an
// earlier run, so a second call with the same registry would repeat every registration. Nothing is
// returned or tested here; if a call threw, the classes listed after it would stay unregistered.
void RegisterGameComponents(Engine::ComponentRegistry& components) {
    // The function lives in namespace Zeph, so the framework's classes need the Kestrel prefix.
    // The include paths give no hint of it: DestroySelf and ObjectRenderQuality come from
    // core/util, CameraSettingView from world/camera.
    components.Register<Kestrel::DestroySelf>();
    components.Register<Kestrel::AutoHide>();
    components.Register<Kestrel::CameraSettingView>();
    components.Register<Kestrel::ObjectRenderQuality>();
    // The text name is an ordinary string that the compiler can't compare with the class. Renaming
    // the class in code leaves the string as it was, and editing the string still compiles, so the
    // two have to be kept in step by hand wherever this form is used.
    components.Register<Kestrel::TweenReplayer>("Kestrel.TweenReplayer");
    // From here on the classes are named without a prefix and are looked up from inside Zeph. A
    // framework class added below still needs its Kestrel prefix, unless a using declaration
    // brings it in.
    components.Register<GameManager>();
    // The name uses a dot where C++ writes two colons: Zeph::GameFacade becomes "Zeph.GameFacade",
    // the same form that the entry object's class info uses in "Kestrel.Main".
    components.Register<GameFacade>("Zeph.GameFacade");
    // These eleven classes come from world/effects. The other four of that folder,
    // OutlinePostEffect, RoleShadow, RoleShadowEffect and ShadowOnRolePostEffect, are registered
    // further down beside the characters, so look there too before adding a line for an effect.
    components.Register<ComposeArrayAnimation>();
    components.Register<FollowTransform>();
    components.Register<IconArrayAnimation>();
    components.Register<MapShadow>();
    components.Register<MultiArrayAnimation>();
    components.Register<ParticleSize>();
    components.Register<ParticleSortingOrder>();
    components.Register<SpriteAlphaAnimation>();
    components.Register<SpriteAlphaRoleAnimation>();
    components.Register<SpriteArrayAnimation>();
    components.Register<TextureSortingOrder>();
    // No included header is called after EntranceEvent, and the same goes for the next four event
    // classes. They arrive through headers with other names, so an include such as
    // InteractiveEntrance.h, which matches no registered class, can't be dropped on that ground
    // alone.
    components.Register<EntranceEvent>();
    components.Register<RoleObjectEvent>("Zeph.RoleObjectEvent");
    components.Register<ObjectTipEvent>();
    components.Register<ObjectAlphaEvent>("Zeph.ObjectAlphaEvent");
    // A copied line of this form needs two edits. Changing only the type of this one, for example,
    // would still compile and would register the new class under "Zeph.TreeAlphaEvent".
    components.Register<TreeAlphaEvent>("Zeph.TreeAlphaEvent");
    components.Register<SceneTriggerEvent>("Zeph.SceneTriggerEvent");
    // The interface classes start here and run to TouchJoystickMove. They are drawn from both the
    // ui and screens folders, and neighbours follow subject more than folder: UIMain from
    // screens/title sits between two tips from ui.
    components.Register<UIBase>();
    components.Register<UIFloatTip>();
    components.Register<UIMain>();
    components.Register<UIGlobalTip>();
    components.Register<UIInteractive>();
    components.Register<UIInteractivePlot>();
    components.Register<UIInteractivePopupItem>();
    components.Register<UIInteractivePopupNode>();
    components.Register<UIInteractiveRecord>();
    components.Register<UIInteractiveSave>();
    components.Register<UIInteractiveTopic>();
    components.Register<UITopic>();
    components.Register<ChainMove>();
    components.Register<UINoteBookGirl>();
    components.Register<UIReasoning>();
    components.Register<UIRefining>();
    components.Register<UIFocus>();
    components.Register<UIZephButton>();
    components.Register<UISpriteButton>();
    components.Register<UILabelButton>();
    components.Register<UITextureButton>();
    // Despite the likeness to SpriteArrayAnimation and its neighbours above, this class and
    // OperationProgress come from ui/widgets/animation, not from world/effects, and so are listed
    // with the interface.
    components.Register<TextureArrayAnimation>();
    components.Register<OperationProgress>();
    components.Register<UITabChild>();
    components.Register<UITabNoChild>();
    components.Register<UITabWithChild>();
    components.Register<UISystem>();
    components.Register<UISystemChild>();
    components.Register<UICardInfo>();
    components.Register<UIIllustrationInfo>();
    components.Register<UIRole>();
    components.Register<UISetUp>();
    components.Register<UIKeyMap>();
    components.Register<UIKeyMapPopup>();
    components.Register<UIZephPopup>();
    components.Register<UILabelPopup>();
    components.Register<UIDescribe>();
    components.Register<BubbleDialog>();
    components.Register<UIAnimationSave>();
    components.Register<UICardGame>();
    components.Register<UICurtain>();
    components.Register<UICustom>();
    components.Register<UIGameOver>();
    components.Register<UINextDay>();
    components.Register<UIPlotTree>();
    components.Register<UIUpdateResource>();
    components.Register<UIIllustration>();
    components.Register<UIAnimationLogo>();
    components.Register<UIScreenMask>();
    components.Register<UIGame>();
    components.Register<PointSlider>();
    components.Register<UITimer>();
    components.Register<UIWeather>();
    components.Register<UIGuide>();
    components.Register<UIGuideItem>();
    components.Register<MessageBoxItem>();
    components.Register<UIMessage>();
    components.Register<UIMessageBox>();
    components.Register<UITiming>();
    components.Register<UIGameTouch>();
    components.Register<TouchJoystickMove>();
    // The two portrait classes are declared under world/characters/portrait but stand here, ahead
    // of the text and dialog classes, and not with the character models further down.
    components.Register<ModelExpressPortrait>();
    components.Register<CommonExpressPortrait>();
    components.Register<WordText>();
    components.Register<WordBox>();
    components.Register<EveryWord>();
    components.Register<WidgetWord>();
    components.Register<CanvasWord>();
    components.Register<PortraitText>();
    components.Register<DialogText>();
    components.Register<PortraitBox>();
    components.Register<UIDialog>();
    components.Register<UIDialogLog>();
    components.Register<ShiningBlank>();
    // ScreenBox has no header of its own name in the include list, unlike the four ScreenCanvas
    // and ScreenWidget classes after it. Its declaration is reached through another header, so
    // trimming the includes of the text classes can break this line.
    components.Register<ScreenBox>();
    components.Register<ScreenCanvasBox>();
    components.Register<ScreenWidgetBox>();
    components.Register<ScreenCanvasText>();
    components.Register<ScreenWidgetText>();
    components.Register<UIText>();
    // The only class in the stretch from UIBase to AdapterTip that is registered with a text name;
    // moving or renaming it means checking the string as well.
    components.Register<UIHandheldScale>("Zeph.UIHandheldScale");
    components.Register<AdapterRectTransform>();
    components.Register<AdapterUITexture>();
    components.Register<AdapterUITextureCustom>();
    components.Register<AdapterUITextureW>();
    components.Register<ZephLabelMono>();
    components.Register<LocalizationLabelMono>();
    components.Register<LocalizationButtonMono>();
    components.Register<LocalizationKeyMapText>();
    components.Register<LocalizationNoteGirlText>();
    components.Register<LocalizationGuideText>();
    components.Register<LocalizationAtlasMono>();
    components.Register<LocalizationTextureMono>();
    components.Register<AdapterTip>();
    // Character, ObjectCharacter and RoleCharacter also lack a header of their own name here,
    // while CardCharacter has one. The three depend on what the other character headers bring in.
    components.Register<Character>();
    components.Register<ObjectCharacter>();
    components.Register<CardCharacter>();
    components.Register<RoleCharacter>();
    components.Register<Role>();
    components.Register<ControllableRole>();
    components.Register<NPC>();
    components.Register<Passerby>();
    components.Register<Bird>();
    components.Register<Brannoc>();
    components.Register<Cat>();
    components.Register<Idrel>();
    components.Register<Lioren>();
    components.Register<Maelis>();
    components.Register<Nurse>();
    components.Register<Oskarn>();
    components.Register<Teodra>();
    components.Register<RoleBottom>();
    components.Register<OutlinePostEffect>();
    // RoleShadow and RoleShadowEffect are separate classes with separate registrations. The string
    // belongs to the first alone; the second passes only its type.
    components.Register<RoleShadow>("Zeph.RoleShadow");
    components.Register<RoleShadowEffect>();
    components.Register<ShadowOnRolePostEffect>();
    components.Register<Bus>();
    components.Register<Vehicle>();
    components.Register<ModelPuppet2D>();
    components.Register<ModelRig2D>();
    // The identifier has to match its declaration letter for letter. No include carries this name,
    // so the class comes in through another header, and a search by file name won't find it.
    components.Register<ModelMutiplePart>();
    components.Register<ModelAnimaSkin>();
    components.Register<AdapterAudioVolume>();
    components.Register<BirdManager>();
    components.Register<VehicleAI>();
    // The map classes from here to ZephSpriteCycleParallax come from story/maps, the same folder
    // as SceneTriggerEvent, which is registered far above with the other events.
    components.Register<Map>();
    components.Register<MapObjMono>();
    components.Register<MapCycle>();
    components.Register<BusBg>();
    components.Register<DreamBubble>();
    components.Register<ZephSpriteCycle>();
    components.Register<ZephSpriteCycleParallax>();
    // Animal and AnimalObj are two classes from two headers, and only Animal takes a text name.
    // StillLife and StillLifeObj below form a similar pair, but neither of them passes one.
    components.Register<Animal>("Zeph.Animal");
    components.Register<AnimalObj>();
    components.Register<ObjInGameScene>();
    components.Register<StillLife>();
    components.Register<StillLifeObj>();
    components.Register<TopicProgress>("Zeph.TopicProgress");
    // The engine has no registration of its own for the map animators yet.
}

}  // namespace Zeph
