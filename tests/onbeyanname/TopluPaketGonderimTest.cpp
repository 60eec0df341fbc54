// The bulk send of pre-declaration packages: the options dialog, each pre-declaration's screen
// unattended against the partner's peer, the list searched again and the outcome shown.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "messaging/OnBeyannameMesajFixture.h"
#include "messaging/PartnerPeerFixture.h"
#include "messaging/formOnBeyannameMesajGonderimOnay.h"
#include "onbeyanname/PreDeclarationCommands.h"
#include "onbeyanname/formOnBeyanname.h"
#include "platform/db/Dataset.h"
#include "support/ModalForm.h"
#include "support/ScriptedUiGuard.h"
#include "support/peers/PythonPeer.h"

namespace ov::test {
namespace {

// The main window's side: its selection, the row it focuses and its searches.
class Pencere : public QWidget, public TOnBeyannameDevirPenceresi {
public:
    void OnBeyannameListesiniHazirla() override {}
    void FaturaSeciminiTopla() override {}
    bool IthalatFaturalari() const override { return true; }
    void FaturaListesiDurumunuSakla() override {}
    void FaturaListesiDurumunuGeriYukle() override {}
    void OnBeyannameListesineGec(int, int) override {}
    QList<int> SeciliOnBeyannameSatirlari() const override { return secili; }
    void OnBeyannameSatirinaGit(int Satir) override {
        odaklanan << Satir;
        DM1->AQOV_OnBeyanname->setRecNo(Satir + 1);
    }
    void OnBeyannameleriYenidenAra() override { ++arama; }

    QList<int> secili;
    QList<int> odaklanan;
    int arama = 0;
};

void tikla(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

using TopluPaketGonderimTest = OnBeyannameMesajTest;

TEST_F(TopluPaketGonderimTest, NothingSelectedIsRefused) {
    Pencere p;
    ScriptedUiGuard ui;
    ui->expectMessage("HATA: Henüz Ön Beyanname seçim(ler)i yapılmamış!");
    OnBeyannameTopluPaketGonderimi(p, &p, *dm);
    EXPECT_EQ(p.arama, 0);
}

TEST_F(TopluPaketGonderimTest, ClosingTheDialogSendsNothing) {
    beyanname("IM");
    konumlan();
    Pencere p;
    p.secili = {0};
    onModal<TfrmOnBeyannameMesajGonderimOnay>(
        [](TfrmOnBeyannameMesajGonderimOnay& d) { tikla(d.BitBtn2); });
    ScriptedUiGuard ui;
    OnBeyannameTopluPaketGonderimi(p, &p, *dm);
    EXPECT_TRUE(p.odaklanan.isEmpty());
    EXPECT_EQ(p.arama, 0);
}

// Three pre-declarations, the image kind chosen in the dialog; the partner refuses the second
// one's package.
TEST_F(TopluPaketGonderimTest, ThreePreDeclarationsWithOneRefusedByThePeer) {
    const QString eksik = pythonModuleMissing("spyne");
    if (!eksik.isEmpty())
        GTEST_SKIP() << eksik.toStdString();
    QTemporaryDir kayitKlasoru;
    PythonPeer peer;
    const QString hata = ortagaBaglan(peer, *dm, kayitKlasoru.filePath("istekler.jsonl"));
    ASSERT_TRUE(hata.isEmpty()) << hata.toStdString();
    for (int no : {11, 12, 13}) {
        beyanname("IM");
        t->db().exec("UPDATE OV_OnBeyanname SET OnBeyannameNo = ? WHERE OnBeyannameID = ?",
                     {no, ob.OnBeyannameID});
        kalem(fatura("FA", "A"), 1, "A");
    }
    reddedilenImajPaketleri(12, testKlasoru);
    konumlan();
    ov::Dataset& d = *dm->AQOV_OnBeyanname;
    ASSERT_EQ(d.recordCount(), 3);
    QList<int> satirlar;
    for (int no : {13, 11, 12})
        for (int r = 0; r < d.recordCount(); ++r)
            if (d.valueAt(r, d.fieldByName("OnBeyannameNo").index()).toInt() == no)
                satirlar << r;
    Pencere p;
    p.secili = satirlar;
    dm->SuperKullanici = 1;  // the bypass boxes are offered to super-users only
    QString toplam;
    onModal<TfrmOnBeyannameMesajGonderimOnay>([&](TfrmOnBeyannameMesajGonderimOnay& o) {
        toplam = o.EditToplamMesaj->text();
        tikla(o.ChkBeyannameImajPDF);
        tikla(o.ChkFzvsizlerideGonder);
        tikla(o.BitBtn1);
    });
    // The forms close by the program's clock; here it moves on with the event loop.
    QTimer zaman;
    QObject::connect(&zaman, &QTimer::timeout, [this] { saat.advance(100); });
    zaman.start(10);
    ScriptedUiGuard ui;
    ui->expectMessage(
        "OV-2024-000012 nolu Ön Beyannameye ait gönderilemeyen paket(ler) var. -> \r\n"
        "İMAJ PDF: DATA_ERROR -> Belge okunamadı\r\n");
    ui->expectMessage(
        "İşlem tamamlandı. Toplam 2 adet Ön Beyannameye ait seçilen paketler sorunsuz "
        "gönderildi.");
    OnBeyannameTopluPaketGonderimi(p, &p, *dm);
    zaman.stop();
    EXPECT_EQ(toplam, "3");
    EXPECT_EQ(p.odaklanan, satirlar);
    EXPECT_EQ(p.arama, 1);
    EXPECT_EQ(t->db().scalar("SELECT COUNT(*) FROM OV_OnBeyanname WHERE BeyannameImageGitti = 1 "
                             "AND OnBeyannameNo IN (11, 13)"),
              2);
    EXPECT_EQ(t->db().scalar("SELECT COUNT(*) FROM OV_OnBeyanname WHERE BeyannameImageGitti = 1 "
                             "AND OnBeyannameNo = 12"),
              0);
}

}  // namespace
}  // namespace ov::test
