/*
 * Builds a grid of dots and lights them at random, a few at a time. OnCreated clones the dots once
 * into allList. OnEnabled darkens them and refills deactiveList, which OnFrame then thins out as
 * dots light up, until it is empty.
 */
#include "screens/ShiningBlank.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/FieldTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/time/Time.h"

namespace Zeph {

namespace {

// Out of 100 draws, those above this light a dot.
constexpr int32_t kLightAbove = 80;

}  // namespace

const Engine::ClassInfo& ShiningBlank::StaticClass() {
    static const auto info = Engine::ComponentClass<ShiningBlank>("Zeph.ShiningBlank")
                                 .Field<&ShiningBlank::node>("node")
                                 .Field<&ShiningBlank::timeInterval>("timeInterval")
                                 .Build();
    return *info;
}

void ShiningBlank::OnCreated() {
    Engine::SceneObject* dot = node.Get();
    if (dot) {
        Engine::Templates& templates = Engine::Runtime::Get().GetTemplates();
        // Both bounds are included: -8 to 8 gives 17 columns and -5 to 5 gives 11 rows, so 187
        // dots. At a spacing of 120 they reach 960 to either side and 600 up and down, centred on
        // this object.
        for (int i = -kHalfColumns; i <= kHalfColumns; ++i)
            for (int j = -kHalfRows; j <= kHalfRows; ++j) {
                Engine::SceneObject* copy = templates.Clone(*dot, &GetTransform());
                if (!copy) continue;
                Engine::Transform& transform = copy->GetTransform();
                transform.SetLocalScale(Engine::Vector3::One());
                transform.SetLocalPosition(
                    {kSpacing * static_cast<float>(i), kSpacing * static_cast<float>(j), 0});
                copy->SetActive(false);
                allList.emplace_back(copy);
            }
    }
    // Information, not an error: a box opening is no fault, and error lines go to the error log.
    Engine::Log::Info("创建白点闪烁：" + std::to_string(kHalfColumns) + "*" + std::to_string(kHalfRows));
}

// Starts the show over each time the marker appears. Dots destroyed in the meantime are left out,
// so OnFrame does not wait for them.
void ShiningBlank::OnEnabled() {
    deactiveList.clear();
    for (const auto& entry : allList)
        if (Engine::SceneObject* dot = entry.Get()) {
            dot->SetActive(false);
            deactiveList.push_back(entry);
        }
}

void ShiningBlank::OnFrame() {
    // Once every dot is lit, no more random numbers are drawn.
    if (deactiveList.empty()) return;
    // Unscaled time keeps the dots lighting while game time is slowed or stopped.
    timeCount += Engine::Time::UnscaledDeltaTime();
    if (!(timeCount > timeInterval)) return;
    // Starting again from zero drops any excess, so a long frame still brings only one round of
    // draws.
    timeCount = 0;
    Engine::Random& random = Engine::Runtime::Get().GetRandom();
    std::vector<Engine::Ref<Engine::SceneObject>> stillDark;
    for (const auto& entry : deactiveList) {
        Engine::SceneObject* dot = entry.Get();
        if (!dot) continue;
        if (random.Range(0, 100) > kLightAbove)
            dot->SetActive(true);
        else
            stillDark.push_back(entry);
    }
    deactiveList = std::move(stillDark);
}

}  // namespace Zeph
