#pragma once

// Invoices with every column the invoice package carries, for the package's export and import
// tests.

#include <QDateTime>
#include <QTimeZone>

#include "invoices/FaturaFormFixture.h"

namespace ov::test {

class VeriPaketTest : public FaturaFormTest {
protected:
    // Turkey's zone: the dates below are written with +03:00.
    static QTimeZone istanbul() { return QTimeZone(QByteArrayLiteral("Europe/Istanbul")); }

    // An approved, free-of-charge invoice with parties, dates (one late in the evening, one just
    // after midnight), amounts, weights, a document, two costs (one without a document number),
    // a side cost and two lines, the first with its own document and cost.
    int doluFatura() {
        alici = t->adres(QStringLiteral("ZEV FABRİKA"), QStringLiteral("ALC-7"), 0);
        tasiyici = t->adres(QStringLiteral("HIZLI NAKLİYAT"), QStringLiteral("NKL-3"), 2);
        t->db().exec(QStringLiteral("UPDATE ADRES SET FIRMAREFERANS = ? WHERE ADRESID = ?"),
                     {QStringLiteral("SAT-01"), satici});
        const int id = fatura({{"FaturaGUID", "ZEV0001BARKOD"},
                               {"IthalatNo", "ITH-55"},
                               {"LadaListNo", "LADA-9"},
                               {"FaturaNo", "F-2024/17"},
                               {"FaturaTarihi", QDateTime(QDate(2024, 3, 5), QTime(23, 30))},
                               {"FaturaTutari", 12345.5},
                               {"FaturaDovizi", "EUR"},
                               {"Konsimento", "34 ABC 123"},
                               {"Bedelsiz", true},
                               {"TeslimSekli", "EXW"},
                               {"TeslimYeri", "HAMBURG"},
                               {"AliciID", alici},
                               {"TasiyiciID", tasiyici},
                               {"NakilAracTuruZEV", "0003"},
                               {"TicaretYapilanUlke", "DE"},
                               {"ATRNo", "A.TR-1"},
                               {"ATRTarihi", QDateTime(QDate(2024, 3, 6), QTime(0, 15, 0, 250))},
                               {"OdemeSekli", "2"},
                               {"ToplamIthalatBedeli", 13000},
                               {"CmrBelgeNo", "CMR-8"},
                               {"IskontoTutar", 10.25},
                               {"BrutKG", 120.125},
                               {"NetKG", 100.5},
                               {"KapAdet", 7},
                               {"AraKonsimento", "ARA-1"},
                               {"ProformaFaturaNo", "PRO-2"},
                               {"TedarikDisiYanMasraf", 50},
                               {"TercihEdilenAntrepo", "C34000001"},
                               {"TPSOnayKodu", "TPS-1"},
                               {"TPSOnayTarihi", QDateTime(QDate(2024, 2, 1), QTime(9, 0))},
                               {"BankaYazisiNo", "BY-4"},
                               {"OdemeTarihi", QDateTime(QDate(2024, 4, 1), QTime(0, 0))},
                               {"BTBFormNo", "BTB-5"},
                               {"BTBFormTarihi", QDateTime(QDate(2024, 2, 2), QTime(14, 45, 30))},
                               {"BankaKodu", "0064"},
                               {"AracGelisZamani", QDateTime(QDate(2024, 3, 7), QTime(6, 5, 4))},
                               {"Onaylandi", true}});
        insert("OV_FaturaBelgeler", {{"FaturaID", id},
                                     {"BelgeKodu", "0300"},
                                     {"BelgeNo", "MS-1"},
                                     {"BelgeTarihi", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
        insert("OV_FaturaMasraf", {{"FaturaID", id},
                                   {"Kodu", "NAVLUN"},
                                   {"Tutari", 250.75},
                                   {"Dovizi", "EUR"},
                                   {"BelgeNo", "NV-1"},
                                   {"BelgeTarihi", QDateTime(QDate(2024, 3, 2), QTime(0, 0))}});
        insert("OV_FaturaMasraf",
               {{"FaturaID", id}, {"Kodu", "SIGORTA"}, {"Tutari", 12}, {"Dovizi", "USD"}});
        insert("OV_FaturaYanMasraf",
               {{"FaturaID", id}, {"Kodu", "900"}, {"Aciklama", "AMBALAJ"}, {"Tutar", 50}});
        // Inserted in the other order: the package follows Sira.
        kalem(id, 2, {{"ParcaKodu", "81-999-01"}, {"ParcaTanimi", "SOMUN"}});
        const int k1 = kalem(id, 1,
                             {{"ParcaKodu", "81.123.45"},
                              {"ParcaKoduZEV", "81-123-45"},
                              {"ParcaTanimi", "CIVATA"},
                              {"ZEVParcaTanimi", "CİVATA M8"},
                              {"Marka_Turu", "1"},
                              {"Marka_Adi", "ZEV"},
                              {"Marka_SilindirAdedi", 4},
                              {"Marka_MotorGucu", 90}});
        insert("OV_FaturaKalemBelgeler",
               {{"FaturaKalemID", k1}, {"BelgeKodu", "0100"}, {"BelgeNo", "KB-1"}});
        insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", k1},
                                        {"Kodu", "EK"},
                                        {"Tutari", 1.5},
                                        {"Dovizi", "EUR"},
                                        {"BelgeNo", "KM-1"}});
        return id;
    }

    int kalem(int faturaID, int sira, const NamedValues& ek) {
        NamedValues v = {{"FaturaID", faturaID},
                         {"Sira", sira},
                         {"Tutari", 100.5 * sira},
                         {"MiktarZEV", 3.25},
                         {"MiktarBirimiZEV", "ADE"},
                         {"GTIP", "8708.99.97.90.00"},
                         {"BirimFiyati", 30.9},
                         {"SiparisNo", "SIP-1"},
                         {"IrsaliyeNo", "IRS-1"},
                         {"AmbarKabulNo", "AK-1"},
                         {"AmbarKabulTarihi", QDateTime(QDate(2024, 3, 4), QTime(22, 10))},
                         {"SiparisMiktari", 4},
                         {"BrutKG", 1.0625},
                         {"NetKG", 1},
                         {"IstatistikiMiktar", 3.25},
                         {"IstatistikiMiktarBirimi", "ADE"},
                         {"MenseiUlke", "DE"},
                         {"MalzemeSeriNo", "SER-1"},
                         {"CevrimSonrasiMiktar", 0},
                         {"CevrimSonrasiMiktarBirimi", ""},
                         {"KDVOrani", 18},
                         {"DIIBSatirKodu", "12.3.45678.901"},
                         {"AracMotorNumarasi", ""},
                         {"AracSaseNumarasi", ""}};
        v += ek;
        return insert("OV_FaturaKalem", v);
    }

    int alici = 0, tasiyici = 0;
};

}  // namespace ov::test
