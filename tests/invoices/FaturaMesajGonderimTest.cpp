// The invoice form's "Veri Gönder (WS)" with the real message form behind it, against the spyne
// stand-in of the partner service: by hand and in the automatic mode the main window drives.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/Commands.h"
#include "invoices/FaturaFormFixture.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/InvoiceCommands.h"
#include "messaging/PartnerPeerFixture.h"
#include "messaging/formFaturaGosterGonder.h"
#include "messaging/formMessagesFatura.h"

namespace ov::test {
namespace {

const QString kBasarili = QStringLiteral("Mesaj gönderiminiz başarılı bir şekilde tamamlandı.");

struct Peer : PartnerPeer {
    using PartnerPeer::lastRequest;
    using PartnerPeer::SetUpTestSuite;
    using PartnerPeer::TearDownTestSuite;
    using PartnerPeer::url;
    static QString eksik() { return *missing_; }
};

class FaturaMesajGonderim : public FaturaFormTest {
protected:
    static void SetUpTestSuite() { Peer::SetUpTestSuite(); }
    static void TearDownTestSuite() { Peer::TearDownTestSuite(); }

    void SetUp() override {
        FaturaFormTest::SetUp();
        if (!Peer::eksik().isEmpty())
            GTEST_SKIP() << Peer::eksik().toStdString();
        // The start-up registration, given back afterwards.
        onceki_ = FaturaMesajFormuKaydet({});
        FaturaKomutlariniKaydet(kayitlar_);
        dm->SBT_GumrukMusaviriKodu = QStringLiteral("CB0042");
        dm->SBT_Company = QStringLiteral("0400");
        dm->SBT_WSServisAdresTest = Peer::url("/test");
        dm->SBT_WSWebServisUser = QStringLiteral("oravik");
        dm->SBT_WSWebServisPassword = QStringLiteral("gizli parola");
    }
    void TearDown() override {
        FaturaMesajFormuKaydet(onceki_);
        FaturaFormTest::TearDown();
    }

    int mesajSayisi(int id) {
        return scalar(
                   "SELECT COUNT(*) FROM OV_MesajBag WHERE ilgiliTablo = 1 AND ilgiliTabloID = ?",
                   {id})
            .toInt();
    }

    TKomutKayitlari kayitlar_;
    TFaturaMesajFormuUretici onceki_;
};

TEST_F(FaturaMesajGonderim, TheSendButtonOpensTheMessageFormThatSendsTheInvoice) {
    const int id = fatura({{"Onaylandi", true}});
    uzerinde(id);
    TfrmFatura f;
    f.show();
    ASSERT_TRUE(f.BtnVeriGonderWS->isEnabled());
    QString baslik, onizleme;
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<TfrmMessagesFatura*>(QApplication::activeModalWidget());
        ASSERT_TRUE(m) << "the message form is not open";
        baslik = m->windowTitle();
        QTimer::singleShot(0, [&] {
            auto* g = qobject_cast<TfrmFaturaGosterGonder*>(QApplication::activeModalWidget());
            ASSERT_TRUE(g) << "no preview";
            onizleme = g->WebBrowser1->toPlainText();
            tikla(g->BtnGonder);
        });
        ui->expectMessage(kBasarili);
        tikla(m->BtnMesajGonder);
        EXPECT_TRUE(m->CheckBoxGonderildi->isChecked());
        tikla(m->BtnKapat);
    });
    tikla(f.BtnVeriGonderWS);
    ui.verify();
    EXPECT_EQ(baslik, "Fatura Gelen & Giden Mesaj");
    EXPECT_TRUE(onizleme.contains("<InvoiceNo>F-1</InvoiceNo>")) << onizleme.toStdString();
    const QJsonObject istek = Peer::lastRequest();
    EXPECT_EQ(istek["xmltype"].toString(), "WOIN");
    EXPECT_TRUE(istek["payload"].toString().contains("<InvoiceNo>F-1</InvoiceNo>"));
    EXPECT_TRUE(kolon(id, "Gonderildi").toBool());
    EXPECT_EQ(mesajSayisi(id), 1);
    EXPECT_FALSE(f.MesajGitti) << "the results are the automatic mode's";
    EXPECT_EQ(dm->AQOV_Fatura->fieldByName("FaturaID").asInteger(), id);
    f.reject();
}

// Unattended nothing is shown: what the message form reports is the invoice form's result,
// and MesajGitti only when the partner took the package.
TEST_F(FaturaMesajGonderim, TheAutomaticModeSendsAndReportsWithoutABox) {
    struct Durum {
        const char* ad;
        const char* parola;
        bool onayli;
        bool gitti;
        const char* hataBasi;  // what HataMesaji starts with; null: empty
    } durumlar[] = {
        {"sent", "gizli parola", true, true, nullptr},
        {"refused by the partner", "yanlış", true, false, "HATA -> "},
        {"refused by a check", "gizli parola", false, false,
         "HATA: Fatura henüz onaylanmamış! Mesaj gönderilemez."},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        dm->SBT_WSWebServisPassword = QString::fromUtf8(d.parola);
        const int id = fatura({{"Onaylandi", d.onayli}, {"FaturaGUID", QString::fromUtf8(d.ad)}});
        uzerinde(id);
        TfrmFatura f;
        f.OtomatikMesajGonder = true;
        QTimer yedek;
        yedek.setSingleShot(true);
        QObject::connect(&yedek, &QTimer::timeout, &f, [&] {
            ADD_FAILURE() << "the form did not close itself";
            if (auto* m = QApplication::activeModalWidget(); m && m != &f)
                m->close();
            f.reject();
        });
        yedek.start(15000);
        f.exec();
        ui.verify();
        EXPECT_EQ(f.MesajGitti, d.gitti);
        if (d.hataBasi)
            EXPECT_TRUE(f.HataMesaji.startsWith(QString::fromUtf8(d.hataBasi)))
                << f.HataMesaji.toStdString();
        else
            EXPECT_EQ(f.HataMesaji, "");
        EXPECT_EQ(kolon(id, "Gonderildi").toBool(), d.gitti);
        EXPECT_EQ(mesajSayisi(id), d.gitti ? 1 : 0);
    }
}

}  // namespace
}  // namespace ov::test
