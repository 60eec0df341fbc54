#pragma once

#include <QDate>
#include <QString>

#include "core/SqlCondition.h"

// The criteria of the pre-declaration tab, as the controls hold them.
struct TOnBeyannameAramaKriterleri {
    int BeyanTuru = 0;  // 0 AN, 1 IM, 2 EX, 3 TR
    QDate BaslangicTarihi;
    QDate BitisTarihi;
    int TarihFiltresi = 0;  // 0 KayitZamani, 1 the bound Tesnar file's TESCILTARIHI
    QString TescilNo;       // memo
    QString FaturaNo;       // memo
    QString TalimatNo;      // memo
    QString OnBeyannameYil;
    QString OnBeyannameNo;
    bool MesajiGitmeyenler = false;
    bool HizmetFaturasiGitmeyenler = false;
};

// 'AN', 'IM', 'EX', 'TR' of a declaration-type item.
QString OnBeyannameBeyanTuruKodu(int Index);
// The refusal of the date checks (skipped when a registration number is given); empty when none.
QString OnBeyannameAramaKontrolu(const TOnBeyannameAramaKriterleri& K);
// The WHERE condition of the pre-declaration list (without "WHERE"); FirmaFiltresi is the
// user's firm condition, applied to every user.
TSqlKosul OnBeyannameAramaKosulu(const TOnBeyannameAramaKriterleri& K,
                                 const TSqlKosul& FirmaFiltresi);
TSqlKosul OnBeyannameListeSQL(const TSqlKosul& Kosul);
TSqlKosul OnBeyannameKalemListeSQL(const TSqlKosul& Kosul);
