#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "core/SqlCondition.h"

// "Ek ATR Raporu": one buyer's invoices in a date range with their A.TR certificate data,
// limited to the chosen kinds of certificate. Pure: the statement, its checks and texts.

// The kinds of A.TR certificate (OV_Fatura.ATROrjinalKopya 0..4) in the order of their boxes.
constexpr int kATRTurSayisi = 5;
// "Belirlenmemiş", "Orjinal", "Kopya", "GNDX", "Yok"; empty for any other value.
QString ATROrjinalKopyaMetni(int deger);

struct TEkAtrKriterleri {
    QDate Baslangic;
    QDate Bitis;
    bool KayitTarihi = false;  // the range and the order on KayitZamani, else FaturaTarihi
    int AliciFirmaID = 0;      // 0: none chosen
    std::array<bool, kATRTurSayisi> Turler{false, true, true, true, false};
    QString ATRNo;
};

// The first refusal, and which control the user is sent back to.
struct TEkAtrReddi {
    enum class Odak { Alici, Turler } odak;
    QString mesaj;
};
std::optional<TEkAtrReddi> EkAtrRaporuReddi(const TEkAtrKriterleri& k);

// The statement with the buyer, the dates and the A.TR number bound.
TSqlKosul EkAtrRaporuSorgusu(const TEkAtrKriterleri& k);
