#include "core/Records.h"

#include <algorithm>

void HataEkle(THataTipi_Array& Liste, bool Hata, const QString& HataTipi) {
    // Sayisi leads and the list follows it; a count set below zero counts from zero.
    Liste.Sayisi = std::max(Liste.Sayisi, 0) + 1;
    Liste.Hata.resize(Liste.Sayisi);
    Liste.Hata.last() = THataTipi{QString(), Hata, HataTipi};
}

QString HataListesiMetni(const THataTipi_Array& Liste) {
    QString out;
    for (const THataTipi& h : Liste.Hata)
        out += QStringLiteral("\r\n") + h.AlanAdi + h.HataTipi;
    return out;
}
