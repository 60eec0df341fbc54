#include "platform/net/XmlNames.h"

#include <cstring>

namespace ov {

std::string xmlLocalName(pugi::xml_node element) {
    const char* name = element.name();
    const char* colon = std::strchr(name, ':');
    return colon ? std::string(colon + 1) : std::string(name);
}

std::string xmlNamespaceOf(pugi::xml_node element) {
    const std::string name = element.name();
    const auto colon = name.find(':');
    const std::string attr =
        colon == std::string::npos ? std::string("xmlns") : "xmlns:" + name.substr(0, colon);
    for (pugi::xml_node n = element; n; n = n.parent())
        if (pugi::xml_attribute a = n.attribute(attr.c_str()))
            return a.value();
    return {};
}

}  // namespace ov
