#pragma once

#include <QString>

#include "invoices/Dagitimlar.h"

// The runs of the bulk field dialogs (import number, bill of lading with its parties, vehicle
// arrival, A.TR data) and of the batch invoice documents, over the invoices their criteria
// select. Questions and messages go through ov::ui(); a field dialog returns whether it wrote
// (DagitimYapildi).

bool IthalatNoDagit(const TDagitimKriterleri& k, const QString& IthalatNo, TDM1& dm);

struct TKonsimentoGirdisi {
    TDagitimKriterleri kriterler;
    bool KonsimentoNo = true, AraKonsimentoNo = true, Satici = true, Alici = true;
    QString Konsimento, AraKonsimento;
    int SaticiID = 0, AliciID = 0;
};
bool KonsimentoDagitSil(const TKonsimentoGirdisi& g, TIslemTipi islem, TDM1& dm);

bool AracGelisZamaniIsle(const TDagitimKriterleri& k, ov::TDateTime zaman, TDM1& dm);

struct TATRGirdisi {
    TDagitimKriterleri kriterler;
    QString ATRNo;
    ov::TDateTime ATRTarihi;
    int ATROrjinalKopya = 0;
};
bool ATRBilgileriIsle(const TATRGirdisi& g, TDM1& dm);

struct TFaturaBelgeGirdisi {
    TDagitimKriterleri kriterler;
    QString BelgeKodu, BelgeNo;
    ov::TDateTime BelgeTarihi;
    bool BasvuruSonucuBeklenecek = false;
};
// Adds the document to every selected invoice (or updates the first row it has of it), or
// deletes every row of it.
void FaturaBelgeIsleSil(const TFaturaBelgeGirdisi& g, TIslemTipi islem, TDM1& dm);
