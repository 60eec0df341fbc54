#pragma once

#include <QString>

namespace ov {
class Connection;
class Ui;
}  // namespace ov

// The first administrator of an embedded database: there Tesnar does not keep KULLANICI, so a
// fresh machine could never log in. When the embedded database has no user, asks once for the
// logon name, full name and password and stores the row as Tesnar would (scrambled upper-case
// password, ORAVIKYETKI true, SUPERUSER 1). Does nothing on SQL Server or when a user exists.
// False when the user cancelled: nobody can log in and the program ends.
bool IlkKullaniciOlustur(ov::Connection& db, const QString& sifreAnahtari, ov::Ui& ui);

// The checks of the answers, in the order asked; the first failure's message, empty when none.
QString IlkKullaniciAdiDenetle(const QString& logonAdi);
QString IlkKullaniciAdSoyadDenetle(const QString& adSoyad);
QString IlkKullaniciSifreDenetle(const QString& sifre, const QString& tekrar);
