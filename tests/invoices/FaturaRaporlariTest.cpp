// Invoice copy, invoice closing, the value summary, the extra invoice report and the invoice
// information form.

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/Commands.h"
#include "invoices/FaturaFormFixture.h"
#include "invoices/FaturaMesajFormu.h"
#include "invoices/InvoiceCommands.h"
#include "invoices/formEkFaturaRapor.h"
#include "invoices/formFaturaBilgilendirme.h"
#include "invoices/formFaturaKalemGetir.h"
#include "invoices/formFaturaKapatma.h"
#include "invoices/formFaturaKopyala.h"
#include "invoices/formKiymetOzeti.h"
#include "platform/db/AdHocQuery.h"
#include "platform/ui/DataGrid.h"
#include "support/ModalForm.h"

namespace ov::test {
namespace {

QString u(const char* s) {
    return QString::fromUtf8(s);
}

class FaturaRaporTest : public FaturaFormTest {
protected:
    int kalem(int faturaID, int sira, const NamedValues& ek = {}) {
        NamedValues v = {{"FaturaID", faturaID},
                         {"Sira", sira},
                         {"ParcaKodu", QStringLiteral("P-%1").arg(sira)}};
        v += ek;
        return insert("OV_FaturaKalem", v);
    }
    int sayi(const char* sql, const QVariantList& p = {}) { return scalar(sql, p).toInt(); }
    // Runs a registered main-window command as the main window does.
    bool komut(const char* ad) {
        TKomutKayitlari k;
        // The registration also installs the message form: the one found is given back.
        TFaturaMesajFormuUretici onceki = FaturaMesajFormuKaydet({});
        FaturaKomutlariniKaydet(k);
        FaturaMesajFormuKaydet(onceki);
        const TKomutKaydi* c = k.bul(QString::fromLatin1(ad));
        EXPECT_NE(c, nullptr) << ad;
        if (!c)
            return false;
        TKomutOrtami o{nullptr, *dm};
        return c->isle(o);
    }
};

// ---- copy ----------------------------------------------------------------------------------

TEST_F(FaturaRaporTest, CopyKeepsApprovalGivesEachLineOnlyItsOwnChildrenAndIsNeverSent) {
    const int kaynak = fatura({{"FaturaNo", "F-7"},
                               {"Onaylandi", true},
                               {"Kapatildi", true},
                               {"Gonderildi", true},
                               {"FaturaImageGonderildi", true},
                               {"FZVGonderildi", true},
                               {"FaturaImagePath", "/pool/G.pdf"},
                               {"invGUID", "INV-1"}});
    const int k1 = kalem(kaynak, 1,
                         {{"KalemKarsidaVar", true},
                          {"RemovedLine", true},
                          {"Kast", "K"},
                          {"KagitFaturaSira", 9},
                          {"DIIBNo", "D-1"}});
    const int k2 = kalem(kaynak, 2);
    insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", k1}, {"BelgeKodu", "B1"}});
    insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", k2}, {"BelgeKodu", "B2"}});
    insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", k2}, {"BelgeKodu", "B3"}});
    insert("OV_FaturaKalemMasraf", {{"FaturaKalemID", k1}, {"Kodu", "M1"}, {"Tutari", 5}});
    insert("OV_FaturaBelgeler", {{"FaturaID", kaynak}, {"BelgeKodu", "FB"}});
    insert("OV_FaturaMasraf", {{"FaturaID", kaynak}, {"Kodu", "FM"}, {"Tutari", 7}});
    insert("OV_FaturaYanMasraf", {{"FaturaID", kaynak}, {"Kodu", "YM"}, {"Tutar", 3}});
    // Another invoice whose children must not come along.
    const int baska = fatura({{"FaturaNo", "F-8"}, {"FaturaGUID", "G8"}});
    const int kb = kalem(baska, 1);
    insert("OV_FaturaKalemBelgeler", {{"FaturaKalemID", kb}, {"BelgeKodu", "YOK"}});
    insert("OV_FaturaBelgeler", {{"FaturaID", baska}, {"BelgeKodu", "YOK"}});
    uzerinde(kaynak);

    TfrmFaturaKopyala f;
    f.show();
    tikla(f.BtnKopyala);
    EXPECT_FALSE(f.isVisible()) << "closes after the copy";
    const int yeni = dm->AQOV_Fatura->fieldByName("FaturaID").asInteger();
    ASSERT_GT(yeni, baska);
    EXPECT_EQ(kolon(yeni, "FaturaNo").toString(), "F-7kopya");
    EXPECT_TRUE(kolon(yeni, "Onaylandi").toBool());
    EXPECT_TRUE(kolon(yeni, "Kapatildi").toBool());
    for (const char* bayrak : {"Gonderildi", "FaturaImageGonderildi", "FZVGonderildi"})
        EXPECT_FALSE(kolon(yeni, bayrak).toBool()) << bayrak;
    EXPECT_EQ(kolon(yeni, "FaturaImagePath").toString(), "");
    EXPECT_EQ(kolon(yeni, "invGUID").toString(), "INV-1");
    EXPECT_EQ(kolon(yeni, "FaturaGUID").toString().size(), 32);
    EXPECT_NE(kolon(yeni, "FaturaGUID").toString(), kolon(kaynak, "FaturaGUID").toString());
    EXPECT_TRUE(kolon(yeni, "FaturaOlusturanID").isNull());
    EXPECT_EQ(kolon(yeni, "FaturaKopyalayanID").toInt(), 33);

    const int y1 =
        sayi("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ? AND Sira = 1", {yeni});
    const int y2 =
        sayi("SELECT FaturaKalemID FROM OV_FaturaKalem WHERE FaturaID = ? AND Sira = 2", {yeni});
    ASSERT_GT(y1, 0);
    ASSERT_GT(y2, 0);
    EXPECT_EQ(sayi("SELECT KalemKarsidaVar FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {y1}), 0);
    EXPECT_EQ(sayi("SELECT RemovedLine FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {y1}), 1);
    EXPECT_EQ(sayi("SELECT KagitFaturaSira FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {y1}), 9);
    EXPECT_EQ(scalar("SELECT DIIBNo FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {y1}).toString(),
              "D-1");
    auto belgeler = [&](int kalemID) {
        QStringList l;
        TSorgu q = SorguAc(QStringLiteral("SELECT BelgeKodu FROM OV_FaturaKalemBelgeler WHERE "
                                          "FaturaKalemID = ? ORDER BY BelgeKodu"),
                           *dm->TesnarDB, {kalemID});
        for (; !q->eof(); q->next())
            l << q->fieldByName("BelgeKodu").asString();
        return l;
    };
    EXPECT_EQ(belgeler(y1), QStringList{"B1"});
    EXPECT_EQ(belgeler(y2), (QStringList{"B2", "B3"}));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaKalemMasraf WHERE FaturaKalemID = ?", {y1}), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaKalemMasraf WHERE FaturaKalemID = ?", {y2}), 0);
    EXPECT_EQ(
        scalar("SELECT BelgeKodu FROM OV_FaturaBelgeler WHERE FaturaID = ?", {yeni}).toString(),
        "FB");
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaMasraf WHERE FaturaID = ?", {yeni}), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaYanMasraf WHERE FaturaID = ?", {yeni}), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaKalemBelgeler WHERE BelgeKodu = 'YOK'"), 1);
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_FaturaKalem WHERE FaturaID = ?", {kaynak}), 2)
        << "the source is untouched";
    EXPECT_FALSE(dm->AQOV_FaturaKalem->active());
    EXPECT_TRUE(f.Memo1->toPlainText().endsWith(u("Fatura Kapyalama işlemi Tamamlandı...")));
}

TEST_F(FaturaRaporTest, CopyOfAnInvoiceWithoutChildrenStillShowsEveryStep) {
    uzerinde(fatura());
    TfrmFaturaKopyala f;
    f.show();
    tikla(f.BtnKopyala);
    EXPECT_EQ(
        f.Memo1->toPlainText().split('\n'),
        (QStringList{
            u("Fatura Kopyalanıyor..."), u("Fatura Kapyalandı..."),
            u("Fatura Kalemleri Kopyalanıyor..."), u("Fatura Kalemleri Kopyalandı..."),
            u("Fatura Belgeleri Kopyalanıyor..."), u("Fatura Masrafları Kopyalanıyor..."),
            u("Fatura Masrafları Kopyalandı..."), u("Fatura Yan Masrafları Kopyalanıyor..."),
            u("Fatura Yan Masrafları Kopyalandı..."), u("Fatura Kapyalama işlemi Tamamlandı...")}));
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_Fatura"), 2);
}

TEST_F(FaturaRaporTest, ACopyThatCannotBePostedShowsTheErrorAndLeavesNoHalfRow) {
    // 30 characters fill the number column: with "kopya" the header does not fit.
    uzerinde(fatura({{"FaturaNo", "F-123456789012345678901234567"}}));
    TfrmFaturaKopyala f;
    f.show();
    ui->expectMessage(startsWith(u("HATA")));
    tikla(f.BtnKopyala);
    ui.verify();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(sayi("SELECT COUNT(*) FROM OV_Fatura"), 1);
    EXPECT_NE(dm->AQOV_Fatura->state(), DatasetState::Insert);
    f.reject();
}

// ---- closing -------------------------------------------------------------------------------

TEST_F(FaturaRaporTest, ClosingTable) {
    struct Durum {
        const char* no;
        bool onayli, kapali, secili;
        bool sonra;  // Kapatildi afterwards
    };
    const Durum durumlar[] = {
        {"ONAYLI", true, false, true, true},
        {"ONAYSIZ", false, false, true, false},
        {"KAPALI", true, true, true, true},
        {"SECILMEDI", true, false, false, false},
    };
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}});
    QList<int> faturalar;
    for (const Durum& d : durumlar) {
        const int id = fatura({{"FaturaNo", d.no},
                               {"FaturaGUID", d.no},
                               {"Onaylandi", d.onayli},
                               {"Kapatildi", d.kapali},
                               {"FaturaTarihi", QDate(2026, 3, 1)}});
        faturalar << id;
        // Two lines of one invoice in the pre-declaration: listed once.
        for (int s : {1, 2})
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem(id, s)}});
    }
    insert("OV_OnBeyannameKalem",
           {{"OnBeyannameID", ob}, {"FaturaKalemID", QVariant()}});  // no line
    TfrmFaturaKapatma f;
    f.OnBeyannameID = ob;
    onModal<TfrmFaturaKapatma>([&](TfrmFaturaKapatma& k) {
        ASSERT_EQ(k.CheckListBox1->count(), 5);
        QStringList metinler;
        for (int i = 0; i < k.CheckListBox1->count(); ++i) {
            EXPECT_EQ(k.CheckListBox1->item(i)->checkState(), Qt::Checked);
            metinler << k.CheckListBox1->item(i)->text();
        }
        EXPECT_TRUE(metinler.contains(QStringLiteral("(%1) ONAYLI / 01.03.2026").arg(faturalar[0])))
            << metinler.join('|').toStdString();
        const QString bos = QStringLiteral("() ");
        EXPECT_TRUE(std::any_of(metinler.begin(), metinler.end(),
                                [&](const QString& m) { return m.startsWith(bos); }));
        for (int i = 0; i < k.CheckListBox1->count(); ++i)
            if (k.CheckListBox1->item(i)->text().contains("SECILMEDI"))
                k.CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
        ui->expectAsk(startsWith(u("Bu Ön Beyanname içerisinde kullanılmış olan")), Ui::Answer::Ok);
        ui->expectMessage(startsWith(u("İŞLEM TAMAMLANDI!\rKapatılan Fatura Sayısı: 1\r\r")));
        tikla(k.BtnKapat);
        const QString rapor = ui->messages().value(0);
        EXPECT_TRUE(
            rapor.contains(u("ONAYSIZ / 01.03.2026 -> Fatura \"Onaylı\" olmadığı için "
                             "kapatılamadı.")));
        EXPECT_TRUE(
            rapor.contains(u("KAPALI / 01.03.2026 -> Fatura daha önceden zaten "
                             "kapatılmış. Yeniden kapatılamaz.")));
        EXPECT_TRUE(rapor.contains(u("() ")));
        EXPECT_FALSE(rapor.contains(u("SECILMEDI")));
    });
    f.exec();
    ui.verify();
    for (int i = 0; i < faturalar.size(); ++i)
        EXPECT_EQ(kolon(faturalar[i], "Kapatildi").toBool(), durumlar[i].sonra) << durumlar[i].no;
}

