/*
 * Supplies one known-good rig as JSON and the steps that turn it into loaded data. A test takes
 * the rig, perhaps changes a value, dumps it to text and hands it to the reader, which asks a
 * callback for the page's texture. The result holds either content to wrap as skeleton data or an
 * error text. Each call builds its own objects, so no state passes between tests.
 */
#pragma once
// A small rig for skeleton tests: a hip on the root with a body, an arm bone reaching right with its arm
// picture, and eyes that blink or look aside in the "side" skin; on one 64 x 64 page.

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Texture.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace SkeletonTest {

using nlohmann::json;

inline json Key(float time, float angle, const char* curve = "linear") {
    return {{"time", time}, {"angle", angle}, {"curve", curve}};
}

// Order matters here: the bones stand child before parent and the events of "walk" are out of time
// order, so a reader that kept the file's order would fail. Tests also change bones, slots,
// regions and keys by index, so moving an entry breaks them.
inline json Rig() {
    return json::parse(R"({
      "bones": [
        {"name": "arm", "parent": "hip", "x": 0.5, "y": 0},
        {"name": "hip", "parent": "root", "y": 1},
        {"name": "root"}
      ],
      "slots": [
        {"name": "body", "bone": "hip", "attachment": "body"},
        {"name": "arm", "bone": "arm", "attachment": "arm", "color": [1, 0.5, 0, 1]},
        {"name": "eyes", "bone": "hip", "attachment": "eyes_open"}
      ],
      "skins": {
        "side": {"eyes": {"eyes_open": {"region": "eyes_side"}}},
        "default": {
          "body": {"body": {"width": 1, "height": 1}},
          "arm": {"arm": {"x": 0.5, "width": 1, "height": 0.25}},
          "eyes": {"eyes_open": {"region": "eyes"}, "eyes_closed": {"region": "eyes_shut"}}
        }
      },
      "pages": [{"texture": "rig.png", "regions": [
        {"name": "body", "x": 0, "y": 0, "width": 32, "height": 32},
        {"name": "arm", "x": 32, "y": 0, "width": 32, "height": 8},
        {"name": "eyes", "x": 0, "y": 32, "width": 8, "height": 8},
        {"name": "eyes_shut", "x": 8, "y": 32, "width": 8, "height": 8},
        {"name": "eyes_side", "x": 16, "y": 32, "width": 8, "height": 8}
      ]}],
      "animations": {
        "swing": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 90}]}}},
        "raise": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0, "curve": "stepped"}, {"time": 1, "angle": 90}]},
                            "hip": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}],
                                    "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 2}]}}},
        "blink": {"slots": {"eyes": {"attachment": [{"time": 0.5, "name": "eyes_closed"}, {"time": 0.75, "name": null},
                                                    {"time": 1, "name": "eyes_open"}]}}},
        "walk": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 0}]}},
                 "events": [{"time": 1, "name": "end"}, {"time": 0, "name": "start"},
                            {"time": 0.5, "name": "step", "int": 7, "float": 0.5, "string": "left"}]}
      }
    })");
}

// The pixel list is empty; the size is what the regions are measured against.
inline std::shared_ptr<Engine::Texture> Page(int width = 64, int height = 64) {
    return std::make_shared<Engine::Texture>("rig.png", std::vector<uint8_t>{}, width, height);
}

// The callback ignores the name it is given, so whatever texture a rig names, it gets this page.
inline Engine::Result<Engine::SkeletonContent> Read(const std::string& text) {
    const auto page = Page();
    return Engine::ReadSkeletonJson(text, [&](const std::string&) { return page; });
}

// EXPECT records a failed read but does not stop, so the early return keeps the move below from
// touching a result without content. Callers must check for null.
inline std::shared_ptr<Engine::SkeletonData> Load(const json& rig = Rig()) {
    auto content = Read(rig.dump());
    EXPECT_TRUE(content) << (content ? "" : content.error());
    if (!content) return nullptr;
    return std::make_shared<Engine::SkeletonData>("rig.skel", std::move(content.value()));
}

}  // namespace SkeletonTest
