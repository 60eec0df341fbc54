#include "boom/BoomListe.h"

#include <gtest/gtest.h>

#include "support/QtPrint.h"

namespace {

const QDate kBas(2024, 3, 1);

struct DenetimDurumu {
    const char* ad;
    TBOOMListeKriter kriter;
    std::optional<TBOOMListeRet> beklenen;
};

TBOOMListeKriter k(const char* firma, bool tarih, int gun, const char* guid = "",
                   const char* arac = "", const char* parca = "", int md = 0) {
    return {QString::fromUtf8(firma),
            tarih,
            kBas,
            kBas.addDays(gun),
            QString::fromUtf8(guid),
            QString::fromUtf8(arac),
            QString::fromUtf8(parca),
            md};
}

const TBOOMListeRet kFirma{QStringLiteral("HATA: Lütfen çalışılan firmayı seçiniz!"),
                           TBOOMListeOdak::Firma};
const TBOOMListeRet kTers{
    QStringLiteral("HATA: \"Sorgu Başlangıç Tarihi\" \"Sorgu Bitiş Tarihi\" nden büyük olamaz!"),
    TBOOMListeOdak::Baslangic};
const TBOOMListeRet kKriter{
    QStringLiteral("HATA: Tarih aralığı sorgulama dışı bırakıldığında [YüklemeGUID], [Araç] yada "
                   "[Parça Kodu] alanlarından en az 1 tanesi dolu olmalıdır."),
    TBOOMListeOdak::Arac};
const TBOOMListeRet kOtuzBir{
    QStringLiteral("HATA: Kriter belirtilmemiş sorgularda tarih aralığı en fazla 31 gün olabilir!"),
    TBOOMListeOdak::Bitis};

class BoomListeDenetimTest : public ::testing::TestWithParam<DenetimDurumu> {};

TEST_P(BoomListeDenetimTest, GivesTheFirstRefusal) {
    EXPECT_EQ(BOOMListeSorguDenetle(GetParam().kriter), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, BoomListeDenetimTest,
    ::testing::Values(
        DenetimDurumu{"FirmaYok", k("0", true, 5), kFirma},
        DenetimDurumu{"FirmaBos", k("", true, 5, "G"), kFirma},
        DenetimDurumu{"BaslangicBitistenSonra", k("3", true, -1, "G"), kTers},
        DenetimDurumu{"TarihsizKriterYok", k("3", false, 5), kKriter},
        DenetimDurumu{"TarihsizYalnizMasterData", k("3", false, 5, "", "", "", 1), kKriter},
        DenetimDurumu{"TarihsizBoslukluArac", k("3", false, 5, "", "  "), kKriter},
        DenetimDurumu{"TarihsizArac", k("3", false, 5, "", "V1"), std::nullopt},
        DenetimDurumu{"OtuzBirGun", k("3", true, 31), std::nullopt},
        DenetimDurumu{"OtuzIkiGun", k("3", true, 32), kOtuzBir},
        DenetimDurumu{"OtuzIkiGunGUIDile", k("3", true, 32, "G"), std::nullopt},
        DenetimDurumu{"OtuzIkiGunParcaIle", k("3", true, 400, "", "", "P"), std::nullopt}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(BoomListeKosulu, SetFiltersGoInAsTypedAndBoundInOrder) {
    const TSqlKosul c = BOOMListeKosulu(k("3", true, 2, "G1", " V1", "P1", 2));
    EXPECT_EQ(c.sql,
              "WHERE FIRMAID = ? AND YuklemeZamani >= ? AND YuklemeZamani < ? AND YuklemeGUID = ? "
              "AND Arac = ? AND ParcaKodu = ? AND (SELECT COUNT(*) AS TOPLAM FROM OV_MasterData "
              "WHERE FIRMAID = OV_BOOM.FIRMAID AND PARCAKODU = OV_BOOM.ParcaKodu) = 0");
    ASSERT_EQ(c.params.size(), 6);
    EXPECT_EQ(c.params[0].toInt(), 3);
    EXPECT_EQ(c.params[1].toDateTime(), QDateTime(kBas, QTime(0, 0)));
    EXPECT_EQ(c.params[2].toDateTime(), QDateTime(kBas.addDays(3), QTime(0, 0)));
    EXPECT_EQ(c.params[4].toString(), " V1");
}

TEST(BoomParcaListesi, CardFiltersArePrefixesAndTheDescriptionMatchesAnywhere) {
    const TSqlKosul c = BOOMParcaListesiSQL(3, {"V1", "", "VİDA"});
    EXPECT_EQ(c.sql,
              "SELECT DISTINCT ParcaKodu FROM OV_BOOM WITH(NOLOCK) WHERE FIRMAID = ? AND Arac "
              "LIKE ? AND ParcaTanimi LIKE ? ORDER BY ParcaKodu");
    EXPECT_EQ(c.params, (QVariantList{3, "V1%", "%VİDA%"}));
}

}  // namespace
