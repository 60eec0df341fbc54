#pragma once

// The declaration data file "Paket": the declaration, its lines, their taxes and their parts.
// Numbers are Doubles in plain decimal text; dates are texts. Lists are wrapper elements
// created on first access, so an empty list is written as an empty wrapper element.
#include "platform/xml/Xml.h"

// Vergi of KalemVergiler and of ParcaVergiler.
class TXMLPaket_Vergi : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Kodu);
    OV_XML_TEXT(Adi);
    OV_XML_NUMBER(Matrah);
    OV_XML_NUMBER(Oran);
    OV_XML_NUMBER(Tutar);
    OV_XML_TEXT(OdemeSekli);
};

class TXMLPaket_Atr : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(AtrNo);
    OV_XML_TEXT(AtrTarihi);
};

// FK_FaturaKalemMasraf and F_FaturaMasraf.
class TXMLPaket_Masraf : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Kodu);
    OV_XML_NUMBER(Tutari);
    OV_XML_TEXT(Dovizi);
    OV_XML_TEXT(BelgeNo);
    OV_XML_TEXT(BelgeTarihi);
};

// FK_FaturaKalemBelge and F_FaturaBelge.
class TXMLPaket_Belge : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(BelgeKodu);
    OV_XML_TEXT(BelgeNo);
    OV_XML_TEXT(BelgeTarihi);
};

class TXMLPaket_YanMasraf : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Kodu);
    OV_XML_TEXT(Aciklama);
    OV_XML_NUMBER(Tutar);
};

