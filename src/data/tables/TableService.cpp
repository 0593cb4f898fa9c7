/*
 * Answers questions about table records: rows by id, index or name, single numbers, a count and
 * file lists. OnCreated walks the registered tables to fill the dictionaries keyed by something
 * other than id, then sets ZephConfig::loadedTable; lookups by id go to ConfigDataManager on first
 * use and are cached. Tables must be registered before OnCreated and before the first lookup,
 * since what is already held is not refreshed until ResetForTest drops it.
 */
#include "data/tables/TableService.h"

#include <charconv>

#include "core/startup/ZephConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/io/FileSystem.h"

namespace Zeph {

namespace {

using Kestrel::ConfigDataManager;

// try_emplace adds an empty entry only for a new id, so the manager is asked once per id. Its
// first answer stays, a null one included.
template <class T>
std::shared_ptr<const T> Cached(TableService::Cache<T>& cache, uint32_t id) {
    auto [entry, added] = cache.try_emplace(id);
    if (added) entry->second = ConfigDataManager::GetDataById<T>(id);
    return entry->second;
}

// A table that failed to load walks as an empty one; its failure was logged when it loaded.
template <class T, class F>
void EachInFileOrder(F&& fn) {
    if (const auto* records = ConfigDataManager::GetDataArrByName<T>())
        for (const auto& record : *records)
            if (record) fn(std::static_pointer_cast<const T>(record));
}

// This walk needs the id map. A table registered without one, for example because an id is used
// twice, yields nothing here, though EachInFileOrder still walks its records.
template <class T, class F>
void EachInIdOrder(F&& fn) {
    if (const auto* ids = ConfigDataManager::GetDataDictionary<T>())
        ids->ForEach([&](uint32_t, const auto& record) { fn(std::static_pointer_cast<const T>(record)); });
}

// Each part is erased wherever it occurs: "Save/slot1.gsave" without "Save/" and ".gsave" leaves
// "slot1". No part may be empty, as find would match it at the same place forever.
std::string WithoutAll(std::string text, const std::vector<std::string_view>& parts) {
    for (std::string_view part : parts)
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
            text.erase(at, part.size());
    return text;
}

// The entries of the data-file table when data files are on, else the files of a local folder.
std::vector<std::string> EntryNames(bool (*isEntry)(const DataFileTable&),
                                    const std::vector<std::string_view>& removed, const std::string& folder,
                                    std::string_view extension) {
    std::vector<std::string> names;
    if (ZephConfig::useDataFile) {
        if (TableService::dataFileDic)
            TableService::dataFileDic->ForEach([&](const std::string& chName, const auto& row) {
                if (isEntry(*row)) names.push_back(WithoutAll(chName, removed));
            });
    } else if (auto files = Engine::FileSystem::List(ZephConfig::getLocalDataPath(folder),
                                                     "*" + std::string(extension),
                                                     Engine::FileSystem::EntryKind::Files)) {
        for (std::string& file : *files) names.push_back(WithoutAll(std::move(file), {extension}));
    }
    // Callers get at least one entry: the placeholder means "none" and also stands in when the
    // folder could not be listed.
    if (names.empty()) names.emplace_back("无");
    return names;
}

}  // namespace

void TableService::OnCreated() {
    SingletonSceneComponent::OnCreated();
    // Keys are unique in good data; on a repeat the first row stays.
    EachInIdOrder<ValueTable>([this](auto row) { valueDic.Add(row->keyName, row); });
    // Filled only when absent, so a second OnCreated keeps the rows already held here, while the
    // values above are added on each call.
    if (!dataFileDic) {
        dataFileDic.emplace();
        EachInFileOrder<DataFileTable>([](auto row) { dataFileDic->Add(row->chName, row); });
    }
    if (!dialogIndexTableDic) {
        dialogIndexTableDic.emplace();
        EachInFileOrder<DialogTable>([](auto row) { dialogIndexTableDic->Add(row->index, row); });
    }
    // Set last, so that code which waits for the flag finds the dictionaries filled.
    ZephConfig::loadedTable = true;
}

// The lookups by id from here to GetTextTable work alike, each with a cache for its own table.
std::shared_ptr<const AudioTable> TableService::GetAudioTable(uint32_t id) {
    return Cached(audioTableDic, id);
}
std::shared_ptr<const MapTable> TableService::GetMapTable(uint32_t id) {
    return Cached(mapTableDic, id);
}
std::shared_ptr<const CharacterTable> TableService::GetCharacterTable(uint32_t id) {
    return Cached(characterTableDic, id);
}
std::shared_ptr<const TopicTable> TableService::GetTopicTable(uint32_t id) {
    return Cached(topicTableDic, id);
}
std::shared_ptr<const DialogTable> TableService::GetDialogTable(uint32_t id) {
    return Cached(dialogTableDic, id);
}
std::shared_ptr<const RecordTable> TableService::GetRecordTable(uint32_t id) {
    return Cached(recordTableDic, id);
}
std::shared_ptr<const CardTable> TableService::GetCardTable(uint32_t id) {
    return Cached(cardTableDic, id);
}
std::shared_ptr<const PlotTreeTable> TableService::GetPlotTreeTable(uint32_t id) {
    return Cached(plotTableDic, id);
}
std::shared_ptr<const QuestionTable> TableService::GetQuestionTable(uint32_t id) {
    return Cached(questionTableDic, id);
}
std::shared_ptr<const TextTable> TableService::GetTextTable(uint32_t id) {
    return Cached(textTableDic, id);
}

std::shared_ptr<const DataFileTable> TableService::GetDataFileTable(const std::string& chName) const {
    const auto* row = dataFileDic ? dataFileDic->Find(chName) : nullptr;
    return row ? *row : nullptr;
}

// index is the line's place in the whole table, not its id: after a line with index 41 and
// nextOperationType 0 comes the one with index 42. The result is null for an unknown index and
// before OnCreated.
std::shared_ptr<const DialogTable> TableService::GetDialogTableByIndex(uint32_t index) const {
    const auto* row = dialogIndexTableDic ? dialogIndexTableDic->Find(index) : nullptr;
    return row ? *row : nullptr;
}

float TableService::GetFollowDistance() const {
    return NamedValue("FollowDistance");
}
float TableService::GetFollowDetectDistance() const {
    return NamedValue("FollowDetectDistance");
}

float TableService::NamedValue(const std::string& keyName) const {
    const auto* row = valueDic.Find(keyName);
    if (!row) return 0;
    std::string_view text = (*row)->value;
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    float value = 0;
    // The number must use up the whole trimmed text: " 2.5 " gives 2.5, while "2.5m", "2,5" and
    // "+2.5" give 0, as does a number too large for a float. Callers can't tell these from a
    // missing key or a real 0.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// The match is exact, and several topics may share a word, so all their ids are returned; the list
// is empty when none fits.
std::vector<uint32_t> TableService::GetTopicIdByName(std::string_view word) {
    std::vector<uint32_t> ids;
    EachInIdOrder<TopicTable>([&](auto row) {
        if (row->dialogName == word) ids.push_back(row->id);
    });
    return ids;
}

int32_t TableService::GetTopicIdTotal() {
    // 0 stands for not yet counted, so a total of 0 is counted again on the next call. A row with
    // id 99 counts, one with id 100 does not.
    if (topicTotal == 0) EachInFileOrder<TopicTable>([](auto row) { topicTotal += row->id <= 99 ? 1 : 0; });
    return topicTotal;
}

std::vector<std::string> TableService::GetSaveEntryList() {
    return EntryNames([](const DataFileTable& row) { return row.chName.find("Save/") != std::string::npos; },
                      {"Save/", ".gsave"}, "Save", ".gsave");
}

// Rows are chosen by filePath but listed by chName, unlike the saves, where chName serves for
// both.
std::vector<std::string> TableService::GetMovieFileList() {
    return EntryNames(
        [](const DataFileTable& row) { return row.filePath.find("Movies/Test/") != std::string::npos; },
        {".gmov"}, "Movies/测试/", ".gmov");
}

// Resetting the two optionals makes the next OnCreated fill them again. valueDic and
// ZephConfig::loadedTable are left as they stand.
void TableService::ResetForTest() {
    dataFileDic.reset();
    dialogIndexTableDic.reset();
    audioTableDic.clear();
    mapTableDic.clear();
    characterTableDic.clear();
    topicTableDic.clear();
    dialogTableDic.clear();
    recordTableDic.clear();
    cardTableDic.clear();
    plotTableDic.clear();
    questionTableDic.clear();
    textTableDic.clear();
    topicTotal = 0;
}

}  // namespace Zeph
