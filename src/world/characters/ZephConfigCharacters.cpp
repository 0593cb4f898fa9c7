// The configuration's character tables: the skeletal motion table and the skin materials of the twelve
// lighting looks, each built once per run.

#include <iterator>
#include <string>

#include "core/startup/ZephConfig.h"
#include "data/resources/TextureService.h"
#include "engine/render/Material.h"
#include "world/characters/RigData.h"

namespace Zeph {

namespace {

// One skeletal motion of one character: which animation and skin to show, whether it loops and at
// what rate. For example, StateIdle turns posture 4 into motion 71, and the row for character 4
// and motion 71 names idle_45_suit_with_guitar, looping at rate 1.
struct RigRow {
    int32_t characterId;
    // A plain number, cast to EMotion when the table is filled. The state classes use the same
    // numbers, so a change has to be made on both sides: StateWalking plays 161, or 163 with the
    // guitar, and character 4 has a row for 163 but none for 161.
    int32_t motion;
    const char* animation;
    const char* skin;
    bool loop;
    // The rows give values such as 1.6 without an f suffix. Brace initialisation accepts that
    // because they are constants within float's range; a double computed at run time would not
    // compile here.
    float speedRate;
};

// In adding order: the first row of a character and motion wins.
constexpr RigRow kRigRows[] = {
    {1, 1, "stand_45_idle", "adult_45_stand", true, 1},
    {1, 2, "stand_45_idle_blink", "adult_45_stand", false, 1},
    {1, 3, "stand_45_headache", "adult_45_stand", false, 1.6},
    {1, 4, "stand_45_headache2", "adult_45_stand", true, 1},
    {1, 5, "stand_45_thinking", "adult_45_stand", false, 1},
    {1, 6, "stand_45_thinking2", "adult_45_stand", true, 1},
    {1, 7, "stand_45_scratch_head", "adult_45_stand", true, 1},
    {1, 301, "sit_normal", "sit", true, 1},
    {1, 302, "sit_normal_blink", "sit", false, 1},
    {1, 361, "sit_prostrate", "prostrate", true, 1},
    {1, 362, "sit_prostrate_blink", "prostrate", false, 1},
    {1, 161, "walk", "stand", true, 1.2},
    {1, 451, "sit_180_idle", "sit_180", true, 1},
    {1, 452, "sit_180_write", "sit_180", false, 1},
    {1, 401, "stand_back_idle", "back", true, 1},
    {1, 591, "squat_0_idle", "squat_180", true, 1},
    {1, 592, "squat_0_idle_blink", "squat_180", false, 1},
    {15, 161, "walk", "student_90", true, 1.2},
    {23, 1, "mosaic", "default", true, 1},
    {2, 101, "idle_adult_90", "adult_90_stand", true, 1},
    {2, 102, "idle_adult_90_blink", "adult_90_stand", false, 1},
    {2, 161, "walk", "adult_90_stand", true, 1.2},
    {16, 301, "idle_student_bus_sit", "stedent_90_sit", true, 1},
    {16, 302, "idle_student_bus_sit_blink", "stedent_90_sit", false, 1},
    {16, 361, "idle_student_sit", "stedent_90_sit", true, 1},
    {16, 362, "idle_student_sit_blink", "stedent_90_sit", false, 1},
    {16, 161, "walk", "90_stand", true, 1.4},
    {3, 161, "walk", "adult_90", true, 1.3},
    {4, 1, "idle_45_suit", "suit_45", true, 1},
    {4, 2, "idle_45_suit_blink", "suit_45", false, 1},
    {4, 71, "idle_45_suit_with_guitar", "suit_45", true, 1},
    {4, 72, "idle_45_suit_with_guitar_blink", "suit_45", false, 1},
    {4, 163, "walk", "suit_90", true, 1.1},
    {17, 1, "idle_student_45_stand", "student_stand_45", true, 1},
    {17, 2, "idle_student_45_stand_blink", "student_stand_45", false, 1},
    {28, 531, "idle_0_sit", "clerk", true, 1},
    {28, 532, "idle_blink_0_sit", "clerk", false, 1},
    {30, 161, "walk", "suit_90", true, 1.1},
    {11, 531, "idle", "front", true, 1},
    {11, 532, "idle3", "front", false, 1},
    {11, 533, "idle2", "front", false, 1},
    {11, 534, "take a look", "front", false, 1},
    {11, 301, "idle_side_1", "idle_side", true, 1},
    {11, 303, "idle_side_2", "idle_side", false, 1},
    {11, 161, "walk", "side", true, 1.2},
    {11, 103, "jump", "side", false, 1},
    {11, 104, "jump2", "side", false, 1},
    {10, 161, "walk", "90stand", true, 1.2},
    {9, 261, "idle", "喝酒", true, 0.5},
    {9, 262, "idle_blink", "喝酒", false, 0.5},
    {9, 263, "look_up", "喝酒", true, 0.5},
    {9, 264, "look_up_blink", "喝酒", false, 0.5},
    {8, 571, "idle", "squat_90", true, 1},
    {8, 572, "idle_blink", "squat_90", false, 1},
    {8, 161, "walk", "90_stand", true, 1.2},
    {12, 1, "idle", "nurse45", true, 1},
    {12, 2, "idle_blink", "nurse45", false, 1},
    {25, 1, "idle", "default", true, 1},
    {1006, 1, "idle", "default", true, 1},
    {1007, 401, "idle", "default", true, 1},
    {1008, 101, "idle", "default", true, 1},
    {1009, 401, "idle", "default", true, 1},
    {1001, 1, "idle", "default", true, 1},
    {1002, 1, "idle", "default", true, 1},
    {1010, 1, "idle", "default", true, 1},
    {1003, 1, "idle", "default", true, 1},
    {1004, 1, "idle", "default", true, 1},
    {1005, 1, "idle", "default", true, 1},
};

// In ESkin order; each names its lighting picture.
constexpr const char* kSkinNames[] = {"白天",     "傍晚亮",   "傍晚暗",   "夜晚高亮", "夜晚深亮", "夜晚浅暗",
                                      "夜晚深暗", "夜晚渐暗", "阴天高亮", "阴天浅亮", "阴天暗",   "纯黑"};
// Taken from the list, so adding a name lengthens both material lists. A name's position is its
// look's index, and inserting one in the middle shifts the looks after it.
constexpr size_t kSkins = std::size(kSkinNames);

}  // namespace

// Later calls return at the guard, so holders of the shared pointer keep the same table. The
// pointer is set before the rows go in, which means a reader has to wait until this call has
// returned. Rows are added from top to bottom, as their order decides between duplicates.
void ZephConfig::InitRigData() {
    if (rigData) return;
    rigData = std::make_shared<RigData>();
    for (const RigRow& row : kRigRows)
        rigData->AddInfo(row.characterId, static_cast<EMotion>(row.motion), row.animation, row.skin, row.loop,
                         row.speedRate);
}

// Fills two parallel lists, one for puppet models and one for skeletal models, both indexed by
// look. Index 2, for instance, loads SkinTexture/傍晚暗.png and puts it into a material of either
// kind.
void ZephConfig::InitSkinMaterial() {
    // Testing one list is enough, because both are sized and filled in the same call.
    if (!puppet2DMaterials.empty()) return;
    puppet2DMaterials.resize(kSkins);
    // The new slots start out null. The loop begins at 1, so slot 0 here stays null: the day look
    // has a puppet material but no skeletal one, and code that reads this list has to allow for
    // that.
    rig2DMaterials.resize(kSkins);
    // Day keeps the pictures as they are; every other look multiplies them by its lighting picture.
    puppet2DMaterials[0] = std::make_shared<Engine::Material>("Sprites/Default");
    // Slot 0 was filled above and needs no picture, so twelve looks cause eleven loads and the
    // first name in the list is never used as a path.
    for (size_t skin = 1; skin < kSkins; ++skin) {
        // A missing picture is reported by the loader and leaves the look's texture empty.
        const auto lighting = TextureService::Instance().LoadTextureRelative(std::string("SkinTexture/") +
                                                                             kSkinNames[skin] + ".png");
        puppet2DMaterials[skin] = std::make_shared<Engine::Material>("Zeph/ImgMultiply");
        // The picture is loaded once per look and given to both materials under the same property
        // name, which keeps puppet and skeletal figures in the same light.
        puppet2DMaterials[skin]->SetTexture("_ColorTex", lighting);
        // Skeletal models take a different shader from the puppets, so the two materials of a look
        // cannot be swapped or merged into one.
        rig2DMaterials[skin] = std::make_shared<Engine::Material>("Rig/Skeleton Color");
        rig2DMaterials[skin]->SetTexture("_ColorTex", lighting);
    }
}

}  // namespace Zeph