TEST_F(FaturaRaporTest, ClosingWithNothingTickedClosesNothing) {
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}});
    const int id = fatura({{"Onaylandi", true}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kalem(id, 1)}});
    TfrmFaturaKapatma f;
    f.OnBeyannameID = ob;
    onModal<TfrmFaturaKapatma>([&](TfrmFaturaKapatma& k) {
        tikla(k.BtnHepsiniKaldir);
        EXPECT_EQ(k.CheckListBox1->item(0)->checkState(), Qt::Unchecked);
        ui->expectAsk(startsWith(u("Bu Ön Beyanname")), Ui::Answer::Ok);
        ui->expectMessage(u("İŞLEM TAMAMLANDI!\rKapatılan Fatura Sayısı: 0\r\r"));
        tikla(k.BtnKapat);
    });
    f.exec();
    ui.verify();
    EXPECT_FALSE(kolon(id, "Kapatildi").toBool());
}

// ---- value summary -------------------------------------------------------------------------

TEST_F(FaturaRaporTest, ValueSummaryTotalsPerCurrencyAndInEuroAtTodaysRates) {
    insert("KURLAR", {{"KURTARIHI", QDate::currentDate().toString("yyyy-MM-dd 00:00:00.000")},
                      {"SATIS01", 30.0},
                      {"SATIS04", 0.0},
                      {"SATIS12", 32.0}});
    fatura({{"FaturaDovizi", "EUR"}, {"FaturaTutari", 100.5}});
    fatura({{"FaturaDovizi", "USD"}, {"FaturaTutari", 64}, {"FaturaNo", "F-2"}});
    fatura({{"FaturaDovizi", "EUR"}, {"FaturaTutari", 0.25}, {"FaturaNo", "F-3"}});
    fatura({{"FaturaDovizi", "EUR"}, {"FaturaTutari", -50}, {"FaturaNo", "F-4"}});     // not in EUR
    fatura({{"FaturaDovizi", "GBP"}, {"FaturaTutari", 10}, {"FaturaNo", "F-5"}});      // no rate
    fatura({{"FaturaDovizi", QVariant()}, {"FaturaTutari", 5}, {"FaturaNo", "F-6"}});  // left out
    ov::Dataset& d = *dm->AQOV_Fatura;
    d.close();
    d.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) ORDER BY FaturaID"));
    d.open();
    dm->BeyanTuru = "IM";
    ui->expectMessage(startsWith(u("Döviz kuru hatalı yada girilmemiş!")));
    onModal<TfrmKiymetOzeti>([&](TfrmKiymetOzeti& k) {
        QTableWidget* t = k.ValueListEditor1;
        ASSERT_EQ(t->rowCount(), 3);
        EXPECT_EQ(t->item(0, 0)->text(), "EUR");
        EXPECT_EQ(t->item(0, 1)->text(), "50,75");
        EXPECT_EQ(t->item(1, 0)->text(), "USD");
        EXPECT_EQ(t->item(1, 1)->text(), "64");
        EXPECT_EQ(t->item(2, 0)->text(), "GBP");
        // EUR 100.50 + 0.25 + USD 64 x 30 / 32 = 60
        EXPECT_EQ(k.EditEUROToplam->text(), "160,75");
        EXPECT_EQ(k.EditEUROYUZDE3->text(), "4,82");  // 4.8225
        EXPECT_EQ(k.EditEUROY10->text(), "16,08");    // 16.075, half to even
        tikla(k.BitBtnKapat);
    });
    komut("BitBtn5Click");
    ui.verify();
    EXPECT_EQ(dm->BeyanTuru, "DEFAULT") << "left so";
}

