#pragma once

#include <QString>

// The text scrambler of the stored KULLANICI passwords. Tesnar's user administration writes
// them; the constants in Kripto.cpp must stay equal to the ones it scrambles with.

// The keyed transformation: the key's characters prime the state, then every character of
// `metin` in 32..126 is replaced; others are copied and leave the state alone. Applying it to
// its own result with the same key gives the first text back.
void AnahtarliDonustur(const QString& metin, const QString& anahtar, QString& sonuc);

// With `karistir` true: a random 9-digit prefix, then the transformation (how passwords are
// stored). With false: the transformation, then the prefix dropped.
void MetinKaristir(const QString& metin, const QString& anahtar, bool karistir, QString& sonuc);

// The key the passwords are scrambled with when the site sets none.
inline constexpr char16_t kVarsayilanSifreAnahtari[] = u"514720";
