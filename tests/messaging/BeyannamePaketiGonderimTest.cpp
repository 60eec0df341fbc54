// A built customs declaration package goes to the partner's stand-in and is accepted.
#include <optional>

#include "core/TDM1.h"
#include "messaging/BeyannamePaketi.h"
#include "messaging/PartnerPeerFixture.h"
#include "support/QtPrint.h"
#include "support/TestDatabase.h"

namespace ov::test {
namespace {

using BeyannameGonderimi = PartnerPeer;

TEST_F(BeyannameGonderimi, TheBuiltPackageIsAcceptedByThePartner) {
    TestDatabase t =
        TestDatabase::create(TestDatabase::Shape::Current, TestDatabase::Storage::TempFile);
    std::optional<TDM1> dm;
    dm.emplace();
    ASSERT_EQ(DM1, &*dm);
    dm->TesnarDB = Connection::sqlite(t.path());
    dm->TesnarDB->open();
    dm->SBT_GumrukMusaviriKodu = QStringLiteral("4711");
    dm->SBT_Company = QStringLiteral("0400");

    t.kur(QStringLiteral("2024-03-15"), 4, 5, 34, 35);
    const int ob = t.insert("OV_OnBeyanname", {});
    const int alici =
        t.adres(QStringLiteral("ZEV OTOMOTİV A.Ş."), {}, 0, QStringLiteral("9980012345"));
    const int dosya = t.insert("DOSYALAR", {{"BEYANTURU", "IM"},
                                            {"REJIMKODU", "4000"},
                                            {"TESCILNO", "24160100IM000321"},
                                            {"TESCILTARIHI", "2024-03-15 00:00:00.000"},
                                            {"ALICIADRESID", alici},
                                            {"FATURATUTARI", 750},
                                            {"FATURADK", "USD"},
                                            {"FATURATLKARSILIGI", 3750}});
    t.insert("BEYANNAME1", {{"DOSYAID", dosya}, {"TESLIMSEKLI", "CIF"}, {"TESLIMYERI", "GEMLİK"}});
    for (int sira = 1; sira <= 2; ++sira) {
        const int k = t.insert("KALEMLER", {{"DOSYAID", dosya},
                                            {"KALEMSIRANO", sira},
                                            {"GTIP", "8708.29.90.00.19"},
                                            {"FATURATUTARI", sira * 250},
                                            {"FATURADK", "USD"},
                                            {"TICARITANIMI", "FREN DİSKİ & BALATA <set>"}});
        t.insert("KALEMGIDENVERGILER", {{"KALEMID", k},
                                        {"VERGIKODU", "40"},
                                        {"ACIKLAMA", "KATMA DEĞER VERGİSİ"},
                                        {"VERGIMATRAHI", sira * 1250},
                                        {"ORAN", 20},
                                        {"MIKTAR", sira * 250},
                                        {"TIPI", "1"}});
    }
    const TBeyannamePaketSonucu r = Beyanname_PaketHazirla(ob, dosya);
    ASSERT_TRUE(r.Hazir()) << r.GitmemeNedeni().toStdString();
    const QString xml = r.Paketler.first().MesajStr;

    EXPECT_EQ(gonder(xml, ayarlar(), QStringLiteral("CUSTDEC")), QString());
    const QJsonObject istek = lastRequest();
    EXPECT_TRUE(istek["valid"].toBool()) << istek["schema_error"].toString().toStdString();
    EXPECT_TRUE(istek["lines_ok"].toBool());
    EXPECT_EQ(istek["cb"].toString(), "4711");
    EXPECT_EQ(istek["xmltype"].toString(), "CUSTDEC");
    EXPECT_EQ(istek["payload"].toString(), xml);
}

}  // namespace
}  // namespace ov::test
