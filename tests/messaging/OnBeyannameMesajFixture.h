#pragma once

// A registered import pre-declaration at the current row of DM1->AQOV_OnBeyanname, invoices
// under job orders whose parts carry the same instruction number, a partner service that
// answers as the test says, and folders of the test's own for test files and archives.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "messaging/OnBeyannameMesajGonderim.h"
#include "messaging/PartnerServisGonderim.h"
#include "messaging/TescilKapanisFixture.h"
#include "platform/db/Dataset.h"
#include "platform/ui/WorkFolder.h"

namespace ov::test {

// The partner service of the tests: records every request; Hata may throw for a call (its
// number from 0) to stand for the partner's refusal or a broken line.
class SahteServis : public SI_FTR_KV_2_MP2_XmlData_OUT {
public:
    struct Istek {
        QString CB, XMLDATA, XMLTYPE;
    };
    QList<Istek> istekler;
    std::function<void(int sira, const Istek&)> Hata;

    __FTR__IEI_FM_01_01Response SI_FTR_KV_2_MP2_XmlData_OUT_(
        const __FTR__IEI_FM_01_01& p) override {
        const Istek i{p.CB, p.XMLDATA, p.XMLTYPE};
        istekler << i;
        if (Hata)
            Hata(istekler.size() - 1, i);
        return {};
    }
};

// The partner's refusal of a package.
inline __FTR__IEI_FM_01_01_Exception partnerHatasi(__FTR__IEI_FM_01_01_RfcExceptions ad,
                                                   const QString& metin) {
    __FTR__IEI_FM_01_01_RfcException d;
    d.SetName_(ad);
    d.SetText(metin);
    return {ov::SoapFaultException("soap:Server", "Partner hatası", {}, {}), d};
}

class OnBeyannameMesajTest : public TescilKapanisTest {
protected:
    void SetUp() override {
        TescilKapanisTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        ASSERT_TRUE(is_.isValid());
        ov::setWorkFolder(is_.path());
        testKlasoru = is_.filePath("XMLDosyalar");
        // Sent images move under the archive setting; never the root folder an empty one means.
        dm->SBT_FaturaPDFArsivKalsor = is_.filePath("arsiv");
        QDir().mkpath(testKlasoru);
        TBeyannameImajIslevleri i;
        i.ArsivPathforTestFiles = [this] { return testKlasoru + u'/'; };
        BeyannameImajIslevleriniAyarla(i);
        servis = std::make_shared<SahteServis>();
        PartnerServisSaglayiciAyarla([this](const TPartnerServiceSettings&) { return servis; });
        dm->KullaniciId = insert("KULLANICI", {{"LOGONADI", "ali"}, {"ADISOYADI", "Ali Veli"}});
    }
    void TearDown() override {
        PartnerServisSaglayiciAyarla({});
        BeyannameImajIslevleriniAyarla({});
        dm->VerileriKapat();
        TescilKapanisTest::TearDown();
    }

    // A line of the invoice whose part carries the instruction number `talimat`.
    int kalem(int faturaID, int sira, const char* talimat) {
        const int parca = tesnarParcasi(sira);
        t->db().exec("UPDATE KALEMDIGER SET TALIMATNO = ? WHERE KALEMDIGERID = ?",
                     {QString::fromUtf8(talimat), parca});
        return satir(faturaID, sira, {{"BeyannameKalemDigerID", parca}});
    }

    // The registered pre-declaration with invoices under the job orders A and B.
    void hazirla(const char* beyanTuru = "IM") {
        beyanname(beyanTuru);
        kalem(fatura("FA-1", "A"), 1, "A");
        kalem(fatura("FB-1", "B"), 2, "B");
        konumlan();
    }
    // DM1->AQOV_OnBeyanname on the pre-declaration, as its screen leaves it.
    void konumlan() {
        ov::Dataset& d = *dm->AQOV_OnBeyanname;
        d.close();
        d.open();
        ASSERT_TRUE(d.locate("OnBeyannameID", ob.OnBeyannameID));
    }
    void bayrak(const char* alan, bool deger = true) {
        t->db().exec(QStringLiteral("UPDATE OV_OnBeyanname SET %1 = ? WHERE OnBeyannameID = ?")
                         .arg(QString::fromLatin1(alan)),
                     {deger, ob.OnBeyannameID});
        konumlan();
    }
    bool bayrakDb(const char* alan) {
        return t->db()
            .scalar(QStringLiteral("SELECT %1 FROM OV_OnBeyanname WHERE OnBeyannameID = ?")
                        .arg(QString::fromLatin1(alan)),
                    {ob.OnBeyannameID})
            .toBool();
    }
    // The log rows of the pre-declaration: type, job order, result text.
    QStringList loglar() {
        QStringList l;
        auto c = t->db().cursor(
            "SELECT M.MesajTipi, M.IsEmriNo, M.SonucStr, M.Sonuc FROM OV_MesajBag AS MB INNER "
            "JOIN OV_Mesaj AS M ON M.MesajID = MB.MesajID WHERE MB.ilgiliTablo = 2 AND "
            "MB.ilgiliTabloID = ? ORDER BY M.MesajID",
            {ob.OnBeyannameID});
        while (c->next())
            l << c->value(0).toString() + u'|' + c->value(1).toString() + u'|' +
                     c->value(2).toString() + u'|' + c->value(3).toString();
        return l;
    }
    TMesajPaketSonucu gonder(int tur, TMesajGonderimSecenekleri s = otomatik()) {
        return MesajPaketGonder(tur, *dm->AQOV_OnBeyanname, s);
    }
    static TMesajGonderimSecenekleri otomatik() {
        TMesajGonderimSecenekleri s;
        s.Otomatik = true;
        return s;
    }
    // An earlier pre-declaration 2023/3 registered as 23341300IM000001, whose declaration and
    // image went, opened by a line of this one.
    void acilan(bool tescilGitti, bool kapanisGitti) {
        t->db().exec("DELETE FROM DOSYALAR WHERE TESCILNO = '23341300IM000001'");
        const int d = insert(
            "DOSYALAR",
            {{"BEYANTURU", "IM"}, {"TESCILNO", "23341300IM000001"}, {"BEYANNAMEIPTAL", false}});
        insert("OV_OnBeyanname", {{"OnBeyannameYili", 2023},
                                  {"OnBeyannameNo", 3},
                                  {"BeyanTuru", "IM"},
                                  {"TesnarDosyaID", d},
                                  {"TescilGitti", tescilGitti},
                                  {"KapanisGitti", kapanisGitti},
                                  {"BeyannameGitti", true},
                                  {"BeyannameImageGitti", true},
                                  {"HizmetFaturasiGitti", false}});
        const int obk = t->db()
                            .scalar(
                                "SELECT MIN(OnBeyannameKalemID) FROM OV_OnBeyannameKalem "
                                "WHERE OnBeyannameID = ?",
                                {ob.OnBeyannameID})
                            .toInt();
        insert("OV_OnBeyannameAcma",
               {{"OnBeyannameKalemID", obk}, {"AcilacakBeyannameNo", "23341300IM000001"}});
    }
    QStringList testDosyalari() { return QDir(testKlasoru).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir is_;
    QString testKlasoru;
    std::shared_ptr<SahteServis> servis;
};

}  // namespace ov::test
