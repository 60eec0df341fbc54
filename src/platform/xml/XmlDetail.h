#pragma once

// Small helpers shared by the node layer's sources; not for the document models.
#include <QByteArray>
#include <cstring>
#include <pugixml.hpp>

namespace ov::xml::detail {

inline const char* localPart(const char* name) {
    const char* colon = std::strchr(name, ':');
    return colon ? colon + 1 : name;
}

// Collects pugixml output in a byte array.
struct ByteArrayWriter : pugi::xml_writer {
    QByteArray* out;
    explicit ByteArrayWriter(QByteArray* target) : out(target) {}
    void write(const void* data, size_t size) override {
        out->append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};

}  // namespace ov::xml::detail
