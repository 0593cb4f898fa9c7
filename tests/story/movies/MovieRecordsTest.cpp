// The movie records as files store them: constructor defaults, members that are never stored, the colour
// record, the operations' copy constructors, deep copies and the JSON text of an operation.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/startup/ZephConfig.h"
#include "core/startup/ZephConfigFixture.h"
#include "data/DataEncoding.h"
#include "engine/assets/Asset.h"
#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "engine/scene/FieldTypes.h"
#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/MovieSamples.h"
#include "story/movies/MovieFile.h"
#include "story/tasks/TrackMgr.h"

namespace Zeph {
namespace {

using Test::Diff;

// Writes the movie to NRBF bytes and reads those bytes back, so the caller sees what survives
// storage. A failed write or read is recorded as a test failure and gives null, so callers assert
// the result before using it. If bytes is given, it receives a copy of the raw stream for
// searching.
std::shared_ptr<EventData> WriteAndRead(const EventData& movie, std::vector<uint8_t>* bytes = nullptr) {
    auto written = Engine::Nrbf::WriteObject(movie);
    EXPECT_TRUE(written) << written.error();
    // Without a written value there is nothing to dereference below, so the helper leaves here
    // with the failure already recorded.
    if (!written) return nullptr;
    if (bytes) *bytes = *written;
    Engine::Nrbf::ReadOptions options;
    options.registry = &EventData::FileClasses();
    auto read = Engine::Nrbf::ReadObjectAs<EventData>(*written, options);
    EXPECT_TRUE(read) << read.error();
    return read ? *read : nullptr;
}

// An index past the end and an operation of another class both give null and a recorded failure
// that names the index. Callers dereference the result at once, so the index and class must match
// the list the test built.
template <class T>
std::shared_ptr<T> At(const EventData& movie, size_t i) {
    auto op = i < movie.events.size() ? std::dynamic_pointer_cast<T>(movie.events[i]) : nullptr;
    EXPECT_TRUE(op) << "operation " << i << " is not a " << T::StaticClass().Name();
    return op;
}

// A member name as the stream spells it: one length byte, then the name.
bool Carries(const std::vector<uint8_t>& bytes, std::string_view name) {
    // The length byte keeps a name from matching inside a longer one: moveSpeed is searched as
    // byte 9 plus the name, while moveSpeedRate is stored behind byte 13. The same holds for color
    // against colorStr, 5 against 8. One byte is enough for names shorter than 128 bytes.
    std::string needle(1, static_cast<char>(name.size()));
    needle += name;
    // Views the bytes in place with an explicit size, so zero bytes in the stream do not cut the
    // search short.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()).find(needle) !=
           std::string_view::npos;
}

// One operation of each listed class goes through the file untouched. Later lines fetch them by
// position, so the order of this list and the indexes given to At have to change together.
TEST(MovieRecordsTest, AMovieOfDefaultOperationsReadsBackWithTheConstructorsDefaults) {
    EventData movie;
    movie.events = {std::make_shared<CameraOperation>(), std::make_shared<CharacterOperation>(),
                    std::make_shared<DialogOperation>(), std::make_shared<SceneOperation>(),
                    std::make_shared<AudioOperation>(),  std::make_shared<UIOperation>(),
                    std::make_shared<SystemOperation>(), std::make_shared<CountOperation>()};
    const auto read = WriteAndRead(movie);
    ASSERT_TRUE(read);
    // The movie lives on the stack while Diff is handed shared pointers, so a second movie on the
    // heap holds the same operations. An empty string from Diff means no difference.
    auto expected = std::make_shared<EventData>();
    expected->events = movie.events;
    EXPECT_EQ(Diff(expected, read), "");

    // Diff shows just that writing and reading agree with each other. The literal values from here
    // on pin the defaults themselves, so a changed constructor fails even when the round trip is
    // consistent.
    EXPECT_EQ(read->Version, 5);
    ASSERT_EQ(read->events.size(), 8u);
    for (const auto& op : read->events) {
        EXPECT_EQ(op->name, "未命名事件");
        EXPECT_EQ(op->type, MyEventType::None);
        ASSERT_EQ(op->bools.size(), 3u);
        EXPECT_FALSE(op->bools[0] || op->bools[1] || op->bools[2]);
    }
    const auto camera = At<CameraOperation>(*read, 0);
    EXPECT_FLOAT_EQ(camera->rainIntensity, 0.2f);
    EXPECT_FLOAT_EQ(camera->rainSpeed, 0.2f);
    // The constructor makes the colour record but leaves its text null, and the null comes back as
    // null, not as an empty string.
    ASSERT_TRUE(camera->fadeColor);
    EXPECT_EQ(camera->fadeColor->colorStr, std::nullopt);
    const auto character = At<CharacterOperation>(*read, 1);
    EXPECT_EQ(character->idleType, EIdleType::站姿45闲置);
    EXPECT_EQ(character->scale, 1);
    EXPECT_EQ(character->moveSpeedRate, 1);
    EXPECT_EQ(character->playSpeed, 1);
    EXPECT_TRUE(character->allowMoving && character->allowInteractive);
    EXPECT_EQ(character->endMovie, std::nullopt);
    const auto dialog = At<DialogOperation>(*read, 2);
    EXPECT_EQ(dialog->textSize, 40);
    EXPECT_EQ(dialog->textCloseTime, 3);
    EXPECT_FLOAT_EQ(dialog->textShowInterval, 0.05f);
    EXPECT_EQ(dialog->textEffectSize, 2);
    // This compares pointers: a new dialog has two separate colour records, so changing one leaves
    // the other alone.
    EXPECT_NE(dialog->textColor, dialog->textEffectColor);
    const auto scene = At<SceneOperation>(*read, 3);
    EXPECT_EQ(scene->map, EGameMap::None);
    EXPECT_EQ(scene->motion, EMapMotion::None);
    EXPECT_EQ(At<AudioOperation>(*read, 4)->VolumePercent, 1);
    EXPECT_EQ(At<UIOperation>(*read, 5)->Scale, 1);
}

// Gives the unstored members values that differ from what an empty read yields, then checks twice:
// their names must be missing from the stream, and the objects read back must hold zero, empty or
// null.
TEST(MovieRecordsTest, MembersThatAreNotStoredNeverReachTheFileAndReadEmpty) {
    EventData movie;
    auto camera = std::make_shared<CameraOperation>();
    camera->flipTextureIndex = 9;
    camera->fadeColor->color = Engine::Color::Red();
    camera->fadeColor->inited = true;
    auto character = std::make_shared<CharacterOperation>();
    character->moveSpeed = 2.5f;
    // A file's values win over what the constructor would have set.
    character->scale = 0;
    character->idleType = EIdleType::None;
    auto dialog = std::make_shared<DialogOperation>();
    dialog->textFilter = "过滤";
    // The dictionary is optional, so emplace creates the map before key 1 is set. It has to read
    // back as no dictionary at all, not as an empty one.
    dialog->dialogDic.emplace()[1] = "一";
    dialog->dialogTable = std::make_shared<DialogTable>();
    dialog->lastDialogId = 5;
    dialog->lastTextFilter = "上次";
    dialog->lastDialogDay = EDay::第一天;
    dialog->lastDialogType = EDialogOperation::字幕;
    movie.events = {camera, character, dialog};

    std::vector<uint8_t> bytes;
    const auto read = WriteAndRead(movie, &bytes);
    ASSERT_TRUE(read);
    for (const char* name :
         {"flipTextureIndex", "moveSpeed", "textFilter", "dialogDic", "dialogTable", "lastDialogId",
          "lastTextFilter", "lastDialogDay", "lastDialogType", "inited", "color"})
        EXPECT_FALSE(Carries(bytes, name)) << name;
    EXPECT_TRUE(Carries(bytes, "moveSpeedRate")) << "the search finds stored names";

    const auto readCamera = At<CameraOperation>(*read, 0);
    EXPECT_EQ(readCamera->flipTextureIndex, 0);
    // A newly constructed colour record is white, yet one read from a file is transparent black: a
    // member missing from the stream ends up zeroed, not at its constructor default. Code that
    // uses a loaded record's colour must call Init or ParseColor first.
    EXPECT_EQ(readCamera->fadeColor->color, Engine::Color::Clear());
    EXPECT_FALSE(readCamera->fadeColor->inited);
    const auto readCharacter = At<CharacterOperation>(*read, 1);
    EXPECT_EQ(readCharacter->moveSpeed, 0);
    EXPECT_EQ(readCharacter->scale, 0);
    EXPECT_EQ(readCharacter->idleType, EIdleType::None);
    const auto readDialog = At<DialogOperation>(*read, 2);
    EXPECT_EQ(readDialog->textFilter, "");
    EXPECT_EQ(readDialog->dialogDic, std::nullopt);
    EXPECT_EQ(readDialog->dialogTable, nullptr);
    EXPECT_EQ(readDialog->lastDialogId, 0);
    EXPECT_EQ(readDialog->lastTextFilter, "");
    EXPECT_EQ(readDialog->lastDialogDay, EDay::None);
    EXPECT_EQ(readDialog->lastDialogType, EDialogOperation::None);
    // The test never touched this record, and its colour still reads as transparent black.
    EXPECT_EQ(readDialog->textColor->color, Engine::Color::Clear());
}

// One input and the state expected after Init. A null text and an empty text are separate inputs
// because the record can hold either.
struct ColorCase {
    const char* name;
    std::optional<std::string> text;
    Engine::Color colour;
    std::optional<std::string> textAfterInit;
    Engine::Color colourAfterInit;
};

class ColorInfoInitTest : public ::testing::TestWithParam<ColorCase> {};

// Init works in one of two directions. With a null or empty text it writes the text from the
// colour and leaves the colour; otherwise it parses the text over the colour and leaves the text
// as spelled, even when it does not parse. Both directions set inited.
TEST_P(ColorInfoInitTest, WritesTheTextFromTheColourOrParsesTheColourFromTheText) {
    ColorInfo info;
    info.colorStr = GetParam().text;
    info.color = GetParam().colour;
    info.Init();
    EXPECT_TRUE(info.inited);
    EXPECT_EQ(info.colorStr, GetParam().textAfterInit);
    EXPECT_EQ(info.color, GetParam().colourAfterInit);
}

// Channels are scaled by 255 and rounded: 0.5 gives 127.5, so 128, which is 80 in hex, and the
// text becomes #FF8000 with the alpha of 0.25 left out. The other way, 33, 66 and cc are 51, 102
// and 204, giving 0.2, 0.4 and 0.8. Texts that do not parse replace white with transparent black.
// The lambda turns each name into a test name, so names must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColorInfoInitTest,
    ::testing::Values(
        ColorCase{"EmptyWithTheDefaultColour", "", ColorInfo().color, "#FFFFFF", Engine::Color::White()},
        ColorCase{"NullWithAColour", std::nullopt, Engine::Color(1, 0.5f, 0, 0.25f), "#FF8000",
                  Engine::Color(1, 0.5f, 0, 0.25f)},
        ColorCase{"Text", "#3366cc", Engine::Color::White(), "#3366cc", Engine::Color(0.2f, 0.4f, 0.8f)},
        ColorCase{"TextWithAlpha", "#00000080", Engine::Color::White(), "#00000080",
                  Engine::Color(0, 0, 0, 128 / 255.0f)},
        ColorCase{"TextThatDoesNotParse", "#GG0000", Engine::Color::White(), "#GG0000",
                  Engine::Color::Clear()},
        ColorCase{"TooFewDigits", "#FFF", Engine::Color::White(), "#FFF", Engine::Color::Clear()}),
    [](const auto& info) { return info.param.name; });

// ParseColor returns its result and changes nothing in the record, unlike Init. With a null text
// it gives transparent black, where Init would write a text from the colour instead.
TEST(ColorInfoTest, ParseColorLeavesTheRecordAndGivesTransparentBlackWithoutAText) {
    ColorInfo never;
    EXPECT_EQ(never.ParseColor(), Engine::Color::Clear());
    EXPECT_EQ(never.colorStr, std::nullopt);
    EXPECT_EQ(never.color, Engine::Color::White());
    EXPECT_FALSE(never.inited);

    ColorInfo orange;
    orange.colorStr = "#FF8000";
    EXPECT_EQ(orange.ParseColor(), Engine::Color(1, 128 / 255.0f, 0));
    EXPECT_EQ(orange.color, Engine::Color::White());
    EXPECT_FALSE(orange.inited);
}

template <class T>
class OperationCopyTest : public ::testing::Test {};
using OperationClasses =
    ::testing::Types<DefaultOperation, CameraOperation, CharacterOperation, DialogOperation, SceneOperation,
                     AudioOperation, UIOperation, SystemOperation, CountOperation>;
// CountOperation is in the list although the source is one too, which shows that the source's own
// members stay behind even when the classes match.
TYPED_TEST_SUITE(OperationCopyTest, OperationClasses);

// Building an operation from a base reference copies type, Delay, name and debugMode, leaves
// RunTime, MinTime and box at their defaults, and shares the flag array. A flag set through the
// copy therefore shows in the source.
TYPED_TEST(OperationCopyTest, TakesOverTheLabelsAndSharesTheFlagsOfAnyOperation) {
    CountOperation source;
    source.bools.Set(BaseEvent::kSelected, true);
    source.type = MyEventType::计数;
    source.Delay = 1.5f;
    source.RunTime = 2;
    source.MinTime = 3;
    source.name = "来源";
    source.debugMode = true;
    source.box = SVector2(1, 2);
    source.eCountOperation = ECountOperation::台灯;

    // The cast selects the constructor that takes a BaseEvent. Without it, the CountOperation case
    // would pick the class's ordinary copy constructor and test something else.
    TypeParam copy(static_cast<const BaseEvent&>(source));
    EXPECT_EQ(copy.type, MyEventType::计数);
    EXPECT_EQ(copy.Delay, 1.5f);
    EXPECT_EQ(copy.name, "来源");
    EXPECT_TRUE(copy.debugMode);
    EXPECT_EQ(copy.RunTime, 0);
    EXPECT_EQ(copy.MinTime, 0);
    EXPECT_EQ(copy.box, SVector2());
    EXPECT_TRUE(copy.bools[BaseEvent::kSelected]);
    copy.bools.Set(BaseEvent::kMainLine, true);
    EXPECT_TRUE(source.bools[BaseEvent::kMainLine]) << "one array, not a copy";

    // The class's own members are those of a new operation.
    const TypeParam fresh;
    const Engine::ClassInfo& base = BaseEvent::StaticClass();
    for (const Engine::FlatMember* m : TypeParam::StaticClass().Serialized()) {
        // Members declared by BaseEvent were checked one by one above and differ from a new
        // operation on purpose, so the comparison covers just those declared further down.
        if (m->owner == &base) continue;
        Zeph::Test::DeepEqual eq;
        EXPECT_EQ(eq.Compare(*m->member->type, m->Address(static_cast<const Engine::Record*>(&copy)),
                             m->Address(static_cast<const Engine::Record*>(&fresh)), m->storedName),
                  "");
    }
}

// A record the stored form cannot hold: an asset reference.
class Unstorable : public Engine::RecordOf<Unstorable, ClonableObject> {
public:
    std::shared_ptr<Engine::Asset> asset;
    // The class info is built once, on first use, and lives until the program ends, so the
    // returned reference stays valid.
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::RecordClass<Unstorable>("Zeph.Unstorable", std::string(kGameLibrary))
                                     .Field<&Unstorable::asset>("asset")
                                     .Build();
        return *info;
    }
};

