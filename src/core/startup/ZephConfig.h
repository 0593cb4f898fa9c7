#pragma once
// The game's global configuration and shared state: design constants, flags several subsystems share,
// and the story data read at start-up. Static fields, read and written on the main thread.

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Enums.h"
#include "core/startup/SetupConfig.h"
#include "core/util/Pair.h"
#include "data/saves/SVector3.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Containers.h"
#include "story/maps/PassersbyPos.h"
#include "story/maps/RoleCameraPos.h"
#include "story/maps/SoundEffect.h"
#include "story/reasoning/ReasoningData.h"

namespace Engine {
class Material;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Zeph {

class MapConfig;
class MapData;
class NpcData;
class RigData;
class TaskData;

// How the story runs: normal play, or one of the developers' test runs.
enum class ERunningMode : int32_t {
    None = 0,
    正常运行 = 1,
    测试流程 = 2,
    测试演出 = 3,
};

class ZephConfig {
public:
    using OnHandlerChanged = std::function<void()>;

    // The callbacks of a change of the active input device. A callback removed while the others run is
    // not called any more (its panel may be gone); one added then is first called at the next change.
    // Every localised widget listens here, so a change, an add and a remove each cost about the same
    // however many listen.
    class HandlerChangedEvent {
    public:
        // Returns the token Remove takes.
        int Add(OnHandlerChanged callback);
        void Remove(int token);
        void Invoke();
        size_t Count() const { return callbacks_.size() - removed_; }

    private:
        // Removed entries keep their place until no call runs and they are many: a running callback may
        // be the one removed. A deque keeps them in place while one is added.
        struct Entry {
            int token;
            bool removed;
            OnHandlerChanged callback;
        };
        void Compact();

        std::deque<Entry> callbacks_;  // by token, ascending
        size_t removed_ = 0;
        int invoking_ = 0;
        int nextToken_ = 1;
    };

    ZephConfig() = delete;

    // Screen and layout.
    static inline std::optional<std::array<int32_t, 2>> fullScreenSize;
    static inline int32_t screenFullW = 1920;
    static inline int32_t screenFullH = 1080;
    static inline float screenRatioStandard = 16.0f / 9.0f;
    static inline float screenRatioNow = 16.0f / 9.0f;
    static inline Engine::Vector3 uiTextPos;
    static inline bool isSteamDeck = false;

    // Input.
    static inline float JoystickThreashold = 0.3f;
    static inline float CrossThreashold = 0.3f;
    static inline float TriggerThreashold = 0.3f;
    static inline float RightStickScroll = 0.005f;
    static inline bool handlerActive = false;
    static inline bool kbMouseActive = false;
    static HandlerChangedEvent onHandlerChanged;

    // Start-up and modes.
    static inline std::shared_ptr<SetupConfig> setupConfig;
    static inline bool loadedLocalization = false;
    static inline bool loadedTable = false;
    static inline bool loadedSave = false;
    static inline bool loadedUI = false;
    static inline bool loadedFlip = false;
    static inline ERunningMode runningMode = ERunningMode::None;
    static inline int32_t gotoTask = -1;
    static inline EDay taskDayStart = EDay::None;
    static inline int32_t dayTaskIdRange = 100000;
    static inline bool showDebug = false;
    static inline bool logDebug = false;
    static inline bool showNoSpace = false;
    static inline bool useDataFile = true;
    // A setup file of the run's own (from the command line), read instead of the packaged one; empty
    // for the packaged one.
    static inline std::string setupFile;
    // The resource update's storage and limits: the setup file's where it gives them, else these
    // defaults, set again at every read of the setup file.
    static constexpr const char* kOssEndpoint = "storage.zeph-game.invalid";
    static constexpr const char* kOssBucket = "zeph-resources";
    static constexpr uint64_t kHotUpdateUnpackLimit = uint64_t{512} << 20;
    static constexpr uint64_t kHotUpdateVersionFileLimit = uint64_t{1} << 20;
    static constexpr long kHotUpdateTimeLimit = 1800;
    static constexpr long kHotUpdateLowSpeed = 1024;
    static constexpr long kHotUpdateLowSpeedTime = 30;
    static inline std::string ossEndpoint = kOssEndpoint;
    static inline std::string ossBucket = kOssBucket;
    // The certificates the storage's chain must lead to; empty for the system's store.
    static inline std::string ossCaFile;
    // Bytes: the most one resource update may unpack, and the longest version file.
    static inline uint64_t hotUpdateUnpackLimit = kHotUpdateUnpackLimit;
    static inline uint64_t hotUpdateVersionFileLimit = kHotUpdateVersionFileLimit;
    // Seconds one download may take, and the lowest speed (bytes a second) it must keep up over
    // hotUpdateLowSpeedTime seconds; slower, the try fails.
    static inline long hotUpdateTimeLimit = kHotUpdateTimeLimit;
    static inline long hotUpdateLowSpeed = kHotUpdateLowSpeed;
    static inline long hotUpdateLowSpeedTime = kHotUpdateLowSpeedTime;

