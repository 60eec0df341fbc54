#pragma once

#include <QString>
#include <stdexcept>

namespace ov::xml {

// A failure of the node layer; the text is what the user or the log sees.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& text);
    QString text() const { return QString::fromUtf8(what()); }
};

// The texts of the node layer's failures, word for word.
namespace errors {
QString interfaceNotSupported();
QString nodeNotFound(const QString& name);
QString notSingleTextNode(const QString& elementName);
QString cannotConvert(const QString& fromType, const QString& toType);
QString listIndexOutOfBounds(int index);

// Type names used in the conversion error.
inline constexpr const char* kNullType = "Null";
inline constexpr const char* kStringType = "String";
inline constexpr const char* kIntegerType = "Integer";
inline constexpr const char* kDoubleType = "Double";
}  // namespace errors

}  // namespace ov::xml
