/*
 * Turns a save's topics and records into page data arranged by character group. Collect reads the
 * save into groups and topic rows; TopicsOf filters those topics by group and TopicPages cuts the
 * result into pages, while RecordSlots goes over the record table and looks the codes up in the
 * save. Records number the heroine's group differently, so a group from Collect has to pass
 * through RecordGroup before it reaches RecordSlots.
 */
#include "screens/collections/RoleGroups.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <set>

#include "data/localisation/LocalizationService.h"
#include "data/saves/SystemSave.h"
#include "data/tables/ConfigDataManager.h"
#include "data/tables/TableService.h"
#include "diagnostics/LogOutService.h"
#include "screens/collections/CollectionPages.h"

namespace Zeph::RoleGroups {

namespace {

constexpr std::string_view kChineseCaptions[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kLatinCaptions[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};

void LogError(const std::string& text) {
    LogOutService::Instance().LogInfo(text, Engine::LogType::Error);
}

// Accepts only text that is a number from end to end: empty text, a sign, trailing characters and
// values beyond 32 bits give nullopt.
std::optional<uint32_t> ParseNumber(std::string_view text) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A record code "<group>_<slot>"; anything else (no or several underscores) is no slot of the page.
struct Code {
    std::string_view group;
    std::string_view slot;
};
// Both parts are views into the argument, so the string behind it must outlive the Code.
std::optional<Code> SplitCode(std::string_view code) {
    const size_t at = code.find('_');
    if (at == std::string_view::npos || code.find('_', at + 1) != std::string_view::npos) return std::nullopt;
    return Code{code.substr(0, at), code.substr(at + 1)};
}

void AddOnce(std::vector<uint32_t>& groups, uint32_t group) {
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
}

// Counts UTF-8 characters by skipping continuation bytes, which have the form 10xxxxxx; a
// three-byte Chinese character counts as one.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

template <class Row, class Fn>
void ForEachRow(Fn&& fn) {
    if (const auto* rows = Kestrel::ConfigDataManager::GetDataArrByName<Row>())
        for (const auto& row : *rows)
            if (row) fn(static_cast<const Row&>(*row));
}

}  // namespace

uint32_t TopicGroup(const TopicTable& topic) {
    return topic.characterId == 6 ? kCouple : topic.characterId;
}

Collected Collect(const SystemSave& save) {
    Collected collected;
    save.RecordCodeDic.ForEach([&](const std::string& key, uint32_t) {
        const auto code = SplitCode(key);
        if (!code || code->group == "6" || code->group == "41") return;
        const auto group = ParseNumber(code->group);
        if (!group) {
            LogError("UIRole: the record code " + key + " names no character");
            return;
        }
        // Records and topics feed one list, so a character known from both gets a single entry, in
        // order of first appearance.
        AddOnce(collected.groups, *group == kHeroineRecords ? kHeroine : *group);
    });
    for (const uint32_t id : save.TopicIdList) {
        auto topic = TableService::GetTopicTable(id);
        if (!topic) continue;
        AddOnce(collected.groups, TopicGroup(*topic));
        collected.topics.push_back(std::move(topic));
    }
    return collected;
}

std::map<uint32_t, int> CountTopicRows() {
    std::map<uint32_t, int> counts;
    ForEachRow<TopicTable>([&](const TopicTable& topic) {
        if (topic.characterId != 0) ++counts[TopicGroup(topic)];
    });
    return counts;
}

std::vector<Topic> TopicsOf(const std::vector<Topic>& allTopics, uint32_t group) {
    std::vector<Topic> topics;
    // Walks backwards, so the topics last in the given list come first.
    for (auto it = allTopics.rbegin(); it != allTopics.rend(); ++it)
        if (TopicGroup(**it) == group) topics.push_back(*it);
    return topics;
}

std::string CountLine(size_t owned, const std::map<uint32_t, int>& rowsByGroup, uint32_t group) {
    const auto rows = rowsByGroup.find(group);
    if (rows == rowsByGroup.end()) return {};
    size_t total = static_cast<size_t>(rows->second);
    // Above the cap the real row count gives way to the cap, or to the owned number if that is
    // larger, so owned can't exceed the total here.
    if (rows->second > kShownTopicTotal) total = std::max(owned, static_cast<size_t>(kShownTopicTotal));
    return "( " + std::string(LocalizationService::GetUIText(116)) + ": " + std::to_string(owned) + " / " +
           std::string(LocalizationService::GetUIText(117)) + ": " + std::to_string(total) + " )";
}

std::vector<std::vector<Topic>> TopicPages(const std::vector<Topic>& topics, size_t perPage,
                                           bool alphabetic) {
    auto pages = CollectionPages::Split(topics, perPage, CollectionPages::PageCount(topics.size(), perPage));
    if (!alphabetic) return pages;
    for (size_t p = 0; p < pages.size(); ++p) {
        auto& page = pages[p];
        // Only pages more than half full are sorted: at 8 per page, 4 topics keep their order and
        // 5 are sorted. An empty page stops here too, which keeps begin() + 1 below valid.
        if (page.size() * 2 <= perPage) continue;
        // The first topic of the first page keeps its place; the others go from longest name to
        // shortest, equal lengths in their former order.
        const auto from = page.begin() + (p == 0 ? 1 : 0);
        std::stable_sort(from, page.end(), [](const Topic& a, const Topic& b) {
            return CodePoints(LocalizationService::GetTopicName(*a)) >
                   CodePoints(LocalizationService::GetTopicName(*b));
        });
    }
    return pages;
}

std::vector<RecordSlot> RecordSlots(uint32_t group, const SystemSave& save) {
    const std::string groupText = std::to_string(group);
    std::set<std::string> seen;
    std::vector<RecordSlot> slots;
    ForEachRow<RecordTable>([&](const RecordTable& record) {
        const auto code = SplitCode(record.uniqueCode);
        // A code enters the set only once its group matches; repeats are dropped, so the first row
        // wins and a bad slot is logged once per call.
        if (!code || code->group != groupText || !seen.insert(record.uniqueCode).second) return;
        const auto number = ParseNumber(code->slot);
        if (!number || *number < 1 || *number > static_cast<uint32_t>(kMaxSlots)) {
            LogError("UIRole: the record code " + record.uniqueCode + " names no slot from 1 to 9");
            return;
        }
        RecordSlot slot;
        slot.number = static_cast<int>(*number);
        if (const uint32_t* held = save.RecordCodeDic.Find(record.uniqueCode)) {
            slot.unlocked = true;
            slot.recordId = *held;
        }
        slots.push_back(slot);
    });
    std::stable_sort(slots.begin(), slots.end(),
                     [](const RecordSlot& a, const RecordSlot& b) { return a.number < b.number; });
    return slots;
}

uint32_t RecordGroup(uint32_t character) {
    return character == kHeroine ? kHeroineRecords : character;
}

// Centres a row of slots on 0, 60 apart: with count 3, slots 1 to 3 land at -60, 0 and 60.
float SlotX(int number, int count) {
    return static_cast<float>(30 - 30 * count + 60 * (number - 1));
}

std::string_view SlotCaption(int number, bool chinese) {
    // A number of 0 wraps to a huge index, so the bound checks below give it an empty caption too.
    const size_t at = static_cast<size_t>(number - 1);
    if (chinese) return at < std::size(kChineseCaptions) ? kChineseCaptions[at] : std::string_view();
    return at < std::size(kLatinCaptions) ? kLatinCaptions[at] : std::string_view();
}

}  // namespace Zeph::RoleGroups
