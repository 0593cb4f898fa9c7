#pragma once
// A booted story hub with a bare map (walk range 0..0, so ambient walkers leave past x = ±10), roles of
// the sample package or made in code, and the game's random numbers steered where a test needs one draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "world/ai/AIPolicy.h"
#include "world/characters/CharacterFixture.h"

namespace AITest {

using namespace Zeph;

class AIFixture : public CharacterTest::CharacterFixture {
protected:
    ~AIFixture() override { MapMgr::MapIsValid = false; }

    // Gives the role the policy and starts it, as the first frame does for a kind that has one.
    template <class P>
    P& Think(RoleCharacter& role) {
        role.aiPolicy = std::make_unique<P>(role);
        role.aiPolicy->OnStart();
        return static_cast<P&>(*role.aiPolicy);
    }
    // The game's next integer draw in [0, 100) will satisfy `wanted`.
    static void NextDrawOf100(const std::function<bool(int32_t)>& wanted) {
        for (uint64_t seed = 1;; ++seed) {
            Engine::Random probe(seed);
            if (wanted(probe.Range(0, 100))) {
                Engine::Runtime::Get().GetRandom().Seed(seed);
                return;
            }
        }
    }
    int CountContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Engine::LogEntry& e) {
            return e.text.find(part) != std::string::npos;
        }));
    }
    // Steps one frame at a time until `done` holds; the scaled seconds that took, or -1 after `limit`.
    float SecondsUntil(const std::function<bool()>& done, float limit, float frame = 1.0f / 60) {
        float elapsed = 0;
        while (!done()) {
            if (elapsed > limit) return -1;
            engine->Step(1, frame);
            elapsed += frame;
        }
        return elapsed;
    }
};

}  // namespace AITest
