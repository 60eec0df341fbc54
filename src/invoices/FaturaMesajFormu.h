#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// What the invoice form needs of the invoice message form, which sits in a later part of the
// program and registers itself at start-up. Until one is registered the invoice form's send
// buttons stay disabled.

// The options the invoice form hands on in its automatic mode.
struct TFaturaMesajSecenekleri {
    bool OtomatikMesajGonder = false;
    bool TekrarGonder = false;
    bool TestDosyasiKaydet = false;
    QString MesajTipi = QStringLiteral("FATURADATA");
};

// One message form, created with the invoice form as owner; `goster` shows it modally for the
// invoice on which DM1->AQOV_Fatura stands (with the options only in automatic mode) and its
// results are read after it closes. It may throw; the invoice form reads the results first.
class IFaturaMesajFormu {
public:
    virtual ~IFaturaMesajFormu() = default;
    virtual void goster(const TFaturaMesajSecenekleri* otomatik) = 0;
    virtual bool MesajGitti() const = 0;
    virtual QString HataMesaji() const = 0;
};

using TFaturaMesajFormuUretici = std::function<std::unique_ptr<IFaturaMesajFormu>(QWidget* sahip)>;

// Registers the message form; an empty function takes it away. Returns the previous one.
TFaturaMesajFormuUretici FaturaMesajFormuKaydet(TFaturaMesajFormuUretici uretici);
// A new message form, or null when none is registered.
std::unique_ptr<IFaturaMesajFormu> FaturaMesajFormuOlustur(QWidget* sahip);
bool FaturaMesajFormuVar();
