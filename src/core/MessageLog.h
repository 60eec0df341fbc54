#pragma once

#include <QString>
#include <QStringList>

// Records one sent package in the message log: one OV_Mesaj row (outgoing, the logged-in
// user, now) and one OV_MesajBag row per related id, in list order, all with ilgiliTablo
// (1 = invoice OV_Fatura, 2 = pre-declaration OV_OnBeyanname). Everything is written in one
// transaction: an id that is no integer or a database error throws ov::DbError and leaves no
// row of the call behind.
void MesajKaydet(const QString& Mesaj, const QString& MesajTipi, const QString& IsEmriNo,
                 const QString& FaturaNo, int ilgiliTablo, const QStringList& IlgiliIDler,
                 int Sonuc, const QString& SonucStr);
