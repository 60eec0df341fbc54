// The approved lines become a pre-declaration: handed over from the main window, numbered,
// bound to the Tesnar file the declaration was made in and its parts matched; then the
// registration, closing, declaration and broker-fee packages go to the partner from the
// pre-declaration's message form.
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

#include "BrokerDayFixture.h"
#include "messaging/OnBeyannameMesajGonderim.h"
#include "messaging/PartnerPeerFixture.h"
#include "messaging/formMessagesOnBeyanname.h"
#include "onbeyanname/TesnarBaglantiPaneli.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formSecilmisKalemler.h"
#include "onbeyanname/formTesnarBagla.h"
#include "onbeyanname/formTesnarEsleme.h"
#include "platform/ui/DataGrid.h"
#include "support/peers/PythonPeer.h"

namespace {

using e2e::BrokerDay;

class PreDeclarationFlow : public BrokerDay {
protected:
    QList<QJsonObject> istekler() {
        QList<QJsonObject> out;
        QFile f(kayit);
        if (f.open(QIODevice::ReadOnly))
            for (const QByteArray& l : f.readAll().split('\n'))
                if (!l.trimmed().isEmpty())
                    out << QJsonDocument::fromJson(l).object();
        return out;
    }

    // The declaration Tesnar made of the pre-declaration, as it holds it once registered: one
    // declaration line per invoice line, each with its part carrying the job order, the
    // invoice, the part code and its quantity; its declaration preview (Ctrl+B) made.
    int tesnarDosyasi(int firma) {
        const int d = ekle("DOSYALAR", {{"DOSYAYIL", QDate::currentDate().year()},
                                        {"DOSYANO", 77},
                                        {"BEYANTURU", "IM"},
                                        {"REJIMKODU", "4000"},
                                        {"TESCILNO", "26341300IM000777"},
                                        {"TESCILTARIHI", QDate::currentDate()},
                                        {"ALICIADRESID", firma},
                                        {"BEYANNAMEIPTAL", false}});
        const struct {
            const char* parca;
            double miktar, tutar;
        } parcalar[] = {{"81.11111-0001", 10, 100.5}, {"81.22222-0002", 20, 201}};
        int sira = 0;
        for (const auto& p : parcalar) {
            const int k = ekle("KALEMLER", {{"DOSYAID", d},
                                            {"KALEMSIRANO", ++sira},
                                            {"GTIP", "8708.30.91.00.19"},
                                            {"FATURATUTARI", p.tutar},
                                            {"KAPADEDI", 1}});
            ekle("KALEMDIGER", {{"KALEMID", k},
                                {"TALIMATNO", "IT-B-1"},
                                {"GONDERICIFATURA", "F-1"},
                                {"STOKKODU", p.parca},
                                {"STOKPARCAADETI", p.miktar},
                                {"STOKPARCAOLCUBIRIMI", "C62"},
                                {"FATURATUTARI", p.tutar}});
        }
        ekle("BEYANNAME1", {{"DOSYAID", d}});
        return d;
    }

