#pragma once
// A 2D skeleton as its ".skel" file describes it: bones (parents first), slots in draw order, skins of
// region attachments, the atlas pages the regions lie on, and animations. Read-only once loaded; every
// pose of it is a Skeleton.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Result.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"

namespace Engine {

class AssetManager;

struct BoneData {
    std::string name;
    int parent = -1;  // index of a bone before this one; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // the setup attachment; empty for none
    Color color = Color::White();
};

// A picture from an atlas page, placed relative to its slot's bone and centred on its own origin.
struct RegionAttachment {
    std::string name;    // the attachment's name in its skin
    std::string region;  // the region's name on its page
    int page = 0;
    Rect pixels;         // on the page, from its top-left corner
    Rect uv;             // the same in texture coordinates, v down
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    // The picture's corners in its bone's space: bottom left, top left, top right, bottom right.
    Vector2 corners[4];
};

struct SkinData {
    std::string name;
    // Per slot index, the attachments the skin gives that slot.
    std::vector<std::vector<RegionAttachment>> slots;
    const RegionAttachment* Find(int slot, std::string_view name) const;
};

enum class KeyCurve : uint8_t { Linear, Stepped };

// A bone timeline's key: an angle (rotate) or an x, y pair (translate, scale).
struct BoneKey {
    float time = 0;
    float x = 0, y = 0;
    KeyCurve curve = KeyCurve::Linear;
};

enum class BoneProperty : uint8_t { Rotate, Translate, Scale };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys;
};

struct AttachmentKey {
    float time = 0;
    std::optional<std::string> name;  // none empties the slot
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

struct SkeletonEvent {
    std::string name;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    float time = 0;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // the latest key or event time
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<SkeletonEvent> events;  // by time
};

struct AtlasPage {
    std::string texturePath;
    std::shared_ptr<Texture> texture;  // null when it could not be loaded (logged)
};

// What a ".skel" file holds once read and checked.
struct SkeletonContent {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;  // "default" first when the file has one
    std::vector<AtlasPage> pages;
    std::vector<AnimationData> animations;
};

class SkeletonData final : public Asset {
public:
    SkeletonData(std::string path, SkeletonContent content);

    // Registered for ".skel": the file is read as hostile input; a refused file is an Error naming the
    // problem and where. Page textures are loaded through `assets`.
    static Result<std::shared_ptr<Asset>> Decode(AssetManager& assets, const std::string& path,
                                                 std::vector<uint8_t> bytes);

    const std::vector<BoneData>& Bones() const { return content_.bones; }
    const std::vector<SlotData>& Slots() const { return content_.slots; }
    const std::vector<SkinData>& Skins() const { return content_.skins; }
    const std::vector<AtlasPage>& Pages() const { return content_.pages; }
    const std::vector<AnimationData>& Animations() const { return content_.animations; }
    // One per page: shader "Sprites/Default", "_MainTex" the page texture, named after the texture.
    const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }

    int FindBone(std::string_view name) const;  // -1 when absent
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const SkinData* DefaultSkin() const { return FindSkin("default"); }
    const AnimationData* FindAnimation(std::string_view name) const;
    bool HasAnimation(std::string_view name) const { return FindAnimation(name) != nullptr; }
    bool HasSkin(std::string_view name) const { return FindSkin(name) != nullptr; }

    size_t MemorySize() const override;

private:
    SkeletonContent content_;
    std::vector<std::shared_ptr<Material>> materials_;
};

}  // namespace Engine
