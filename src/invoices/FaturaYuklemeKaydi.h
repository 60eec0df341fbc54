#pragma once

#include <QString>
#include <QStringList>
#include <array>

// One row of the invoice import (the 58-column layout): the invoice's header values repeated on
// every line of it. Every field is the cell's text; the fields stand in grid-column order, so
// field n is grid column n and workbook column n + 1.
struct TOVFaturaYuklemeType {
    QString Sira;                               // 0  "Sıra"
    QString ZEV_BARKOD_No;                      // 1  "BARKOD No"
    QString Ithalat_No;                         // 2  "İthalat No"
    QString LADA_Liste_No;                      // 3  "LADA Liste No"
    QString Giris_Fatura_No;                    // 4  "Giriş Fatura No"
    QString Fatura_Tarihi;                      // 5  "Fatura Tarihi"
    QString Ithalata_Ait_Fatura_Toplam_Tutari;  // 6
    QString Kur_Tipi;                           // 7  "Fatura Döviz Tipi"
    QString Plaka;                              // 8
    QString Bedelsiz;                           // 9  "Bedelli": the free-of-charge flag
    QString Teslim_Sekli;                       // 10
    QString Gumruk_Yeri;                        // 11
    QString Tedarikci_No;                       // 12
    QString Tedarikci_Adi;                      // 13
    QString TedarikciAdres;                     // 14
    QString TedarikciPostaKodu;                 // 15
    QString TedarikciIlIlce;                    // 16
    QString TedarikciUlkeKodu;                  // 17
    QString TedarikciVergiDairesi;              // 18
    QString TedarikciVergiNo;                   // 19
    QString TedarikciVergiNoTipi;               // 20
    QString Alici_Firma_No;                     // 21
    QString AliciFirmaAdi;                      // 22
    QString AliciFirmaAdres;                    // 23
    QString AliciFirmaPostaKodu;                // 24
    QString AliciFirmaIlIlce;                   // 25
    QString AliciFirmaUlkeKodu;                 // 26
    QString AliciFirmaVergiDairesi;             // 27
    QString AliciFirmaVergiNo;                  // 28
    QString AliciFirmaVergiNoTipi;              // 29
    QString Nakliyeci_Firma_No;                 // 30
    QString NakliyeciFirmaAdi;                  // 31
    QString NakliyeciFirmaAdres;                // 32
    QString NakliyeciFirmaPostaKodu;            // 33
    QString NakliyeciFirmaIlIlce;               // 34
    QString NakliyeciFirmaUlkeKodu;             // 35
    QString NakliyeciFirmaVergiDairesi;         // 36
    QString NakliyeciFirmaVergiNo;              // 37
    QString NakliyeciFirmaNoTipi;               // 38
    QString Nakil_Araci_Turu;                   // 39
    QString Ulke_Kodu;                          // 40
    QString ATR_Bilgisi;                        // 41
    QString ATR_Tarihi;                         // 42
    QString Odeme_Sekli;                        // 43
    QString Kalem_Sira_No;                      // 44 the line's position
    QString Tutar;                              // 45
    QString Kabul_Miktarı;                      // 46
    QString Satinalma_Birimi;                   // 47
    QString Parca_Kodu;                         // 48
    QString Parca_Adi;                          // 49
    QString Fatura_GTIP;                        // 50
    QString Parca_Birim_Fiyati;                 // 51
    QString Siparis_No;                         // 52
    QString Irsaliye_No;                        // 53
    QString AmbarKabulNo;                       // 54
    QString AmbarKabulTarihi;                   // 55
    QString SiparisMiktari;                     // 56
    QString ToplamIthalatBedeli;                // 57

    bool operator==(const TOVFaturaYuklemeType&) const = default;
};

constexpr int kFaturaYuklemeSutunSayisi = 58;

// The record's fields in grid-column order.
using TFaturaYuklemeAlani = QString TOVFaturaYuklemeType::*;
const std::array<TFaturaYuklemeAlani, kFaturaYuklemeSutunSayisi>& FaturaYuklemeAlanlari();

// The grid's title row as the program writes it (the package read); an Excel read takes the
// workbook's own titles instead.
const QStringList& FaturaYuklemeBasliklari();

// A row record's texts in column order, unchanged, and back (missing cells read empty): for
// the records of both import layouts, given their fields in column order.
template <class T, std::size_t N>
QStringList YuklemeHucreleri(const T& kayit, const std::array<QString T::*, N>& alanlar) {
    QStringList hucreler;
    hucreler.reserve(static_cast<qsizetype>(N));
    for (QString T::*alan : alanlar)
        hucreler.append(kayit.*alan);
    return hucreler;
}
template <class T, std::size_t N>
T YuklemeKaydi(const QStringList& hucreler, const std::array<QString T::*, N>& alanlar) {
    T kayit;
    for (std::size_t i = 0; i < N && static_cast<qsizetype>(i) < hucreler.size(); ++i)
        kayit.*alanlar[i] = hucreler.at(static_cast<qsizetype>(i));
    return kayit;
}

// The record's 58 texts in column order, and back.
QStringList FaturaYuklemeHucreleri(const TOVFaturaYuklemeType& Fatura);
TOVFaturaYuklemeType FaturaYuklemeKaydi(const QStringList& Hucreler);
