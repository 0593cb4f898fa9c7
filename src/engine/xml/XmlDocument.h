#pragma once
// A parsed XML text: one root element, its child elements and their attributes. Elements are views into
// their document and stay valid while it lives. Main thread or any one thread at a time.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace pugi {
class xml_document;
struct xml_node_struct;
}  // namespace pugi

namespace Engine {

class XmlElement {
public:
    std::string_view Name() const;
    // The value of the attribute with this name; none when the element has no such attribute.
    std::optional<std::string_view> Attribute(std::string_view name) const;
    // The element's own text (its first text or character-data child); empty when it has none.
    std::string_view Text() const;
    // Child elements in document order; text, comments and processing instructions are left out.
    std::vector<XmlElement> Children() const;

private:
    friend class XmlDocument;
    explicit XmlElement(pugi::xml_node_struct* node) : node_(node) {}

    pugi::xml_node_struct* node_;
};

class XmlDocument {
public:
    // The text in UTF-8 or UTF-16, with or without a byte-order mark. An error says what is wrong and at
    // which byte: markup that does not parse, or a document without exactly one root element. Stray text
    // beside the root element is dropped.
    static Result<XmlDocument> Parse(std::string_view text);

    XmlDocument(XmlDocument&&) noexcept;
    XmlDocument& operator=(XmlDocument&&) noexcept;
    ~XmlDocument();

    XmlElement Root() const;

private:
    explicit XmlDocument(std::unique_ptr<pugi::xml_document> document);

    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace Engine
