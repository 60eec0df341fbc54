#pragma once

// The invoice form on a data module over a test database: scripted boxes and lookups, and the
// rows an invoice needs.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/formSabitlerFixture.h"
#include "invoices/formFatura.h"
#include "platform/db/Dataset.h"

namespace ov::test {

class FaturaFormTest : public AyarEkraniTest {
protected:
    void SetUp() override {
        AyarEkraniTest::SetUp();
        dm->KullaniciId = 33;
        dm->SuperKullanici = 1;
        firma = t->adres(QStringLiteral("ZEV OTOMOTİV"), {}, 0, QStringLiteral("1111111111"));
        satici = t->adres(QStringLiteral("ACME GMBH"), {}, 1, QStringLiteral("2222222222"));
        dm->SBT_GenelCalisilanFirmaID = firma;
    }
    void TearDown() override {
        dm->AQOV_Fatura->close();
        AyarEkraniTest::TearDown();
    }

    // The values with those of `degisenler` in place of the same columns, or added.
    static NamedValues ile(NamedValues v, const NamedValues& degisenler) {
        for (const auto& d : degisenler) {
            bool var = false;
            for (auto& x : v)
                if (x.first == d.first) {
                    x.second = d.second;
                    var = true;
                }
            if (!var)
                v.append(d);
        }
        return v;
    }

    // A saved import invoice that passes every save rule.
    int fatura(const NamedValues& degisenler = {}) {
        const NamedValues v = {
            {"FaturaGUID", "GUID1"}, {"FirmaID", firma},      {"SaticiID", satici},
            {"FaturaNo", "F-1"},     {"FaturaTipi", "IM"},    {"TeslimSekli", "FOB"},
            {"FaturaDovizi", "USD"}, {"BrutKG", 10},          {"NetKG", 9},
            {"KapAdet", 2},          {"Onaylandi", false},    {"Kapatildi", false},
            {"Gonderildi", false},   {"FaturaOlusturanID", 5}};
        return insert("OV_Fatura", ile(v, degisenler));
    }

    // Positions AQOV_Fatura on the invoice, as the main window does before opening the form.
    void uzerinde(int id) {
        ov::Dataset& f = *dm->AQOV_Fatura;
        f.close();
        f.setSql(QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ") +
                 QString::number(id));
        f.open();
    }

    static void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    // Replaces the edit's text by typing, then leaves it with Tab.
    static void yaz(QLineEdit* e, const QString& metin) {
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        tusla(e, metin);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QVariant kolon(int id, const char* alan) {
        return scalar(
            (std::string("SELECT ") + alan + " FROM OV_Fatura WHERE FaturaID = ?").c_str(), {id});
    }

    int firma = 0, satici = 0;
};

}  // namespace ov::test
