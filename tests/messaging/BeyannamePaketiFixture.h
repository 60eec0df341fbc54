#pragma once

// A registered Tesnar declaration file linked to a pre-declaration, with the USD and EUR rates
// of its registration day, and the reading of the package built from it.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "core/DataModuleFixture.h"
#include "messaging/BeyannamePaketi.h"
#include "platform/xml/Xml.h"
#include "support/QtPrint.h"
#include "support/ScriptedUiGuard.h"

namespace ov::test {

// Values merged over a base row: a later value of the same column replaces the earlier.
inline NamedValues birlestir(NamedValues taban, const NamedValues& ustune) {
    for (const auto& [k, v] : ustune) {
        bool bulundu = false;
        for (auto& [tk, tv] : taban)
            if (tk.compare(k, Qt::CaseInsensitive) == 0) {
                tv = v;
                bulundu = true;
            }
        if (!bulundu)
            taban.push_back({k, v});
    }
    return taban;
}

class BeyannamePaketiTest : public DataModuleTest {
protected:
    static constexpr const char* kTescil = "2024-03-15 00:00:00.000";

    void SetUp() override {
        DataModuleTest::SetUp();
        dm->SBT_GumrukMusaviriKodu = QStringLiteral("4711");
        dm->SBT_Company = QStringLiteral("0400");
        // USD selling 5 / buying 4, EUR selling 35 / buying 34 on the registration day.
        t->kur(QStringLiteral("2024-03-15"), 4, 5, 34, 35);
        onBeyanname = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024}, {"OnBeyannameNo", 1}});
    }

    // A file (DOSYALAR) registered on kTescil with its declaration row (BEYANNAME1).
    int dosya(const NamedValues& d = {}, const NamedValues& b = {}) {
        const int id = insert("DOSYALAR", birlestir({{"BEYANTURU", "IM"},
                                                     {"REJIMKODU", "4000"},
                                                     {"TESCILNO", "24340100IM000123"},
                                                     {"TESCILTARIHI", kTescil},
                                                     {"FATURADK", "USD"}},
                                                    d));
        insert("BEYANNAME1", birlestir({{"DOSYAID", id}}, b));
        return id;
    }

    TBeyannamePaketSonucu derle(int dosyaID) {
        TBeyannamePaketSecenekleri s;
        s.Simdi = TDateTime::fromDateTime(QDateTime(QDate(2024, 3, 16), QTime(9, 5, 7, 42)));
        s.Guid = QUuid(QStringLiteral("{0f8fad5b-d9cb-469f-a165-70867728950e}"));
        return Beyanname_PaketHazirla(onBeyanname, dosyaID, s);
    }

    // The built package of the file read back; fails the test when it was refused.
    std::unique_ptr<xml::Document> paket(int dosyaID) {
        const TBeyannamePaketSonucu r = derle(dosyaID);
        EXPECT_TRUE(r.Hazir()) << r.GitmemeNedeni().toStdString();
        if (r.Paketler.isEmpty())
            return xml::Document::fromText(QStringLiteral("<CustDec/>"));
        return xml::Document::fromText(r.Paketler.first().MesajStr);
    }

    // The element at a path ("Head/Calc/CifValueTl"; "Head/Supplier[1]/AddrName" for the
    // second of its name) or nullptr.
    static xml::Node* bul(xml::Document& doc, const QString& yol) {
        xml::Node* n = doc.documentElement();
        for (const QString& adim : yol.split(u'/')) {
            if (!n)
                return nullptr;
            QString ad = adim;
            int sira = 0;
            if (const int k = adim.indexOf(u'['); k > 0) {
                ad = adim.left(k);
                sira = adim.mid(k + 1).chopped(1).toInt();
            }
            xml::Node* bulunan = nullptr;
            for (xml::Node* c : n->childElements())
                if (c->localName() == ad && sira-- == 0) {
                    bulunan = c;
                    break;
                }
            n = bulunan;
        }
        return n;
    }
    // The element's text, or "<yok>" when it is missing.
    static QString deger(xml::Document& doc, const QString& yol) {
        xml::Node* n = bul(doc, yol);
        return n ? n->text() : QStringLiteral("<yok>");
    }
    // The names of the element's children in document order.
    static QStringList adlar(xml::Document& doc, const QString& yol) {
        QStringList s;
        if (xml::Node* n = yol.isEmpty() ? doc.documentElement() : bul(doc, yol))
            for (xml::Node* c : n->childElements())
                s << c->localName();
        return s;
    }
    static int sayi(xml::Document& doc, const QString& yol, const QString& ad) {
        return static_cast<int>(adlar(doc, yol).count(ad));
    }

    int onBeyanname = 0;
};

}  // namespace ov::test
