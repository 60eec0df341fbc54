#pragma once

#include <QString>

#include "platform/db/Schema.h"

namespace ov {
class Connection;
}
struct YerelServisHesabi;

// The schema step of every start: creates the missing program tables with their foreign keys,
// drops the obsolete tables, adds and widens columns and creates the missing indexes. Every
// step tests the catalogue first, so an empty database, one of any earlier shape and a current
// one all end current, and a current one gets no DDL. Errors propagate (no step catches but the
// index step's first statement); there is no transaction around the list.
void CreateOravikTables(ov::Connection& db);
void CreateOravikTables(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect,
                        const YerelServisHesabi& hesap);

// The step functions, each for one object; `ek` is the column's null rule text.
void KolonEkle(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect, const QString& tablo,
               const QString& kolon, const QString& tip, const QString& ek);
// As KolonEkle; `varsayilan` (SQL text) is the column default, written into existing rows too.
void KolonEkleVarsayilanli(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect,
                           const QString& tablo, const QString& kolon, const QString& tip,
                           const QString& ek, const QString& varsayilan);
void VarcharKolonDegistir(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect,
                          const QString& tablo, const QString& kolon, int eskiUzunluk,
                          int yeniUzunluk, const QString& ek);
void NumericKolonDegistir(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect,
                          const QString& tablo, const QString& kolon, int eskiHassasiyet,
                          int eskiOlcek, int yeniHassasiyet, int yeniOlcek);
void IndexOlustur(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect, const QString& tablo,
                  const QString& index, const QString& kolonlar);

// Tesnar's tables as the program uses them, for the embedded SQLite database and tests only;
// runs before the schema step and creates only what is missing.
void CreateTesnarStandIn(ov::Connection& db);
void CreateTesnarStandIn(ov::SchemaExecutor& db, const ov::SchemaDialect& dialect);