// A clone holds what storing and reading would give: new operation objects, the same sharing
// between records, and unstored members back at zero.
TEST(ClonableObjectTest, DepthCloneCopiesWhatTheFileWouldHoldOrGivesAFreshPlainObject) {
    const auto movie = Zeph::Test::SampleMovie();
    const auto clone = std::dynamic_pointer_cast<EventData>(movie->DepthClone());
    ASSERT_TRUE(clone);
    EXPECT_NE(clone, movie);
    EXPECT_EQ(Diff(movie, clone), "");
    ASSERT_EQ(clone->events.size(), movie->events.size());
    EXPECT_NE(clone->events[2], movie->events[2]);
    const auto dialog = At<DialogOperation>(*clone, 2);
    // Both members point to one record in the clone. Copying each member on its own would have
    // made two.
    EXPECT_EQ(dialog->textColor, dialog->textEffectColor) << "shared records stay shared";
    EXPECT_EQ(dialog->lastDialogId, 0);
    EXPECT_EQ(At<CharacterOperation>(*clone, 1)->moveSpeed, 0);

    const auto plain = Unstorable().DepthClone();
    ASSERT_TRUE(plain);
    // A record that cannot be stored still yields a non-null clone, but of class ClonableObject. A
    // caller that casts it to the source's class gets null, so the cast result needs a check.
    EXPECT_EQ(&plain->GetClassInfo(), &ClonableObject::StaticClass());
}

