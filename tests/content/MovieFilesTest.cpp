// Movie sources as the tool compiles them: left-out members take the class's defaults, the family comes
// from the class, and sources that cannot make a movie are refused with the place of the fault.

#include "content/MovieFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/nrbf/Reader.h"
#include "story/movies/EventData.h"
#include "story/movies/operations/CameraOperation.h"
#include "story/movies/operations/DialogOperation.h"

namespace ContentTest {
namespace {

using nlohmann::json;

// Compiles movie sources given as JSON to bytes with StoreMovie and reads those bytes back as the
// game's event classes. Checks on a good movie therefore cover storing and reading together.
// Compile records a failure of either step and returns null, so its caller has to assert the
// pointer before using it. The refusal cases call StoreMovie directly and look only at the error
// text.
std::shared_ptr<Zeph::EventData> Compile(const json& source) {
    auto bytes = ZephContent::StoreMovie(source);
    EXPECT_TRUE(bytes) << bytes.error();
    if (!bytes) return nullptr;
    Engine::Nrbf::ReadOptions options;
    options.registry = &Zeph::EventData::FileClasses();
    auto movie = Engine::Nrbf::ReadObjectAs<Zeph::EventData>(*bytes, options);
    EXPECT_TRUE(movie) << movie.error();
    return movie ? *movie : nullptr;
}

// The source leaves out most members on purpose. The text colour is labelled with $id in the first
// event and reused through $ref in the second, so the two events depend on their order.
TEST(MovieFilesTest, LeftOutMembersTakeTheDefaultsAndTheFamilyOfTheClass) {
    const auto movie = Compile(json::parse(R"({"a": 3, "events": [
        {"$type": "Zeph.DialogOperation", "dialogId": 100001, "bools": [false, false, true],
         "textColor": {"$id": "金", "colorStr": "#FFCC00"}},
        {"$type": "Zeph.CameraOperation", "type": 0, "fadeColor": {"$ref": "金"}}]})"));
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->Version, 5);
    EXPECT_EQ(movie->a, 3);
    ASSERT_EQ(movie->events.size(), 2u);
    const auto dialog = std::dynamic_pointer_cast<Zeph::DialogOperation>(movie->events[0]);
    ASSERT_TRUE(dialog);
    // The source gives no type for this event; the value comes from its $type class alone.
    EXPECT_EQ(dialog->type, Zeph::MyEventType::对话);
    EXPECT_EQ(dialog->name, "未命名事件");
    EXPECT_EQ(dialog->textSize, 40);
    // Only the third flag is true in the source, so this also ties kMainLine to index 2.
    EXPECT_TRUE(dialog->bools[Zeph::BaseEvent::kMainLine]);
    // A left-out colour becomes an object without a colour string, not a null pointer.
    ASSERT_TRUE(dialog->textEffectColor);
    EXPECT_EQ(dialog->textEffectColor->colorStr, std::nullopt);
    const auto camera = std::dynamic_pointer_cast<Zeph::CameraOperation>(movie->events[1]);
    ASSERT_TRUE(camera);
    // Type 0 is accepted for a camera step although the family of the class is 1; the WrongFamily
    // case shows that 2 is not.
    EXPECT_EQ(camera->type, Zeph::MyEventType::None) << "a step that does nothing may say so";
    // The reference must lead to the very object the dialog holds, not to a copy with the same
    // colour.
    EXPECT_EQ(camera->fadeColor, dialog->textColor);
    EXPECT_FLOAT_EQ(camera->rainSpeed, 0.2f);
}

struct Refusal {
    const char* name;
    const char* source;
    const char* reason;
};

class MovieSourceRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(MovieSourceRefusalTest, NamesThePlaceOfTheFault) {
    // Parsing happens before the call under test, so each source has to be valid JSON; only its
    // meaning as a movie may be wrong.
    auto bytes = ZephContent::StoreMovie(json::parse(GetParam().source));
    ASSERT_FALSE(bytes);
    EXPECT_NE(bytes.error().find(GetParam().reason), std::string::npos) << bytes.error();
}

// The expected reasons start with the place where there is one: events[0] for a fault of the whole
// event, events[0].textSize for one of its members. A fault of the outermost value has no place to
// name.
INSTANTIATE_TEST_SUITE_P(
    Sources, MovieSourceRefusalTest,
    ::testing::Values(Refusal{"NotAnObject", R"([])", "expected the movie object"},
                      Refusal{"EventsNotAList", R"({"events": 5})", "events: expected an array"},
                      Refusal{"NoClass", R"({"events": [{"dialogId": 1}]})", "events[0]: \"$type\""},
                      Refusal{"NotAnOperationClass", R"({"events": [{"$type": "Zeph.ColorInfo"}]})",
                              "events[0]: Zeph.ColorInfo is not an operation class"},
                      Refusal{"WrongFamily", R"({"events": [{"$type": "Zeph.CameraOperation", "type": 2}]})",
                              "events[0].type: 2 is not the family of Zeph.CameraOperation (1)"},
                      Refusal{"UnknownMember",
                              R"({"events": [{"$type": "Zeph.AudioOperation", "volume": 1}]})",
                              "events[0].volume: is not a member of Zeph.AudioOperation"},
                      Refusal{"WrongValue",
                              R"({"events": [{"$type": "Zeph.DialogOperation", "textSize": "大"}]})",
                              "events[0].textSize: expected an integer"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ContentTest
