// Reads one attribute of one child element of a short XML text (the version file's
// <New id="27"/>), parsed with a size cap and without document type processing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct XmlAttributeResult {
    std::optional<std::string> value;  // present (maybe empty) when the attribute exists
    std::string error;                 // why not, in one line
};

inline constexpr std::size_t kMaxXmlBytes = 64 * 1024;

// The attribute `attribute` of the first element `element` directly under the root element.
XmlAttributeResult readChildAttribute(std::string_view xml, std::string_view element,
                                      std::string_view attribute,
                                      std::size_t maxBytes = kMaxXmlBytes);

}  // namespace engine
