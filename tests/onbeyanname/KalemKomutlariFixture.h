#pragma once

// A pre-declaration with lines on a test database, for the line commands.

#include <QVariant>

#include "core/DataModuleFixture.h"
#include "onbeyanname/KalemKomutlari.h"

namespace ov::test {

class KalemKomutlariTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        firma = insert("ADRES", {{"ADI", "ZEV OTOMOTİV"}});
        ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                       {"BeyanTuru", "IM"},
                                       {"RejimKodu", "4000"},
                                       {"OnBeyannameYili", 2026},
                                       {"OnBeyannameNo", 1}});
        fatura = faturaEkle("IE-1");
    }

    TOnBeyannameBasligi baslik(const char* rejim = "4000") const {
        return {ob, firma, QStringLiteral("IM"), QString::fromUtf8(rejim)};
    }

    int faturaEkle(const char* ithalatNo) {
        return insert("OV_Fatura", {{"FirmaID", firma},
                                    {"IthalatNo", ithalatNo},
                                    {"FaturaNo", "F-2026-1"},
                                    {"FaturaTarihi", QDate(2026, 3, 14)},
                                    {"FaturaGUID", "6F9619FF8B86D011B42D00C04FC964FF"},
                                    {"OdemeSekli", "1"},
                                    {"TicaretYapilanUlke", "DE"}});
    }
    int faturaKalemi(const char* parca, const char* mensei = "DE", const NamedValues& ek = {}) {
        NamedValues v = {{"FaturaID", fatura},        {"Sira", ++sira},
                         {"ParcaKodu", parca},        {"GTIP", "8708.99.97.90.00"},
                         {"MiktarBirimi", "C62"},     {"MenseiUlke", mensei},
                         {"TarifeMenseiUlke", mensei}};
        for (const auto& e : ek)
            v.push_back(e);
        return insert("OV_FaturaKalem", v);
    }
    int kalem(int faturaKalemID, const NamedValues& ek = {}) {
        NamedValues v = {{"OnBeyannameID", ob},
                         {"FaturaKalemID", faturaKalemID},
                         {"GTIP", "8708.99.97.90.00"},
                         {"MiktarBirimi", "C62"},
                         {"IstatistikiMiktarBirimi", "KGM"}};
        for (const auto& e : ek)
            v.push_back(e);
        return insert("OV_OnBeyannameKalem", v);
    }
    QVariant alan(int kalemID, const char* ad) {
        return t->db().scalar(QStringLiteral("SELECT ") + QString::fromUtf8(ad) +
                                  QStringLiteral(" FROM OV_OnBeyannameKalem WHERE "
                                                 "OnBeyannameKalemID = ?"),
                              {kalemID});
    }

    int firma = 0;
    int ob = 0;
    int fatura = 0;
    int sira = 0;
};

}  // namespace ov::test
