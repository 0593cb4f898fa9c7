/*
 * Describes the movie record and lists the types that may occur in a movie file: the root, the
 * step classes, the small value records and the enums of their fields. Both descriptions are built
 * on first use and then shared for the rest of the run. The list is written by hand, so a record
 * class or enum newly used by a stored field has to be added to it too.
 */
#include "story/movies/EventData.h"

#include "data/DataEncoding.h"
#include "data/saves/SVector2.h"
#include "data/saves/SVector3.h"
#include "screens/ScreenEnums.h"
#include "story/movies/ColorInfo.h"
#include "story/movies/MovieEnums.h"
#include "story/movies/operations/AudioOperation.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/CharacterOperation.h"
#include "story/movies/operations/CountOperation.h"
#include "story/movies/operations/DialogOperation.h"
#include "story/movies/operations/OperationKinds.h"
#include "story/movies/operations/SceneOperation.h"
#include "story/movies/operations/SystemOperation.h"
#include "story/movies/operations/UIOperation.h"
#include "ui/UIEnums.h"
#include "world/WorldEnums.h"

namespace Zeph {

const Engine::ClassInfo& EventData::StaticClass() {
    // The strings are the reflected names and stand apart from the member pointers. A member can
    // be renamed in C++ without changing its reflected name as long as its string stays the same.
    static const auto info = Engine::RecordClass<EventData>("Zeph.EventData", std::string(kGameLibrary))
                                 .Field<&EventData::Version>("Version")
                                 .Field<&EventData::events>("events")
                                 .Field<&EventData::a>("a")
                                 .Build();
    return *info;
}

const Engine::ClassRegistry& EventData::FileClasses() {
    // The lambda runs once, while the static is initialised, so callers get the registry already
    // filled. It is const afterwards; additions belong inside the lambda.
    static const Engine::ClassRegistry registry = [] {
        Engine::ClassRegistry r;
        r.Add<EventData>();
        // The list of operations names the base in its stored type.
        r.Add<BaseEvent>();
        // This base adds the eDefaultOperation field to the steps' common members. The eight
        // classes after it are the operation families, matching the values 1 to 8 of MyEventType.
        r.Add<DefaultOperation>();
        r.Add<CameraOperation>();
        r.Add<CharacterOperation>();
        r.Add<DialogOperation>();
        r.Add<SceneOperation>();
        r.Add<AudioOperation>();
        r.Add<UIOperation>();
        r.Add<SystemOperation>();
        r.Add<CountOperation>();
        // Value records held inside steps rather than steps themselves; a character step's
        // initPosition, for instance, is an SVector3.
        r.Add<ColorInfo>();
        r.Add<SVector2>();
        r.Add<SVector3>();
        // The empty enum values serve to pick the right ReflectEnum overload by type; the
        // overloads in MovieEnums.h do not even name their parameter. The list holds pointers
        // because an initializer list cannot hold references. The groups are for reading only, as
        // all entries go into the same registry, and no enum is listed twice, so look through the
        // other groups before adding one.
        for (const Engine::ClassInfo* e : {
                 // Every operation.
                 &ReflectEnum(MyEventType{}),
                 &ReflectEnum(EDefaultOperation{}),
                 &ReflectEnum(EOnOff{}),
                 // Camera.
                 &ReflectEnum(ECharacterType{}),
                 &ReflectEnum(ECameraOperation{}),
                 &ReflectEnum(EScreenMask{}),
                 &ReflectEnum(ECameraEffect{}),
                 &ReflectEnum(EScreenType{}),
                 &ReflectEnum(EFlipType{}),
                 &ReflectEnum(EFadeType{}),
                 // Character.
                 &ReflectEnum(ECharacterOperation{}),
                 &ReflectEnum(EDirection{}),
                 &ReflectEnum(EMotion{}),
                 &ReflectEnum(EWalkType{}),
                 &ReflectEnum(EIdleType{}),
                 &ReflectEnum(EMoveType{}),
                 &ReflectEnum(EDisplay{}),
                 &ReflectEnum(ESkin{}),
                 &ReflectEnum(ECharacterEffect{}),
                 // Dialogue.
                 &ReflectEnum(EDialogOperation{}),
                 &ReflectEnum(ECharacterExpress{}),
                 &ReflectEnum(ELabelArrange{}),
                 &ReflectEnum(ETextShowType{}),
                 &ReflectEnum(ETextCloseType{}),
                 &ReflectEnum(ELabelEffect{}),
                 &ReflectEnum(EDay{}),
                 // Scene.
                 &ReflectEnum(EGameMap{}),
                 &ReflectEnum(EMapWeather{}),
                 &ReflectEnum(EMapOperation{}),
                 &ReflectEnum(EMapMotion{}),
                 &ReflectEnum(ERainType{}),
                 // Audio.
                 &ReflectEnum(EAudioFade{}),
                 &ReflectEnum(EAudioType{}),
                 &ReflectEnum(EAudioControl{}),
                 // UI.
                 &ReflectEnum(EUIOperation{}),
                 &ReflectEnum(EPicShowType{}),
                 &ReflectEnum(EPicCloseType{}),
                 &ReflectEnum(ECoverType{}),
                 &ReflectEnum(UIName{}),
                 &ReflectEnum(MotionUI{}),
                 &ReflectEnum(EGameGuide{}),
                 &ReflectEnum(MotionPicture{}),
                 // System and count.
                 &ReflectEnum(ESystemOperation{}),
                 &ReflectEnum(ETaskModify{}),
                 &ReflectEnum(ECountOperation{}),
                 &ReflectEnum(ELampOperation{}),
             })
            r.Add(*e);
        return r;
    }();
    return registry;
}

}  // namespace Zeph
