/*
 * Reads XML through pugixml and hides that library behind two small types. Parse builds the node
 * tree on the heap, checks it and hands it to an XmlDocument, which owns it from then on. An
 * XmlElement is just a node pointer, wrapped again as a pugi::xml_node for each query. Names,
 * values and text come back as views into the tree, so they last no longer than the document.
 */
#include "engine/xml/XmlDocument.h"

#include <string>

#include <pugixml.hpp>

namespace Engine {

std::string_view XmlElement::Name() const {
    return pugi::xml_node(node_).name();
}

// Compares by scanning, since the name is a view and need not end in a null character. An
// attribute that is present but empty gives an empty view, not nullopt.
std::optional<std::string_view> XmlElement::Attribute(std::string_view name) const {
    for (const pugi::xml_attribute attribute : pugi::xml_node(node_).attributes())
        if (name == attribute.name()) return std::string_view(attribute.value());
    return std::nullopt;
}

std::string_view XmlElement::Text() const {
    return pugi::xml_node(node_).child_value();
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> elements;
    for (const pugi::xml_node child : pugi::xml_node(node_).children())
        if (child.type() == pugi::node_element) elements.push_back(XmlElement(child.internal_object()));
    return elements;
}

// The move operations and the destructor are defined here because unique_ptr needs the complete
// pugi::xml_document type to delete it, and the header only declares that type.
XmlDocument::XmlDocument(std::unique_ptr<pugi::xml_document> document) : document_(std::move(document)) {}
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;
XmlDocument::~XmlDocument() = default;

Result<XmlDocument> XmlDocument::Parse(std::string_view text) {
    // On the heap, so moving the XmlDocument moves only a pointer and elements already handed out
    // keep pointing at live nodes.
    auto document = std::make_unique<pugi::xml_document>();
    // The parser skips a DOCTYPE without expanding its entities, so a hostile text can neither reach for
    // another file nor multiply itself; nesting is parsed without recursion, so depth cannot exhaust the
    // stack.
    const pugi::xml_parse_result parsed =
        document->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed)
        return Error{"XML: " + std::string(parsed.description()) + " at byte " +
                     std::to_string(parsed.offset)};
    int roots = 0;
    for (const pugi::xml_node node : document->children())
        if (node.type() == pugi::node_element) ++roots;
    if (roots != 1) return Error{roots == 0 ? "XML: no root element" : "XML: more than one root element"};
    return XmlDocument(std::move(document));
}

XmlElement XmlDocument::Root() const {
    return XmlElement(document_->document_element().internal_object());
}

}  // namespace Engine
