#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QSet>
#include <QTest>
#include <QToolBar>

#include "MainFixture.h"
#include "app/forms/AppCommands.h"
#include "app/forms/MainCommands.h"
#include "app/forms/formMain.h"
#include "core/Commands.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

using ov::test::ScriptedUiGuard;

namespace {

// A registration for one test; the handler is unregistered again at the end.
class GeciciKayit {
public:
    GeciciKayit(const QString& handler, TKomutKaydi kayit) : handler_(handler) {
        TKomutKayitlari::genel().kaydet(handler, std::move(kayit));
    }
    ~GeciciKayit() { TKomutKayitlari::genel().sil(handler_); }

private:
    QString handler_;
};

QAction* menuItem(TfrmMain& w, const QString& handler) {
    return w.menuBar()->findChild<QAction*>(handler + QStringLiteral("_menu"));
}

void toolbarClick(TfrmMain& w, const QString& handler) {
    QWidget* b = w.AdvToolBar1->widgetForAction(w.Komutlar.value(handler));
    ASSERT_NE(b, nullptr) << handler.toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
}

}  // namespace

TEST(CommandRegistry, AnUnregisteredCommandIsDisabledAndDoesNothing) {
    MainFixture f;
    const KayitsizKomut sepet("AdvGlowButton5Click");  // Sepet Data
    const KayitsizKomut rapor("EkFaturaRaporu1Click");
    ScriptedUiGuard ui;  // no dialog may show
    TfrmMain w(f.dm);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_FALSE(w.Komutlar.value("AdvGlowButton5Click")->isEnabled());
    ASSERT_NE(menuItem(w, "EkFaturaRaporu1Click"), nullptr);
    EXPECT_FALSE(menuItem(w, "EkFaturaRaporu1Click")->isEnabled());
    toolbarClick(w, "AdvGlowButton5Click");
    w.KomutCalistir("AdvGlowButton5Click");
    w.KomutCalistir("NoSuchHandler");
}

// Registered from a part's folder, a command is enabled and runs through the rights of the
// catalogue row and of its registration, then what follows it.
TEST(CommandRegistry, ARegisteredCommandRunsWithItsRightsCheck) {
    struct Case {
        const char* name;
        const char* handler;
        bool superKullanici;  // of the registration
        TKomutSonrasi sonra;  // of the registration
        bool degisti;         // what the command reports
        int kullanici;        // SuperKullanici of the user
        QString red;          // the refusal shown; empty: it runs
        bool listeAranir;     // the invoice list is searched afterwards
    };
    const Case cases[] = {
        {"catalogue right refuses", "AdvGlowButton2Click", false, TKomutSonrasi::Yok, false, 0,
         kTamYetkiMesaji, false},
        {"catalogue right passes",
         "AdvGlowButton2Click",
         false,
         TKomutSonrasi::Yok,
         false,
         1,
         {},
         false},
        {"own right refuses", "AdvGlowButton6Click", true, TKomutSonrasi::Yok, false, 0,
         "HATA: Genel sorgu için yetkiniz yok.", false},
        {"own right passes, list searched",
         "AdvGlowButton6Click",
         true,
         TKomutSonrasi::HerZamanAra,
         false,
         1,
         {},
         true},
        {"distribution done: searched",
         "BrtKGNetKGKapAdetiDat1Click",
         false,
         TKomutSonrasi::Yok,
         true,
         0,
         {},
         true},
        {"distribution not done: not searched",
         "BrtKGNetKGKapAdetiDat1Click",
         false,
         TKomutSonrasi::Yok,
         false,
         0,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainFixture f;
        f.fatura("A");
        f.dm.SuperKullanici = c.kullanici;
        int calisti = 0;
        GeciciKayit kayit(
            c.handler,
            TKomutKaydi(
                [&](TKomutOrtami& o) {
                    ++calisti;
                    EXPECT_EQ(&o.dm, &f.dm);
                    return c.degisti;
                },
                c.superKullanici, QStringLiteral("HATA: Genel sorgu için yetkiniz yok."), c.sonra));
        ScriptedUiGuard ui;
        TfrmMain w(f.dm);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_TRUE(w.Komutlar.value(c.handler)->isEnabled());
        if (!c.red.isEmpty())
            ui->expectMessage(c.red);
        if (w.AdvToolBar1->widgetForAction(w.Komutlar.value(c.handler)))
            toolbarClick(w, c.handler);
        else
            menuItem(w, c.handler)->trigger();
        EXPECT_EQ(calisti, c.red.isEmpty() ? 1 : 0);
        EXPECT_EQ(w.AQOV_Fatura->active(), c.listeAranir);
    }
}

TEST(CommandRegistry, EveryCatalogueRowStaysAndReadyFollowsRegistration) {
    MainFixture f;
    TfrmMain w(f.dm);  // registers the built commands
    const std::vector<TAnaKomut> before = AnaPencereKomutlari();
    {
        GeciciKayit kayit("BitBtnFaturaYeniClick",
                          TKomutKaydi([](TKomutOrtami&) { return false; }));
        const std::vector<TAnaKomut>& now = AnaPencereKomutlari();
        ASSERT_EQ(now.size(), before.size());
        for (size_t i = 0; i < now.size(); ++i) {
            EXPECT_EQ(now[i].baslik, before[i].baslik);
            EXPECT_EQ(now[i].handler, before[i].handler);
            EXPECT_EQ(now[i].hazir, now[i].handler == "BitBtnFaturaYeniClick" || before[i].hazir)
                << now[i].handler.toStdString();
        }
    }
    for (const TAnaKomut& c : AnaPencereKomutlari())
        EXPECT_EQ(c.hazir, TKomutKayitlari::genel().kayitli(c.handler));
}

// A handler registered under a name the catalogue does not know would never be reachable.
TEST(CommandRegistry, EveryRegisteredHandlerIsACatalogueRow) {
    KomutlariKaydet();
    QSet<QString> katalog;
    for (const TAnaKomut& c : AnaPencereKomutlari())
        katalog.insert(c.handler);
    const QStringList kayitli = TKomutKayitlari::genel().handlerlar();
    EXPECT_FALSE(kayitli.isEmpty());
    for (const QString& h : kayitli)
        EXPECT_TRUE(katalog.contains(h)) << h.toStdString();
}
