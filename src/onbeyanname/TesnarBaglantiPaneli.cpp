#include "onbeyanname/TesnarBaglantiPaneli.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ListScreenKit.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "messaging/ArsivPaketi.h"
#include "onbeyanname/TesnarBaglanti.h"
#include "onbeyanname/formTesnarBagla.h"
#include "onbeyanname/formTesnarEsleme.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QString kBaglanmamis = QStringLiteral("Bağlanmamış");

}  // namespace

TTesnarDosyaGorunumu TesnarDosyaBilgileri(int TesnarDosyaID) {
    TTesnarDosyaGorunumu g{kBaglanmamis, {}, {}, {}};
    if (TesnarDosyaID <= 0)
        return g;
    OkumaSorgusu d(QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,"
                                  "CIKISTAKIARACINKIMLIGI FROM DOSYALAR WITH(NOLOCK) WHERE "
                                  "DOSYAID = ?"),
                   {TesnarDosyaID});
    if (!d.bos())
        g = {DosyaNoFormatla(d.tam("DOSYAYIL"), d.tam("DOSYANO")), d.metin("TESCILNO"),
             d.metin("TESCILTARIHI"), d.metin("CIKISTAKIARACINKIMLIGI")};
    return g;
}

TTesnarBelgeGorunumu TesnarFaturaBilgileri(int TesnarFaturaID, const QString& onceki) {
    if (TesnarFaturaID < 1)
        return {kBaglanmamis, {}};
    TTesnarBelgeGorunumu g{onceki, {}};
    OkumaSorgusu f(QStringLiteral("SELECT FTFATURAID,FTFATURASERI,FTFATURANO,FTFATURATARIHI,"
                                  "EFATURATYPE,EFATURAINVOICEID FROM FTFATURA WITH(NOLOCK) WHERE "
                                  "FTFATURAID = ?"),
                   {TesnarFaturaID});
    if (f.bos())
        return g;
    const int tip = f.tam("EFATURATYPE");
    if (tip >= 0 && tip <= 2)
        g.No = TesnarFaturaNoMetni(tip, f.metin("FTFATURASERI"), f.metin("FTFATURANO"),
                                   f.metin("EFATURAINVOICEID"));
    g.Tarih = f.metin("FTFATURATARIHI");
    return g;
}

TTesnarBelgeGorunumu TesnarDekontBilgileri(int TesnarDekontID) {
    if (TesnarDekontID <= 0)
        return {kBaglanmamis, {}};
    OkumaSorgusu d(QStringLiteral("SELECT FTDEKONTID,FTDSIRANO,FTDTARIH FROM FTDEKONT "
                                  "WITH(NOLOCK) WHERE FTDEKONTID = ?"),
                   {TesnarDekontID});
    if (d.bos())
        return {};
    return {d.metin("FTDSIRANO"), d.metin("FTDTARIH")};
}

bool EkDekontMu(int OnBeyannameID, int TesnarDekontID) {
    OkumaSorgusu s(QStringLiteral("SELECT EkDekontID FROM OV_EkDekontlar WITH(NOLOCK) WHERE "
                                  "OnBeyannameID = ? AND TesnarDekontID = ?"),
                   {OnBeyannameID, TesnarDekontID});
    return !s.bos();
}

int EkDekontlariEkle(int OnBeyannameID, int AnaDekontID, const QStringList& DekontIDleri) {
    int eklenen = 0;
    for (const QString& metin : DekontIDleri) {
        bool ok = false;
        const int id = metin.trimmed().toInt(&ok);
        if (!ok || id <= 0 || id == AnaDekontID || EkDekontMu(OnBeyannameID, id))
            continue;
        DM1->TesnarDB->exec(QStringLiteral("INSERT INTO OV_EkDekontlar (OnBeyannameID, "
                                           "TesnarDekontID) VALUES (?, ?)"),
                            {OnBeyannameID, id});
        ++eklenen;
    }
    return eklenen;
}

// ---------------------------------------------------------------- panel

