#pragma once

#include <QString>

// The partner namespace of the partner documents (WoIn, CBFee, CustDec, Archive): one http URI
// on the integration partner's domain, path "/2019/XMLSchema". The host is a setting; the
// program sets it at start from its settings, until then the default stands.
inline constexpr const char* kDefaultPartnerNamespaceHost = "partner.example";
inline constexpr const char* kPartnerNamespacePath = "/2019/XMLSchema";

void setPartnerNamespaceHost(const QString& host);
QString partnerNamespaceHost();
QString partnerNamespace();  // "http://" + host + "/2019/XMLSchema"
