#pragma once

// The bulk dialogs on a data module over a test database: invoices on one Lade List with
// their lines, a fixed day with USD and EUR rates, scripted boxes and lookups.

#include <QLineEdit>
#include <QTest>

#include "invoices/DagitimSecimi.h"
#include "invoices/FaturaFormFixture.h"
#include "platform/ui/FakeClock.h"

namespace ov::test {

class DagitimTest : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        oncekiSaat_ = ov::setClock(&saat);
        // 1 USD = 30 TL, 1 EUR = 33 TL: 110 USD are 100 EUR.
        t->kur(QStringLiteral("2024-05-02"), 30, 30, 33, 33);
    }
    void TearDown() override {
        ov::setClock(oncekiSaat_);
        FaturaFormTest::TearDown();
    }

    // An open import invoice of yesterday on Lade List "L1" worth `tutar` in `doviz`.
    int fat(const QString& no, const QString& doviz, double tutar, const NamedValues& diger = {}) {
        NamedValues v = {{"FaturaNo", no},
                         {"FaturaGUID", "G-" + no},
                         {"FaturaDovizi", doviz},
                         {"FaturaTutari", tutar},
                         {"TedarikDisiYanMasraf", 0},
                         {"IskontoTutar", 0},
                         {"BrutKG", 0},
                         {"NetKG", 0},
                         {"KapAdet", 0},
                         {"LadaListNo", "L1"},
                         {"FaturaTarihi", "2024-05-01 00:00:00.000"},
                         {"KayitZamani", "2024-05-01 10:00:00.000"}};
        v += diger;
        return fatura(v);
    }
    int kalem(int faturaID, double tutari, double brut = 0, double net = 0,
              const QString& birim = QStringLiteral("ADE")) {
        return insert("OV_FaturaKalem", {{"FaturaID", faturaID},
                                         {"Tutari", tutari},
                                         {"BrutKG", brut},
                                         {"NetKG", net},
                                         {"IstatistikiMiktar", 5},
                                         {"IstatistikiMiktarBirimi", birim}});
    }
    QVariant deger(const char* tablo, const char* kolon, const char* anahtar, int id) {
        return scalar(
            (std::string("SELECT ") + kolon + " FROM " + tablo + " WHERE " + anahtar + " = ?")
                .c_str(),
            {id});
    }
    double fkg(int id, const char* kolon) {
        return deger("OV_Fatura", kolon, "FaturaID", id).toDouble();
    }
    double kkg(int id, const char* kolon) {
        return deger("OV_FaturaKalem", kolon, "FaturaKalemID", id).toDouble();
    }
    int sayi(const char* sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }

    // The criteria of a dialog selecting Lade List "L1" around the fixed day.
    TDagitimKriterleri kriter(TTopluDialog d) {
        TDagitimKriterleri k;
        k.dialog = d;
        k.Tarih1 = ov::TDateTime::fromDate(QDate(2024, 4, 17));
        k.Tarih2 = ov::TDateTime::fromDate(QDate(2024, 5, 2));
        k.BeyanTuru = 2;
        k.LadaListNo = QStringLiteral("L1");
        return k;
    }

    ov::FakeClock saat{QDateTime(QDate(2024, 5, 2), QTime(9, 0))};

private:
    ov::Clock* oncekiSaat_ = nullptr;
};

}  // namespace ov::test