// A copied operation holds its original's flags; a deep copy and an exported movie keep them one array.
class SharedFlagsTest : public CoreTest::ConfigTest {};

// Takes the same movie through a deep copy and through an exported file, then sets a flag on the
// second operation and looks for it on the first. Seeing it there proves that one array survived
// each path.
TEST_F(SharedFlagsTest, ACopiedOperationKeepsItsOriginalsFlagsInDeepCopiesAndExportedMovies) {
    const auto movie = Zeph::Test::SampleMovieCopy();
    TrackMgr::ExportEvent(*movie, "e-复制");
    const std::string file = ZephConfig::getLocalDataPath(MovieFile::PathOf("e-复制"));
    const auto exported = MovieFile::Read("file://" + file);
    const auto clone = std::dynamic_pointer_cast<EventData>(movie->DepthClone());
    for (const auto& copy : {clone, exported}) {
        ASSERT_TRUE(copy);
        ASSERT_EQ(copy->events.size(), 2u);
        copy->events[1]->bools.Set(0, true);
        EXPECT_TRUE(copy->events[0]->bools[0]);
    }
    EXPECT_FALSE(movie->events[0]->bools[0]) << "the copies share nothing with the source";
}

// The qualified call skips virtual dispatch and reaches the base version with its fixed text. The
// plain call gives JSON with the class name under $type, nested records as objects and the flags
// as a plain array; lastDialogId is set to 5 here and must still be absent.
TEST(OperationTextTest, TheBaseHasAFixedTextAndOperationsTheirStoredMembersAsJson) {
    DialogOperation dialog;
    dialog.name = "台词";
    dialog.dialogId = 100001;
    dialog.textColor->colorStr = "#FFCC00";
    dialog.lastDialogId = 5;
    EXPECT_EQ(dialog.BaseEvent::SaveString(), "基类不需要ToJson.");

    const auto json = nlohmann::json::parse(dialog.SaveString());
    EXPECT_EQ(json["$type"], "Zeph.DialogOperation");
    EXPECT_EQ(json["name"], "台词");
    EXPECT_EQ(json["dialogId"], 100001);
    EXPECT_EQ(json["textColor"]["colorStr"], "#FFCC00");
    EXPECT_EQ(json["bools"], nlohmann::json::array({false, false, false}));
    EXPECT_FALSE(json.contains("lastDialogId"));
}

}  // namespace
}  // namespace Zeph
