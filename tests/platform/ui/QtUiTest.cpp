#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <memory>

#include "platform/ui/QtUi.h"
#include "support/QtPrint.h"

using ov::MessageKind;
using ov::QtUi;
using ov::Ui;

TEST(QtUiTest, KindComesFromTheLeadingTag) {
    const struct {
        const char* text;
        MessageKind kind;
        QMessageBox::Icon icon;
        const char* title;
    } cases[] = {
        {"HATA: Kayıt bulunamadı!", MessageKind::Error, QMessageBox::Critical, "Hata"},
        {"UYARI: Fatura onaylı.", MessageKind::Warning, QMessageBox::Warning, "Uyarı"},
        {"BİLGİ: İşlem tamamlandı.", MessageKind::Information, QMessageBox::Information, "Bilgi"},
        {"ONAY: Silinsin mi?", MessageKind::Confirmation, QMessageBox::Question, "Onay"},
        {"SONUÇ: 3 fatura gönderildi.", MessageKind::Result, QMessageBox::Information, "Sonuç"},
        {"  HATA:boşluktan sonra", MessageKind::Error, QMessageBox::Critical, "Hata"},
        {"İşlem tamamlandı.", MessageKind::Plain, QMessageBox::Information, "Oravik"},
        {"Bu HATA: ortada", MessageKind::Plain, QMessageBox::Information, "Oravik"},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ov::messageKind(text), c.kind);
        std::unique_ptr<QMessageBox> box(
            QtUi::makeMessageBox(nullptr, text, Ui::Buttons::Ok, false));
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.title));
    }
}

TEST(QtUiTest, UntaggedQuestionShowsTheQuestionIcon) {
    std::unique_ptr<QMessageBox> box(
        QtUi::makeMessageBox(nullptr, QStringLiteral("Devam?"), Ui::Buttons::OkCancel, true));
    EXPECT_EQ(box->icon(), QMessageBox::Question);
}

TEST(QtUiTest, CarriageReturnIsALineBreak) {
    EXPECT_EQ(ov::dialogText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
    std::unique_ptr<QMessageBox> box(QtUi::makeMessageBox(
        nullptr, QStringLiteral("HATA: x\rKopyalama başarısız oldu"), Ui::Buttons::Ok, false));
    EXPECT_EQ(box->text(), QStringLiteral("HATA: x\nKopyalama başarısız oldu"));
}

TEST(QtUiTest, ButtonsHaveTurkishCaptions) {
    const struct {
        Ui::Buttons buttons;
        QStringList captions;
    } cases[] = {
        {Ui::Buttons::Ok, {"Tamam"}},
        {Ui::Buttons::OkCancel, {"Tamam", "İptal"}},
        {Ui::Buttons::YesNo, {"Evet", "Hayır"}},
        {Ui::Buttons::YesNoCancel, {"Evet", "Hayır", "İptal"}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QMessageBox> box(
            QtUi::makeMessageBox(nullptr, QStringLiteral("ONAY: ?"), c.buttons, true));
        QStringList captions;
        for (QAbstractButton* b : box->buttons())
            captions << b->text();
        captions.sort();
        QStringList expected = c.captions;
        expected.sort();
        EXPECT_EQ(captions, expected);
        ASSERT_NE(box->escapeButton(), nullptr);
    }
}

TEST(QtUiTest, ChoiceDialogPresetsTheDefault) {
    std::unique_ptr<QDialog> d(QtUi::makeChoiceDialog(
        nullptr, QStringLiteral("Seçim"), QStringLiteral("Hangisi?"),
        {QStringLiteral("Birinci"), QStringLiteral("İkinci"), QStringLiteral("Üçüncü")}, 1));
    EXPECT_EQ(QtUi::checkedChoice(d.get()), 1);
    const auto radios = d->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    radios.at(2)->click();
    EXPECT_EQ(QtUi::checkedChoice(d.get()), 2);
}

TEST(QtUiTest, ExportsAreWrittenAsXlsx) {
    const struct {
        const char* in;
        const char* out;
    } names[] = {
        {"FaturaListesi.xls", "FaturaListesi.xlsx"},
        {"Rapor.XLS", "Rapor.XLSx"},
        {"Rapor.xlsx", "Rapor.xlsx"},
        {"Rapor.xml", "Rapor.xml"},
        {"", ""},
    };
    for (const auto& c : names)
        EXPECT_EQ(ov::xlsxFileName(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
    const struct {
        const char* in;
        const char* out;
    } filters[] = {
        {"Excel Dosyası (*.xls)", "Excel Dosyası (*.xlsx)"},
        {"Excel (*.xls);;Tüm Dosyalar (*.*)", "Excel (*.xlsx);;Tüm Dosyalar (*.*)"},
        {"Excel (*.xlsx)", "Excel (*.xlsx)"},
        {"XML (*.xml)", "XML (*.xml)"},
    };
    for (const auto& c : filters)
        EXPECT_EQ(ov::xlsxFilter(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(QtUiTest, SetUiReplacesAndRestoresTheService) {
    Ui& real = ov::ui();
    EXPECT_NE(dynamic_cast<QtUi*>(&real), nullptr);
    QtUi other;
    Ui* previous = ov::setUi(&other);
    EXPECT_EQ(previous, &real);
    EXPECT_EQ(&ov::ui(), &other);
    ov::setUi(nullptr);
    EXPECT_EQ(&ov::ui(), &real);
}
