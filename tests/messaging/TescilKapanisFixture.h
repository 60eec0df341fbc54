#pragma once

// A pre-declaration linked to a registered Tesnar file, with invoices and lines added by the
// test, for the registration and closing packages.

#include "core/Loaders.h"
#include "messaging/PaketFixture.h"
#include "messaging/TescilKapanisPaketi.h"
#include "partnerdocs/WoIn.h"

namespace ov::test {

class TescilKapanisTest : public PaketTest {
protected:
    // The Tesnar file and the pre-declaration linked to it.
    void beyanname(const char* beyanTuru) {
        dosya = insert("DOSYALAR", {{"BEYANTURU", beyanTuru},
                                    {"TESCILNO", "24341300IM000123"},
                                    {"TESCILTARIHI", "2024-03-01 00:00:00.000"},
                                    {"BEYANNAMEIPTAL", false}});
        ob.OnBeyannameID = insert("OV_OnBeyanname", {{"OnBeyannameYili", 2024},
                                                     {"OnBeyannameNo", 7},
                                                     {"BeyanTuru", beyanTuru},
                                                     {"TesnarDosyaID", dosya}});
        ob.BeyanTuru = QString::fromLatin1(beyanTuru);
        ob.TesnarDosyaID = dosya;
        ob.found = true;
    }
    void faaliyetRaporu(int hatDurumu, const char* makbuzTarihi, const char* intacTarihi,
                        const char* makbuzNo = "VM-88") {
        insert("FAALIYETRAPOREK", {{"DOSYAID", dosya},
                                   {"HATDURUMU", hatDurumu},
                                   {"VERGIMAKBUZLARIALINMAZAMANI", makbuzTarihi},
                                   {"VERGIMAKBUZLARINO", makbuzNo},
                                   {"INTACTARIHI", intacTarihi},
                                   {"GECITHSONAERMETARIHI", "2024-06-30 00:00:00.000"}});
    }
    int fatura(const char* faturaNo, const char* ithalatNo, const char* ithalatNo2 = "") {
        return insert("OV_Fatura", {{"FaturaNo", faturaNo},
                                    {"FaturaTarihi", "2024-02-20 00:00:00.000"},
                                    {"IthalatNo", ithalatNo},
                                    {"IthalatNo2", ithalatNo2},
                                    {"FaturaDovizi", "EUR"},
                                    {"FaturaTutari", 1000}});
    }
    // An invoice line and the pre-declaration line made of it; returns the latter's id.
    int satir(int faturaID, int sira, const NamedValues& kalemAlanlari = {},
              const NamedValues& faturaKalemAlanlari = {}) {
        NamedValues fk{
            {"FaturaID", faturaID}, {"Sira", sira}, {"ParcaKodu", "12.34567.89"}, {"Tutari", 100}};
        birlestir(fk, faturaKalemAlanlari);
        const int faturaKalem = insert("OV_FaturaKalem", fk);
        faturaKalemleri.append(faturaKalem);
        NamedValues k{{"OnBeyannameID", ob.OnBeyannameID},
                      {"FaturaKalemID", faturaKalem},
                      {"BeyannameKalemSiraNo", sira},
                      {"FaturaTutari", 100},
                      {"BtutKG", 2.5},
                      {"NetKG", 2}};
        birlestir(k, kalemAlanlari);
        return insert("OV_OnBeyannameKalem", k);
    }
    // A Tesnar line of the file with one part; returns the part's KALEMDIGERID.
    int tesnarParcasi(int kalemSira, const NamedValues& kalemAlanlari = {}) {
        NamedValues kl{
            {"DOSYAID", dosya}, {"KALEMSIRANO", kalemSira}, {"FATURATUTARI", 100}, {"KAPADEDI", 4}};
        birlestir(kl, kalemAlanlari);
        const int kalemID = insert("KALEMLER", kl);
        return insert("KALEMDIGER", {{"KALEMID", kalemID}, {"FATURATUTARI", 100}});
    }

    TMesajStrList paketle(const QString& tip, const QString& secim = kTumIsEmirleri) {
        TTescilKapanisSecenekleri s;
        s.PaketTipi = tip;
        s.IsEmriSecimi = secim;
        if (tip == kPaketKapanis)
            s.ParcaBazliVergiler = ParcaVergileriHesapla(dosya);
        TMesajStrList liste;
        duzeltmeler.clear();
        Tescil_Kapanis_PaketHazirla(ob, s, liste, duzeltmeler);
        return liste;
    }

public:
    // A package read back through the model.
    struct Okunan {
        std::unique_ptr<ov::xml::Document> doc;
        IXMLWoIn* woin = nullptr;
    };
    static Okunan oku(const TMesajStrType& paket) {
        Okunan o;
        o.doc = ov::xml::Document::fromText(paket.MesajStr);
        o.doc->setNodeAutoCreate(false);
        o.woin = GetWoIn(*o.doc);
        return o;
    }
    static IXMLWoIn_Invoice_InvoiceLine* ilkSatir(const Okunan& o) {
        return o.woin->Get_Invoice()->Get_Item(0)->Get_InvoiceLine()->Get_Item(0);
    }

    // The line's RejimKodu and DIIBSatirKodu, and its invoice line's DIIBSatirKodu and DIIBNo.
    QVariantList satirRejimi(int obk, int fk) {
        return {
            scalar("SELECT RejimKodu FROM OV_OnBeyannameKalem WHERE OnBeyannameKalemID = ?", {obk}),
            scalar("SELECT DIIBSatirKodu FROM OV_OnBeyannameKalem WHERE OnBeyannameKalemID = ?",
                   {obk}),
            scalar("SELECT DIIBSatirKodu FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {fk}),
            scalar("SELECT DIIBNo FROM OV_FaturaKalem WHERE FaturaKalemID = ?", {fk})};
    }

protected:
    int dosya = 0;
    TOVOnBeyannameType ob;
    QList<int> faturaKalemleri;
    TRejimDuzeltmeleri duzeltmeler;
};

}  // namespace ov::test