// A part of a declaration line: the fixed part, the optional fields of the pre-declaration
// line, the invoice line (FK_) and the invoice (F_), then its A.TR certificates and taxes.
class TXMLPaket_Parca : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(ParcaKodu);
    OV_XML_TEXT(TalimatNo);
    OV_XML_TEXT(GondericiFirma);
    OV_XML_TEXT(GondericiFirmaUlke);
    OV_XML_TEXT(GondericiFirmaUlkeAdi);
    OV_XML_TEXT(GondericiFaturaNo);
    OV_XML_TEXT(GondericiFaturaTarihi);
    OV_XML_TEXT(ParcaBirim);
    OV_XML_TEXT(ParcaBirimAdi);
    OV_XML_NUMBER(ParcaMiktar);
    OV_XML_NUMBER(ParcaKiymeti);
    OV_XML_NUMBER(ParcaSigorta);
    OV_XML_TEXT(ParcaSigortaDovizi);
    OV_XML_NUMBER(ParcaNavlun);
    OV_XML_TEXT(ParcaNavlunDovizi);
    OV_XML_NUMBER(ParcaYurtDisi);
    OV_XML_TEXT(ParcaYurtDisiDovizi);
    OV_XML_NUMBER(ParcaYurtIci);

    OV_XML_NUMBER(ParcaMiktarZEV);
    OV_XML_TEXT(ParcaBirimZEV);
    OV_XML_INTEGER(FK_Sira);
    OV_XML_INTEGER(FK_KagitFaturaSira);
    OV_XML_NUMBER(FK_Tutari);
    OV_XML_NUMBER(FK_BrutKG);
    OV_XML_NUMBER(FK_NetKG);
    OV_XML_NUMBER(FK_Miktar);
    OV_XML_TEXT(FK_MiktarBirimi);
    OV_XML_TEXT(FK_ParcaKodu);
    OV_XML_TEXT(FK_ParcaTanimi);
    OV_XML_TEXT(FK_GTIP);
    OV_XML_NUMBER(FK_BirimFiyati);
    OV_XML_NUMBER(FK_IstatistikiMiktar);
    OV_XML_TEXT(FK_IstatistikiMiktarBirimi);
    OV_XML_TEXT(FK_MenseiUlke);
    OV_XML_TEXT(FK_TarifeMenseiUlke);
    OV_XML_TEXT(FK_IrsaliyeNo);
    OV_XML_TEXT(FK_MalzemeSeriNo);
    OV_XML_NUMBER(FK_CevrimSonrasiMiktar);
    OV_XML_TEXT(FK_CevrimSonrasiMiktarBirimi);
    OV_XML_NUMBER(FK_KDVOrani);
    OV_XML_TEXT(FK_DIIBSatirKodu);
    OV_XML_TEXT(FK_AracMotorNumarasi);
    OV_XML_TEXT(FK_AracSaseNumarasi);
    OV_XML_TEXT(FK_Marka_Turu);
    OV_XML_TEXT(FK_Marka_TescilNo);
    OV_XML_TEXT(FK_Marka_Adi);
    OV_XML_TEXT(FK_Marka_ReferansNo);
    OV_XML_TEXT(FK_Marka_ModelYili);
    OV_XML_TEXT(FK_Marka_Model);
    OV_XML_TEXT(FK_Marka_MotorHacmi);
    OV_XML_INTEGER(FK_Marka_SilindirAdedi);
    OV_XML_TEXT(FK_Marka_Renk);
    OV_XML_TEXT(FK_Marka_Vites);
    OV_XML_TEXT(FK_Marka_MotorTipi);
    OV_XML_INTEGER(FK_Marka_MotorGucu);
    OV_XML_TEXT(FK_AmbarKabulNo);
    OV_XML_TEXT(FK_AmbarKabulTarihi);
    OV_XML_TEXT(FK_SiparisNo);
    OV_XML_NUMBER(FK_SiparisMiktari);
    OV_XML_TEXT(FK_Bedelsiz);
    OV_XML_TEXT(FK_OdemeSekli);
    OV_XML_LIST_ELEMENT(FK_FaturaKalemMasraflar, FK_FaturaKalemMasraf, TXMLPaket_Masraf);
    OV_XML_LIST_ELEMENT(FK_FaturaKalemBelgeler, FK_FaturaKalemBelge, TXMLPaket_Belge);

    OV_XML_TEXT(F_FaturaGUID);
    OV_XML_TEXT(F_IthalatNo);
    OV_XML_TEXT(F_LadaListNo);
    OV_XML_TEXT(F_CmrBelgeNo);
    OV_XML_TEXT(F_FaturaNo);
    OV_XML_TEXT(F_FaturaTarihi);
    OV_XML_TEXT(F_FaturaTipi);
    OV_XML_TEXT(F_Satici);
    OV_XML_TEXT(F_SaticiAdi);
    OV_XML_TEXT(F_Alici);
    OV_XML_TEXT(F_AliciAdi);
    OV_XML_TEXT(F_Tasiyici);
    OV_XML_TEXT(F_TasiyiciAdi);
    OV_XML_NUMBER(F_FaturaTutari);
    OV_XML_TEXT(F_FaturaDovizi);
    OV_XML_NUMBER(F_IskontoTutar);
    OV_XML_NUMBER(F_BrutKG);
    OV_XML_NUMBER(F_NetKG);
    OV_XML_INTEGER(F_KapAdet);
    OV_XML_TEXT(F_Konsimento);
    OV_XML_TEXT(F_AraKonsimento);
    OV_XML_TEXT(F_Bedelsiz);
    OV_XML_TEXT(F_TeslimSekli);
    OV_XML_TEXT(F_TeslimYeri);
    OV_XML_NUMBER(F_TedarikDisiYanMasrafToplam);
    OV_XML_TEXT(F_NakilAraciTuru);
    OV_XML_TEXT(F_TercihEdilenAntrepo);
    OV_XML_TEXT(F_TicaretYapilanUlke);
    OV_XML_TEXT(F_TPSOnayKodu);
    OV_XML_TEXT(F_TPSOnayTarihi);
    OV_XML_NUMBER(F_ToplamIthalatBedeli);
    OV_XML_TEXT(F_BankaYazisiNo);
    OV_XML_TEXT(F_BTBFormNo);
    OV_XML_TEXT(F_BTBFormTarihi);
    OV_XML_TEXT(F_OdemeSekli);
    OV_XML_TEXT(F_OdemeTarihi);
    OV_XML_TEXT(F_AracGelisZamani);
    OV_XML_NUMBER(F_NavlunFarki);
    OV_XML_NUMBER(F_SigortaFarki);
    OV_XML_TEXT(F_KKDFBilgi);
    OV_XML_LIST_ELEMENT(F_TedarikDisiYanMasraflar, F_TedarikDisiYanMasraf, TXMLPaket_YanMasraf);
    OV_XML_LIST_ELEMENT(F_FaturaMasraflar, F_FaturaMasraf, TXMLPaket_Masraf);
    OV_XML_LIST_ELEMENT(F_FaturaBelgeler, F_FaturaBelge, TXMLPaket_Belge);

    OV_XML_LIST_ELEMENT(AtrBilgi, Atr, TXMLPaket_Atr);
    OV_XML_LIST_ELEMENT(ParcaVergiler, Vergi, TXMLPaket_Vergi);
};