// ---- extra invoice report and invoice information -----------------------------------------

TEST_F(FaturaRaporTest, ExtraInvoiceReportNeedsBuyerAndPlateAndFiltersByDeclarationType) {
    const int alici = t->adres(QStringLiteral("ALICI AŞ"), {}, 0, QStringLiteral("3333333333"));
    const QDate bugun = QDate::currentDate();
    const int f1 = fatura({{"AliciID", alici},
                           {"Konsimento", "34ABC12"},
                           {"FaturaTarihi", bugun},
                           {"TesellumOnayi", true}});
    const int kl1 = kalem(f1, 1);
    const int kl2 = kalem(f1, 2);  // not in any pre-declaration
    fatura({{"AliciID", alici},
            {"AraKonsimento", "34ABC12"},
            {"FaturaTarihi", bugun},
            {"FaturaNo", "ARA"},
            {"FaturaGUID", "GA"}});
    const int dosya = insert("DOSYALAR", {{"BEYANTURU", "AN"}, {"TESCILNO", "T-1"}});
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                             {"TesnarDosyaID", dosya},
                                             {"OnBeyannameYili", 2026},
                                             {"OnBeyannameNo", 5}});
    const int obk = insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kl1}});
    insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", obk}, {"AcilacakBeyannameNo", "A1"}});
    insert("OV_OnBeyannameAcma", {{"OnBeyannameKalemID", obk}, {"AcilacakBeyannameNo", "A2"}});
    Q_UNUSED(kl2);

    TfrmEkFaturaRapor r;
    r.show();
    EXPECT_EQ(r.DateTimePicker1->date(), bugun.addDays(-60));
    ui->expectMessage(u("HATA: Alıcı Firma seçimi yapılmamış!"));
    tikla(r.BtnSorgu);
    ui.verify();
    sec(u("Firma Seçimi"), QString::number(alici));
    tikla(r.Button2);
    EXPECT_EQ(r.EditAliciFirmaAdi->text(), u("ALICI AŞ"));
    EXPECT_EQ(r.EditAliciFirmaVergiNo->text(), "3333333333");
    ui->expectMessage(u("HATA: Plaka no girilmesi zorunludur!"));
    tikla(r.BtnSorgu);
    ui.verify();
    EXPECT_EQ(r.focusWidget(), r.EditPlaka);
    tusla(r.EditPlaka, "34abc12");
    EXPECT_EQ(r.EditPlaka->text(), "34ABC12");
    tikla(r.BtnSorgu);
    ov::Dataset& q = *r.AQRapor;
    // one row per draw-down of the first line, one for the line without pre-declaration
    EXPECT_EQ(q.recordCount(), 3);
    q.first();
    EXPECT_EQ(q.fieldByName("TesellumOnayiStr").asString(), "X");
    EXPECT_EQ(q.fieldByName("SaticiIDStr").asString(), "ACME GMBH");
    tikla(r.ChkAraKonsimento);
    tikla(r.BtnSorgu);
    EXPECT_EQ(q.recordCount(), 4) << "also by the intermediate bill of lading";
    tikla(r.ChkAntrepoGoster);
    tikla(r.BtnSorgu);
    EXPECT_EQ(q.recordCount(), 2) << "the warehouse declaration's lines go, unregistered stay";

    QTemporaryDir klasor;
    const QString ad = klasor.filePath("rapor.xls");
    ui->expectSaveFile(u("Ek Fatura Rapor Verisi Excel'e Çıkar"), ad);
    ui->expectMessage(u("BİLGİ: Dosyanız ") + klasor.filePath("rapor.xlsx") +
                      u(" adıyla kaydedilmiştir."));
    ui->expectOpenWith(klasor.filePath("rapor.xlsx"));
    tikla(r.BtnExcel);
    EXPECT_EQ(ui->shown().value(0).arguments.value(0),
              u("EK_Fatura_Rapor_") + bugun.addDays(-60).toString("dd.MM.yyyy") + "_" +
                  bugun.toString("dd.MM.yyyy") + u("_34ABC12.xls"));
    ui.verify();
}

