#include <QTimer>
#include <QWidget>

#include "core/Commands.h"
#include "invoices/FaturaFormFixture.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/InvoiceCommands.h"
#include "platform/ui/FormKit.h"

namespace ov::test {
namespace {

class FaturaKomutlari : public FaturaFormTest {
protected:
    void SetUp() override {
        FaturaFormTest::SetUp();
        // The registration also puts the message form in place: given back afterwards.
        onceki_ = FaturaMesajFormuKaydet({});
        FaturaKomutlariniKaydet(kayitlar);
        pencere.resize(400, 300);
        tur = new TRadioGroup(QString(), {QStringLiteral("Import"), QStringLiteral("Export")},
                              &pencere, true);
        tur->setObjectName(QStringLiteral("RadioGroup_Fat_ImEx"));
    }
    // Runs the command; `formda` sees the invoice form it opened.
    bool calistir(const char* handler, std::function<void(TfrmFatura&)> formda) {
        const TKomutKaydi* k = kayitlar.bul(QString::fromLatin1(handler));
        EXPECT_TRUE(k) << handler;
        if (!k)
            return false;
        bool acildi = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<TfrmFatura*>(QApplication::activeModalWidget());
            acildi = f != nullptr;
            if (!f)
                return;
            formda(*f);
            if (f->isVisible())
                f->reject();
        });
        TKomutOrtami o{&pencere, *dm};
        const bool sonuc = k->isle(o);
        EXPECT_TRUE(acildi) << handler;
        return sonuc;
    }

    void TearDown() override {
        FaturaMesajFormuKaydet(onceki_);
        FaturaFormTest::TearDown();
    }

    TKomutKayitlari kayitlar;
    QWidget pencere;
    TRadioGroup* tur = nullptr;
    TFaturaMesajFormuUretici onceki_;
};

TEST_F(FaturaKomutlari, NewInvoiceTakesTheKindChosenForTheList) {
    for (int secim : {0, 1}) {
        tur->setItemIndex(secim);
        calistir("BitBtnFaturaYeniClick", [&](TfrmFatura& f) {
            EXPECT_TRUE(f.YeniKayit);
            EXPECT_EQ(f.DBRG_FaturaTipi->itemIndex(), secim);
            EXPECT_EQ(dm->AQOV_Fatura->fieldByName("FaturaTipi").asString(), secim ? "EX" : "IM");
            ui->expectAsk(ov::startsWith("UYARI: Fatura üzerinde"), ov::Ui::Answer::No);
        });
        ui.verify();
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM OV_Fatura").toInt(), 0);
    EXPECT_EQ(kayitlar.bul("BitBtnFaturaYeniClick")->sonra, TKomutSonrasi::DagitimYapildiysaAra);
}

TEST_F(FaturaKomutlari, UpdateOpensTheInvoiceTheListStandsOn) {
    fatura({{"FaturaNo", "F-0"}, {"FaturaGUID", "G0"}});
    const int id = fatura();
    dm->AQOV_Fatura->setSql("SELECT * FROM OV_Fatura WITH(NOLOCK) ORDER BY FaturaID");
    dm->AQOV_Fatura->open();
    ASSERT_TRUE(dm->AQOV_Fatura->locate("FaturaID", id));
    calistir("BitBtnFaturaGuncelleClick", [](TfrmFatura& f) {
        EXPECT_FALSE(f.YeniKayit);
        EXPECT_EQ(f.DBEdit_FaturaNo->text(), "F-1");
    });
    EXPECT_EQ(dm->AQOV_Fatura->recordCount(), 2) << "the list keeps its rows";
}

}  // namespace
}  // namespace ov::test
