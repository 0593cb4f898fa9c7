#pragma once
// The records of the sixteen plain tables, one table file each. The stored class names carry no
// namespace and every member is the storage of a read-only property ("<name>k__BackingField"), in this
// declaration order. Text fields hold the Simplified Chinese text; the fields ending in "LK" hold the key
// of the same text in the language tables. Fields the game never reads stay: they are part of the files.

#include <cstdint>
#include <string>

#include "data/tables/IConfig.h"
#include "engine/reflect/Types.h"

namespace Zeph {

class AchievementTable final : public Engine::RecordOf<AchievementTable, IConfig> {
public:
    std::string name;
    std::string describe;
    uint32_t trophyId = 0;
    uint32_t systemType = 0;
    uint32_t trophyType = 0;
    uint32_t trophyGrade = 0;
    uint32_t trophyScore = 0;
    uint32_t nameLK = 0;
    uint32_t describeLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

// A clip's resource name is pathPrefix + "\" + name + "." + fileType.
class AudioTable final : public Engine::RecordOf<AudioTable, IConfig> {
public:
    uint32_t type = 0;
    float defaultVolume = 0;
    std::string name;
    std::string pathPrefix;
    std::string fileType;
    static const Engine::ClassInfo& StaticClass();
};

class CardTable final : public Engine::RecordOf<CardTable, IConfig> {
public:
    std::string name;
    std::string describe;
    uint32_t nameLK = 0;
    uint32_t describeLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class CharacterTable final : public Engine::RecordOf<CharacterTable, IConfig> {
public:
    std::string characterName;
    std::string displaySurname;
    std::string displayName;
    std::string pronounceSurname;
    std::string pronounceName;
    uint32_t cardId = 0;  // 0: none
    uint32_t displaySurnameLK = 0;
    uint32_t displayNameLK = 0;
    uint32_t pronounceSurnameLK = 0;
    uint32_t pronounceNameLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

// A logical data-file name and where the file really lies under the data folder.
class DataFileTable final : public Engine::RecordOf<DataFileTable, IConfig> {
public:
    std::string chName;
    std::string filePath;
    static const Engine::ClassInfo& StaticClass();
};

class DialogCheck final : public Engine::RecordOf<DialogCheck, IConfig> {
public:
    std::string movie;
    static const Engine::ClassInfo& StaticClass();
};

class DialogTable final : public Engine::RecordOf<DialogTable, IConfig> {
public:
    uint32_t characterId = 0;
    uint32_t dialogType = 0;  // 2: monologue box
    uint32_t portraitExpress = 0;
    uint32_t headExpress = 0;
    std::string text;
    // 0: the line of the next index; -1: the conversation ends; otherwise the next line's id.
    int32_t nextOperationType = 0;
    std::string movie;
    std::string oldId;
    uint32_t index = 0;  // order in the whole table
    static const Engine::ClassInfo& StaticClass();
};

class MapTable final : public Engine::RecordOf<MapTable, IConfig> {
public:
    std::string mapName;
    uint32_t mapNameLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class PlotTreeTable final : public Engine::RecordOf<PlotTreeTable, IConfig> {
public:
    std::string name;
    uint32_t nodeType = 0;
    uint32_t day = 0;
    uint32_t plotType = 0;
    std::string parentId;  // comma-separated ids
    uint32_t firstPlotId = 0;
    uint32_t tipTextId = 0;
    uint32_t tipReasoning = 0;
    std::string tipTopic;
    std::string relativeNode;
    std::string cgName;
    uint32_t nameLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class QuestionTable final : public Engine::RecordOf<QuestionTable, IConfig> {
public:
    std::string text;
    uint32_t textLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class RecordTable final : public Engine::RecordOf<RecordTable, IConfig> {
public:
    std::string title;
    std::string describe;
    std::string uniqueCode;
    uint32_t describeLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class RefiningTable final : public Engine::RecordOf<RefiningTable, IConfig> {
public:
    std::string interferenceTopic;
    std::string targetTopic;
    uint32_t nextRefiningId = 0;
    std::string movieStart;
    std::string movieEnd;
    static const Engine::ClassInfo& StaticClass();
};

class TextTable final : public Engine::RecordOf<TextTable, IConfig> {
public:
    std::string text;
    uint32_t textLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class TextUITable final : public Engine::RecordOf<TextUITable, IConfig> {
public:
    std::string enumName;
    std::string Content;
    static const Engine::ClassInfo& StaticClass();
};

class TopicTable final : public Engine::RecordOf<TopicTable, IConfig> {
public:
    uint32_t characterId = 0;
    uint32_t day = 0;
    std::string name;
    std::string dialogName;  // the word standing for the topic in dialogue text
    std::string describe;
    uint32_t nameLK = 0;
    uint32_t describeLK = 0;
    static const Engine::ClassInfo& StaticClass();
};

class ValueTable final : public Engine::RecordOf<ValueTable, IConfig> {
public:
    std::string keyName;
    std::string value;
    std::string unit;
    static const Engine::ClassInfo& StaticClass();
};

}  // namespace Zeph
