#include "onbeyanname/PreDeclarationCommands.h"

#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "core/Commands.h"
#include "core/Lookups.h"
#include "core/Records.h"
#include "core/TDM1.h"
#include "messaging/OnBeyannameMesajGonderim.h"
#include "messaging/formOnBeyannameMesajGonderimOnay.h"
#include "onbeyanname/OnBeyannameDevri.h"
#include "onbeyanname/OnBeyannameKopyalama.h"
#include "onbeyanname/formEkAtrRaporu.h"
#include "onbeyanname/formGenelIslemSorgu.h"
#include "onbeyanname/formIhrBeyan.h"
#include "onbeyanname/formOnBeyanname.h"
#include "onbeyanname/formOnBeyannameKopyala.h"
#include "onbeyanname/formSecilmisKalemler.h"
#include "onbeyanname/formTedarikciBeyan.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/ValueList.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"
#include "platform/ui/cxStatusKeeper.h"

namespace {

// A register or report screen opened modally from the main window; the invoices stay as they
// are.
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

void OnBeyannameTopluPaketGonderimi(TOnBeyannameDevirPenceresi& Pencere, QWidget* Sahip, TDM1& DM) {
    const QList<int> satirlar = Pencere.SeciliOnBeyannameSatirlari();
    if (satirlar.isEmpty()) {
        ov::ui().message(QStringLiteral("HATA: Henüz Ön Beyanname seçim(ler)i yapılmamış!"));
        return;
    }
    TfrmOnBeyannameMesajGonderimOnay d(Sahip);
    d.EditToplamMesaj->setText(QString::number(satirlar.size()));
    d.exec();
    if (!d.Onaylandi)
        return;
    ov::Dataset& ob = *DM.AQOV_OnBeyanname;
    const int idAlani = ob.fieldByName(QStringLiteral("OnBeyannameID")).index();
    const int noAlani = ob.fieldByName(QStringLiteral("OnBeyannameNoStr")).index();
    QList<TTopluOnBeyanname> secilenler;
    QHash<int, int> satiri;
    for (int r : satirlar) {
        const int id = ob.valueAt(r, idAlani).toInt();
        secilenler << TTopluOnBeyanname{id, ob.textAt(r, noAlani)};
        satiri.insert(id, r);
    }
    const TTopluGonderimRaporu rapor =
        OnBeyannameTopluPaketGonder(secilenler, [&](int OnBeyannameID) {
            Pencere.OnBeyannameSatirinaGit(satiri.value(OnBeyannameID));
            if (ob.fieldByName(QStringLiteral("OnBeyannameID")).asInteger() != OnBeyannameID)
                throw ov::DbError(QStringLiteral("HATA: Ön Beyanname listede bulunamadı!"));
            TfrmOnBeyanname f(Sahip);
            f.OtomatikMesajGonder = true;
            f.TekrarGonder = d.ChkYenidenGonder->isChecked();
            f.FZVsizlerideGonder = d.ChkFzvsizlerideGonder->isChecked();
            f.AcmalarKontrolEdilmesin = d.ChkAcmalarKontrolEdilmesin->isChecked();
            f.TestDosyasiKaydet = d.ChkTestDosyasiKaydet->isChecked();
            f.MesajTescil = d.ChkTescil->isChecked();
            f.MesajKapanis = d.ChkKapanis->isChecked();
            f.MesajBeyanname = d.ChkBeyanname->isChecked();
            f.MesajHizmetFaturasi = d.ChkHizmetFaturasi->isChecked();
            f.MesajImajPDF = d.ChkBeyannameImajPDF->isChecked();
            f.exec();
            return TTopluOnBeyannameSonucu{f.MesajGitti, f.GitmemeNedeni};
        });
    Pencere.OnBeyannameleriYenidenAra();
    if (!rapor.HataMetni().isEmpty())
        ov::ui().message(rapor.HataMetni());
    ov::ui().message(rapor.SonucMetni());
}

void OnBeyannameKopyaSeciminiTopla(ov::DataGrid& Izgara, TDM1& DM) {
    DM.KayitIDMaster = 0;
    DM.KayitIDDetail = 0;
    DM.master.clear();
    DM.detail.clear();
    Izgara.view()->setFocus();
    const int obSutunu = Izgara.columnByName(QStringLiteral("OnBeyannameID"));
    if (obSutunu < 0)
        return;
    const QList<int> secili = Izgara.selectedRows();
    for (int v = 0; v < Izgara.rowCount(); ++v) {
        const int r = Izgara.modelRow(v);
        const int id = Izgara.value(r, obSutunu).toInt();
        if (secili.contains(r)) {
            DM.master << id;
            DM.KayitIDMaster = id;
        }
        ov::DataGrid* d = Izgara.detailGrid(r);
        const int kalemSutunu = d ? d->columnByName(QStringLiteral("OnBeyannameKalemID")) : -1;
        if (kalemSutunu < 0)
            continue;
        QList<int> satirlar = d->selectedRows();
        std::sort(satirlar.begin(), satirlar.end(),
                  [d](int a, int b) { return d->viewRow(a) < d->viewRow(b); });
        for (int dr : satirlar) {
            d->setCurrentRow(dr);
            DM.master << id;
            DM.KayitIDMaster = id;
            DM.KayitIDDetail = d->value(dr, kalemSutunu).toInt();
            DM.detail << DM.KayitIDDetail;
        }
    }
}

bool SecilenOnBeyannameFirmaIDInfo(const QList<int>& master) {
    const QList<int> idler = TekilKaynaklar(master);
    if (idler.isEmpty())
        return false;
    const ov::SqlPart kosul = ov::inList(QStringLiteral("OnBeyannameID"), ov::toVariantList(idler));
    auto q = TesnarBaglantisi().cursor(
        QStringLiteral("SELECT DISTINCT FirmaID FROM OV_OnBeyanname WITH(NOLOCK) WHERE ") +
            kosul.sql,
        kosul.params);
    int firmalar = 0;
    while (q->next())
        ++firmalar;
    return firmalar > 1;
}

void OnBeyannameKopyalaYap(ov::DataGrid& Izgara, QWidget* Sahip, TDM1& DM) {
    OnBeyannameKopyaSeciminiTopla(Izgara, DM);
    if (DM.master.isEmpty() && DM.detail.isEmpty()) {
        ov::ui().message(
            QStringLiteral("Herhangibir OnBeyanname/OnBeyanname kalemi seçilmeden "
                           "Alan Kopyala işlemine başlanılmaz."));
        return;
    }
    QObject sahip;
    TcxGridDBTableKeeper* durum = TamDurumSaklayici(&sahip, &Izgara);
    durum->Store();
    korumali([&] {
        if (SecilenOnBeyannameFirmaIDInfo(DM.master)) {
            THataTipi_Array hatalar;
            HataEkle(hatalar, true,
                     QStringLiteral("\r\nSeçilen Ön Beyannameler aynı FİRMA'ya ait değildir."));
            ov::ui().message(HataListesiMetni(hatalar) +
                             QStringLiteral("\r\rBu yüzden Ön Beyanname Kopyalanamaz?"));
            return;
        }
        if (DM.KayitIDMaster > 0 || DM.KayitIDDetail > 0) {
            TfrmOnBeyannameKopyala f(Sahip);
            f.exec();
        }
    });
    durum->Restore();
}

void OnBeyannameKomutlariniKaydet(TKomutKayitlari& k) {
    k.kaydet(QStringLiteral("BitBtnFaturaSecilenClick"), TKomutKaydi([](TKomutOrtami& o) {
                 if (auto* p = dynamic_cast<TOnBeyannameDevirPenceresi*>(o.pencere))
                     OnBeyannameDevriYap(*p, o.pencere, o.dm);
                 return false;
             }));
    k.kaydet(QStringLiteral("AdvGlowButton10Click"), sicilEkrani<TfrmIhrBeyan>());
    k.kaydet(QStringLiteral("AdvGlowButton8Click"), sicilEkrani<TfrmTedarikciBeyan>());
    k.kaydet(QStringLiteral("oplunBeyannamePaketGnder1Click"), TKomutKaydi([](TKomutOrtami& o) {
                 if (auto* p = dynamic_cast<TOnBeyannameDevirPenceresi*>(o.pencere))
                     OnBeyannameTopluPaketGonderimi(*p, o.pencere, o.dm);
                 return false;
             }));
    k.kaydet(QStringLiteral("AdvGlowButton6Click"), sicilEkrani<TfrmGenelIslemSorgu>());
    k.kaydet(QStringLiteral("EkATRRaporu1Click"), sicilEkrani<TfrmEkAtrRaporu>());
    k.kaydet(QStringLiteral("BitBtn_OB_KopyalaClick"), TKomutKaydi([](TKomutOrtami& o) {
                 auto* p = dynamic_cast<TOnBeyannameDevirPenceresi*>(o.pencere);
                 if (ov::DataGrid* g = p ? p->OnBeyannameIzgarasi() : nullptr)
                     OnBeyannameKopyalaYap(*g, o.pencere, o.dm);
                 return false;
             }));
}
