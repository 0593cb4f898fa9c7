#pragma once
// A focus cell that is one node of the plot tree: the node's table row, the save kept at it, its hint
// and node group, and, for an ending node, the two label buttons and the connector it keeps in line
// with its parent's: each frame, when the parent's caption has moved, the own caption, link point, save
// marker and connector follow it once.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/saves/SaveData.h"
#include "data/tables/TableRecords.h"
#include "engine/scene/Ref.h"
#include "ui/focus/UIInteractive.h"

namespace Engine {
class Transform;
}

namespace Zeph {

class UILabelButton;

class UIInteractivePlot : public UIInteractive {
public:
    static constexpr float kLinkPointOffset = -175;
    static constexpr float kTagOffset = -170;

    // Template fields: UIInteractive's.
    static const Engine::ClassInfo& StaticClass();

    void OnFrame() override;

    // The manual save kept for the node; null for none.
    std::shared_ptr<SaveData> save;
    bool isDay = false;
    // Read by the tree's focus look; nothing sets it.
    bool hasCG = false;
    bool hasTip = false;
    std::vector<uint32_t> tipRelativeNodeIdArr;
    bool forbiddenUnFocus = false;
    // Set while the cell is picked: only then does a click load the node's save.
    bool allowClickAction = false;
    std::shared_ptr<const PlotTreeTable> plotTreeTable;
    // The day summary of a day node.
    std::string reasoningText;
    // 0: none.
    uint32_t bottomLeafId = 0;
    uint32_t upLeafId = 0;
    Engine::Ref<UILabelButton> selfButton;
    Engine::Ref<UILabelButton> parentButton;
    Engine::Ref<Engine::Transform> parentLinkLine;
};

}  // namespace Zeph
