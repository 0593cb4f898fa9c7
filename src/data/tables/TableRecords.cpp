/*
 * Describes the plain tables to the reflection layer, tying each stored field name to the C++
 * member that receives it. Each StaticClass starts from TableClass, which sets the class name and
 * adds id, then lists its own fields in the order of the header and builds the description. The
 * result is a function static, so each call gives the same object; LoadConfig relies on that when
 * it compares classes by address. A member added or moved in the header needs the same change
 * here, in the same place.
 */
#include "data/tables/TableRecords.h"

#include "data/tables/IConfigClass.h"

namespace Zeph {

// Stored wraps each name in the form the files use: "trophyId" becomes
// "<trophyId>k__BackingField". The string is separate from the member pointer, so renaming a C++
// member must leave the string as it is.
const Engine::ClassInfo& AchievementTable::StaticClass() {
    static const auto info = TableClass<AchievementTable>("AchievementTable")
                                 .Field<&AchievementTable::name>(Stored("name"))
                                 .Field<&AchievementTable::describe>(Stored("describe"))
                                 .Field<&AchievementTable::trophyId>(Stored("trophyId"))
                                 .Field<&AchievementTable::systemType>(Stored("systemType"))
                                 .Field<&AchievementTable::trophyType>(Stored("trophyType"))
                                 .Field<&AchievementTable::trophyGrade>(Stored("trophyGrade"))
                                 .Field<&AchievementTable::trophyScore>(Stored("trophyScore"))
                                 .Field<&AchievementTable::nameLK>(Stored("nameLK"))
                                 .Field<&AchievementTable::describeLK>(Stored("describeLK"))
                                 .Build();
    return *info;
}

// No single field holds a clip's full resource name. For example, pathPrefix "Bgm", name "rain"
// and fileType "ogg" stand for "Bgm\rain.ogg".
const Engine::ClassInfo& AudioTable::StaticClass() {
    static const auto info = TableClass<AudioTable>("AudioTable")
                                 .Field<&AudioTable::type>(Stored("type"))
                                 .Field<&AudioTable::defaultVolume>(Stored("defaultVolume"))
                                 .Field<&AudioTable::name>(Stored("name"))
                                 .Field<&AudioTable::pathPrefix>(Stored("pathPrefix"))
                                 .Field<&AudioTable::fileType>(Stored("fileType"))
                                 .Build();
    return *info;
}

// Both texts have a language key, name in nameLK and describe in describeLK; the keys follow after
// the texts, not beside them.
const Engine::ClassInfo& CardTable::StaticClass() {
    static const auto info = TableClass<CardTable>("CardTable")
                                 .Field<&CardTable::name>(Stored("name"))
                                 .Field<&CardTable::describe>(Stored("describe"))
                                 .Field<&CardTable::nameLK>(Stored("nameLK"))
                                 .Field<&CardTable::describeLK>(Stored("describeLK"))
                                 .Build();
    return *info;
}

// Four of the five texts have a language key; characterName has none. cardId stands between the
// texts and the keys and must keep that place.
const Engine::ClassInfo& CharacterTable::StaticClass() {
    static const auto info = TableClass<CharacterTable>("CharacterTable")
                                 .Field<&CharacterTable::characterName>(Stored("characterName"))
                                 .Field<&CharacterTable::displaySurname>(Stored("displaySurname"))
                                 .Field<&CharacterTable::displayName>(Stored("displayName"))
                                 .Field<&CharacterTable::pronounceSurname>(Stored("pronounceSurname"))
                                 .Field<&CharacterTable::pronounceName>(Stored("pronounceName"))
                                 .Field<&CharacterTable::cardId>(Stored("cardId"))
                                 .Field<&CharacterTable::displaySurnameLK>(Stored("displaySurnameLK"))
                                 .Field<&CharacterTable::displayNameLK>(Stored("displayNameLK"))
                                 .Field<&CharacterTable::pronounceSurnameLK>(Stored("pronounceSurnameLK"))
                                 .Field<&CharacterTable::pronounceNameLK>(Stored("pronounceNameLK"))
                                 .Build();
    return *info;
}

// TableService finds these rows by chName, not by id, and picks out movies by filePath, so the
// content of both strings matters to its lookups.
const Engine::ClassInfo& DataFileTable::StaticClass() {
    static const auto info = TableClass<DataFileTable>("DataFileTable")
                                 .Field<&DataFileTable::chName>(Stored("chName"))
                                 .Field<&DataFileTable::filePath>(Stored("filePath"))
                                 .Build();
    return *info;
}

// movie is the only field beside id, and is separate from the member of the same name in
// DialogTable.
const Engine::ClassInfo& DialogCheck::StaticClass() {
    static const auto info =
        TableClass<DialogCheck>("DialogCheck").Field<&DialogCheck::movie>(Stored("movie")).Build();
    return *info;
}

// The text has no LK field: its translation lies under the same id in the dialogue table of the
// language. nextOperationType is signed, unlike the other whole numbers in these records, because
// -1 ends the conversation. index is a second key beside id, by which TableService finds a line
// from its place in the table.
const Engine::ClassInfo& DialogTable::StaticClass() {
    static const auto info = TableClass<DialogTable>("DialogTable")
                                 .Field<&DialogTable::characterId>(Stored("characterId"))
                                 .Field<&DialogTable::dialogType>(Stored("dialogType"))
                                 .Field<&DialogTable::portraitExpress>(Stored("portraitExpress"))
                                 .Field<&DialogTable::headExpress>(Stored("headExpress"))
                                 .Field<&DialogTable::text>(Stored("text"))
                                 .Field<&DialogTable::nextOperationType>(Stored("nextOperationType"))
                                 .Field<&DialogTable::movie>(Stored("movie"))
                                 .Field<&DialogTable::oldId>(Stored("oldId"))
                                 .Field<&DialogTable::index>(Stored("index"))
                                 .Build();
    return *info;
}

// mapName holds one language only; for the others mapNameLK leads to the text tables.
const Engine::ClassInfo& MapTable::StaticClass() {
    static const auto info = TableClass<MapTable>("MapTable")
                                 .Field<&MapTable::mapName>(Stored("mapName"))
                                 .Field<&MapTable::mapNameLK>(Stored("mapNameLK"))
                                 .Build();
    return *info;
}

// parentId is a string because it can name several parents, as in "12,15", while firstPlotId and
// tipTextId each hold one number. Of the texts only name has a language key, and it closes the
// list.
const Engine::ClassInfo& PlotTreeTable::StaticClass() {
    static const auto info = TableClass<PlotTreeTable>("PlotTreeTable")
                                 .Field<&PlotTreeTable::name>(Stored("name"))
                                 .Field<&PlotTreeTable::nodeType>(Stored("nodeType"))
                                 .Field<&PlotTreeTable::day>(Stored("day"))
                                 .Field<&PlotTreeTable::plotType>(Stored("plotType"))
                                 .Field<&PlotTreeTable::parentId>(Stored("parentId"))
                                 .Field<&PlotTreeTable::firstPlotId>(Stored("firstPlotId"))
                                 .Field<&PlotTreeTable::tipTextId>(Stored("tipTextId"))
                                 .Field<&PlotTreeTable::tipReasoning>(Stored("tipReasoning"))
                                 .Field<&PlotTreeTable::tipTopic>(Stored("tipTopic"))
                                 .Field<&PlotTreeTable::relativeNode>(Stored("relativeNode"))
                                 .Field<&PlotTreeTable::cgName>(Stored("cgName"))
                                 .Field<&PlotTreeTable::nameLK>(Stored("nameLK"))
                                 .Build();
    return *info;
}

// The shape is that of TextTable, yet the class must be its own: LoadConfig would turn a TextTable
// record found in this table's file into an empty slot.
const Engine::ClassInfo& QuestionTable::StaticClass() {
    static const auto info = TableClass<QuestionTable>("QuestionTable")
                                 .Field<&QuestionTable::text>(Stored("text"))
                                 .Field<&QuestionTable::textLK>(Stored("textLK"))
                                 .Build();
    return *info;
}

// Only describe has a language key; title has none. uniqueCode is text, so it can't stand in for
// the numeric id.
const Engine::ClassInfo& RecordTable::StaticClass() {
    static const auto info = TableClass<RecordTable>("RecordTable")
                                 .Field<&RecordTable::title>(Stored("title"))
                                 .Field<&RecordTable::describe>(Stored("describe"))
                                 .Field<&RecordTable::uniqueCode>(Stored("uniqueCode"))
                                 .Field<&RecordTable::describeLK>(Stored("describeLK"))
                                 .Build();
    return *info;
}

// Both topic fields are strings, so they can't be compared directly with the numeric id of a
// TopicTable row. nextRefiningId is a number of the same type as id.
const Engine::ClassInfo& RefiningTable::StaticClass() {
    static const auto info = TableClass<RefiningTable>("RefiningTable")
                                 .Field<&RefiningTable::interferenceTopic>(Stored("interferenceTopic"))
                                 .Field<&RefiningTable::targetTopic>(Stored("targetTopic"))
                                 .Field<&RefiningTable::nextRefiningId>(Stored("nextRefiningId"))
                                 .Field<&RefiningTable::movieStart>(Stored("movieStart"))
                                 .Field<&RefiningTable::movieEnd>(Stored("movieEnd"))
                                 .Build();
    return *info;
}

// id and textLK are two different keys: id finds the row in this table, textLK finds the same text
// in the tables of a language.
const Engine::ClassInfo& TextTable::StaticClass() {
    static const auto info = TableClass<TextTable>("TextTable")
                                 .Field<&TextTable::text>(Stored("text"))
                                 .Field<&TextTable::textLK>(Stored("textLK"))
                                 .Build();
    return *info;
}

// Content has a capital here, as it has in LanguageText, and the stored name must keep that case.
// No field holds a language key.
const Engine::ClassInfo& TextUITable::StaticClass() {
    static const auto info = TableClass<TextUITable>("TextUITable")
                                 .Field<&TextUITable::enumName>(Stored("enumName"))
                                 .Field<&TextUITable::Content>(Stored("Content"))
                                 .Build();
    return *info;
}

// name and dialogName are both texts for the topic, but TableService::GetTopicIdByName compares
// dialogName alone. Only name and describe have language keys.
const Engine::ClassInfo& TopicTable::StaticClass() {
    static const auto info = TableClass<TopicTable>("TopicTable")
                                 .Field<&TopicTable::characterId>(Stored("characterId"))
                                 .Field<&TopicTable::day>(Stored("day"))
                                 .Field<&TopicTable::name>(Stored("name"))
                                 .Field<&TopicTable::dialogName>(Stored("dialogName"))
                                 .Field<&TopicTable::describe>(Stored("describe"))
                                 .Field<&TopicTable::nameLK>(Stored("nameLK"))
                                 .Field<&TopicTable::describeLK>(Stored("describeLK"))
                                 .Build();
    return *info;
}

// value is stored as text even where it is a number: TableService::NamedValue finds the row by
// keyName and parses value, without looking at unit.
const Engine::ClassInfo& ValueTable::StaticClass() {
    static const auto info = TableClass<ValueTable>("ValueTable")
                                 .Field<&ValueTable::keyName>(Stored("keyName"))
                                 .Field<&ValueTable::value>(Stored("value"))
                                 .Field<&ValueTable::unit>(Stored("unit"))
                                 .Build();
    return *info;
}

}  // namespace Zeph