TEST_F(FaturaRaporTest, InvoiceInformationListsThePreDeclarationsOfItsLines) {
    const int id = fatura({{"FaturaNo", "BİLGİ-1"}});
    const int kl = kalem(id, 1);
    const int dosya = insert("DOSYALAR", {{"TESCILNO", "T-9"}, {"DOSYAYIL", 2026}});
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma}, {"TesnarDosyaID", dosya}});
    insert("OV_OnBeyanname", {{"FirmaID", firma}});  // another one
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kl}});
    insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob}, {"FaturaKalemID", kl}});
    const int bos = fatura({{"FaturaNo", "BOŞ"}, {"FaturaGUID", "GB"}});
    kalem(bos, 1);
    for (auto [fid, satir] : {std::pair{id, 1}, std::pair{bos, 0}}) {
        uzerinde(fid);
        onModal<TfrmFaturaBilgilendirme>([&, satir = satir](TfrmFaturaBilgilendirme& b) {
            EXPECT_EQ(b.AQOnBeyanname->recordCount(), satir);
            if (satir) {
                EXPECT_EQ(b.Panel1->text(), u(" BİLGİ-1  numaralı Fatura için oluşturulan ön "
                                              "beyanname ve beyanname bilgileri."));
                EXPECT_EQ(b.AQOnBeyanname->fieldByName("TESCILNO").asString(), "T-9");
                const int c = b.cxGrid1DBTableView1->columnByName("DOSYAYIL");
                EXPECT_EQ(b.cxGrid1DBTableView1->columnCaption(c), u("Tesnar Dosya Yıl"));
            }
            tikla(b.BitBtnKapat);
        });
        komut("FaturaBilgilendirme1Click");
    }
}

