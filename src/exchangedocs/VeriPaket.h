#pragma once

// The invoice package "VeriPaket": written by the invoice package export, read back by the
// invoice package import. Every simple element is text except the few integers; the lists are
// wrapper elements created on first access.
#include "platform/xml/Xml.h"

// FaturaBelge and KalemBelge.
class TXMLVeriPaket_Belge : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(BelgeKodu);
    OV_XML_TEXT(BelgeAdi);
    OV_XML_TEXT(BelgeNo);
    OV_XML_TEXT(BelgeTarihi);
};

// FaturaMasraf and KalemMasraf.
class TXMLVeriPaket_Masraf : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Kodu);
    OV_XML_TEXT(Tutari);
    OV_XML_TEXT(Dovizi);
    OV_XML_TEXT(BelgeNo);
    OV_XML_TEXT(BelgeTarihi);
};

class TXMLVeriPaket_YanMasraf : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(Kodu);
    OV_XML_TEXT(Aciklama);
    OV_XML_TEXT(Tutar);
};

class TXMLVeriPaket_Kalem : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_INTEGER(PozisyonNo);
    OV_XML_TEXT(Tutar);
    OV_XML_TEXT(KabulMiktari);
    OV_XML_TEXT(SatinalmaBirimi);
    OV_XML_TEXT(ParcaKodu);
    OV_XML_TEXT(ParcaAdi);
    OV_XML_TEXT(GTIP);
    OV_XML_TEXT(ParcaBirimFiyati);
    OV_XML_TEXT(SiparisNo);
    OV_XML_TEXT(IrsaliyeNo);
    OV_XML_TEXT(AmbarKabulNo);
    OV_XML_TEXT(AmbarKabulTarihi);
    OV_XML_TEXT(SiparisMiktari);
    OV_XML_TEXT(BrutKG);
    OV_XML_TEXT(NetKG);
    OV_XML_TEXT(IstatistikiMiktar);
    OV_XML_TEXT(IstatistikiMiktarBirimi);
    OV_XML_TEXT(MenseiUlke);
    OV_XML_TEXT(MalzemeSeriNo);
    OV_XML_TEXT(CevrimSonrasiMiktar);
    OV_XML_TEXT(CevrimSonrasiMiktarBirimi);
    OV_XML_TEXT(KDVOrani);
    OV_XML_TEXT(DIIBSatirKodu);
    OV_XML_TEXT(AracMotorNumarasi);
    OV_XML_TEXT(AracSaseNumarasi);
    OV_XML_TEXT(Marka_Turu);
    OV_XML_TEXT(Marka_TescilNo);
    OV_XML_TEXT(Marka_Adi);
    OV_XML_TEXT(Marka_ReferansNo);
    OV_XML_TEXT(Marka_ModelYili);
    OV_XML_TEXT(Marka_Model);
    OV_XML_TEXT(Marka_MotorHacmi);
    OV_XML_INTEGER(Marka_SilindirAdedi);
    OV_XML_TEXT(Marka_Renk);
    OV_XML_TEXT(Marka_Vites);
    OV_XML_TEXT(Marka_MotorTipi);
    OV_XML_INTEGER(Marka_MotorGucu);
    OV_XML_LIST_ELEMENT(KalemBelgeler, KalemBelge, TXMLVeriPaket_Belge);
    OV_XML_LIST_ELEMENT(KalemMasraflar, KalemMasraf, TXMLVeriPaket_Masraf);
};

