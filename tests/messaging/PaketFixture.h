#pragma once

// What the package builder tests share: a data module with the broker's settings, a clock
// that stands still, and the comparison of a package with its committed file.

#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>

#include "core/DataModuleFixture.h"
#include "platform/ui/FakeClock.h"
#include "platform/xml/Xml.h"
#include "support/QtPrint.h"
#include "support/TestPaths.h"

namespace ov::test {

class PaketTest : public DataModuleTest {
protected:
    void SetUp() override {
        DataModuleTest::SetUp();
        oncekiSaat = ov::setClock(&saat);
        saat.setNow(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 123)));
        dm->SBT_GumrukMusaviriKodu = QStringLiteral("CB0042");
        dm->SBT_Company = QStringLiteral("0400");
    }
    void TearDown() override {
        ov::setClock(oncekiSaat);
        DataModuleTest::TearDown();
    }

    // The defaults with the test's own values in their place.
    static void birlestir(NamedValues& varsayilan, const NamedValues& ozel) {
        for (const auto& [ad, deger] : ozel) {
            auto it = std::find_if(varsayilan.begin(), varsayilan.end(),
                                   [&](const auto& v) { return v.first == ad; });
            if (it != varsayilan.end())
                it->second = deger;
            else
                varsayilan.append({ad, deger});
        }
    }

    static bool var(ov::xml::Node* n, const char* ad) { return n->findChild(ad) != nullptr; }

    FakeClock saat;
    Clock* oncekiSaat = nullptr;
};

// The package indented, as the committed files hold it.
inline QString girintili(const QString& xml) {
    auto doc = ov::xml::Document::fromText(xml);
    doc->setNodeAutoIndent(true);
    return doc->xml();
}

// Compares with tests/data/<ad>; with OV_GOLDEN_YAZ set the file is written first (to be read
// and reviewed before it is committed).
inline void dosyaylaKarsilastir(const QString& yazilan, const QString& ad) {
    const QString yol = dataFile(ad);
    if (qEnvironmentVariableIsSet("OV_GOLDEN_YAZ")) {
        QFile out(yol);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(yazilan.toUtf8());
    }
    QFile in(yol);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << yol.toStdString();
    EXPECT_EQ(yazilan, QString::fromUtf8(in.readAll()));
}

}  // namespace ov::test
