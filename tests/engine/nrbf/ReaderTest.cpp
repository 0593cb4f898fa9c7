/*
 * Feeds the reader streams and checks the value or the error message that comes back. Well-formed
 * input comes from the writer; damaged or unusual input is put together byte by byte with Stream,
 * whose calls chain in the order of the records. The damaged streams run as one parameterised test
 * over a table of cases. The rest look at which classes may be built, how a class stored by one
 * declaration reads into another, and how odd array elements and long runs of nulls are handled.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nrbf/Reader.h"
#include "engine/nrbf/Writer.h"
#include "fixtures/nrbf/Samples.h"

namespace Zeph::Test {
namespace {

using Engine::Nrbf::ReadOptions;

// Only the address is stored, so the registry must outlive the options. Tests with a registry of
// their own therefore keep it in a local instead of passing a temporary.
ReadOptions Options(const Engine::ClassRegistry& registry = Registry()) {
    ReadOptions o;
    o.registry = &registry;
    return o;
}

// Hand-made streams for the shapes our writer never produces.
struct Stream {
    std::vector<uint8_t> bytes;
    Stream& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    Stream& I32(int32_t v) {
        // Lowest byte first: 1 becomes 01 00 00 00. The cast to unsigned makes the shift work on
        // the plain bits, so -1 becomes four FF bytes.
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Stream& Str(const std::string& s) {
        // The format spreads the length over groups of 7 bits, so this single byte is right up to
        // 127.
        U8(static_cast<uint8_t>(s.size()));  // short strings only
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // Names id 1 as the root, so the record meant as the root has to be given id 1.
    Stream& Header() { return U8(0).I32(1).I32(-1).I32(1).I32(0); }
    Stream& String(int32_t id, const std::string& s) { return U8(6).I32(id).Str(s); }
    Stream& Ref(int32_t id) { return U8(9).I32(id); }
    Stream& End() { return U8(11); }
    // A Zeph.Node with the given id, its name a new string, followed by the bytes of its "other" member.
    Stream& Node(int32_t id, int32_t nameId) {
        // The library gets an id of its own, 100 above the node's, so Node(1, 2) uses 101 for the
        // library, 1 for the node and 2 for its name. A class record must come after the library
        // it names.
        U8(12).I32(100 + id).Str(Lib());
        // Two members follow, typed as a string and as a plain object. The second type admits any
        // record, so a case can put a wrong one there and reach the check on the member itself.
        U8(5).I32(id).Str("Zeph.Node").I32(2).Str("name").Str("other").U8(1).U8(2).I32(100 + id);
        return String(nameId, "n");
    }
};

// Arrays of one slot, each inside the one before: Nested(2) is array 1 holding array 2 holding
// null. Every level is well formed, so only the depth can be refused.
Stream Nested(int depth) {
    Stream s;
    s.Header();
    for (int i = 1; i <= depth; ++i) s.U8(16).I32(i).I32(1);
    s.U8(10);
    return s.End();
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// Set arrayRoot when the stream's root is an array, as that needs the other read call.
struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;  // part of the expected error
    bool arrayRoot = false;
};

std::vector<BadCase> BadCases() {
    std::vector<BadCase> cases;
    cases.push_back({"Empty", {}, "ends early"});
    cases.push_back({"NoHeader", Stream().End().bytes, "header"});
    // A reference may come before its object, so an unknown id is not wrong by itself; it is an
    // error once the stream ends without it.
    cases.push_back(
        {"Dangling", Stream().Header().Node(1, 2).Ref(99).End().bytes, "99 is referenced but never"});
    // The second record reuses the class layout of object 1 but takes id 2, which already belongs
    // to the string "n" of the first node.
    cases.push_back(
        {"DuplicateId",
         Stream().Header().Node(1, 2).Ref(3).U8(1).I32(2).I32(1).String(4, "m").U8(10).End().bytes,
         "used twice"});
    cases.push_back(
        {"StringForRecord", Stream().Header().Node(1, 2).String(3, "x").End().bytes, "a string where"});
    // A run of two nulls would fill two slots, and a member has only one.
    cases.push_back(
        {"NullRunInMember", Stream().Header().Node(1, 2).U8(13).U8(2).End().bytes, "run of nulls"});
    cases.push_back({"RootIsString", Stream().Header().String(1, "x").End().bytes, "a string where"});
    // Complete but for the closing record, so that is the only thing that can be reported.
    cases.push_back({"NoEnd", Stream().Header().Node(1, 2).U8(10).bytes, "ends early"});
    cases.push_back({"TooDeep", Nested(300).bytes, "nest too deeply", true});
    cases.push_back({"UnknownRecordType", Stream().Header().U8(21).End().bytes, "record type 21"});
    return cases;
}

class BadStream : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadStream, IsAnErrorWithAMessage) {
    const BadCase& c = GetParam();
    // Stays Ok unless a read fails, so a damaged stream that is accepted fails the assertion
    // below. The two calls return different types, and the status brings them together.
    Engine::Status status = Engine::Ok();
    if (c.arrayRoot) {
        auto read = Engine::Nrbf::ReadObjectArray(c.bytes, Options());
        if (!read) status = Engine::Error{read.error()};
    } else {
        auto read = Engine::Nrbf::ReadObject(c.bytes, Options());
        if (!read) status = Engine::Error{read.error()};
    }
    ASSERT_FALSE(status);
    EXPECT_NE(status.error().find(c.message), std::string::npos) << status.error();
}

INSTANTIATE_TEST_SUITE_P(Reader, BadStream, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NrbfReader, BuildsOnlyRegisteredClasses) {
    auto bytes = Engine::Nrbf::WriteObject(*SampleTask());
    ASSERT_TRUE(bytes);
    Engine::ClassRegistry partial;
    // Only the base class is registered. That does not cover the derived NormalTask in the file,
    // which must not be read as a plain Task either.
    partial.Add<Task>();
    auto read = Engine::Nrbf::ReadObject(*bytes, Options(partial));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("unknown class Zeph.NormalTask"), std::string::npos) << read.error();
    // With no registry set, the read gives an error as well.
    EXPECT_FALSE(Engine::Nrbf::ReadObject(*bytes, ReadOptions{}));
}

TEST(NrbfReader, RootOfAnotherClassIsAnError) {
    auto bytes = Engine::Nrbf::WriteObject(*SampleTask());
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(Engine::Nrbf::ReadObjectAs<Task>(*bytes, Options()));  // derived is fine
    auto wrong = Engine::Nrbf::ReadObjectAs<Node>(*bytes, Options());
    ASSERT_FALSE(wrong);
    EXPECT_NE(wrong.error().find("Zeph.NormalTask"), std::string::npos);
}

// Two declarations of one stored class, as an older and a newer build would have them.
class HolderV1 : public Engine::RecordOf<HolderV1> {
public:
    int32_t kept = 0;
    // Declared as the base record, so a test can write an object of any class here. HolderV2
    // narrows the same member to Task, and that is where a wrong class shows.
    std::shared_ptr<Engine::Record> item;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::RecordClass<HolderV1>("Zeph.Holder", Lib())
                                     .Field<&HolderV1::kept>("kept")
                                     .Field<&HolderV1::item>("item")
                                     .Build();
        return *info;
    }
};
class HolderV2 : public Engine::RecordOf<HolderV2> {
public:
    // The defaults here are deliberately not zero or empty: any that is still there after a read
    // shows that the constructor's value leaked through.
    int32_t kept = 5;
    std::string added = "default";
    int32_t cache = 9;
    std::shared_ptr<Task> item;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info = Engine::RecordClass<HolderV2>("Zeph.Holder", Lib())
                                     .Field<&HolderV2::kept>("kept")
                                     .Field<&HolderV2::added>("added")
                                     .Transient<&HolderV2::cache>("cache")
                                     .Field<&HolderV2::item>("item")
                                     .Build();
        return *info;
    }
};

// HolderV1 is left out, since both declarations carry the stored name "Zeph.Holder" and the reader
// is to build the newer one. Node is included so that a Node in item fails for its place and not
// as an unknown class.
Engine::ClassRegistry V2Registry() {
    Engine::ClassRegistry r;
    r.Add<HolderV2>();
    r.Add<Task>();
    r.Add<NormalTask>();
    r.Add<Node>();
    return r;
}

TEST(NrbfReader, ReadRecordsHoldTheFilesValuesNotConstructorDefaults) {
    HolderV1 v1;
    v1.kept = 0;
    auto bytes = Engine::Nrbf::WriteObject(v1);
    ASSERT_TRUE(bytes);
    const auto registry = V2Registry();
    auto read = Engine::Nrbf::ReadObjectAs<HolderV2>(*bytes, Options(registry));
    ASSERT_TRUE(read) << read.error();
    // The stream's 0 replaces the default of 5.
    EXPECT_EQ((*read)->kept, 0);
    EXPECT_EQ((*read)->added, "");  // absent from the stream
    EXPECT_EQ((*read)->cache, 0);   // transient
    EXPECT_EQ((*read)->item, nullptr);
}

TEST(NrbfReader, MemberOfTheWrongClassIsAnError) {
    HolderV1 v1;
    v1.item = std::make_shared<Node>();
    auto bytes = Engine::Nrbf::WriteObject(v1);
    ASSERT_TRUE(bytes);
    const auto registry = V2Registry();
    auto read = Engine::Nrbf::ReadObject(*bytes, Options(registry));
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find("a Zeph.Node where a Zeph.Task is expected"), std::string::npos)
        << read.error();
    // The same member with a class derived from Task is accepted and keeps its own class.
    v1.item = std::make_shared<NormalTask>();
    bytes = Engine::Nrbf::WriteObject(v1);
    auto derived = Engine::Nrbf::ReadObjectAs<HolderV2>(*bytes, Options(registry));
    ASSERT_TRUE(derived) << derived.error();
    EXPECT_TRUE(std::dynamic_pointer_cast<NormalTask>((*derived)->item));
}

// Has the class name of TestTable but another library string, and only one of its members.
class ForeignTable : public Engine::RecordOf<ForeignTable> {
public:
    uint32_t id = 0;
    static const Engine::ClassInfo& StaticClass() {
        static const auto info =
            Engine::RecordClass<ForeignTable>("TestTable",
                                              "Tables, Version=1.2.0.0, Culture=neutral, PublicKeyToken=null")
                .Field<&ForeignTable::id>("<id>k__BackingField")
                .Build();
        return *info;
    }
};

TEST(NrbfReader, TableBinderResolvesClassesByNameAlone) {
    auto row = std::make_shared<ForeignTable>();
    row->id = 7;
    auto bytes = Engine::Nrbf::WriteObjectArray({row, nullptr});
    ASSERT_TRUE(bytes);
    // By default the library has to match too, so the same bytes are refused until bindByNameOnly
    // is set.
    EXPECT_FALSE(Engine::Nrbf::ReadObjectArray(*bytes, Options()));
    ReadOptions binder = Options();
    binder.bindByNameOnly = true;
    auto rows = Engine::Nrbf::ReadObjectArray(*bytes, binder);
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 2u);
    auto table = std::dynamic_pointer_cast<TestTable>((*rows)[0]);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->id, 7u);
    // The foreign class stores no name, so the member comes out empty.
    EXPECT_EQ(table->name, "");
    EXPECT_EQ((*rows)[1], nullptr);
}

TEST(NrbfReader, ObjectArrayElementsThatAreNotRecordsBecomeNull) {
    Stream s;
    // The root is an array of five slots. The next statement fills the first four with values that
    // are valid in the format but are not records.
    s.Header().U8(16).I32(1).I32(5);
    s.String(2, "text").U8(10).U8(8).U8(8).I32(5).U8(15).I32(3).I32(1).U8(2).U8(
        9);                                                                  // string, null, 5, byte[]
    // The library record takes no slot, so the row lands at index 4 and shows that the reader kept
    // its place through the skipped values.
    s.U8(12).I32(4).Str(Lib()).U8(5).I32(5).Str("TestTable").I32(0).I32(4);  // a row without members
    auto rows = Engine::Nrbf::ReadObjectArray(s.End().bytes, Options());
    ASSERT_TRUE(rows) << rows.error();
    ASSERT_EQ(rows->size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ((*rows)[i], nullptr) << i;
    EXPECT_TRUE(std::dynamic_pointer_cast<TestTable>((*rows)[4]));
}

TEST(NrbfReader, ReadsClassRecordsWithoutMemberTypes) {
    Stream s;
    s.Header().U8(12).I32(2).Str(Lib());
    // This kind of class record lists only the member names, so each value that follows must state
    // its own type.
    s.U8(3).I32(1).Str("TestTable").I32(3);
    s.Str("<id>k__BackingField").Str("<name>k__BackingField").Str("<weight>k__BackingField").I32(2);
    // Primitives are marked by 8 and a type byte, 15 for uint32 and 11 for float; 0x3F800000 is
    // the bit pattern of 1.0f.
    s.U8(8).U8(15).I32(7).String(3, "x").U8(8).U8(11).I32(0x3F800000);  // 7u, "x", 1.0f
    auto row = Engine::Nrbf::ReadObjectAs<TestTable>(s.End().bytes, Options());
    ASSERT_TRUE(row) << row.error();
    EXPECT_EQ((*row)->id, 7u);
    EXPECT_EQ((*row)->name, "x");
    EXPECT_EQ((*row)->weight, 1.0f);
}

TEST(NrbfReader, NullRunsCannotMakeItAllocateWithoutBound) {
    Stream s;
    // 32 bytes in all claim 100 million slots, and a single run of nulls fills them. The stream is
    // consistent, so comparing the count with the bytes left would not do; empty slots need a
    // limit of their own.
    s.Header().U8(16).I32(1).I32(100'000'000).U8(14).I32(100'000'000);
    auto rows = Engine::Nrbf::ReadObjectArray(s.End().bytes, Options());
    ASSERT_FALSE(rows);
    EXPECT_NE(rows.error().find("empty slots"), std::string::npos) << rows.error();
}

}  // namespace
}  // namespace Zeph::Test
