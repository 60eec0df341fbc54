#pragma once

#include <QApplication>
#include <QDateTime>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/DataModuleFixture.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FakeClock.h"

namespace ov::test {

inline void tikla(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

// A check or radio button takes a click on its indicator, not beside its text.
inline void isaretle(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
}

// The middle of a grid row's first shown cell, in the view's viewport.
inline QPoint satirNoktasi(ov::DataGrid* g, int satir) {
    QTableView* v = g->view();
    QRect r;
    for (int c = 0; r.isEmpty() && c < v->model()->columnCount(); ++c)
        r = v->visualRect(v->model()->index(satir, c));
    return r.center();
}

inline void satiraTikla(ov::DataGrid* g, int satir) {
    QTest::mouseClick(g->view()->viewport(), Qt::LeftButton, {}, satirNoktasi(g, satir));
}

inline void satiraCiftTikla(ov::DataGrid* g, int satir) {
    satiraTikla(g, satir);
    QTest::mouseDClick(g->view()->viewport(), Qt::LeftButton, {}, satirNoktasi(g, satir));
}

// The data module with its datasets on a test database, a super-user, a firm and a fixed clock
// (20.03.2024 09:15).
class BoomFormTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2024, 3, 20), QTime(9, 15)));
        dm->KullaniciId =
            t->kullanici(QStringLiteral("ali"), QStringLiteral("x"), QStringLiteral("Ali Veli"), 1);
        dm->SuperKullanici = 1;
        firma = t->adres(QStringLiteral("ZEV OTOMOTİV"), {}, 0, QStringLiteral("1234567890"));
        digerFirma = t->adres(QStringLiteral("BAŞKA FİRMA"), {}, 0, QStringLiteral("99"));
        dm->SBT_GenelCalisilanFirmaID = firma;
    }
    void TearDown() override {
        ov::setClock(nullptr);
        dm->VerileriKapat();
        DataModuleTest::TearDown();
    }

    int boom(int firmaId, const QString& arac, const QString& parca, double miktar,
             const QDateTime& zaman, const QString& guid = QStringLiteral("G1"),
             double onceki = 0) {
        return insert("OV_BOOM", {{"FIRMAID", firmaId},
                                  {"Arac", arac},
                                  {"ParcaKodu", parca},
                                  {"ParcaTanimi", QStringLiteral("TANIM ") + parca},
                                  {"Miktar", miktar},
                                  {"MiktarBirimi", "C62"},
                                  {"ZEVMiktar", miktar},
                                  {"ZEVMiktarBirimi", "NIU"},
                                  {"OncekiIslemMiktar", onceki},
                                  {"YuklemeGUID", guid},
                                  {"YuklemeZamani", zaman},
                                  {"KullaniciId", dm->KullaniciId}});
    }
    int hareket(int boomId, double miktar, const QString& tescilNo = QStringLiteral("T1"),
                int kalem = 1, const QString& guid = QStringLiteral("D1"),
                const QDateTime& zaman = QDateTime(QDate(2024, 3, 10), QTime(8, 0))) {
        return insert("OV_BOOMTesnarHareket", {{"BOOMID", boomId},
                                               {"TescilNo", tescilNo},
                                               {"TescilTarihi", QDate(2024, 3, 5)},
                                               {"RejimKodu", "4000"},
                                               {"KalemSiraNo", kalem},
                                               {"KalemToplamParcaMiktar", 100},
                                               {"Miktar", miktar},
                                               {"DagitimGUID", guid},
                                               {"DagitimZamani", zaman},
                                               {"KullaniciId", dm->KullaniciId}});
    }
    int sayi(const char* tablo) {
        return scalar((QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tablo))
                          .toUtf8()
                          .constData())
            .toInt();
    }

    // Runs `f` on the modal dialog of type T once it is shown. Events processed before it
    // shows (a run's progress) look again a little later.
    template <typename T>
    static void modalda(std::function<void(T&)> f, int deneme = 200) {
        QTimer::singleShot(deneme == 200 ? 0 : 10, [f, deneme] {
            if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
                f(*d);
            else if (deneme > 0)
                modalda<T>(f, deneme - 1);
            else
                ADD_FAILURE() << "no modal dialog of the expected type";
        });
    }

    ov::FakeClock saat;
    int firma = 0;
    int digerFirma = 0;
};

}  // namespace ov::test
