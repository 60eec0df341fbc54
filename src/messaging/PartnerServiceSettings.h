#pragma once

#include <QString>

#include "platform/net/SoapCall.h"

// What the partner service client takes from the data module's settings (the SBT_ fields of
// TDM1 carry the same names); the data module fills it.
struct TPartnerServiceSettings {
    int SBT_WSTestProd = 0;  // not 0: production endpoint
    QString SBT_WSServisAdres;
    QString SBT_WSServisAdresTest;
    QString SBT_WSWebServisUser;  // basic authentication only when not empty
    QString SBT_WSWebServisPassword;
    // A PKCS#12 (.p12/.pfx) or PEM file standing in for the certificate store; none when empty.
    QString SBT_WSCertificateName;
    QString SBT_WSCertificatePassword;  // opens the certificate file
    QString SBT_GumrukMusaviriKodu;     // CB of every request
    // The workstation's ANSI code page that package texts pass through.
    QString AnsiKodSayfasi = QStringLiteral("windows-1254");
    ov::SoapTimeouts ZamanAsimi;  // 180000 ms each
};
