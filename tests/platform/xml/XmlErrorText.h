#pragma once

#include <functional>
#include <string>

#include "platform/xml/XmlError.h"

namespace ov::test {

// The text of the node-layer error that `f` raises, or "(no error)".
inline std::string xmlErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ov::xml::Error& e) {
        return e.what();
    }
    return "(no error)";
}

}  // namespace ov::test
