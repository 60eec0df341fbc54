#include "messaging/VeriDosyasiSemasi.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "support/QtPrint.h"

namespace {

// The element names of the schema in their order, each with its attributes but the name.
QStringList elemanlar(const QStringList& satirlar) {
    static const QRegularExpression e(QStringLiteral("<xs:element (.*)name=\"([^\"]+)\""));
    QStringList out;
    for (const QString& s : satirlar) {
        const auto m = e.match(s);
        if (m.hasMatch())
            out << m.captured(2);
    }
    return out;
}

// The names between two elements of the schema, both left out.
QStringList arasi(const QStringList& adlar, const QString& bas, const QString& son) {
    const qsizetype i = adlar.indexOf(bas);
    const qsizetype j = adlar.indexOf(son, i + 1);
    return i < 0 || j < 0 ? QStringList{"<yok>"} : adlar.mid(i + 1, j - i - 1);
}

TEST(VeriDosyasiSemasi, TheChosenFlagsDecideTheOptionalPartFields) {
    using T = TOVExportAlanlarType;
    struct Durum {
        const char* ad;
        std::vector<bool T::*> bayraklar;
        QStringList secimli;  // between ParcaYurtIci and AtrBilgi
    } durumlar[] = {
        {"none", {}, {}},
        {"FK_Miktar", {&T::FK_Miktar}, {"FK_Miktar", "FK_MiktarBirimi"}},
        {"Satici", {&T::Satici}, {"F_Satici", "F_SaticiAdi"}},
        {"OBK", {&T::OBK_ZEVMiktarBirim}, {"ParcaMiktarZEV", "ParcaBirimZEV"}},
        {"silindir", {&T::FK_MarkaSilindirAdedi}, {"FK_Marka_SilindirAdedi"}},
        {"yan masraf",
         {&T::TedarikDisiYanMasraf, &T::KKDFBilgisi},
         {"F_TedarikDisiYanMasrafToplam", "F_KKDFBilgi", "F_TedarikDisiYanMasraflar",
          "F_TedarikDisiYanMasraf", "Kodu", "Aciklama", "Tutar"}},
        {"CMR", {&T::CmrBelgeNo}, {"F_CmrBelgeNo"}},
        {"A.TR flags do nothing", {&T::ATRNo, &T::ATRTarihi}, {}},
        {"file order of the payment fields",
         {&T::BankaYazisiNo, &T::OdemeSekli, &T::OdemeTarihi, &T::BTBFormNo, &T::BTBFormTarihi},
         {"F_BankaYazisiNo", "F_BTBFormNo", "F_BTBFormTarihi", "F_OdemeSekli", "F_OdemeTarihi"}},
        {"FK costs and documents",
         {&T::FK_FaturaKalemMasraf, &T::FK_FaturaKalemBelgeler},
         {"FK_FaturaKalemMasraflar", "FK_FaturaKalemMasraf", "Kodu", "Tutari", "Dovizi", "BelgeNo",
          "BelgeTarihi", "FK_FaturaKalemBelgeler", "FK_FaturaKalemBelge", "BelgeKodu", "BelgeNo",
          "BelgeTarihi"}},
    };
    for (const Durum& c : durumlar) {
        SCOPED_TRACE(c.ad);
        TOVExportAlanlarType a;
        for (bool T::*b : c.bayraklar)
            a.*b = true;
        const QStringList adlar = elemanlar(SemaSatirlari(a));
        EXPECT_EQ(arasi(adlar, "ParcaYurtIci", "AtrBilgi"), c.secimli);
        EXPECT_EQ(adlar.mid(adlar.indexOf("AtrBilgi")),
                  QStringList({"AtrBilgi", "Atr", "AtrNo", "AtrTarihi", "ParcaVergiler", "Vergi",
                               "Kodu", "Adi", "Matrah", "Oran", "Tutar", "OdemeSekli"}));
    }
}

TEST(VeriDosyasiSemasi, FrameTypesAndListsAreAsTheFileWritesThem) {
    const QStringList s = SemaSatirlari({});
    ASSERT_GE(s.size(), 3);
    EXPECT_EQ(s.first(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    EXPECT_EQ(s[1],
              "<xs:schema attributeFormDefault=\"unqualified\" elementFormDefault=\"qualified\" "
              "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
    EXPECT_EQ(s.last(), "</xs:schema>");
    const QString metin = s.join('\n');
    for (const char* satir : {
             "<xs:element name=\"KalemSiraNo\" type=\"xs:integer\" />",
             "<xs:element name=\"FaturaninDovizAlisi\" type=\"xs:decimal\" />",
             // dates are regional text in the file
             "<xs:element name=\"TescilTarihi\" type=\"xs:string\" />",
             "<xs:element name=\"PaketOlusturmaZamani\" type=\"xs:string\" />",
             // lists may be empty
             "<xs:element minOccurs=\"0\" maxOccurs=\"unbounded\" name=\"Kalem\">",
             "<xs:element minOccurs=\"0\" maxOccurs=\"unbounded\" name=\"Parca\">",
         })
        EXPECT_TRUE(metin.contains(QString::fromUtf8(satir))) << satir;
    EXPECT_FALSE(metin.contains("xs:date"));
}

TEST(VeriDosyasiSemasi, SavedAsUtf8WithAByteOrderMark) {
    QTemporaryDir dir;
    const QString yol = dir.filePath("ORAVIK_Export_Schema.xsd");
    ASSERT_TRUE(SemaKaydet({"<?xml version=\"1.0\" encoding=\"utf-8\"?>", "<a>Ş</a>"}, yol));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
                                      "<a>\xC5\x9E</a>\r\n"));
    EXPECT_FALSE(SemaKaydet({"x"}, dir.filePath("yok/klasor/dosya.xsd")));
}

}  // namespace
