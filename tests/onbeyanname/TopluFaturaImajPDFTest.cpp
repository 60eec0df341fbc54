#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <memory>

#include "invoices/FaturaMesajFormu.h"
#include "onbeyanname/OnBeyannameFixture.h"
#include "onbeyanname/formOnBeyanname.h"
#include "platform/db/Dataset.h"
#include "support/ScriptedUiGuard.h"

using namespace ov;
using ov::test::OnBeyannameTest;
using ov::test::ScriptedUiGuard;

namespace {

const char* const kMenu = "Ön Beyannameye Ait Faturalar İçin Toplu Fatura İmaj PDF gönder...";

// Sends every invoice but the one numbered `kaybolan`; notes which invoice it was opened on
// and with which message type.
class SahteImajFormu : public IFaturaMesajFormu {
public:
    struct Kayit {
        QStringList acilanlar;
        QStringList tipler;
        QString kaybolan;
    };
    explicit SahteImajFormu(Kayit* k) : k_(k) {}
    void goster(const TFaturaMesajSecenekleri* s) override {
        no_ = DM1->AQOV_Fatura->fieldByName(QStringLiteral("FaturaNo")).asString();
        k_->acilanlar << no_;
        k_->tipler << (s ? s->MesajTipi : QString());
    }
    bool MesajGitti() const override { return no_ != k_->kaybolan; }
    QString HataMesaji() const override {
        return MesajGitti() ? QString() : QStringLiteral("HATA: bağlantı yok");
    }

private:
    Kayit* k_;
    QString no_;
};

class TopluFaturaImajPDF : public OnBeyannameTest {
protected:
    void SetUp() override {
        OnBeyannameTest::SetUp();
        onceki_ = FaturaMesajFormuKaydet(
            [this](QWidget*) { return std::make_unique<SahteImajFormu>(&kayit); });
    }
    void TearDown() override {
        FaturaMesajFormuKaydet(onceki_);
        OnBeyannameTest::TearDown();
    }
    // A pre-declaration with one line for each invoice, whose image flag is given (an invalid
    // value for an empty flag).
    int onBeyanname(const QList<std::pair<QString, QVariant>>& faturalar) {
        const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                                 {"BeyanTuru", "IM"},
                                                 {"RejimKodu", "4000"},
                                                 {"OnBeyannameYili", 2026},
                                                 {"OnBeyannameNo", 7}});
        int sira = 0;
        for (const auto& [no, bayrak] : faturalar) {
            const int fa = fatura(no, {{QStringLiteral("FaturaImageGonderildi"), bayrak}});
            // Two lines of one invoice still make one invoice to send.
            for (int i = 0; i < 2; ++i)
                insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                               {"FaturaKalemID", kalem(fa, ++sira)},
                                               {"BeyannameKalemSiraNo", sira},
                                               {"RejimKodu", "4000"}});
        }
        ov::Dataset& ds = *dm->AQOV_OnBeyanname;
        ds.close();
        ds.open();
        EXPECT_TRUE(ds.locate(QStringLiteral("OnBeyannameID"), ob));
        return ob;
    }
    void menudenSec(TfrmOnBeyanname& f) {
        for (QAction* a : f.MenuIslemler->actions())
            if (a->text() == QString::fromUtf8(kMenu)) {
                ASSERT_TRUE(a->isEnabled());
                a->trigger();
                return;
            }
        FAIL() << "no menu entry";
    }

    SahteImajFormu::Kayit kayit;
    TFaturaMesajFormuUretici onceki_;
};

TEST_F(TopluFaturaImajPDF, AllInvoicesSentBeforeOnlyTellsTheirCount) {
    // Another pre-declaration's unsent invoice is no business of this one.
    onBeyanname({{QStringLiteral("BASKA"), 0}});
    onBeyanname({{QStringLiteral("F1"), 1}, {QStringLiteral("F2"), 1}, {QStringLiteral("F3"), {}}});
    TfrmOnBeyanname f;
    goster(f);
    {
        ScriptedUiGuard ui;
        ui->expectMessage(
            "HATA: Yeni imaj PDF gönderilecek fatura yok! Daha önceden imaj pdf "
            "gönderilen fatura sayısı: 2");
        menudenSec(f);
    }
    EXPECT_TRUE(kayit.acilanlar.isEmpty());
    f.reject();
}

TEST_F(TopluFaturaImajPDF, SendsEachUnsentInvoiceAndListsTheOnesThatFailed) {
    onBeyanname({{QStringLiteral("F1"), 0},
                 {QStringLiteral("F2"), 0},
                 {QStringLiteral("ONCE"), 1},
                 {QStringLiteral("BOS"), {}},
                 {QStringLiteral("F3"), 0}});
    kayit.kaybolan = QStringLiteral("F2");
    ov::Dataset& fds = *dm->AQOV_Fatura;
    const QString sql = fds.sql();
    TfrmOnBeyanname f;
    goster(f);
    {
        ScriptedUiGuard ui;
        ui->expectAsk(
            "ONAY: Toplu fatura imaj pdf gönderimini onaylıyor musunuz?\r"
            "Önceden gönderilen fatura sayısı: 1\rYeni gönderilecek fatura sayısı: 3",
            Ui::Answer::Ok);
        ui->expectMessage("F2 nolu faturaya ait \"Fatura İmaj PDF\" paketi gönderilemedi.");
        ui->expectMessage(
            "İşlem tamamlandı. Toplam 2 adet faturaya ait \"Fatura İmaj PDF\" "
            "paketi gönderildi.");
        menudenSec(f);
    }
    QStringList acilanlar = kayit.acilanlar;
    acilanlar.sort();
    EXPECT_EQ(acilanlar, (QStringList{"F1", "F2", "F3"}));
    EXPECT_EQ(kayit.tipler, QStringList(3, QStringLiteral("FATURAPDF")));
    // The invoice dataset is left closed on its own statement.
    EXPECT_FALSE(fds.active());
    EXPECT_EQ(fds.sql(), sql);
    f.reject();
}

TEST_F(TopluFaturaImajPDF, CancelSendsNothing) {
    onBeyanname({{QStringLiteral("F1"), 0}, {QStringLiteral("F2"), 1}});
    TfrmOnBeyanname f;
    goster(f);
    {
        ScriptedUiGuard ui;
        ui->expectAsk(ov::startsWith("ONAY: Toplu fatura imaj pdf"), Ui::Answer::Cancel);
        menudenSec(f);
    }
    EXPECT_TRUE(kayit.acilanlar.isEmpty());
    f.reject();
}

}  // namespace