// ---- pictures -----------------------------------------------------------------------------

TEST_F(FaturaRaporTest, Screenshot) {
    const QString klasor = qEnvironmentVariable("OV_SCREENSHOT_DIR");
    if (klasor.isEmpty())
        GTEST_SKIP() << "OV_SCREENSHOT_DIR not set";
    auto resim = [&](QWidget& w, const char* ad) {
        w.show();
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(QDir(klasor).filePath(QString::fromLatin1(ad))));
    };
    const QDate tarih(2026, 3, 1);
    const int id = fatura({{"FaturaNo", "F-2026-118"},
                           {"FaturaTarihi", tarih},
                           {"Onaylandi", true},
                           {"FaturaDovizi", "EUR"},
                           {"FaturaTutari", 12500.5},
                           {"AliciID", firma},
                           {"Konsimento", "34ABC12"}});
    const int id2 = fatura({{"FaturaNo", "F-2026-119"},
                            {"FaturaGUID", "G2"},
                            {"FaturaTarihi", tarih},
                            {"FaturaDovizi", "USD"},
                            {"FaturaTutari", 830}});
    const int ob = insert("OV_OnBeyanname", {{"FirmaID", firma},
                                             {"BeyanTuru", "IM"},
                                             {"RejimKodu", "4000"},
                                             {"OnBeyannameYili", 2026},
                                             {"OnBeyannameNo", 7},
                                             {"GumrukKodu", "340100"}});
    for (int f : {id, id2})
        for (int s : {1, 2})
            insert("OV_OnBeyannameKalem", {{"OnBeyannameID", ob},
                                           {"FaturaKalemID", kalem(f, s,
                                                                   {{"GTIP", "870899979000"},
                                                                    {"Miktar", 4},
                                                                    {"MiktarBirimi", "C62"},
                                                                    {"BrutKG", 2.5},
                                                                    {"NetKG", 2},
                                                                    {"Tutari", 150}})},
                                           {"BeyannameKalemSiraNo", s}});
    {
        uzerinde(id);
        TfrmFaturaKalemGetir g;
        g.EditFaturaNo->setText("F-2026-119");
        g.EditFaturaTarihi->setText("01.03.2026");
        g.show();
        tikla(g.BtnSorgula);
        resim(g, "fatura-kalem-getir.png");
    }
    {
        TfrmFaturaKapatma k;
        k.OnBeyannameID = ob;
        onModal<TfrmFaturaKapatma>([&](TfrmFaturaKapatma& f) {
            resim(f, "fatura-kapatma.png");
            f.reject();
        });
        k.exec();
    }
    {
        uzerinde(id);
        TfrmFaturaKopyala c;
        resim(c, "fatura-kopyala.png");
    }
    {
        TfrmKiymetOzeti v;
        TKiymetOzeti o;
        o.ekle("EUR", Currency::fromDouble(12500.5));
        o.ekle("USD", Currency::fromInt(830));
        o.EuroToplam = Currency::fromDouble(13262.35);
        v.Doldur(o);
        resim(v, "kiymet-ozeti.png");
    }
    {
        uzerinde(id);
        onModal<TfrmFaturaBilgilendirme>([&](TfrmFaturaBilgilendirme& b) {
            resim(b, "fatura-bilgilendirme.png");
            b.reject();
        });
        TfrmFaturaBilgilendirme b;
        b.exec();
    }
    {
        TfrmEkFaturaRapor r;
        r.show();
        sec(u("Firma Seçimi"), QString::number(firma));
        tikla(r.Button2);
        tusla(r.EditPlaka, "34ABC12");
        r.DateTimePicker1->setDate(tarih.addDays(-5));
        tikla(r.BtnSorgu);
        resim(r, "ek-fatura-rapor.png");
    }
}

}  // namespace
}  // namespace ov::test
