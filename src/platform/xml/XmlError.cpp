#include "platform/xml/XmlError.h"

namespace ov::xml {

Error::Error(const QString& text) : std::runtime_error(text.toStdString()) {}

namespace errors {

QString interfaceNotSupported() {
    return QStringLiteral("Interface not supported");
}

QString nodeNotFound(const QString& name) {
    return QStringLiteral("Node \"%1\" not found").arg(name);
}

QString notSingleTextNode(const QString& elementName) {
    return QStringLiteral("Element \"%1\" does not contain a single text node").arg(elementName);
}

QString cannotConvert(const QString& fromType, const QString& toType) {
    return QStringLiteral("Could not convert variant of type (%1) into type (%2)")
        .arg(fromType, toType);
}

QString listIndexOutOfBounds(int index) {
    return QStringLiteral("List index out of bounds (%1)").arg(index);
}

}  // namespace errors
}  // namespace ov::xml
