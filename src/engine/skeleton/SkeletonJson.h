#pragma once
// Reads the text of a ".skel" file into checked skeleton content. The file is hostile: its size, its
// nesting and every count are bounded, and anything malformed refuses the whole file with the reason.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Texture.h"
#include "engine/core/Result.h"
#include "engine/skeleton/SkeletonData.h"

namespace Engine {

struct SkeletonLimits {
    static constexpr size_t kFileBytes = 4u << 20;
    static constexpr int kDepth = 32;
    static constexpr size_t kBones = 256;
    static constexpr size_t kSlots = 256;
    static constexpr size_t kSkins = 64;
    static constexpr size_t kAttachments = 4096;
    static constexpr size_t kAnimations = 256;
    static constexpr size_t kTimelineKeys = 4096;
    static constexpr size_t kFileKeys = 65536;
    static constexpr size_t kEvents = 1024;
    static constexpr int kChain = 64;
    static constexpr float kLongestTime = 3600;
};

// A page's texture by its path; null when it cannot be had (its regions are then not checked against it).
using SkeletonTextureLoader = std::function<std::shared_ptr<Texture>(const std::string& path)>;

Result<SkeletonContent> ReadSkeletonJson(std::string_view text, const SkeletonTextureLoader& loadTexture);

}  // namespace Engine
