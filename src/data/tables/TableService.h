#pragma once
// The game's access to the loaded tables: single records by id through caches that remember misses,
// indexes by data-file name and dialogue order, the named tuning values and the test entries of the title
// menu. Created once the tables are loaded; no lookup may come earlier. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/util/SingletonSceneComponent.h"
#include "data/tables/TableRecords.h"
#include "engine/reflect/Containers.h"

namespace Zeph {

class TableService final : public Kestrel::SingletonSceneComponent<TableService> {
public:
    void OnCreated() override;

    // Null for an id the table lacks; the first miss of an id is logged by the registry, later ones not.
    static std::shared_ptr<const AudioTable> GetAudioTable(uint32_t id);
    static std::shared_ptr<const MapTable> GetMapTable(uint32_t id);
    static std::shared_ptr<const CharacterTable> GetCharacterTable(uint32_t id);
    static std::shared_ptr<const TopicTable> GetTopicTable(uint32_t id);
    static std::shared_ptr<const DialogTable> GetDialogTable(uint32_t id);
    static std::shared_ptr<const RecordTable> GetRecordTable(uint32_t id);
    static std::shared_ptr<const CardTable> GetCardTable(uint32_t id);
    static std::shared_ptr<const PlotTreeTable> GetPlotTreeTable(uint32_t id);
    static std::shared_ptr<const QuestionTable> GetQuestionTable(uint32_t id);
    static std::shared_ptr<const TextTable> GetTextTable(uint32_t id);

    // Null, without a log, when nothing matches.
    std::shared_ptr<const DataFileTable> GetDataFileTable(const std::string& chName) const;
    std::shared_ptr<const DialogTable> GetDialogTableByIndex(uint32_t index) const;

    // 0 when the value is missing or not a number.
    float GetFollowDistance() const;
    float GetFollowDetectDistance() const;

    // The topics whose dialogue word is exactly `word`, in table order.
    static std::vector<uint32_t> GetTopicIdByName(std::string_view word);
    // The collectable topics: those with an id of at most 99.
    static int32_t GetTopicIdTotal();
    // Stored save entries and test movies; "无" alone when there are none.
    static std::vector<std::string> GetSaveEntryList();
    static std::vector<std::string> GetMovieFileList();

    // The statics as before the first creation, for tests.
    static void ResetForTest();

    Engine::Dictionary<std::string, std::shared_ptr<const ValueTable>> valueDic;

    inline static std::optional<Engine::Dictionary<std::string, std::shared_ptr<const DataFileTable>>>
        dataFileDic;
    inline static std::optional<Engine::Dictionary<uint32_t, std::shared_ptr<const DialogTable>>>
        dialogIndexTableDic;

    template <class T>
    using Cache = std::unordered_map<uint32_t, std::shared_ptr<const T>>;
    inline static Cache<AudioTable> audioTableDic;
    inline static Cache<MapTable> mapTableDic;
    inline static Cache<CharacterTable> characterTableDic;
    inline static Cache<TopicTable> topicTableDic;
    inline static Cache<DialogTable> dialogTableDic;
    inline static Cache<RecordTable> recordTableDic;
    inline static Cache<CardTable> cardTableDic;
    inline static Cache<PlotTreeTable> plotTableDic;
    inline static Cache<QuestionTable> questionTableDic;
    inline static Cache<TextTable> textTableDic;
    inline static int32_t topicTotal = 0;

private:
    float NamedValue(const std::string& keyName) const;
};

}  // namespace Zeph
