/*
 * Parses a short XML text into a local document and walks root, child and attribute in turn,
 * giving either the attribute's text or a one-line reason. The first check that fails ends the
 * call.
 */
#include "engine/net/xml_attribute.h"

#include <pugixml.hpp>

namespace engine {

XmlAttributeResult readChildAttribute(std::string_view xml, std::string_view element,
                                      std::string_view attribute, std::size_t maxBytes) {
    if (xml.size() > maxBytes)
        return {std::nullopt, "the XML text is bigger than " + std::to_string(maxBytes) + " bytes"};
    // pugixml never fetches or expands declared entities; leaving parse_doctype out also skips
    // any DOCTYPE block as a whole.
    constexpr unsigned kFlags =
        pugi::parse_cdata | pugi::parse_escapes | pugi::parse_eol | pugi::parse_wconv_attribute;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(xml.data(), xml.size(), kFlags, pugi::encoding_utf8);
    // An empty text and one of bare characters, such as 27, also end here: to pugixml a text
    // without a document element is a parse failure.
    if (!parsed)
        return {std::nullopt, std::string("the XML text is malformed: ") + parsed.description() +
                                  " at byte " + std::to_string(parsed.offset)};
    const pugi::xml_node root = document.document_element();
    if (!root) return {std::nullopt, "the XML text has no root element"};
    // A string_view need not end in a null character, which pugixml's name lookups rely on.
    const std::string elementName(element);
    const pugi::xml_node child = root.child(elementName.c_str());
    if (!child) return {std::nullopt, "no element " + elementName + " under the root"};
    const std::string attributeName(attribute);
    const pugi::xml_attribute found = child.attribute(attributeName.c_str());
    if (!found)
        return {std::nullopt, "element " + elementName + " has no attribute " + attributeName};
    // Copied out because the characters belong to the document, which is destroyed on return.
    return {std::string(found.value()), {}};
}

}  // namespace engine
