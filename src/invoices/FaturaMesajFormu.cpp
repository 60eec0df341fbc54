#include "invoices/FaturaMesajFormu.h"

#include <utility>

namespace {
TFaturaMesajFormuUretici& uretici() {
    static TFaturaMesajFormuUretici u;
    return u;
}
}  // namespace

TFaturaMesajFormuUretici FaturaMesajFormuKaydet(TFaturaMesajFormuUretici u) {
    return std::exchange(uretici(), std::move(u));
}

std::unique_ptr<IFaturaMesajFormu> FaturaMesajFormuOlustur(QWidget* sahip) {
    return uretici() ? uretici()(sahip) : nullptr;
}

bool FaturaMesajFormuVar() {
    return static_cast<bool>(uretici());
}
