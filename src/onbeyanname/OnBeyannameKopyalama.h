#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Copying pre-declarations into one new pre-declaration, apart from its form. Database errors
// and refused inputs reach the caller as ov::DbError.

// What the user enters for the new pre-declaration.
struct TOnBeyannameKopyaGirdileri {
    QString RejimKodu;
    QString GumrukKodu;
    QString KapAdeti;  // as typed; must be an integer when not empty
    QString BankaKodu;
    QString AntrepoKodu;
    QString IsEmriNo;
    QString EsyaninBulunduguYer;
    // "TCGB Açmalar": 0 none, 1 copied from the source line, 2 one opening from the registered
    // Tesnar declaration the source line is matched to.
    int TCGBAcmalar = 0;
    // The new lines' regime: 0 the new header's, 1 the source line's.
    int KalemRejimKodu = 0;
};

// The header values of the first source the inputs start from.
struct TKopyaKaynagi {
    QString BeyanTuru;
    QString RejimKodu;
    QString IsEmriNo;
    QString GumrukKodu;
    QString AntrepoKodu;
    QString BankaKodu;
};
// The inputs the form opens with: the packages of every source summed, the rest from the first
// source, an empty customs office or bank replaced by the settings' defaults (the import office
// for "IM", the export office for every other type).
TOnBeyannameKopyaGirdileri KopyaVarsayilanlari(const TKopyaKaynagi& Ilk, int KapAdetiToplami,
                                               const QString& imGumrukKodu,
                                               const QString& exGumrukKodu,
                                               const QString& BankaKodu);

// Each pre-declaration once, in the order first met: the main window names a source once per
// selected line of it.
QList<int> TekilKaynaklar(const QList<int>& Secilenler);

// Writes the new pre-declaration of `FirmaID` with every line of every source (ordered by item
// number, then source) and the openings the options ask for, in one transaction: either all of
// it or nothing. The year's number is reserved before the transaction. Returns the new id.
int OnBeyannameKopyala(const QList<int>& Kaynaklar, int FirmaID,
                       const TOnBeyannameKopyaGirdileri& Girdiler, int KullaniciID,
                       const QDateTime& Simdi);
