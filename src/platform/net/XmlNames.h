#pragma once

#include <pugixml.hpp>
#include <string>

namespace ov {

// pugixml keeps prefixes as written; these resolve them the way a namespace-aware reader does.
std::string xmlLocalName(pugi::xml_node element);
// The namespace URI of the element's prefix (or of the default namespace), empty when none.
std::string xmlNamespaceOf(pugi::xml_node element);

}  // namespace ov