TTesnarBaglantiPaneli::TTesnarBaglantiPaneli(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TesnarBaglantiPaneli"));
    auto kutu = [this](const char* ad) {
        QLineEdit* e = SaltOkunurKutu(this);
        e->setObjectName(QString::fromLatin1(ad));
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("22341300IM000123")) +
                           16);
        return e;
    };
    auto dugme = [this](const char* ad, const QString& yazi, const QString& ipucu = {}) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QString::fromLatin1(ad));
        b->setAutoDefault(false);
        if (!ipucu.isEmpty())
            b->setToolTip(ipucu);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(yazi) + 24);
        return b;
    };
    EditTesnarDosyaNo = kutu("EditTesnarDosyaNo");
    EditTescilNo = kutu("EditTescilNo");
    EditTescilTarihi = kutu("EditTescilTarihi");
    EditCikistakiAracinKimligi = kutu("EditCikistakiAracinKimligi");
    EditFaturaNo = kutu("EditFaturaNo");
    EditFaturaTarihi = kutu("EditFaturaTarihi");
    EditDekontNo = kutu("EditDekontNo");
    EditDekontTarihi = kutu("EditDekontTarihi");
    DBEditBeyannameImagePath = kutu("DBEditBeyannameImagePath");
    DBEditBeyannameImagePath->setProperty("dataField", QStringLiteral("BeyannameImagePath"));
    BitBtnDosyaBagla = dugme("BitBtnDosyaBagla", QStringLiteral("<< Bağla"));
    BitBtnFaturaBagla = dugme("BitBtnFaturaBagla", QStringLiteral("<< Bağla"));
    BitBtnFaturaCoz = dugme("BitBtnFaturaCoz", QStringLiteral("X"), QStringLiteral("Fatura Çöz"));
    BitBtnDekontBagla = dugme("BitBtnDekontBagla", QStringLiteral("<< Bağla"));
    BitBtnDekontCoz = dugme("BitBtnDekontCoz", QStringLiteral("X"), QStringLiteral("Dekont Çöz"));
    BitBtnImajSec = dugme("BitBtnImajSec", QStringLiteral(". . ."));
    BitBtnImajSil = dugme("BitBtnImajSil", QStringLiteral("X"));
    BitBtnTesnarParcaBagla = dugme("BitBtnTesnarParcaBagla", QStringLiteral("Tesnar Parça Bağla"));
    BitBtnKDIsEmriIsle = dugme("BitBtnKDIsEmriIsle", QStringLiteral("Tesnar K.D. İş Emri İşle"));

    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    int satir = 0;
    auto ekle = [&](const QString& etiket, QWidget* w, QWidget* b1 = nullptr,
                    QWidget* b2 = nullptr) {
        g->addWidget(new QLabel(etiket, this), satir, 0);
        g->addWidget(w, satir, 1);
        if (b1)
            g->addWidget(b1, satir, 2);
        if (b2)
            g->addWidget(b2, satir, 3);
        ++satir;
    };
    ekle(QStringLiteral("Tesnar Dosya No"), EditTesnarDosyaNo, BitBtnDosyaBagla);
    ekle(QStringLiteral("Tescil No"), EditTescilNo);
    ekle(QStringLiteral("Tescil Tarihi"), EditTescilTarihi);
    ekle(QStringLiteral("Çıkıştaki Aracın Kimliği"), EditCikistakiAracinKimligi);
    ekle(QStringLiteral("Fatura No"), EditFaturaNo, BitBtnFaturaBagla, BitBtnFaturaCoz);
    ekle(QStringLiteral("Fatura Tarihi"), EditFaturaTarihi);
    ekle(QStringLiteral("Dekont No"), EditDekontNo, BitBtnDekontBagla, BitBtnDekontCoz);
    ekle(QStringLiteral("Dekont Tarihi"), EditDekontTarihi);
    ekle(QStringLiteral("Beyanname İmaj PDF Yolu"), DBEditBeyannameImagePath, BitBtnImajSec,
         BitBtnImajSil);
    auto* araclar = new QHBoxLayout;
    araclar->addWidget(BitBtnTesnarParcaBagla);
    araclar->addWidget(BitBtnKDIsEmriIsle);
    araclar->addStretch(1);
    g->addLayout(araclar, satir, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setRowStretch(satir + 1, 1);

    // the receipts tab
    DekontlarSekmesi = new QWidget;
    DekontlarSekmesi->setObjectName(QStringLiteral("DekontlarSekmesi"));
    cxGridEkDekontlar = SaltOkunurListe(DM1->AQOV_EkDekontlar.get(), DekontlarSekmesi);
    cxGridEkDekontlar->setObjectName(QStringLiteral("cxGridEkDekontlar"));
    BitBtnEkDekontBagla = new QPushButton(QStringLiteral("<< Dekont Bağla"), DekontlarSekmesi);
    BitBtnEkDekontBagla->setObjectName(QStringLiteral("BitBtnEkDekontBagla"));
    BitBtnEkDekontKaldir = new QPushButton(QStringLiteral("Dekont Bağı Kaldır"), DekontlarSekmesi);
    BitBtnEkDekontKaldir->setObjectName(QStringLiteral("BitBtnEkDekontKaldir"));
    auto* dl = new QHBoxLayout(DekontlarSekmesi);
    dl->addWidget(cxGridEkDekontlar, 1);
    auto* db = new QVBoxLayout;
    for (QPushButton* b : {BitBtnEkDekontBagla, BitBtnEkDekontKaldir}) {
        b->setAutoDefault(false);
        db->addWidget(b);
    }
    db->addStretch(1);
    dl->addLayout(db);

    auto bagla = [this](QPushButton* b, void (TTesnarBaglantiPaneli::*islev)()) {
        connect(b, &QPushButton::clicked, this,
                [this, islev] { korumali([&] { (this->*islev)(); }); });
    };
    bagla(BitBtnDosyaBagla, &TTesnarBaglantiPaneli::dosyaBagla);
    bagla(BitBtnFaturaBagla, &TTesnarBaglantiPaneli::faturaBagla);
    bagla(BitBtnFaturaCoz, &TTesnarBaglantiPaneli::faturaCoz);
    bagla(BitBtnDekontBagla, &TTesnarBaglantiPaneli::dekontBagla);
    bagla(BitBtnDekontCoz, &TTesnarBaglantiPaneli::dekontCoz);
    bagla(BitBtnImajSec, &TTesnarBaglantiPaneli::imajSec);
    bagla(BitBtnImajSil, &TTesnarBaglantiPaneli::imajSil);
    bagla(BitBtnTesnarParcaBagla, &TTesnarBaglantiPaneli::TesnarParcaBagla);
    bagla(BitBtnKDIsEmriIsle, &TTesnarBaglantiPaneli::TesnarKDIsEmriIsle);
    bagla(BitBtnEkDekontBagla, &TTesnarBaglantiPaneli::ekDekontBagla);
    bagla(BitBtnEkDekontKaldir, &TTesnarBaglantiPaneli::ekDekontKaldir);
}

