#pragma once
// A focus cell that holds a topic, so that a topic screen finds the topic behind the focused cell:
// its table row, the reasoning candidate it stands for, and whether it may be picked.

#include <memory>

#include "data/tables/TableRecords.h"
#include "story/reasoning/ReasoningTopic.h"
#include "ui/focus/UIInteractive.h"

namespace Zeph {

class UIInteractiveTopic : public UIInteractive {
public:
    // Template fields: UIInteractive's, and disable, used, isTargetTopic.
    static const Engine::ClassInfo& StaticClass();

    const std::shared_ptr<const TopicTable>& topicTable() const { return topicTable_; }
    void topicTable(std::shared_ptr<const TopicTable> row) { topicTable_ = std::move(row); }

    std::shared_ptr<ReasoningTopic> reasoningTopic;
    // Not acquired yet: shown greyed and not pickable.
    bool disable = false;
    // Picked before.
    bool used = false;
    bool isTargetTopic = false;

private:
    std::shared_ptr<const TopicTable> topicTable_;
};

}  // namespace Zeph
