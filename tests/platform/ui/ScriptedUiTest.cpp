#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::ScriptedUi;
using ov::startsWith;
using ov::Ui;

TEST(ScriptedUiTest, ExpectationsAnswerInOrder) {
    ScriptedUi s;
    s.expectAsk(startsWith("ONAY:"), Ui::Answer::Ok)
        .expectInput("Şifre", QStringLiteral("gizli"))
        .expectChoose("Hangi paket?", 2)
        .expectSaveFile("Excel'e Aktar", QStringLiteral("/tmp/a.xlsx"))
        .expectOpenFile("Dosya Seç", QStringLiteral("/tmp/b.xml"))
        .expectOpenWith(startsWith("/tmp/"), true)
        .expectStart("guncelle.exe", true)
        .expectMessage("BİLGİ: İşlem tamamlandı.");

    EXPECT_EQ(s.ask(QStringLiteral("ONAY: 5 kayıt silinecek."), Ui::Buttons::OkCancel),
              Ui::Answer::Ok);
    EXPECT_EQ(s.input("Giriş", "Şifre", {}, true), QStringLiteral("gizli"));
    EXPECT_EQ(s.choose("Paket", "Hangi paket?", {"a", "b", "c"}, 0), 2);
    EXPECT_EQ(s.saveFileName("Excel'e Aktar", "a.xls", "Excel (*.xls)"),
              QStringLiteral("/tmp/a.xlsx"));
    EXPECT_EQ(s.openFileName("Dosya Seç", "/tmp", "XML (*.xml)"), QStringLiteral("/tmp/b.xml"));
    EXPECT_TRUE(s.openWithAssociatedProgram("/tmp/a.xlsx"));
    EXPECT_TRUE(s.startProgram("guncelle.exe", {"AUTO", "ORAVIK"}, "/opt"));
    s.message(QStringLiteral("BİLGİ: İşlem tamamlandı."));

    EXPECT_TRUE(s.failures().isEmpty()) << s.failures().join('\n').toStdString();
    EXPECT_TRUE(s.pending().isEmpty());
    ASSERT_EQ(s.shown().size(), 8);
    EXPECT_EQ(s.shown().at(6).arguments, QStringList({"AUTO", "ORAVIK", "/opt"}));
    EXPECT_EQ(s.messages(), QStringList{QStringLiteral("BİLGİ: İşlem tamamlandı.")});
}

TEST(ScriptedUiTest, UnexpectedDialogIsAFailureAndGetsTheCancelAnswer) {
    ScriptedUi s;
    EXPECT_EQ(s.ask("ONAY: Sil?", Ui::Buttons::YesNo), Ui::Answer::No);
    EXPECT_EQ(s.ask("ONAY: Sil?", Ui::Buttons::YesNoCancel), Ui::Answer::Cancel);
    EXPECT_EQ(s.input("a", "b", "c"), std::nullopt);
    EXPECT_EQ(s.choose("a", "b", {"x"}, 0), -1);
    EXPECT_EQ(s.saveFileName("a", "b", "c"), QString());
    EXPECT_FALSE(s.startProgram("x", {}));
    EXPECT_EQ(s.failures().size(), 6);
}

TEST(ScriptedUiTest, WrongTextOrKindDoesNotConsumeTheExpectation) {
    ScriptedUi s;
    s.expectMessage("HATA: A");
    s.message("HATA: B");               // wrong text
    s.ask("HATA: A", Ui::Buttons::Ok);  // wrong kind
    s.message("HATA: A plus");          // exact match required
    EXPECT_EQ(s.failures().size(), 3);
    EXPECT_EQ(s.pending().size(), 1);
    s.message("HATA: A");
    EXPECT_TRUE(s.pending().isEmpty());
    EXPECT_TRUE(s.failures().at(0).contains("expected message \"HATA: A\""));
}

TEST(ScriptedUiGuardTest, LeftoverAndUnexpectedDialogsFailTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ov::test::ScriptedUiGuard guard;
            guard->expectMessage("BİLGİ: gelmeyen");
        },
        "expected dialog not shown: message \"BİLGİ: gelmeyen\"");
    EXPECT_NONFATAL_FAILURE(
        {
            ov::test::ScriptedUiGuard guard;
            ov::ui().message("HATA: beklenmeyen");
        },
        "unexpected message \"HATA: beklenmeyen\"");
}

TEST(ScriptedUiGuardTest, InstallsAndRestoresTheService) {
    Ui* before = &ov::ui();
    {
        ov::test::ScriptedUiGuard guard;
        EXPECT_EQ(&ov::ui(), &guard.ui());
        guard->expectAsk(startsWith("ONAY:"), Ui::Answer::Yes);
        EXPECT_EQ(ov::ui().ask("ONAY: Devam?", Ui::Buttons::YesNo), Ui::Answer::Yes);
    }
    EXPECT_EQ(&ov::ui(), before);
}