void SecimSonucunuUygula(const std::function<void()>& calistir,
                         const std::function<void()>& uygula) {
    std::exception_ptr hata;
    try {
        calistir();
    } catch (...) {
        hata = std::current_exception();
    }
    uygula();
    if (hata)
        std::rethrow_exception(hata);
}

ov::Dataset& TTesnarBaglantiPaneli::ob() const {
    return *DM1->AQOV_OnBeyanname;
}

int TTesnarBaglantiPaneli::alan(const char* ad) const {
    return ob().fieldByName(QLatin1String(ad)).asInteger();
}

void TTesnarBaglantiPaneli::yaz(const char* ad, const QVariant& deger) {
    ov::Dataset& d = ob();
    if (d.state() == ov::DatasetState::Browse)
        d.edit();
    d.fieldByName(QLatin1String(ad)).setValue(deger);
    d.post();
    d.edit();
    DBEditBeyannameImagePath->setText(
        d.fieldByName(QStringLiteral("BeyannameImagePath")).asString());
}

void TTesnarBaglantiPaneli::Goster() {
    korumali([&] {
        TesnarDosyaBilgileriGoster();
        TesnarFaturaBilgileriGoster();
        TesnarDekontBilgileriGoster();
        BeyannamePDFCheck();
        DBEditBeyannameImagePath->setText(
            ob().fieldByName(QStringLiteral("BeyannameImagePath")).asString());
    });
}

