#pragma once
// What the characters page shows, worked out from the settings save and the tables: the characters
// (groups) met, each group's topics newest first, its topic count line, its topic pages and its strip
// of record slots. Topics of character 6 and records of group 101 are the couple's group 101; records
// of group 102 are the heroine's; records of groups 6 and 41 are never listed.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableRecords.h"

namespace Zeph {

class SystemSave;

namespace RoleGroups {

using Topic = std::shared_ptr<const TopicTable>;

inline constexpr uint32_t kCouple = 101;
inline constexpr uint32_t kHeroine = 1;
inline constexpr uint32_t kHeroineRecords = 102;
inline constexpr int kMaxSlots = 9;
// Groups with more topic rows than this count them as no more than the player owns beyond it.
inline constexpr int kShownTopicTotal = 41;

uint32_t TopicGroup(const TopicTable& topic);

struct Collected {
    // First appearance first: the groups of the records, then those of the topics.
    std::vector<uint32_t> groups;
    // Every acquired topic with a table row, in the save's order.
    std::vector<Topic> topics;
};
Collected Collect(const SystemSave& save);

// Topic rows per group; rows of no character are left out.
std::map<uint32_t, int> CountTopicRows();

// The group's topics, newest first.
std::vector<Topic> TopicsOf(const std::vector<Topic>& allTopics, uint32_t group);

// "( owned text: n / total text: m )", or empty when the group has no topic rows.
std::string CountLine(size_t owned, const std::map<uint32_t, int>& rowsByGroup, uint32_t group);

// Pages of perPage topics. In alphabetic languages a page of more than half that many is ordered by
// name length, longest first, the newest topic staying first on the first page.
std::vector<std::vector<Topic>> TopicPages(const std::vector<Topic>& topics, size_t perPage, bool alphabetic);

struct RecordSlot {
    int number = 0;  // from 1
    uint32_t recordId = 0;
    bool unlocked = false;
};
// The group's slots in slot order, one per distinct code "<group>_<n>"; unlocked ones name the record
// the save holds for the code.
std::vector<RecordSlot> RecordSlots(uint32_t group, const SystemSave& save);
// The group whose records the strip of the chosen character shows.
uint32_t RecordGroup(uint32_t character);
// Local x of slot n (from 1) in a strip of count slots.
float SlotX(int number, int count);
// The slot's caption: 一…九 in Chinese, A… otherwise.
std::string_view SlotCaption(int number, bool chinese);

}  // namespace RoleGroups
}  // namespace Zeph
