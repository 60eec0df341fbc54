#include <gtest/gtest.h>

#include "core/Commands.h"
#include "onbeyanname/PreDeclarationCommands.h"

namespace {

// The main window's toolbar buttons stay disabled unless their handlers are registered.
TEST(BeyanKomutlari, TheRegisterScreensAreRegistered) {
    TKomutKayitlari k;
    OnBeyannameKomutlariniKaydet(k);
    for (const char* h : {"AdvGlowButton10Click", "AdvGlowButton8Click"})
        EXPECT_TRUE(k.kayitli(QString::fromLatin1(h))) << h;
}

}  // namespace
