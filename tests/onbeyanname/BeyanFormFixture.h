#pragma once

// The register screens on a test database: the data module's datasets, a fixed clock, the
// default firm and a super-user (who picks firms from the domestic-firm lookup).

#include <QTemporaryDir>

#include "core/DataModuleFixture.h"
#include "platform/ui/FakeClock.h"

namespace ov::test {

class BeyanFormTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        dm->VerileriOlustur(*dm->TesnarDB, &dm->BeyanTurleriGoster);
        ASSERT_TRUE(klasor.isValid());
        ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2026, 12, 27), QTime(9, 30)));
        firma = t->adres(QStringLiteral("ZEV OTOMOTİV A.Ş."), {}, 0, QStringLiteral("1234567890"));
        dm->SBT_GenelCalisilanFirmaID = firma;
        dm->SuperKullanici = 1;
    }
    // Derived fixtures free their forms first.
    void TearDown() override {
        ov::setClock(nullptr);
        dm->VerileriKapat();
        DataModuleTest::TearDown();
    }

    QTemporaryDir klasor;
    FakeClock saat;
    int firma = 0;
};

}  // namespace ov::test
