#pragma once

// Small helpers shared by the node layer's sources; not for the document models.
#include <cstring>

namespace ov::xml::detail {

inline const char* localPart(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

}  // namespace ov::xml::detail
