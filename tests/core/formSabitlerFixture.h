#pragma once

#include <QTableView>
#include "platform/ui/DataGrid.h"

// The settings, firm-rights and firm-bank screens on a data module over a test database, with
// scripted message boxes and a scripted lookup dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "core/DataModuleFixture.h"
#include "core/ListScreenKit.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {

class AyarEkraniTest : public DataModuleTest {
protected:
    // One lookup the test expects: its caption and what the user picks ("" or the value passed
    // in for nothing picked, as the dialog returns).
    struct Secim {
        QString baslik;
        QString sonuc;
        bool hicbiri = false;  // nothing picked: the value passed in comes back
    };

    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        onceki_ =
            AyarSecimYapDegistir([this](const QString& baslik, const QString& tablo, const QString&,
                                        const QString&, const QString& deger, bool, int adresTuru) {
                gelenler << deger;
                tablolar << tablo + QLatin1Char('/') + QString::number(adresTuru);
                if (secimler_.isEmpty()) {
                    ADD_FAILURE() << "unexpected lookup " << baslik.toStdString();
                    return deger;
                }
                const Secim s = secimler_.takeFirst();
                EXPECT_EQ(s.baslik, baslik);
                return s.hicbiri ? deger : s.sonuc;
            });
    }
    void TearDown() override {
        AyarSecimYapDegistir(onceki_);
        for (const Secim& s : secimler_)
            ADD_FAILURE() << "lookup not opened: " << s.baslik.toStdString();
        dm->VerileriKapat();
        DataModuleTest::TearDown();
    }

    // Types `metin` into `w` one key at a time, as a user does (any character).
    static void tusla(QWidget* w, const QString& metin) {
        for (const QChar c : metin) {
            QKeyEvent bas(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &bas);
            QKeyEvent birak(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &birak);
        }
    }

    // A two-list screen as it opens: the left list is wide enough for its columns (up to two
    // fifths of the screen) and leaves the right one room.
    template <class D>
    static void solListeGenisligiDenetle(D& f, ov::DataGrid* sol, ov::DataGrid* sag) {
        calistir(f, [&] {
            QApplication::processEvents();
            EXPECT_GE(sol->width(), f.width() / 4)
                << "left " << sol->width() << " of " << f.width();
            int sutunlar = 0;
            for (int c : sol->visibleColumns())
                sutunlar += sol->columnWidth(c);
            EXPECT_GE(sol->view()->viewport()->width(), std::min(sutunlar, f.width() * 2 / 5))
                << "its columns are seen without scrolling";
            EXPECT_GE(sag->width(), f.width() / 3);
        });
    }

    // Runs `islem` while `d` is shown modally; a dialog still open afterwards is closed.
    template <class D, class F>
    static int calistir(D& d, F&& islem) {
        QTimer::singleShot(0, &d, [&d, &islem] {
            islem();
            if (d.isVisible())
                d.reject();
        });
        return d.exec();
    }

    void sec(const QString& baslik, const QString& sonuc) { secimler_ << Secim{baslik, sonuc}; }
    void secme(const QString& baslik) { secimler_ << Secim{baslik, {}, true}; }

    ScriptedUiGuard ui;
    QStringList gelenler;  // the current value each lookup was opened with
    QStringList tablolar;  // table and address kind of each lookup

private:
    QList<Secim> secimler_;
    TSecimYapIslevi onceki_;
};

}  // namespace ov::test
