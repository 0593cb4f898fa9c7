/*
 * Parses XML from memory and checks what the tree gives back: child elements in order, their names
 * and their decoded attributes. Parse yields either a document, read from its Root downwards
 * through Children and Attribute, or an error text that the refusal cases search for a telling
 * phrase. Other cases cover UTF-16 input, declared entities and very deep nesting.
 */
#include "engine/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
namespace {

// Collects the names in order, so one comparison covers the count, the names and their sequence.
std::vector<std::string> Names(const std::vector<XmlElement>& elements) {
    std::vector<std::string> names;
    for (const XmlElement& e : elements) names.emplace_back(e.Name());
    return names;
}

TEST(XmlDocumentTest, GivesTheRootsChildElementsInOrderWithTheirAttributes) {
    const auto document = XmlDocument::Parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<!-- settings -->\n"
        "<root kind=\"a\">text<b name=\"x\" val=\"1 &lt; 2\"/><!-- note --><a val=\"\"><deep/></a>"
        "<?pi data?><![CDATA[raw]]><c name=\"服务器\"/></root>\n");
    ASSERT_TRUE(document) << document.error();
    const XmlElement root = document->Root();
    EXPECT_EQ(root.Name(), "root");
    EXPECT_EQ(root.Attribute("kind"), "a");
    const auto children = root.Children();
    // Text, comments, processing instructions and CDATA between the elements are left out, and so
    // is "deep", which is a grandchild.
    EXPECT_EQ(Names(children), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(children[0].Attribute("val"), "1 < 2");
    // An attribute that is present but empty gives an empty string; one that is absent gives
    // nullopt.
    EXPECT_EQ(children[1].Attribute("val"), "");
    EXPECT_EQ(children[1].Attribute("name"), std::nullopt);
    EXPECT_EQ(children[2].Attribute("name"), "服务器");
    EXPECT_EQ(Names(children[1].Children()), std::vector<std::string>{"deep"});
}

TEST(XmlDocumentTest, ReadsUtf16WithItsByteOrderMark) {
    // The parser gets the raw bytes, so the length is the number of code units times their size.
    // The mark at the front tells the byte order, and the attribute comes back as UTF-8.
    const std::u16string text = u"\uFEFF<r><s name=\"名\"/></r>";
    const auto document =
        XmlDocument::Parse({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)});
    ASSERT_TRUE(document) << document.error();
    EXPECT_EQ(document->Root().Children().at(0).Attribute("name"), "名");
}

// A DOCTYPE's entities are never expanded: a text stays its own size and reads no other file.
TEST(XmlDocumentTest, LeavesDeclaredEntitiesUnexpanded) {
    const auto document = XmlDocument::Parse(
        "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
        "<!ENTITY file SYSTEM \"file:///etc/passwd\">]>"
        "<r><s val=\"&b;\" name=\"&file;\"/></r>");
    ASSERT_TRUE(document) << document.error();
    const XmlElement s = document->Root().Children().at(0);
    // Expanded, this would be ten times ten letters; it stays the three characters of the
    // reference.
    EXPECT_EQ(s.Attribute("val"), "&b;");
    EXPECT_EQ(s.Attribute("name"), "&file;");
}

// Code that recursed once per level would need 200000 stack frames, whether in parsing, reading or
// releasing the tree.
TEST(XmlDocumentTest, SurvivesDeepNesting) {
    constexpr int kDepth = 200000;
    std::string text;
    for (int i = 0; i < kDepth; ++i) text += "<a>";
    for (int i = 0; i < kDepth; ++i) text += "</a>";
    const auto document = XmlDocument::Parse(text);
    ASSERT_TRUE(document) << document.error();
    EXPECT_EQ(document->Root().Children().size(), 1u);
}

struct Refused {
    const char* label;
    std::string_view text;
    // A part of the error text, not the whole of it.
    const char* says;
};

class XmlRefusalTest : public testing::TestWithParam<Refused> {};

TEST_P(XmlRefusalTest, SaysWhatIsWrong) {
    const auto document = XmlDocument::Parse(GetParam().text);
    // The error is read only once the parse is known to have failed.
    ASSERT_FALSE(document);
    EXPECT_NE(document.error().find(GetParam().says), std::string::npos) << document.error();
}

// Texts with no root element need only the "XML: " prefix, while malformed markup must also be
// reported with a byte position. Labels become test names, so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Texts, XmlRefusalTest,
    testing::Values(Refused{"Empty", "", "XML: "}, Refused{"CommentOnly", "<!-- nothing -->", "XML: "},
                    Refused{"NotXml", "ServerEnv=prd", "XML: "},
                    Refused{"Unclosed", "<root><a name=\"x\"></root>", "at byte"},
                    Refused{"BadAttribute", "<root><a name=x/></root>", "at byte"},
                    Refused{"TwoRoots", "<a/><b/>", "more than one root element"},
                    Refused{"CutShort", std::string_view("<root><a name=\"x\"/></ro", 23), "at byte"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Engine