class TXMLPaket_Kalem : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_INTEGER(KalemSiraNo);
    OV_XML_TEXT(GTIP);
    OV_XML_TEXT(TicariTanim);
    OV_XML_TEXT(TeslimSekli);
    OV_XML_TEXT(MenseiUlke);
    OV_XML_TEXT(MenseiUlkeAdi);
    OV_XML_TEXT(DIIBSatirNo);
    OV_XML_TEXT(DIIBMaddeIsmi);
    OV_XML_INTEGER(KapAdet);
    OV_XML_NUMBER(BrutKG);
    OV_XML_NUMBER(NetKG);
    OV_XML_TEXT(KalemBirim);
    OV_XML_TEXT(KalemBirimAdi);
    OV_XML_NUMBER(KalemBirimMiktar);
    OV_XML_NUMBER(FaturaTutari);
    OV_XML_TEXT(FaturaDovizi);
    OV_XML_NUMBER(Sigorta);
    OV_XML_TEXT(SigortaDovizi);
    OV_XML_NUMBER(Navlun);
    OV_XML_TEXT(NavlunDovizi);
    OV_XML_NUMBER(YurtDisi);
    OV_XML_TEXT(YurtDisiDovizi);
    OV_XML_NUMBER(YurtIci);
    OV_XML_LIST_ELEMENT(KalemVergiler, Vergi, TXMLPaket_Vergi);
    OV_XML_LIST_ELEMENT(ParcaBilgiler, Parca, TXMLPaket_Parca);
};

class TXMLPaket_Beyanname : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(TescilNo);
    OV_XML_TEXT(TescilTarihi);
    OV_XML_TEXT(RejimKodu);
    OV_XML_TEXT(GumrukKodu);
    OV_XML_TEXT(GumrukAdi);
    OV_XML_TEXT(ReferansNo);
    OV_XML_TEXT(Alici);
    OV_XML_TEXT(AliciVergiNo);
    OV_XML_TEXT(GidecegiUlke);
    OV_XML_TEXT(GidecegiUlkeAdi);
    OV_XML_TEXT(AracPlakasi);
    OV_XML_TEXT(TeslimSekli);
    OV_XML_INTEGER(KapAdet);
    OV_XML_NUMBER(BrutKG);
    OV_XML_NUMBER(NetKG);
    OV_XML_NUMBER(FaturaninDovizAlisi);
    OV_XML_NUMBER(FaturaninDovizSatisi);
    OV_XML_LIST_ELEMENT(Kalemler, Kalem, TXMLPaket_Kalem);
};

class TXMLPaket : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(PaketOlusturmaZamani);
    OV_XML_TEXT(Kaynak);
    OV_XML_ELEMENT(Beyanname, TXMLPaket_Beyanname);
};

using IXMLPaket = TXMLPaket;
using IXMLPaket_Beyanname = TXMLPaket_Beyanname;
using IXMLPaket_Kalem = TXMLPaket_Kalem;
using IXMLPaket_Vergi = TXMLPaket_Vergi;
using IXMLPaket_Parca = TXMLPaket_Parca;
using IXMLPaket_Atr = TXMLPaket_Atr;
using IXMLPaket_Masraf = TXMLPaket_Masraf;
using IXMLPaket_Belge = TXMLPaket_Belge;
using IXMLPaket_YanMasraf = TXMLPaket_YanMasraf;

// Binds the root "Paket" (no namespace) of the document, creating it in an empty one; a
// document with another root fails with "Interface not supported".
IXMLPaket* GetPaket(ov::xml::Document& doc);
