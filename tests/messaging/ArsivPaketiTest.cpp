#include "messaging/ArsivPaketi.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "messaging/MD_5.h"
#include "messaging/PaketFixture.h"
#include "messaging/PartnerServisGonderim.h"
#include "partnerdocs/Archive.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"

namespace {

using ov::NamedValues;
using ov::test::dosyaOku;
using ov::test::dosyaYaz;

ov::TDateTime besMart2024() {
    return ov::TDateTime::fromDate(QDate(2024, 3, 5));
}

TEST(ArsivPaketi, ArchivePathsAreYearAndMonthFoldersCreatedWhenMissing) {
    QTemporaryDir dir;
    const QString arsiv = dir.filePath("arsiv");
    struct Durum {
        const char* ad;
        QString ayar;
        QString dosya;
        bool beyanname;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"no trailing separator", arsiv, "/gelen/x.pdf", false, arsiv + "/2024/03/x.pdf"},
        {"trailing separator and blanks", " " + arsiv + "/ ", "x.pdf", false,
         arsiv + "/2024/03/x.pdf"},
        {"declaration", arsiv, "/gelen/x.pdf", true, arsiv + "/Beyannameler/2024/03/x.pdf"},
        {"Windows separators in the stored path", arsiv, "C:\\gelen\\y.pdf", false,
         arsiv + "/2024/03/y.pdf"},
        {"a name no file can have", arsiv, "/gelen/a:b*c.pdf", false, arsiv + "/2024/03/a_b_c.pdf"},
    };
    for (const Durum& c : durumlar) {
        const QString yol = c.beyanname ? BeyannameArsivPath(c.ayar, c.dosya, besMart2024())
                                        : FaturaArsivPath(c.ayar, c.dosya, besMart2024());
        EXPECT_EQ(yol, c.beklenen) << c.ad;
        EXPECT_TRUE(QDir(QFileInfo(c.beklenen).path()).exists()) << c.ad;
    }
}

TEST(ArsivPaketi, TestFoldersAreCreatedUnderTheArchive) {
    QTemporaryDir dir;
    EXPECT_EQ(FaturaTestDosyalariKlasoru(dir.path()), dir.path() + "/Test/");
    EXPECT_TRUE(QDir(dir.filePath("Test")).exists());
    EXPECT_EQ(BeyannameTestDosyalariKlasoru(dir.path() + "/"), dir.path() + "/XMLDosyalar/");
    EXPECT_TRUE(QDir(dir.filePath("XMLDosyalar")).exists());
}

TEST(ArsivPaketi, ExpectedPdfNamesInTheSourceFolder) {
    EXPECT_EQ(FaturaPDFBeklenenYol("/gelen", "ABC123"), "/gelen/ABC123.pdf");
    EXPECT_EQ(FaturaPDFBeklenenYol("/gelen/ ", "../../etc/x"), "");
    EXPECT_EQ(FaturaPDFBeklenenYol("C:\\Gelen", "ABC123"), "C:\\Gelen\\ABC123.pdf");
    EXPECT_EQ(BeyannamePDFBeklenenYol("/gelen", "R1", 2024, 15),
              "/gelen/BEYANNAMEveEKLILISTE_R1_2024_000015.pdf");
    EXPECT_EQ(BeyannamePDFBeklenenYol("/gelen", "R1/../x", 2024, 15), "");
}

TEST(ArsivPaketi, CopyIntoTheArchiveNeverOverwritesAndTheSourceGoesSeparately) {
    QTemporaryDir dir;
    const QString kaynak = dir.filePath("x.pdf");
    const QString hedef = dir.filePath("arsiv.pdf");
    dosyaYaz(kaynak, "yeni");
    EXPECT_EQ(PDFArsiveKopyala(kaynak, ""), "");
    EXPECT_EQ(PDFArsiveKopyala(kaynak, kaynak), "");
    dosyaYaz(hedef, "eski");
    EXPECT_EQ(PDFArsiveKopyala(kaynak, hedef), "");  // the archive already holds one
    EXPECT_EQ(dosyaOku(hedef), "eski");
    QFile::remove(hedef);
    EXPECT_EQ(PDFArsiveKopyala(kaynak, hedef), hedef);
    EXPECT_EQ(dosyaOku(hedef), "yeni");
    EXPECT_TRUE(QFile::exists(kaynak));
    PDFKaynaginiSil(kaynak);
    EXPECT_FALSE(QFile::exists(kaynak));
    EXPECT_THROW(PDFArsiveKopyala(kaynak, dir.filePath("z.pdf")), ov::DbError);
    EXPECT_THROW(PDFArsiveKopyala(hedef, dir.filePath("yok/z.pdf")), ov::DbError);
}

