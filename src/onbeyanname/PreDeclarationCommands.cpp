#include "onbeyanname/PreDeclarationCommands.h"

#include <QWidget>

#include "core/Commands.h"
#include "core/TDM1.h"
#include "onbeyanname/OnBeyannameDevri.h"
#include "onbeyanname/formIhrBeyan.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formSecilmisKalemler.h"
#include "onbeyanname/formTedarikciBeyan.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

// A register screen opened modally from the main window; the invoices stay as they are.
template <typename Form>
TKomutKaydi sicilEkrani() {
    return TKomutKaydi([](TKomutOrtami& o) {
        korumali([&] {
            Form f(o.pencere);
            f.exec();
        });
        return false;
    });
}

}  // namespace

bool OnBeyannameDevriYap(TOnBeyannameDevirPenceresi& Pencere, QWidget* Sahip, TDM1& DM) {
    Pencere.OnBeyannameListesiniHazirla();
    Pencere.FaturaSeciminiTopla();
    if (DM.master.isEmpty() && DM.detail.isEmpty()) {
        ov::ui().message(kDevirSecimYokMesaji);
        return false;
    }
    Pencere.FaturaListesiDurumunuSakla();
    bool olusturuldu = false;
    korumali([&] {
        const TDevirBulgulari b =
            OnBeyannameDevirKontrolu(DM.master, DM.detail, Pencere.IthalatFaturalari());
        if (b.Hatalar.Sayisi > 0) {
            ov::ui().message(DevirHataMesaji(b.Hatalar));
            return;
        }
        if (b.Bilgiler.Sayisi > 0 && ov::ui().ask(DevirBilgiSorusu(b.Bilgiler),
                                                  ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
            return;
        if (DM.KayitIDMaster <= 0 && DM.KayitIDDetail <= 0)
            return;
        {
            TfrmSecilmisKalemler f(Sahip);
            f.exec();
            olusturuldu = f.onBeyannameOlusturuldu;
        }
        if (!olusturuldu)
            return;
        const int id = DM.KayitIDMaster;
        const int tur = DM.KayitIDDetail;
        DM.KayitIDDetail = 0;
        DM.KayitIDMaster = 0;
        Pencere.OnBeyannameListesineGec(tur, id);
        OnBeyannameGuncelle(Sahip);
    });
    Pencere.FaturaListesiDurumunuGeriYukle();
    return olusturuldu;
}

void OnBeyannameGuncelle(QWidget* Sahip) {
    if (!DM1->AQOV_OnBeyanname->active() || DM1->AQOV_OnBeyanname->isEmpty())
        return;
    TfrmOnBeyanname f(Sahip);
    korumali([&] { f.exec(); });
}

void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("BitBtnFaturaSecilenClick"), TKomutKaydi([](TKomutOrtami& o) {
                 if (auto* p = dynamic_cast<TOnBeyannameDevirPenceresi*>(o.pencere))
                     OnBeyannameDevriYap(*p, o.pencere, o.dm);
                 return false;
             }));
    k.kaydet(QStringLiteral("AdvGlowButton10Click"), sicilEkrani<TfrmIhrBeyan>());
    k.kaydet(QStringLiteral("AdvGlowButton8Click"), sicilEkrani<TfrmTedarikciBeyan>());
}