void TTesnarBaglantiPaneli::TesnarDosyaBilgileriGoster() {
    const TTesnarDosyaGorunumu g = TesnarDosyaBilgileri(alan("TesnarDosyaID"));
    EditTesnarDosyaNo->setText(g.DosyaNo);
    EditTescilNo->setText(g.TescilNo);
    EditTescilTarihi->setText(g.TescilTarihi);
    EditCikistakiAracinKimligi->setText(g.CikistakiArac);
}

void TTesnarBaglantiPaneli::TesnarFaturaBilgileriGoster() {
    const TTesnarBelgeGorunumu g =
        TesnarFaturaBilgileri(alan("TesnarFaturaID"), EditFaturaNo->text());
    EditFaturaNo->setText(g.No);
    EditFaturaTarihi->setText(g.Tarih);
}

void TTesnarBaglantiPaneli::TesnarDekontBilgileriGoster() {
    const TTesnarBelgeGorunumu g = TesnarDekontBilgileri(alan("TesnarDekontID"));
    EditDekontNo->setText(g.No);
    EditDekontTarihi->setText(g.Tarih);
}

void TTesnarBaglantiPaneli::BeyannamePDFCheck() {
    if (alan("TesnarDosyaID") <= 0)
        return;
    ::BeyannamePDFCheck(ob(), DM1->SBT_FaturaPDFKaynakKlasor);
}

void TTesnarBaglantiPaneli::dosyaBagla() {
    OkumaSorgusu s(QStringLiteral("SELECT COUNT(*) AS SAYI FROM OV_OnBeyannameKalem WITH(NOLOCK) "
                                  "WHERE OnBeyannameID = ?"),
                   {alan("OnBeyannameID")});
    TfrmTesnarDosyaBagla f(window());
    f.BeyanTuru = ob().fieldByName(QStringLiteral("BeyanTuru")).asString();
    f.DeclarationLinesRowCount = s.tam("SAYI");
    SecimSonucunuUygula([&] { f.exec(); },
                        [&] {
                            if (f.local_TesnarAccessID > 0) {
                                yaz("TesnarDosyaID", f.local_TesnarAccessID);
                                TesnarDosyaBilgileriGoster();
                            }
                        });
}

void TTesnarBaglantiPaneli::faturaBagla() {
    TfrmTesnarFaturaBagla f(window());
    f.TescilNo = EditTescilNo->text();
    SecimSonucunuUygula([&] { f.exec(); },
                        [&] {
                            if (f.FaturaID > 0) {
                                yaz("TesnarFaturaID", f.FaturaID);
                                TesnarFaturaBilgileriGoster();
                            }
                        });
}

