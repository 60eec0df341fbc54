#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class QWidget;
class TDM1;

// The commands of the main window's toolbar, menus and buttons are run by handler name. Each
// part of the program registers the handlers it has built, at start-up, from its own folder
// (FaturaKomutlariniKaydet in src/invoices/, ...): a command is enabled exactly when its
// handler is registered.

// What a command runs with: the window its forms open over, and the data module.
struct TKomutOrtami {
    QWidget* pencere;
    TDM1& dm;
};

// What the main window does after a command ran.
enum class TKomutSonrasi {
    Yok,
    DagitimYapildiysaAra,  // searches the invoices again when the command says it changed them
    HerZamanAra,           // searches the invoices again
    SabitleriYukle,        // reloads the settings into the data module
    FirmaListesiDoldur,    // refills the firm selector
};

// A command's work; true when it changed what the invoice list shows (the distributions).
using TKomutIsleyici = std::function<bool(TKomutOrtami&)>;

struct TKomutKaydi {
    TKomutKaydi(TKomutIsleyici isleyici, bool superKullanici_ = false, QString yetkiMesaji_ = {},
                TKomutSonrasi sonra_ = TKomutSonrasi::Yok)  // NOLINT: a handler alone reads best
        : isle(std::move(isleyici)),
          superKullanici(superKullanici_),
          yetkiMesaji(std::move(yetkiMesaji_)),
          sonra(sonra_) {}

    TKomutIsleyici isle;
    // A right of its own besides the catalogue's: only super-users run it, others are shown
    // yetkiMesaji.
    bool superKullanici;
    QString yetkiMesaji;
    TKomutSonrasi sonra;  // besides the catalogue's
};

class TKomutKayitlari {
public:
    // The program's one registry.
    static TKomutKayitlari& genel();

    // Registers (or replaces) the handler's work.
    void kaydet(const QString& handler, TKomutKaydi kayit);
    void sil(const QString& handler);
    bool kayitli(const QString& handler) const { return kayitlar_.contains(handler); }
    // Null when the handler is not registered.
    const TKomutKaydi* bul(const QString& handler) const;
    QStringList handlerlar() const { return kayitlar_.keys(); }

private:
    QHash<QString, TKomutKaydi> kayitlar_;
};

// The core's own commands: the settings, rights, firm-bank, own-firms and about screens.
void CekirdekKomutlariniKaydet(TKomutKayitlari& k);