class TXMLVeriPaket_Fatura : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_INTEGER(Sira);
    OV_XML_TEXT(BarkodNo);
    OV_XML_TEXT(IthalatNo);
    OV_XML_TEXT(LADAListNo);
    OV_XML_TEXT(GirisFaturaNo);
    OV_XML_TEXT(FaturaTarihi);
    OV_XML_TEXT(IthalataAitToplamFaturaTutari);
    OV_XML_TEXT(FaturaDovizTipi);
    OV_XML_TEXT(Plaka);
    OV_XML_TEXT(Bedelsiz);
    OV_XML_TEXT(TeslimSekli);
    OV_XML_TEXT(GumrukYeri);
    OV_XML_TEXT(TedarikciNo);
    OV_XML_TEXT(TedarikciAdi);
    OV_XML_TEXT(TedarikciAdres);
    OV_XML_TEXT(TedarikciPostaKodu);
    OV_XML_TEXT(TedarikciIlIlce);
    OV_XML_TEXT(TedarikciUlkeKodu);
    OV_XML_TEXT(TedarikciVergiDairesi);
    OV_XML_TEXT(TedarikciVergiNo);
    OV_XML_TEXT(TedarikciVergiNoTipi);
    OV_XML_TEXT(AliciFirmaNo);
    OV_XML_TEXT(AliciFirmaAdi);
    OV_XML_TEXT(AliciFirmaAdres);
    OV_XML_TEXT(AliciFirmaPostaKodu);
    OV_XML_TEXT(AliciFirmaIlIlce);
    OV_XML_TEXT(AliciFirmaUlkeKodu);
    OV_XML_TEXT(AliciFirmaVergiDairesi);
    OV_XML_TEXT(AliciFirmaVergiNo);
    OV_XML_TEXT(AliciFirmaVergiNoTipi);
    OV_XML_TEXT(NakliyeciFirmaNo);
    OV_XML_TEXT(NakliyeciFirmaAdi);
    OV_XML_TEXT(NakliyeciFirmaAdres);
    OV_XML_TEXT(NakliyeciFirmaPostaKodu);
    OV_XML_TEXT(NakliyeciFirmaIlIlce);
    OV_XML_TEXT(NakliyeciFirmaUlkeKodu);
    OV_XML_TEXT(NakliyeciFirmaVergiDairesi);
    OV_XML_TEXT(NakliyeciFirmaVergiNo);
    OV_XML_TEXT(NakliyeciFirmaNoTipi);
    OV_XML_TEXT(NakilAraciTuru);
    OV_XML_TEXT(UlkeKodu);
    OV_XML_TEXT(ATRFormNo);
    OV_XML_TEXT(ATRTarihi);
    OV_XML_TEXT(OdemeSekli);
    OV_XML_TEXT(ToplamIthalatBedeli);
    OV_XML_TEXT(CMRBelgeNo);
    OV_XML_TEXT(FaturaTipi);
    OV_XML_TEXT(IskontoTutar);
    OV_XML_TEXT(BrutKG);
    OV_XML_TEXT(NetKG);
    OV_XML_INTEGER(KapAdet);
    OV_XML_TEXT(AraKonsimentoNo);
    OV_XML_TEXT(ProformaFaturaNo);
    OV_XML_TEXT(TedarikDisiYanMasraf);
    OV_XML_TEXT(TercihEdilenAntrepo);
    OV_XML_TEXT(TPSOnayKodu);
    OV_XML_TEXT(TPSOnayTarihi);
    OV_XML_TEXT(BankaYazisiNo);
    OV_XML_TEXT(OdemeTarihi);
    OV_XML_TEXT(BTBFormNo);
    OV_XML_TEXT(BTBFormTarihi);
    OV_XML_TEXT(BankaKodu);
    OV_XML_TEXT(AracGelisZamani);
    OV_XML_TEXT(KKDF);
    OV_XML_LIST_ELEMENT(FaturaBelgeler, FaturaBelge, TXMLVeriPaket_Belge);
    OV_XML_LIST_ELEMENT(FaturaMasraflar, FaturaMasraf, TXMLVeriPaket_Masraf);
    OV_XML_LIST_ELEMENT(FaturaYanMasraflar, FaturaYanMasraf, TXMLVeriPaket_YanMasraf);
    OV_XML_LIST_ELEMENT(Kalemler, Kalem, TXMLVeriPaket_Kalem);
};

class TXMLVeriPaket : public ov::xml::Node {
    OV_XML_NODE();
    OV_XML_TEXT(OlusturmaTarihi);
    OV_XML_TEXT(PaketiOlusturan);
    OV_XML_LIST_ELEMENT(Faturalar, Fatura, TXMLVeriPaket_Fatura);
};

using IXMLVeriPaket = TXMLVeriPaket;
using IXMLVeriPaket_Fatura = TXMLVeriPaket_Fatura;
using IXMLVeriPaket_Kalem = TXMLVeriPaket_Kalem;
using IXMLVeriPaket_Belge = TXMLVeriPaket_Belge;
using IXMLVeriPaket_Masraf = TXMLVeriPaket_Masraf;
using IXMLVeriPaket_YanMasraf = TXMLVeriPaket_YanMasraf;

// Binds the root "VeriPaket" (no namespace) of the document, creating it in an empty one; a
// document with another root fails with "Interface not supported".
IXMLVeriPaket* GetVeriPaket(ov::xml::Document& doc);