class ArsivPaketiDbTest : public ov::test::PaketTest {
protected:
    void SetUp() override {
        PaketTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("fatura 1.pdf");
        // 100 bytes: two lines of Base64, the first of 76 characters.
        QByteArray veri("%PDF-1.4\n");
        veri += QByteArray(91, 'x');
        dosyaYaz(pdf, veri);
    }
    std::unique_ptr<ov::Dataset> satir(const char* tablo, const char* anahtar, int id) {
        auto d = std::make_unique<ov::Dataset>(dm->TesnarDB.get());
        d->setSql(QStringLiteral("SELECT * FROM %1 WITH(NOLOCK) WHERE %2 = ?")
                      .arg(QLatin1String(tablo), QLatin1String(anahtar)));
        d->setParams({id});
        d->open();
        return d;
    }
    QTemporaryDir dir;
    QString pdf;
};

TEST_F(ArsivPaketiDbTest, InvoiceImageCarriesThePdfAndTheDigestOfItsBase64Text) {
    struct Durum {
        const char* invGUID;
        const char* erpRefNo;
    };
    for (const Durum& c : {Durum{"", "A-172024"}, Durum{"INV9", "INV9"}}) {
        const int f = insert("OV_Fatura", {{"FaturaNo", "A-17"},
                                           {"FaturaTarihi", "2024-03-05 00:00:00.000"},
                                           {"FaturaTipi", "IM"},
                                           {"invGUID", c.invGUID},
                                           {"FaturaImagePath", pdf}});
        auto d = satir("OV_Fatura", "FaturaID", f);
        const TArsivPaketi p = FaturaImagePaketHazirla(*d);
        auto doc = ov::xml::Document::fromText(p.Xml);
        IXMLArchive* a = GetArchive(*doc);
        EXPECT_EQ(a->Get_ActionCode(), "ARCHIVE");
        EXPECT_EQ(a->Get_ProcessType(), "IM");
        EXPECT_EQ(a->Get_Cb(), "CB0042");
        EXPECT_EQ(a->Get_CreatedAt(), "2024-03-05T14:07:09.123Z");
        IXMLArchive_JobOrder* j = a->Get_JobOrder();
        EXPECT_EQ(j->Get_CustomsRefNo(), "A-17");
        EXPECT_EQ(j->Get_ERPRefNo(), c.erpRefNo);
        EXPECT_EQ(j->Get_SendingDate(), "2024-03-05");
        ASSERT_EQ(j->Get_AdditionalFields()->Count(), 1);
        EXPECT_EQ(j->Get_AdditionalFields()->Get_Item(0)->Get_Type(), "BARKOD");
        EXPECT_EQ(j->Get_AdditionalFields()->Get_Item(0)->Get_Value(), "");
        ASSERT_EQ(j->Get_Documents()->Count(), 1);
        IXMLArchive_JobOrder_Documents* b = j->Get_Documents()->Get_Item(0);
        EXPECT_EQ(b->Get_Description(), "fatura 1.pdf");
        EXPECT_EQ(b->Get_DocType(), "INVOICE_IMAGE");
        const QString base64 = Base64Satirli(dosyaOku(pdf));
        // Read back from the text, the line breaks are an XML reader's LF.
        EXPECT_EQ(b->Get_Data(), QString(base64).remove(u'\r'));
        EXPECT_EQ(base64.indexOf("\r\n"), 76);
        // The digest is of the Base64 text with its line breaks, not of the PDF's bytes.
        EXPECT_EQ(
            p.Ozet,
            QString::fromLatin1(
                QCryptographicHash::hash(base64.toLatin1(), QCryptographicHash::Md5).toHex()));
        EXPECT_NE(p.Ozet, MD5String(QString::fromLatin1(dosyaOku(pdf))));
        EXPECT_FALSE(var(j, "DeclarationNo"));
    }
}

// The archive keeps the PDF the package was built from, also when the source file was
// replaced after the build (another instance, a scanner writing again).
TEST_F(ArsivPaketiDbTest, TheArchiveHoldsTheBytesSentNotTheSourceAsItIsLater) {
    const int f = insert("OV_Fatura", {{"FaturaNo", "A-1"}, {"FaturaImagePath", pdf}});
    auto d = satir("OV_Fatura", "FaturaID", f);
    const QByteArray okunan = dosyaOku(pdf);
    const TArsivPaketi p = FaturaImagePaketHazirla(*d);
    EXPECT_EQ(p.Pdf, okunan);
    dosyaYaz(pdf, "%PDF-1.4 replaced since");
    const QString hedef = dir.filePath("arsiv.pdf");
    EXPECT_EQ(PDFArsiveKopyala(pdf, hedef, p.Pdf), hedef);
    EXPECT_EQ(dosyaOku(hedef), okunan);
    EXPECT_EQ(MD5String(Base64Satirli(dosyaOku(hedef))), p.Ozet);
}

TEST_F(ArsivPaketiDbTest, TheDigestChangesWithThePdf) {
    const int f = insert("OV_Fatura", {{"FaturaNo", "A-1"}, {"FaturaImagePath", pdf}});
    auto d = satir("OV_Fatura", "FaturaID", f);
    const QString once = FaturaImagePaketHazirla(*d).Ozet;
    dosyaYaz(pdf, "%PDF-1.5");
    EXPECT_NE(FaturaImagePaketHazirla(*d).Ozet, once);
}

