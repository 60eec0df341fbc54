// Out-of-system e-invoices: a folder of real UBL files is loaded through the register's form, a
// tariff code is typed onto a line in the list, and the declaration scan finds the Tesnar file
// whose line declares that code with the invoice as its document.
#include <QAbstractItemModel>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "BrokerDayFixture.h"
#include "boom/formSistemDisi.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "support/TypeText.h"

namespace {

using e2e::BrokerDay;

class EInvoiceFlow : public BrokerDay {
protected:
    // A file the integrator's download cut short: refused alone, the others still load.
    QString bozukDosya() {
        const QString yol = dir.filePath(QStringLiteral("yarim.xml"));
        QFile f(yol);
        f.open(QIODevice::WriteOnly);
        f.write(
            "<?xml version=\"1.0\"?><Invoice xmlns=\"urn:oasis:names:specification:ubl:"
            "schema:xsd:Invoice-2\"><cbc:ID");
        return yol;
    }
    int sutun(QAbstractItemModel* m, const QString& baslik) {
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == baslik)
                return c;
        return -1;
    }
};

TEST_F(EInvoiceFlow, AFolderOfEInvoicesIsLoadedScannedAndMatched) {
    const QStringList dosyalar{ov::test::dataFile("sistemdisi/FATURA_1.xml"),
                               ov::test::dataFile("sistemdisi/FATURA_7.xml"),
                               ov::test::dataFile("sistemdisi/UBL-Invoice-2.1-Example.xml"),
                               bozukDosya()};
    TfrmSistemDisi form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    {
        ov::test::ScriptedUiGuard ui;
        form.PageControl1->setCurrentWidget(form.TabSheetYukle);
        for (const QString& d : dosyalar) {
            ui->expectOpenFile(QStringLiteral("Lütfen e-Fatura dosyanınızı seçiniz."), d);
            tikla(form.BitBtn5);
        }
        ui->expectAsk(QStringLiteral("Toplam 4 adet fatura yüklemesi yapılacaktır.\rOnaylıyor "
                                     "musunuz?"),
                      ov::Ui::Answer::Ok);
        // The file that does not parse is named.
        ui->expectMessage(
            ov::startsWith(QStringLiteral("HATA: ") + dosyalar.last() + ": XML çözümlenemedi"));
        ui->expectMessage(QStringLiteral(
            "Yeni(den) yüklenen fatura sayısı: 3\rFatura tekrarı yada hata sebebiyle "
            "yüklenemeyen fatura sayısı: 1\r\rİşlem tamamlandı!"));
        tikla(form.BitBtn2);
    }
    EXPECT_EQ(say("SELECT COUNT(*) FROM SISTEMDISIFATURA"), 3);
    const int kalemler = say("SELECT COUNT(*) FROM SISTEMDISIFATURAKALEM");
    ASSERT_GE(kalemler, 3);
    EXPECT_EQ(deger("SELECT FATURANO FROM SISTEMDISIFATURA WHERE UUID = ?",
                    {QStringLiteral("54a317d1-4d88-48fc-8a61-e7f4b9bb13c8")})
                  .toString(),
              QStringLiteral("DMY2018062513490"));

    // The declaration of the goods of FATURA_7, as Tesnar holds it after registration.
    const int dosya = ekle("DOSYALAR", {{"TESCILNO", "24341300IM000077"},
                                        {"TESCILTARIHI", "2018-07-02 00:00:00.000"},
                                        {"GONDERILENGUMRUKKODU", "341300"},
                                        {"BEYANTURU", "IM"}});
    const int kalem =
        ekle("KALEMLER", {{"DOSYAID", dosya}, {"KALEMSIRANO", 3}, {"GTIP", "8708.30.91.00.19"}});
    ekle("BELGELER",
         {{"KALEMID", kalem}, {"BELGEKODU", "0100"}, {"REFERANSI", "DMY2018062513490"}});

    // The user types the line's tariff code into the list and saves it.
    form.PageControl1->setCurrentWidget(form.TabSheetListe);
    QTableView* v = form.cxGrid1->view();
    QAbstractItemModel* m = v->model();
    int satir = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, sutun(m, "Fatura No")).data().toString() == u"DMY2018062513490")
            satir = r;
    ASSERT_GE(satir, 0) << "the loaded invoice is not listed";
    const QModelIndex gtip = m->index(satir, sutun(m, "GTIP"));
    ASSERT_TRUE(gtip.isValid());
    v->scrollTo(gtip);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(gtip).center());
    QTest::keyClick(v, Qt::Key_F2);
    auto* editor = v->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    ov::test::typeText(editor, "8708.30.91.00.19");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    tikla(form.Navigator->findChild<QToolButton*>(QStringLiteral("GezginKaydet")));

    {
        ov::test::ScriptedUiGuard ui;
        ui->expectAsk(ov::startsWith(QStringLiteral("Toplam ")), ov::Ui::Answer::Ok);
        ui->expectMessage(QStringLiteral("İşlem tamamlandı. Toplam bulunan beyanname sayısı: 1"));
        tikla(form.BitBtn7);
    }
    // What the user checks: the line names the declaration and its item.
    EXPECT_EQ(deger("SELECT TESCILNO FROM SISTEMDISIFATURAKALEM AS K INNER JOIN SISTEMDISIFATURA "
                    "AS F ON F.SISTEMDISIFATURAID = K.SISTEMDISIFATURAID WHERE F.FATURANO = ?",
                    {QStringLiteral("DMY2018062513490")})
                  .toString(),
              QStringLiteral("24341300IM000077"));
    EXPECT_EQ(deger("SELECT KALEMSIRANO FROM SISTEMDISIFATURAKALEM WHERE TESCILNO = ?",
                    {QStringLiteral("24341300IM000077")})
                  .toInt(),
              3);
    EXPECT_EQ(say("SELECT COUNT(*) FROM SISTEMDISIFATURAKALEM WHERE TESCILNO <> ''"), 1);
}

}  // namespace