    // Story, map and characters.
    static inline bool IsPlayerControllable = false;
    static inline bool IsMovieRunning = false;
    static inline bool IsDialogMovieRun = false;
    static inline bool IsNoteBookMovieRun = false;
    static inline bool showMapName = false;
    static inline bool hideMenu = false;
    static inline bool allowShowUITip = true;
    static inline float mapZ = 0.0f;
    static inline int32_t mapSortOrder = 0;
    static inline float mapRoleOffsetY = 0.15f;
    static inline bool generatingMap = false;
    static inline bool chartEnable = false;
    static inline float cameraAngle = 60.0f;
    static inline float WalkSpeed = 0.0f;
    static inline float WalkSpeedMovieRate = 0.7f;
    static inline float npcDialogDistance = 0.0f;
    static inline float WeatherTime = 3.0f;
    static inline float englishStyleRate = 0.8f;
    static inline std::shared_ptr<ReasoningData> reasoningData;
    static inline std::shared_ptr<TaskData> taskData;
    static inline std::shared_ptr<MapData> mapData;
    static inline std::shared_ptr<NpcData> npcData;
    // The map conversion tables, built once with the first story data: the door links (a door of a map
    // to the entrance it leads to), the player preset, the passers-by and the ambient sounds of each map.
    static inline std::optional<Engine::Dictionary<Pair, Pair>> mapNav;
    static inline Engine::Dictionary<EGameMap, RoleCameraPos> roleCameraPosDic;
    static inline Engine::Dictionary<EGameMap, PassersbyPos> passersbyDic;
    static inline Engine::Dictionary<EGameMap, std::vector<SoundEffect>> soundEffectDic;
    // The skeletal motion table and the models' materials of the twelve lighting looks by ESkin (the
    // skeletons' day entry is null: they keep their own), built once per run.
    static inline std::shared_ptr<RigData> rigData;
    static inline std::vector<std::shared_ptr<Engine::Material>> puppet2DMaterials;
    static inline std::vector<std::shared_ptr<Engine::Material>> rig2DMaterials;

    // UI look.
    static inline float uiScaleTime = 0.15f;
    static inline float handheldScale = 1.17f;
    static inline float smallScreenScale = 1.2f;
    static inline float uiFocusAlpha = 0.8f;
    static inline float uiFocusScale = 1.03f;
    static inline float tabFocusScale = 1.1f;
    static inline Engine::Color uiDisableColor{153 / 255.0f, 153 / 255.0f, 153 / 255.0f, 1.0f};
    static inline Engine::Color uiDialogColor{7 / 255.0f, 36 / 255.0f, 80 / 255.0f, 1.0f};
    static inline Engine::Color uiPickOnColor{2 / 255.0f, 158 / 255.0f, 244 / 255.0f, 1.0f};
    static inline Engine::Color uiTipColor{1.0f, 1.0f, 1.0f, 1.0f};
    static inline Engine::Color uiKeyColor{255 / 255.0f, 100 / 255.0f, 147 / 255.0f, 1.0f};
    static inline Engine::Color uiRedDotColor{204 / 255.0f, 73 / 255.0f, 73 / 255.0f, 1.0f};
    static inline Engine::Color uiWordFocusColor{251 / 255.0f, 56 / 255.0f, 60 / 255.0f, 1.0f};
    static inline Engine::Color uiMainLineColor{255 / 255.0f, 188 / 255.0f, 49 / 255.0f, 1.0f};
    static inline Engine::Color uiLabelNormalColor{7 / 255.0f, 36 / 255.0f, 80 / 255.0f, 1.0f};
    static inline Engine::Color uiLabelFocusColor{2 / 255.0f, 158 / 255.0f, 244 / 255.0f, 1.0f};
    static inline Engine::Color uiIconNormalColor{7 / 255.0f, 36 / 255.0f, 80 / 255.0f, 1.0f};
    static inline Engine::Color uiIconFocusColor{2 / 255.0f, 158 / 255.0f, 244 / 255.0f, 1.0f};
    static inline Engine::Color uiDesktopNormalColor{7 / 255.0f, 36 / 255.0f, 80 / 255.0f, 1.0f};
    static inline Engine::Color uiDesktopDisableColor{102 / 255.0f, 102 / 255.0f, 102 / 255.0f, 1.0f};
    static inline Engine::Color uiDesktopPickOnColor{2 / 255.0f, 158 / 255.0f, 244 / 255.0f, 1.0f};

    // Only labels and icons in a theme colour (or white) follow the focus looks; one painted in a colour
    // of its own keeps it.
    static bool CheckLabelColorChangeable(const Engine::Color& color);
    static bool CheckIconColorChangeable(const Engine::Color& color);
    // Every label under the object, inactive ones included, without the language side of a label gets
    // one, sized with or without the UI scale as asked.
    static void AddLabelMono(Engine::SceneObject& object, bool forbiddenScale);
    // Gets or adds the object's own focus look and sets it up; a colour not given is the theme's, the
    // pick-on background's by device class.
    static void AddFocusMono(Engine::SceneObject& object, std::optional<Engine::Color> defaultLabelColor = {},
                             std::optional<Engine::Color> defaultSpriteColor = {},
                             std::optional<Engine::Color> bgLabelFocusColor = {},
                             std::optional<Engine::Color> bgSpriteFocusColor = {});