TEST_F(ArsivPaketiDbTest, AnUnreadablePdfStopsTheBuildWithItsPath) {
    const int f = insert("OV_Fatura", {{"FaturaNo", "A-1"}, {"FaturaImagePath", pdf + ".yok"}});
    auto d = satir("OV_Fatura", "FaturaID", f);
    try {
        FaturaImagePaketHazirla(*d);
        ADD_FAILURE() << "no error";
    } catch (const ov::DbError& e) {
        EXPECT_TRUE(e.text().startsWith("HATA: " + pdf + ".yok okunamadı!"))
            << e.text().toStdString();
    }
}

TEST_F(ArsivPaketiDbTest, DeclarationImageWithAndWithoutItsTesnarFile) {
    const int dosya = insert("DOSYALAR", {{"DOSYAYIL", 2024},
                                          {"DOSYANO", 15},
                                          {"TESCILNO", "R1"},
                                          {"TESCILTARIHI", "2024-03-01 00:00:00.000"}});
    struct Durum {
        int dosyaID;
        const char* tescilNo;
        const char* tarih;
    };
    for (const Durum& c : {Durum{dosya, "R1", "2024-03-01"}, Durum{0, "", "1899-12-30"}}) {
        const int ob = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024},
                                                 {"OnBeyannameNo", 1},
                                                 {"BeyanTuru", "IM"},
                                                 {"TesnarDosyaID", c.dosyaID},
                                                 {"BeyannameImagePath", pdf}});
        auto d = satir("OV_OnBeyanname", "OnBeyannameID", ob);
        TMesajStrList liste{{"önceki", "IS"}};
        const QString ozet = Beyanname_Imaj_PaketHazirla(*d, liste);
        ASSERT_EQ(liste.size(), 2);
        EXPECT_EQ(liste[1].IsEmriNo, "");
        auto doc = ov::xml::Document::fromText(liste[1].MesajStr);
        IXMLArchive* a = GetArchive(*doc);
        EXPECT_EQ(a->Get_ProcessType(), "IM");
        IXMLArchive_JobOrder* j = a->Get_JobOrder();
        EXPECT_EQ(j->Get_CustomsRefNo(), c.tescilNo);
        EXPECT_EQ(j->Get_DeclarationNo(), c.tescilNo);
        EXPECT_TRUE(var(j, "ERPRefNo"));
        EXPECT_EQ(j->Get_ERPRefNo(), "");
        EXPECT_EQ(j->Get_SendingDate(), c.tarih);
        EXPECT_FALSE(var(j, "AdditionalFields"));
        EXPECT_EQ(j->Get_Documents()->Get_Item(0)->Get_DocType(), "DECLARATION_IMAGE");
        EXPECT_EQ(ozet, MD5String(Base64Satirli(dosyaOku(pdf))));
    }
}

TEST_F(ArsivPaketiDbTest, LookUpsFillOnlyAnEmptyPathWithAFileThatExists) {
    const QString kaynak = dir.filePath("gelen");
    QDir().mkpath(kaynak);
    dosyaYaz(kaynak + "/G1.pdf", "%PDF");
    dosyaYaz(kaynak + "/BEYANNAMEveEKLILISTE_R1_2024_000015.pdf", "%PDF");
    const int dosya = insert("DOSYALAR", {{"DOSYAYIL", 2024}, {"DOSYANO", 15}, {"TESCILNO", "R1"}});
    struct Durum {
        const char* ad;
        QString yol;
        QString ayar;
        const char* guid;
        QString beklenen;
    };
    const Durum durumlar[] = {
        {"found", "", kaynak, "G1", kaynak + "/G1.pdf"},
        {"path kept", "/baska.pdf", kaynak, "G1", "/baska.pdf"},
        {"no such file", "", kaynak, "G2", ""},
        {"no source folder", "", "", "G1", ""},
    };
    for (const Durum& c : durumlar) {
        const int f = insert(
            "OV_Fatura", {{"FaturaNo", "A"}, {"FaturaGUID", c.guid}, {"FaturaImagePath", c.yol}});
        auto d = satir("OV_Fatura", "FaturaID", f);
        d->edit();
        FaturaPDFCheck(*d, c.ayar);
        EXPECT_EQ(
            scalar("SELECT FaturaImagePath FROM OV_Fatura WHERE FaturaID = ?", {f}).toString(),
            c.beklenen)
            << c.ad;
        EXPECT_EQ(d->state(), ov::DatasetState::Edit) << c.ad;

        const int ob =
            insert("OV_OnBeyanname", {{"TesnarDosyaID", QString(c.guid) == "G1" ? dosya : 0},
                                      {"BeyannameImagePath", c.yol}});
        auto b = satir("OV_OnBeyanname", "OnBeyannameID", ob);
        b->edit();
        BeyannamePDFCheck(*b, c.ayar);
        const QString beyanname = QString(c.guid) == "G1" && c.yol.isEmpty() && !c.ayar.isEmpty()
                                      ? kaynak + "/BEYANNAMEveEKLILISTE_R1_2024_000015.pdf"
                                      : c.yol;
        EXPECT_EQ(
            scalar("SELECT BeyannameImagePath FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {ob})
                .toString(),
            beyanname)
            << c.ad;
    }
}

}  // namespace
