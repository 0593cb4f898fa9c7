/*
 * Fills the map with bubbles on the first frame by cloning one child, giving each clone a random
 * picture, a scale chosen by its number and a random place, then starting its drift. The pictures
 * come from the reflected field, which must be filled by then.
 */
#include "story/maps/DreamBubble.h"

#include <string>

#include "core/util/ZephHelper.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/reflect/Types.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"

namespace Zeph {

namespace {

// The nearest bubbles first, then smaller ones of random sizes further back.
float BubbleScale(int i, Engine::Random& random) {
    // Numbers start at 1, so five bubbles each get 1.0, 0.8 and 0.6.
    if (i <= 5) return 1.0f;
    if (i <= 10) return 0.8f;
    if (i <= 15) return 0.6f;
    // The upper bound is exclusive, so the draw gives 2 to 5 and a scale of 0.2 to 0.5.
    return static_cast<float>(random.Range(2, 6)) * 0.1f;
}

}  // namespace

const Engine::ClassInfo& DreamBubble::StaticClass() {
    static const auto info =
        Engine::ComponentClass<DreamBubble>("Zeph.DreamBubble").Field<&DreamBubble::bubbleArr>("bubbleArr").Build();
    return *info;
}

void DreamBubble::OnFirstFrame() {
    Engine::Transform* source = GetTransform().Find("bubble");
    if (!source || bubbleArr.empty()) {
        Engine::Log::Error("DreamBubble: " + GetSceneObject().Name() + " has no bubble child or no pictures");
        return;
    }
    Engine::Runtime& runtime = Engine::Runtime::Get();
    Engine::Random& random = runtime.GetRandom();
    for (int i = 1; i <= kBubbles; ++i) {
        // The exclusive upper bound keeps the index inside the list, which the check above has
        // shown not to be empty.
        const auto picture = bubbleArr[static_cast<size_t>(random.Range(0, static_cast<int32_t>(bubbleArr.size())))];
        Engine::SceneObject* bubble = runtime.GetTemplates().Clone(source->GetSceneObject(), &GetTransform());
        // A failed clone ends the filling; bubbles made so far stay.
        if (!bubble) return;
        bubble->SetName("bubble" + std::to_string(i));
        if (auto* sprite = bubble->GetComponent<Engine::SpriteRenderer>()) sprite->sprite = picture;
        const float scale = BubbleScale(i, random);
        Engine::Transform& t = bubble->GetTransform();
        t.SetLocalScale({scale, scale, scale});
        t.SetLocalPosition({static_cast<float>(random.Range(-115, 115)) * 0.1f,
                            static_cast<float>(random.Range(-63, 63)) * 0.1f, 0});
        ZephHelper::FloatAnimation(*bubble, 2, 0.1f, 0.1f, 0);
        bubble->SetActive(true);
    }
}

}  // namespace Zeph
