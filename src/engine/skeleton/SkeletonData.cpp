/*
 * Turns the bytes of a skeleton file into a read-only asset and answers lookups by name. Decode
 * reads the content with a texture loader, then the constructor makes the materials. The finders
 * scan in order and return the first match, as an index or a pointer into content_; these hold for
 * the asset's life, since nothing changes the content after construction.
 */
#include "engine/skeleton/SkeletonData.h"

#include "engine/assets/AssetManager.h"
#include "engine/log/Log.h"
#include "engine/skeleton/SkeletonJson.h"

namespace Engine {

const RegionAttachment* SkinData::Find(int slot, std::string_view name) const {
    // An index beyond the skin's own slot list counts as having no attachment, so callers need no
    // check of their own.
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size()) return nullptr;
    for (const RegionAttachment& a : slots[static_cast<size_t>(slot)])
        if (a.name == name) return &a;
    return nullptr;
}

SkeletonData::SkeletonData(std::string path, SkeletonContent content)
    : Asset(std::move(path), AssetKind::Skeleton), content_(std::move(content)) {
    for (const AtlasPage& page : content_.pages) {
        // A page without a texture still gets a material, with an empty name, so that one page
        // index fits both lists.
        auto material = std::make_shared<Material>("Sprites/Default");
        material->SetTexture("_MainTex", page.texture);
        material->name = page.texture ? std::string(page.texture->Name()) : std::string();
        materials_.push_back(std::move(material));
    }
}

Result<std::shared_ptr<Asset>> SkeletonData::Decode(AssetManager& assets, const std::string& path,
                                                    std::vector<uint8_t> bytes) {
    // The loader captures locals by reference, so it must not be kept beyond this call.
    const SkeletonTextureLoader load = [&](const std::string& texture) {
        auto loaded = assets.Load<Texture>(texture);
        if (!loaded) Log::Warning("Skeleton " + path + ": page texture " + texture + " is missing; its regions draw as nothing");
        return loaded;
    };
    // The bytes are viewed in place with their length, so they need no terminator but must stay
    // alive while the reader runs.
    auto content = ReadSkeletonJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), load);
    if (!content) return Error{content.error()};
    return std::shared_ptr<Asset>(std::make_shared<SkeletonData>(path, std::move(content.value())));
}

int SkeletonData::FindBone(std::string_view name) const {
    for (size_t i = 0; i < content_.bones.size(); ++i)
        if (content_.bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
    for (size_t i = 0; i < content_.slots.size(); ++i)
        if (content_.slots[i].name == name) return static_cast<int>(i);
    return -1;
}

const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& skin : content_.skins)
        if (skin.name == name) return &skin;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& animation : content_.animations)
        if (animation.name == name) return &animation;
    return nullptr;
}

size_t SkeletonData::MemorySize() const {
    // A low estimate: it leaves out text that strings keep on the heap, the materials and
    // textures, and the skin, animation and timeline structs themselves.
    size_t size = sizeof(*this) + content_.bones.size() * sizeof(BoneData) + content_.slots.size() * sizeof(SlotData);
    for (const SkinData& skin : content_.skins)
        for (const auto& slot : skin.slots) size += slot.size() * sizeof(RegionAttachment);
    for (const AnimationData& animation : content_.animations) {
        for (const BoneTimeline& t : animation.bones) size += t.keys.size() * sizeof(BoneKey);
        for (const SlotTimeline& t : animation.slots) size += t.keys.size() * sizeof(AttachmentKey);
        size += animation.events.size() * sizeof(SkeletonEvent);
    }
    return size;
}

}  // namespace Engine
