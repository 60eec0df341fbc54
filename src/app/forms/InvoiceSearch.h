#pragma once

#include <QDate>
#include <QString>

#include "core/SqlCondition.h"

// The criteria of the invoice tab, as the controls hold them. Memo criteria are the memos'
// whole texts, one value per line.
struct TFaturaAramaKriterleri {
    QDate BaslangicTarihi;
    QDate BitisTarihi;
    int TarihFiltresi = 0;  // 0 F.KayitZamani, 1 F.FaturaTarihi
    bool TarihDevrede = false;
    int FaturaImEx = 0;  // 0 'IM', 1 'EX'
    QString FaturaGUID;
    QString FaturaNo;
    QString Plaka;
    QString SaseNo;
    QString BTBFormNo;
    QString TPSOnayNo;
    QString IrsaliyeNo;
    QString IthalatNo;
    QString FaturaDovizi;
    QString LadeListeNo;
    bool OnaysizGoster = false;
    bool KapaliGoster = false;
    bool SadeceKKDF = false;
    bool SadeceFZVGitmeyen = false;
    int Siralama = 0;      // 0 İthalat No, 1 fatura tarihi, 2 kayıt tarihi
    int SiralamaYonu = 0;  // 0 descending, 1 ascending
};

// True when a criterion that lifts the date range is filled.
bool FaturaDoluKriterVar(const TFaturaAramaKriterleri& K);
// The refusal of the date checks (only without a range-free criterion); empty when none.
QString FaturaAramaKontrolu(const TFaturaAramaKriterleri& K);
// The WHERE condition of the invoice list (without "WHERE"). FirmaFiltresi is the user's firm
// condition on "F.FirmaID", applied by the caller only for users who are not super-users.
TSqlKosul FaturaAramaKosulu(const TFaturaAramaKriterleri& K, const TSqlKosul& FirmaFiltresi);
QString FaturaSiralamaMetni(const TFaturaAramaKriterleri& K);
// The statements of the two lists: the invoices in three lines, and their lines (one query
// for every listed invoice, so that expanding an invoice needs none).
TSqlKosul FaturaListeSQL(const TSqlKosul& Kosul, const QString& Siralama);
TSqlKosul FaturaKalemListeSQL(const TSqlKosul& Kosul);