    // Start-up: the setup file, the version line, the screen's largest size, the test-build debug lines
    // and the reasoning data.
    static void Init();
    // Reads dataPath + "config.gdata" into setupConfig. Any failure leaves the defaults, with the reason
    // on the engine log.
    static void ImportConfig(const std::string& dataPath);
    // The same for the setup file at that URL; the update's storage and limits follow the record read.
    static void ImportConfigFile(const std::string& url);
    // Loads the reasoning of the data set "Prd". A missing or damaged file is logged and leaves an empty
    // reasoning, so start-up carries on.
    static void PartialInit();
    static Engine::Result<std::shared_ptr<ReasoningData>> ImportReasoning(const std::string& name);
    // The tasks of the data set: "Tasks/" + name + ".gtsk". Never null: a file that is missing, damaged,
    // null or holds another class is logged with its reason and reads as a file without tasks.
    static std::shared_ptr<TaskData> ImportTask(const std::string& name);
    // The map file of the data set: "Maps/" + name + ".gmap". Never null: a file that is missing,
    // damaged, null or holds another class is logged with its reason and reads as a file without maps.
    static std::shared_ptr<MapData> ImportMap(const std::string& name);
    // The NPC file "npc.gdata". Never null: a file that cannot be read is logged and reads as one
    // without placements, so the game goes on without NPCs.
    static std::shared_ptr<NpcData> ImportNpcData();
    // Reads the story files afresh: every game scene starts from them as stored.
    static void InitGameData();

    // Builds the map conversion tables unless they exist.
    static void InitMapConvert();
    // Build the character tables unless they exist.
    static void InitRigData();
    static void InitSkinMaterial();
    // The map's player preset, or its stand-in for a map without one: scale 1, the zero position.
    static float GetDefaultRoleScale(EGameMap map);
    static Engine::Vector3 GetDefaultRolePos(EGameMap map);
    // Where the camera starts on the map: the preset's camera, its x 0 meaning the middle of the map;
    // zero for a map without a preset.
    static Engine::Vector3 GetDefaultCameraPosition(const MapConfig& mapConfig);
    // The map's ambient sounds at that time of day, in table order.
    static std::vector<SoundEffect> GetDefaultSoundEffect(EGameMap map, EMapWeather weather);
    // Where the map file places the first object with the id on the map; zero when it places none.
    static SVector3 FoundObjPosInMapData(EGameMap map, int32_t objectId);
    // Developer aid: plays the scene change that puts the player at the door of the map; nothing for
    // a door without a link.
    static void RelocateDoor(EGameMap map, int32_t doorId);

    // Where every packaged data file is read from: the packaged "DataAsset/" folder, or the local data
    // folder when data files are off.
    static std::string getDataAssetPath(const std::string& suffix);
    // Application data path + "/Main/Data/" + suffix, a file-system path.
    static std::string getLocalDataPath(const std::string& suffix);

    // The setup file's switches; off while no setup is loaded.
    static bool MobileMode() { return setupConfig && setupConfig->mobileMode; }
    static bool EnableTest() { return setupConfig && setupConfig->testEnable; }
    static bool AllowSteam() { return setupConfig && setupConfig->allowSteam; }
    static bool AllowEpic() { return setupConfig && setupConfig->allowEpic; }
    static bool HandheldMode() { return setupConfig && setupConfig->handheldMode; }

    static bool IsSmallScreen() { return HandheldMode() || isSteamDeck; }
    // The UI scale of the device class: enlarged on handheld and small screens, 1 on a plain desktop.
    static float GetScaleRate();
    // A UI size at the scale rate plus addScale, rounded down. Single precision on purpose: 1.17 x 400
    // lies just below 468 there, and stored layouts were made with that result.
    static int GetScaleSize(int size, float addScale);
    // The extra font scale of the small handheld PC.
    static float GetFontSizeScalePlus() { return isSteamDeck ? 0.03f : 0.0f; }
    // The shift that keeps an object of that width centred once scaled.
    static float GetScaleOffsetX(float width) { return (GetScaleRate() - 1.0f) * width * 0.5f; }
    static void SetGoScale(Engine::Transform& transform);
    static int GetTitleFontSize(int size) { return HandheldMode() ? size + 5 : size; }
    // The repeat base of the focus navigation: slower steps with a gamepad's stick.
    static int GetJoystickCrossCount() { return handlerActive ? 12 : 8; }
    // The main camera's world point under a screen point, on the map's depth (z is always mapZ); the
    // screen point itself without a main camera.
    static Engine::Vector3 ChangeScreenWordPos(const Engine::Vector2& screen);
    static Engine::Vector3 GetMouseWordPos();
    static Engine::Vector3 GetTouchWordPos();
    // The device switch, true for a gamepad: the cursor hides while a gamepad is in use, and panels hear
    // of every change.
    static void ActiveHandler(bool flag);

    // The update's storage and limits from a setup record: its own where it gives them, else the defaults.
    static void ApplyUpdateSettings(const SetupConfig& setup);
};

}  // namespace Zeph