void TTesnarBaglantiPaneli::faturaCoz() {
    if (alan("TesnarFaturaID") <= 0)
        return;
    if (ov::ui().ask(EditFaturaNo->text() +
                         QStringLiteral(" nolu faturayı bu ön beyanname tanımından ayırmak istiyor "
                                        "musunuz?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    yaz("TesnarFaturaID", 0);
    TesnarFaturaBilgileriGoster();
}

void TTesnarBaglantiPaneli::dekontBagla() {
    TfrmTesnarDekontBagla f(window());
    f.TescilNo = EditTescilNo->text();
    SecimSonucunuUygula(
        [&] { f.exec(); },
        [&] {
            if (f.DekontID <= 0)
                return;
            if (EkDekontMu(alan("OnBeyannameID"), f.DekontID))
                ov::ui().message(QStringLiteral("HATA: Bu dekont daha önceden bağlanmış."));
            else
                yaz("TesnarDekontID", f.DekontID);
            TesnarDekontBilgileriGoster();
        });
}

void TTesnarBaglantiPaneli::dekontCoz() {
    if (alan("TesnarDekontID") <= 0)
        return;
    if (ov::ui().ask(EditDekontNo->text() +
                         QStringLiteral(" nolu dekontu bu ön beyanname tanımından ayırmak istiyor "
                                        "musunuz?"),
                     ov::Ui::Buttons::YesNo) != ov::Ui::Answer::Yes)
        return;
    yaz("TesnarDekontID", 0);
    TesnarDekontBilgileriGoster();
}

void TTesnarBaglantiPaneli::imajSec() {
    const QString mevcut = ob().fieldByName(QStringLiteral("BeyannameImagePath")).asString();
    const QString yol =
        ov::ui().openFileName(QStringLiteral("Imaj PDF Dosyası Seçimi"),
                              !mevcut.isEmpty() ? mevcut : DM1->SBT_FaturaPDFKaynakKlasor,
                              QStringLiteral("PDF Dosyalar (*.pdf);;Tüm Dosyalar (*.*)"));
    if (!yol.isEmpty() && QFileInfo::exists(yol))
        yaz("BeyannameImagePath", yol);
}

void TTesnarBaglantiPaneli::imajSil() {
    if (ob().fieldByName(QStringLiteral("BeyannameImagePath")).asString().isEmpty())
        return;
    if (ov::ui().ask(QStringLiteral("Beyanname imaj PDF yolu silinsin mi?"),
                     ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok)
        yaz("BeyannameImagePath", QVariant());
}

void TTesnarBaglantiPaneli::TesnarParcaBagla() {
    if (DM1->SuperKullanici != 1) {
        ov::ui().message(
            QStringLiteral("HATA: Bu bölüme sadece YÖNETİCİ yetkisine sahip kullanıcılar "
                           "girebilir."));
        return;
    }
    if (alan("TesnarDosyaID") <= 0) {
        ov::ui().message(
            QStringLiteral("Bu özelliği kullanabilmeniz için Tesnar dosyasının "
                           "bağlanmış olması gerekir!"));
        return;
    }
    TfrmTesnarEsleme f(window());
    f.exec();
}

void TTesnarBaglantiPaneli::TesnarKDIsEmriIsle() {
    TfrmTesnarKDIsEmriIsle f(window());
    f.exec();
}

void TTesnarBaglantiPaneli::DekontlarGosterildi(bool gorunur) {
    korumali([&] {
        ov::Dataset& e = *DM1->AQOV_EkDekontlar;
        e.close();
        if (!gorunur)
            return;
        e.paramByName(QStringLiteral("OnBeyannameID")).setValue(alan("OnBeyannameID"));
        e.open();
        AlanlariGoster(e, {{"DekontNo", "Dekont No"}, {"DekontTarihi", "Dekont Tarihi"}});
        for (int sutun : cxGridEkDekontlar->visibleColumns())
            cxGridEkDekontlar->setColumnWidth(sutun, 160);
    });
}

void TTesnarBaglantiPaneli::ekDekontBagla() {
    TfrmTesnarDekontBagla f(window());
    f.TescilNo = EditTescilNo->text();
    f.Multi = true;
    SecimSonucunuUygula([&] { f.exec(); }, [&] { ekDekontlariUygula(f.DekontIDList); });
}

void TTesnarBaglantiPaneli::ekDekontlariUygula(const QStringList& DekontIDList) {
    if (DekontIDList.isEmpty())
        return;
    const int eklenen =
        EkDekontlariEkle(alan("OnBeyannameID"), alan("TesnarDekontID"), DekontIDList);
    if (DM1->AQOV_EkDekontlar->active())
        DM1->AQOV_EkDekontlar->requery();
    ov::ui().message(QString::number(eklenen) +
                     QStringLiteral(" Adet dekont ön beyannameye bağlanmıştır."));
    TesnarDekontBilgileriGoster();
}

void TTesnarBaglantiPaneli::ekDekontKaldir() {
    ov::Dataset& e = *DM1->AQOV_EkDekontlar;
    if (!e.active() || e.isEmpty())
        return;
    if (ov::ui().ask(e.fieldByName(QStringLiteral("DekontNo")).asString() +
                         QStringLiteral(" nolu dekont bağını kaldırmak istiyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok)
        e.deleteRecord();
}
