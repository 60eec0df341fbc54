#pragma once

#include <memory>

#include "exchangedocs/ubl/UBLInvoice21.h"

namespace ov::test {

// A prefix-free invoice, as the e-invoice import hands it over, with `body` inside the root.
inline std::unique_ptr<ov::xml::Document> ublInvoiceOf(const char* body) {
    return ov::xml::Document::fromText(
        QStringLiteral("<Invoice xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:Invoice-2\">"
                       "%1</Invoice>")
            .arg(QString::fromUtf8(body)));
}

}  // namespace ov::test
