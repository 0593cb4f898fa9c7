/*
 * Clones a story record through the general deep copy, and falls back to an empty base object when
 * the copy fails or is not a ClonableObject.
 */
#include "story/movies/ClonableObject.h"

#include "core/util/ZephHelper.h"
#include "data/DataEncoding.h"

namespace Zeph {

std::shared_ptr<ClonableObject> ClonableObject::DepthClone() const {
    if (auto copy = ZephHelper::DepthClone(*this))
        if (auto typed = std::dynamic_pointer_cast<ClonableObject>(*copy)) return typed;
    return std::make_shared<ClonableObject>();
}

const Engine::ClassInfo& ClonableObject::StaticClass() {
    static const auto info =
        Engine::RecordClass<ClonableObject>("Zeph.ClonableObject", std::string(kGameLibrary)).Build();
    return *info;
}

}  // namespace Zeph
