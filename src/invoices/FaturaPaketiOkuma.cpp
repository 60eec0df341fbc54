#include "invoices/FaturaPaketiOkuma.h"

#include <memory>

#include "core/TextHelpers.h"
#include "exchangedocs/VeriPaket.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/xml/Xml.h"

namespace {

QString kirp(const QString& s) {
    return ov::trimBlanksAndControls(s);
}

void faturaOku(IXMLVeriPaket_Fatura* x, TOVFaturaYuklemeType& r) {
    r.Sira = kirp(QString::number(x->Get_Sira()));
    r.ZEV_BARKOD_No = kirp(x->Get_BarkodNo());
    r.Ithalat_No = kirp(x->Get_IthalatNo());
    r.LADA_Liste_No = kirp(x->Get_LADAListNo());
    r.Giris_Fatura_No = kirp(x->Get_GirisFaturaNo());
    r.Fatura_Tarihi = x->Get_FaturaTarihi();
    r.Ithalata_Ait_Fatura_Toplam_Tutari = x->Get_IthalataAitToplamFaturaTutari();
    r.Kur_Tipi = kirp(x->Get_FaturaDovizTipi());
    r.Plaka = kirp(x->Get_Plaka());
    r.Bedelsiz = x->Get_Bedelsiz();
    r.Teslim_Sekli = kirp(x->Get_TeslimSekli());
    r.Gumruk_Yeri = x->Get_GumrukYeri();
    r.Tedarikci_No = kirp(x->Get_TedarikciNo());
    r.Tedarikci_Adi = kirp(x->Get_TedarikciAdi());
    r.TedarikciAdres = kirp(x->Get_TedarikciAdres());
    r.TedarikciPostaKodu = kirp(x->Get_TedarikciPostaKodu());
    r.TedarikciIlIlce = kirp(x->Get_TedarikciIlIlce());
    r.TedarikciUlkeKodu = kirp(x->Get_TedarikciUlkeKodu());
    r.TedarikciVergiDairesi = kirp(x->Get_TedarikciVergiDairesi());
    r.TedarikciVergiNo = kirp(x->Get_TedarikciVergiNo());
    r.TedarikciVergiNoTipi = kirp(x->Get_TedarikciVergiNoTipi());
    r.Alici_Firma_No = kirp(x->Get_AliciFirmaNo());
    r.AliciFirmaAdi = kirp(x->Get_AliciFirmaAdi());
    r.AliciFirmaAdres = kirp(x->Get_AliciFirmaAdres());
    r.AliciFirmaPostaKodu = kirp(x->Get_AliciFirmaPostaKodu());
    r.AliciFirmaIlIlce = kirp(x->Get_AliciFirmaIlIlce());
    r.AliciFirmaUlkeKodu = kirp(x->Get_AliciFirmaUlkeKodu());
    r.AliciFirmaVergiDairesi = kirp(x->Get_AliciFirmaVergiDairesi());
    r.AliciFirmaVergiNo = kirp(x->Get_AliciFirmaVergiNo());
    r.AliciFirmaVergiNoTipi = kirp(x->Get_AliciFirmaVergiNoTipi());
    r.Nakliyeci_Firma_No = kirp(x->Get_NakliyeciFirmaNo());
    r.NakliyeciFirmaAdi = kirp(x->Get_NakliyeciFirmaAdi());
    r.NakliyeciFirmaAdres = kirp(x->Get_NakliyeciFirmaAdres());
    r.NakliyeciFirmaPostaKodu = kirp(x->Get_NakliyeciFirmaPostaKodu());
    r.NakliyeciFirmaIlIlce = kirp(x->Get_NakliyeciFirmaIlIlce());
    r.NakliyeciFirmaUlkeKodu = kirp(x->Get_NakliyeciFirmaUlkeKodu());
    r.NakliyeciFirmaVergiDairesi = kirp(x->Get_NakliyeciFirmaVergiDairesi());
    r.NakliyeciFirmaVergiNo = kirp(x->Get_NakliyeciFirmaVergiNo());
    r.NakliyeciFirmaNoTipi = kirp(x->Get_NakliyeciFirmaNoTipi());
    r.Nakil_Araci_Turu = x->Get_NakilAraciTuru();
    r.Ulke_Kodu = kirp(x->Get_UlkeKodu());
    r.ATR_Bilgisi = kirp(x->Get_ATRFormNo());
    r.ATR_Tarihi = x->Get_ATRTarihi();
    r.Odeme_Sekli = kirp(x->Get_OdemeSekli());
    r.ToplamIthalatBedeli = x->Get_ToplamIthalatBedeli();
}

void kalemOku(IXMLVeriPaket_Kalem* k, TOVFaturaYuklemeType& r) {
    r.Kalem_Sira_No = QString::number(k->Get_PozisyonNo());
    r.Tutar = k->Get_Tutar();
    r.Kabul_Miktarı = k->Get_KabulMiktari();
    r.Satinalma_Birimi = kirp(k->Get_SatinalmaBirimi());
    r.Parca_Kodu = IlkTireNokta(kirp(k->Get_ParcaKodu()));
    r.Parca_Adi = kirp(k->Get_ParcaAdi());
    r.Fatura_GTIP = kirp(k->Get_GTIP());
    r.Parca_Birim_Fiyati = k->Get_ParcaBirimFiyati();
    r.Siparis_No = kirp(k->Get_SiparisNo());
    r.Irsaliye_No = kirp(k->Get_IrsaliyeNo());
    r.AmbarKabulNo = kirp(k->Get_AmbarKabulNo());
    r.AmbarKabulTarihi = k->Get_AmbarKabulTarihi();
    r.SiparisMiktari = k->Get_SiparisMiktari();
}

}  // namespace

TFaturaPaketiOkumasi FaturaPaketiOku(const QString& Dosya,
                                     const std::function<void(int, int)>& Ilerleme) {
    TFaturaPaketiOkumasi sonuc;
    try {
        const std::unique_ptr<ov::xml::Document> doc = ov::xml::Document::fromFile(Dosya);
        IXMLVeriPaket* paket = GetVeriPaket(*doc);
        auto* faturalar = paket->Get_Faturalar();
        const int n = faturalar->Count();
        for (int i = 0; i < n; ++i) {
            if (Ilerleme)
                Ilerleme(i + 1, n);
            IXMLVeriPaket_Fatura* x = faturalar->Get_Item(i);
            // The header fields stay in the record from one line to the next.
            TOVFaturaYuklemeType r;
            faturaOku(x, r);
            auto* kalemler = x->Get_Kalemler();
            for (int j = 0; j < kalemler->Count(); ++j) {
                kalemOku(kalemler->Get_Item(j), r);
                if (!r.ZEV_BARKOD_No.isEmpty())
                    sonuc.Satirlar << r;
            }
        }
    } catch (const ov::xml::Error& e) {
        sonuc.Hata = e.text();
    }
    return sonuc;
}
