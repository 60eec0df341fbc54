#include "app/forms/AppCommands.h"

#include "app/forms/formMain.h"
#include "boom/BoomCommands.h"
#include "core/Commands.h"
#include "invoices/InvoiceCommands.h"
#include "onbeyanname/PreDeclarationCommands.h"

namespace {

// A handler of the main window itself.
TKomutKaydi pencere(void (TfrmMain::*isleyici)()) {
    return {[isleyici](TKomutOrtami& o) {
        if (auto* w = qobject_cast<TfrmMain*>(o.pencere))
            (w->*isleyici)();
        return false;
    }};
}

}  // namespace

void AnaPencereKomutlariniKaydet(TKomutKayitlari& k) {
    const TKomutKaydi kapat{[](TKomutOrtami& o) {
        o.pencere->close();
        return false;
    }};
    k.kaydet(QStringLiteral("AdvGlowButton3Click"), kapat);
    k.kaydet(QStringLiteral("Programdank1Click"), kapat);
    const std::pair<const char*, void (TfrmMain::*)()> isleyiciler[] = {
        {"BitBtn_FaturaTopluOnaylamaClick", &TfrmMain::BitBtn_FaturaTopluOnaylamaClick},
        {"BitBtn8Click", &TfrmMain::BitBtn8Click},
        {"BitBtn2Click", &TfrmMain::BitBtn2Click},
        {"BitBtn12Click", &TfrmMain::BitBtn12Click},
        {"BitBtnFaturaSilClick", &TfrmMain::BitBtnFaturaSilClick},
        {"TopluFaturaSil1Click", &TfrmMain::TopluFaturaSil1Click},
        {"T1Click", &TfrmMain::T1Click},
        {"opluinvGUIDSil1Click", &TfrmMain::opluinvGUIDSil1Click},
        {"opluIthalatNoSil1Click", &TfrmMain::opluIthalatNoSil1Click},
        {"topluIthalatNo2Sil1Click", &TfrmMain::topluIthalatNo2Sil1Click},
        {"opluFaturaPDFYoluBelirle1Click", &TfrmMain::opluFaturaPDFYoluBelirle1Click},
        {"opluFaturaDataGnder1Click", &TfrmMain::opluFaturaDataGnder1Click},
        {"opluFaturaPDFGnder1Click", &TfrmMain::opluFaturaPDFGnder1Click},
        {"N14Click", &TfrmMain::N14Click},
        {"ZEVExport1Click", &TfrmMain::ZEVExport1Click},
        {"FaturaListeDiskeKaydet1Click", &TfrmMain::FaturaListeDiskeKaydet1Click},
        {"FaturaDetaylDiskekar1Click", &TfrmMain::FaturaDetaylDiskekar1Click},
    };
    for (const auto& [ad, isleyici] : isleyiciler)
        k.kaydet(QString::fromLatin1(ad), pencere(isleyici));
}

void KomutlariKaydet() {
    static const bool kaydedildi = [] {
        TKomutKayitlari& k = TKomutKayitlari::genel();
        CekirdekKomutlariniKaydet(k);
        FaturaKomutlariniKaydet(k);
        OnBeyannameKomutlariniKaydet(k);
        BoomKomutlariniKaydet(k);
        AnaPencereKomutlariniKaydet(k);
        return true;
    }();
    (void)kaydedildi;
}
