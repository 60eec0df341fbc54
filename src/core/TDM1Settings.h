#pragma once

#include <QString>
#include <array>

// The settings mirrors of the data module, filled by the loaders of core/Settings.h: the
// OV_Sabitler row (SBT_), Tesnar's SABITLER row and the ZEVSABIT row (SB_). TDM1 inherits them,
// so they read as DM1->SBT_... everywhere. NULL columns load as 0, "" or false.
struct TDM1Ayarlar {
    // OV_Sabitler, in loading order.
    int SBT_FaturaKapatmaKontrolGun1 = 0;
    int SBT_FaturaKapatmaKontrolGun2 = 0;
    int SBT_GumrukMusaviriID = 0;
    QString SBT_imGumrukKodu;
    QString SBT_exGumrukKodu;
    QString SBT_BankaKodu;
    QString SBT_FTPSunucuAdi;
    QString SBT_FTPKullaniciAdi;
    QString SBT_FTPSifre;
    bool SBT_FTPPassiveMode = false;
    QString SBT_FTPKlasor;
    QString SBT_FTPOkumaKlasor;
    int SBT_GenelCalisilanFirmaID = 0;
    int SBT_GenelTasiyiciFirmaID = 0;
    int SBT_WSTestProd = 0;  // non-zero: the production address
    QString SBT_WSServisAdres;
    QString SBT_WSServisAdresTest;
    QString SBT_WSWebServisUser;      // column WSServisUser
    QString SBT_WSWebServisPassword;  // column WSServisPassword
    QString SBT_GumrukMusaviriKodu;
    QString SBT_FaturaPDFKaynakKlasor;
    QString SBT_FaturaPDFArsivKalsor;  // column FaturaPDFArsivKlasor; the field's spelling is kept
    QString SBT_Company;               // column CompanyDefaultCode
    QString SBT_WSCertificateName;
    bool SBT_DIIBBelirleKalemdeOtomatik = false;
    // LOKASYONADI of Tesnar's SABITLER.
    QString SBT_IMP_LokasyonAdi;

    // Tesnar's SABITLER (start-up; the IKDV switches for the BOOM reports).
    QString LOKASYONADI;
    bool DOMAINUSERKULLANILACAK = false;
    bool IKDV_2018_11799_KONTROL = false;
    bool IKDV_2018_11973_KONTROL = false;

    // ZEVSABIT, in loading order.
    int SB_SECILENFIRMA = 0;
    QString SB_FTPUSER;
    QString SB_FTPPASSWORD;
    QString SB_FTPSUNUCU;
    QString SB_FTPKLASOR;
    int SB_GERIYEDONUKSORGUGUN = 0;
    int SB_UYARIGUN = 0;
    QString SB_KAYNAK;
    int SB_VERITIPI = 0;
    bool SB_TESTMODU = false;
    bool SB_FTPPASSIVE = false;
    int SB_ZEVEXPORTVERIMODU = 0;  // 0 the fixed field set, 1 the fields of OV_ExportAlanlar
};

// The 81 flags of OV_ExportAlanlar: which fields the declaration data file carries when
// SB_ZEVEXPORTVERIMODU is 1. Filled by ExportAlanlariYukle.
struct TOVExportAlanlarType {
    bool FaturaGUID = false;
    bool IthalatNo = false;
    bool LadaListNo = false;
    bool CmrBelgeNo = false;
    bool FaturaNo = false;
    bool FaturaTarihi = false;
    bool FaturaTipi = false;
    bool Satici = false;
    bool Alici = false;
    bool Tasiyici = false;
    bool FaturaTutari = false;
    bool IskontoTutar = false;
    bool BrutKG = false;
    bool NetKG = false;
    bool KapAdet = false;
    bool Konsimento = false;
    bool AraKonsimento = false;
    bool Bedelsiz = false;
    bool TeslimSekli = false;
    bool TeslimYeri = false;
    bool TedarikDisiYanMasraf = false;
    bool NakilAracTuru = false;
    bool TercihEdilenAntrepo = false;
    bool TicaretYapilanUlke = false;
    bool TPSOnayKodu = false;
    bool TPSOnayTarihi = false;
    bool ToplamIthalatBedeli = false;
    bool ATRNo = false;
    bool ATRTarihi = false;
    bool BankaYazisiNo = false;
    bool BTBFormNo = false;
    bool BTBFormTarihi = false;
    bool OdemeSekli = false;
    bool OdemeTarihi = false;
    bool AracGelisZamani = false;
    bool NavlunFarki = false;
    bool SigortaFarki = false;
    bool KKDFBilgisi = false;
    bool FaturaBelgeler = false;
    bool FaturaMasraflar = false;
    bool OBK_ZEVMiktarBirim = false;
    bool FK_Sira = false;
    bool FK_KagitFaturaSira = false;
    bool FK_Tutari = false;
    bool FK_BrutKG = false;
    bool FK_NetKG = false;
    bool FK_Miktar = false;
    bool FK_ParcaKodu = false;
    bool FK_ParcaTanimi = false;
    bool FK_GTIP = false;
    bool FK_BirimFiyati = false;
    bool FK_IstatistikiMiktar = false;
    bool FK_MenseiUlke = false;
    bool FK_TarifeMenseiUlke = false;
    bool FK_IrsaliyeNo = false;
    bool FK_MalzemeSeriNo = false;
    bool FK_CevrimSonrasiMiktar = false;
    bool FK_KDVOrani = false;
    bool FK_DIIBSatirKodu = false;
    bool FK_AracMotorNumarasi = false;
    bool FK_AracSaseNumarasi = false;
    bool FK_Marka_Turu = false;
    bool FK_Marka_TescilNo = false;
    bool FK_Marka_Adi = false;
    bool FK_Marka_ReferansNo = false;
    bool FK_Marka_ModelYili = false;
    bool FK_Marka_Model = false;
    bool FK_Marka_MotorHacmi = false;
    bool FK_MarkaSilindirAdedi = false;
    bool FK_Marka_Renk = false;
    bool FK_Marka_Vites = false;
    bool FK_Marka_MotorTipi = false;
    bool FK_Marka_MotorGucu = false;
    bool FK_AmbarKabulNo = false;
    bool FK_AmbarKabulTarihi = false;
    bool FK_SiparisNo = false;
    bool FK_SiparisMiktari = false;
    bool FK_Bedelsiz = false;
    bool FK_OdemeSekli = false;
    bool FK_FaturaKalemBelgeler = false;
    bool FK_FaturaKalemMasraf = false;

    static constexpr int kSayi = 81;
    // The flags in their fixed order (the data-file writer relies on it; OBK_ZEVMiktarBirim is
    // the 41st although it is the table's last column), with their column names.
    static const std::array<bool TOVExportAlanlarType::*, kSayi>& sira();
    static const std::array<const char*, kSayi>& adlar();
};
