#pragma once

#include <QString>

#include "partnerdocs/PartnerNamespace.h"

namespace ov::test {

// The written text of a partner document whose root `root` holds `inner`.
inline QString partnerXml(const char* root, const QString& inner) {
    const QString head = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") +
                         QLatin1String(root) + " xmlns=\"" + partnerNamespace() + "\"";
    return inner.isEmpty() ? head + "/>" : head + ">" + inner + "</" + QLatin1String(root) + ">";
}

}  // namespace ov::test
