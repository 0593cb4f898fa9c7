/*
 * Reads and writes typed records as JSON through their type descriptions. One test sends a whole
 * graph out to text and back, and a table of broken texts pins the exact error, path included. The
 * last part shows that reference kinds are left to the read context: the plain one refuses them, a
 * derived one may accept them.
 */
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include "fixtures/nrbf/DeepEqual.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph::Test {
namespace {

using Engine::Json::JsonReadContext;
using Engine::Json::JsonWriteContext;
using nlohmann::json;

// Picks the type description from the static type of `value`, so that the untyped pointer handed
// on always matches it.
template <class T>
Engine::Status Read(const json& j, T& value, JsonReadContext& context) {
    return Engine::Json::ReadJsonValue(j, Engine::TypeOf<T>(), &value, context);
}

TEST(JsonValue, GraphRoundTripsWithSharingAndReadableShapes) {
    auto graph = SampleGraph();
    JsonWriteContext out;
    auto written = Engine::Json::WriteJsonValue(Engine::TypeOf<std::shared_ptr<Graph>>(), &graph, out);
    ASSERT_TRUE(written) << written.error();
    const json& j = *written;
    // Members go in key order: node b ("anything") comes first and holds node a's only definition.
    EXPECT_EQ(j.at("anything").at("$type"), "Zeph.Node");
    // A shared object is written in full once, under an "$id"; later places hold only a "$ref"
    // with that id.
    EXPECT_EQ(j.at("anything").at("other").at("$id"), j.at("first").at("$ref"));
    EXPECT_EQ(j.at("first"), j.at("second"));
    EXPECT_EQ(j.at("task").at("$type"), "Zeph.NormalTask");
    EXPECT_EQ(j.at("task").at("IsHide"), true);
    EXPECT_EQ(j.at("unnamed"), 7);
    EXPECT_EQ(j.at("prims").at("dt"), "2020-01-02T03:04:05.6780000Z");
    EXPECT_EQ(j.at("prims").at("nn"), nullptr);
    EXPECT_EQ(j.at("dict").at("two"), 2);
    // This dictionary is written as a list of records with a "key" member, unlike "dict" above,
    // whose keys become member names.
    EXPECT_EQ(j.at("byColor").at(0).at("key"), 1);

    JsonReadContext in(&Registry());
    std::shared_ptr<Graph> read;
    // Goes through text instead of passing the json value on, so the dumped form is tested as
    // well.
    auto status = Read(json::parse(j.dump()), read, in);
    ASSERT_TRUE(status) << status.error();
    EXPECT_EQ(Diff(graph, read), "");
    // Records that hold each other through shared_ptr would never be freed, so both graphs are cut
    // once compared.
    CutCycles(*graph);
    CutCycles(*read);
}

// A member is accepted under its plain name or its stored one, here the backing-field form. One
// that the text leaves out keeps its default, as weight does.
TEST(JsonValue, MembersByDisplayOrStoredNameAndNothingElse) {
    JsonReadContext in(&Registry());
    std::shared_ptr<TestTable> row;
    ASSERT_TRUE(Read(json{{"id", 5}, {"<name>k__BackingField", "五"}}, row, in));
    EXPECT_EQ(row->id, 5u);
    EXPECT_EQ(row->name, "五");
    EXPECT_EQ(row->weight, 0.0f);
}

struct BadJson {
    const char* name;
    const char* text;
    // Compared as a whole, so a change of wording in the reader shows up here.
    const char* message;
};

class BadJsonSource : public ::testing::TestWithParam<BadJson> {};

TEST_P(BadJsonSource, NamesThePathOfTheFailingMember) {
    JsonReadContext in(&Registry());
    std::shared_ptr<Graph> graph;
    auto status = Read(json::parse(GetParam().text), graph, in);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), GetParam().message);
    // A failed read may leave a partly filled graph behind, or none at all.
    if (graph) CutCycles(*graph);
}

// The part before the colon is the path to the failing value, with indexes from 0: in [1, 300] the
// 300 is element 1 and exceeds a byte's 255. In WrongRefClass the id does exist but belongs to a
// Zeph.Node where a Zeph.Task is needed.
INSTANTIATE_TEST_SUITE_P(
    Json, BadJsonSource,
    ::testing::Values(
        BadJson{"WrongElementType", R"({"strArr": ["a", 5]})", "strArr[1]: expected a string"},
        BadJson{"UnknownMember", R"({"colour": 1})", "colour: is not a member of Zeph.Graph"},
        BadJson{"OutOfRange", R"({"byteArr": [1, 300]})", "byteArr[1]: the number does not fit"},
        BadJson{"NotDerived", R"({"task": {"$type": "Zeph.Node"}})", "task: Zeph.Node is not a Zeph.Task"},
        BadJson{"DanglingRef", R"({"first": {"$ref": "9"}})", "first: \"$ref\": \"9\" names no \"$id\""},
        BadJson{"WrongRefClass", R"({"first": {"$id": "1"}, "task": {"$ref": "1"}})",
                "task: \"$ref\": \"1\" is a Zeph.Node"},
        BadJson{"BadDate", R"({"prims": {"dt": "2020-13-01T00:00:00"}})",
                "prims.dt: expected a date-time \"yyyy-MM-ddTHH:mm:ss.fffffff\" with Z or L"},
        BadJson{"AbstractAny", R"({"anything": {}})",
                "anything: \"$type\" is needed to know the record's class"}),
    [](const auto& info) { return std::string(info.param.name); });

// A reference kind as the template layer declares them.
struct FakeRef {
    int target = 0;
};
// Describes FakeRef as an ObjectRef. Its accessors do nothing, so `target` can change only through
// the context.
class FakeRefType final : public Engine::TypedDesc<FakeRef, Engine::SceneRefType> {
public:
    FakeRefType() : TypedDesc(Engine::TypeKind::ObjectRef) {}
    Engine::Object* Get(const void*) const override { return nullptr; }
    bool Set(void*, Engine::Object*) const override { return false; }
    Engine::Object* FindOn(Engine::Object*) const override { return nullptr; }
};

class TemplateContext : public JsonReadContext {
public:
    Engine::Status ReadReference(const json& j, const Engine::TypeDesc&, void* value,
                                 const std::string&) override {
        // The cast is right only because the test pairs this context with FakeRef values; the type
        // description is not checked.
        static_cast<FakeRef*>(value)->target = j.get<int>();
        return Engine::Ok();
    }
};

TEST(JsonValue, ReferenceKindsGoThroughTheContext) {
    const FakeRefType type;
    FakeRef ref;
    JsonReadContext plain;
    // The base context has no way to resolve a reference and must return an error rather than skip
    // the value.
    EXPECT_FALSE(Engine::Json::ReadJsonValue(json(3), type, &ref, plain));
    TemplateContext templates;
    ASSERT_TRUE(Engine::Json::ReadJsonValue(json(3), type, &ref, templates));
    EXPECT_EQ(ref.target, 3);
    JsonWriteContext out;
    // Writing has the same rule: a plain write context refuses a reference kind.
    EXPECT_FALSE(Engine::Json::WriteJsonValue(type, &ref, out));
}

}  // namespace
}  // namespace Zeph::Test