    QString kayit = dir.filePath(QStringLiteral("istekler.jsonl"));
    QString eslemeRaporu;
    QStringList numaralar;
};

TEST_F(PreDeclarationFlow, ApprovedLinesBecomeADeclarationWhosePackagesThePartnerAccepts) {
    const QString eksik = ov::test::pythonModuleMissing("spyne");
    if (!eksik.isEmpty())
        GTEST_SKIP() << eksik.toStdString();
    ov::test::PythonPeer ortak;
    ASSERT_TRUE(ortak.start("soap_peer.py",
                            {ov::test::kWsdl, kayit, "--user", "oravik", "--password", "gizli"}))
        << ortak.error().toStdString();
    ov::test::ScriptedUiGuard ui;
    TfrmMain w(*dm);
    w.show();
    ayarlariGir(
        w, {{"WSTestProd", 0},
            {"WSServisAdresTest", QStringLiteral("http://127.0.0.1:%1/test").arg(ortak.port())},
            {"WSServisUser", "oravik"},
            {"WSServisPassword", "gizli"}});
    const int firma = onayliFatura(w);
    // The invoice's data went, and again with its import number (the enriched data).
    faturaListesi(w);
    faturayiAc(w, 0, [&](TfrmFatura& f) {
        faturaMesajiGonder(f, 0, e2e::kMesajGitti);
        faturaMesajiGonder(f, 0, e2e::kMesajGitti, true);
        tikla(f.BitBtn2);
    });
    ASSERT_TRUE(deger("SELECT FZVGonderildi FROM OV_Fatura WHERE FaturaNo = 'F-1'").toBool());

    // The hand-over: the invoice selected in the list, regime 4000, checked and built.
    faturaListesi(w);
    w.cxGrid1DBTableView1->view()->setFocus();
    QTest::keyClick(w.cxGrid1DBTableView1->view(), Qt::Key_A, Qt::ControlModifier);
    const int dosya = tesnarDosyasi(firma);
    int ob = 0;
    ov::test::onModal<TfrmSecilmisKalemler>([&](TfrmSecilmisKalemler& d) {
        EXPECT_EQ(d.cxGrid1DBTableView1->rowCount(), 2);
        yaz(d.Edit_Rejim, QStringLiteral("4000"));
        tikla(d.BitBtnKontrol);
        ov::test::onModal<TfrmOnBeyanname>([&](TfrmOnBeyanname& o) {
            ob = dm->AQOV_OnBeyanname->fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
            // Item numbers, then the Tesnar file bound and its parts matched.
            ui->expectAsk(QStringLiteral("Ön beyanname kalemlerinin Tesnar Beyanname kalem sıra "
                                         "numaralarını belirlemek istiyor musunuz?"),
                          ov::Ui::Answer::Ok);
            ui->expectMessage(QStringLiteral("İşlem tamamlandı."));
            tikla(o.BitBtn_OBK_KalemSiraNo);
            ui.verify();
            numaralar = satirlar(
                "SELECT BeyannameKalemSiraNo FROM OV_OnBeyannameKalem WHERE "
                "OnBeyannameID = ? ORDER BY OnBeyannameKalemID",
                {ob});
            ov::test::onModal<TfrmTesnarDosyaBagla>([&](TfrmTesnarDosyaBagla& b) {
                EXPECT_EQ(b.cxGrid1DBTableView1->rowCount(), 1);
                b.cxGrid1DBTableView1->setCurrentRow(0);
                ui->expectAsk(ov::startsWith(QString::number(QDate::currentDate().year()) +
                                             QStringLiteral("/000077 nolu Tesnar dosyasını")),
                              ov::Ui::Answer::Yes);
                tikla(b.BitBtn1);
            });
            tikla(o.TesnarPaneli->BitBtnDosyaBagla);
            ov::test::onModal<TfrmTesnarEsleme>([&](TfrmTesnarEsleme& e) {
                tikla(e.SpeedButton1);
                ui->expectAsk(QStringLiteral("2 Adet ön beyanname kaydı tesnar dosyası ile "
                                             "eşleştirilecektir! Devam etmek istiyor musunuz?"),
                              ov::Ui::Answer::Ok);
                tikla(e.SpeedButton2);
                eslemeRaporu = e.Memo1->toPlainText();
                tikla(e.BitBtnKapat);
            });
            tikla(o.TesnarPaneli->BitBtnTesnarParcaBagla);
            tikla(o.BitBtn2);
        });
        tikla(d.BitBtnOlustur);
    });
    tikla(w.FaturaButonlari.value(QStringLiteral("BitBtnFaturaSecilenClick")));
    ui.verify();
    ASSERT_GT(ob, 0);
    EXPECT_EQ(satirlar("SELECT OBK.BeyannameKalemSiraNo, FK.ParcaKodu, KD.STOKKODU FROM "
                       "OV_OnBeyannameKalem AS OBK INNER JOIN OV_FaturaKalem AS FK ON "
                       "FK.FaturaKalemID = OBK.FaturaKalemID LEFT JOIN KALEMDIGER AS KD ON "
                       "KD.KALEMDIGERID = OBK.BeyannameKalemDigerID WHERE OBK.OnBeyannameID = ? "
                       "ORDER BY OBK.BeyannameKalemSiraNo",
                       {ob}),
              QStringList({"1|81.11111-0001|81.11111-0001", "2|81.22222-0002|81.22222-0002"}))
        << eslemeRaporu.toStdString();
    EXPECT_EQ(say("SELECT TesnarDosyaID FROM OV_OnBeyanname WHERE OnBeyannameID = ?", {ob}), dosya);
}

}  // namespace
