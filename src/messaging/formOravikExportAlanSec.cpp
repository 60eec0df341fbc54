#include "messaging/formOravikExportAlanSec.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>
#include <vector>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "messaging/VeriDosyasiSemasi.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

using Kutu = std::pair<const char*, const char*>;  // column, caption

const std::vector<Kutu> kFaturaAlanlari = {
    {"IthalatNo", "İthalat No"},
    {"FaturaGUID", "Fatura GUID"},
    {"LadaListNo", "Lada List No"},
    {"FaturaNo", "Fatura No"},
    {"FaturaTarihi", "Fatura Tarihi"},
    {"Satici", "Satıcı"},
    {"Alici", "Alıcı"},
    {"Tasiyici", "Taşıyıcı"},
    {"FaturaTutari", "Fatura Tutarı"},
    {"IskontoTutar", "İskonto Tutarı"},
    {"BrutKG", "Brüt KG"},
    {"NetKG", "Net KG"},
    {"KapAdet", "Kap Adet"},
    {"Konsimento", "Konşimento"},
    {"AraKonsimento", "Ara Konşimento"},
    {"Bedelsiz", "Bedelsiz"},
    {"TeslimSekli", "Teslim Şekli"},
    {"TeslimYeri", "Teslim Yeri"},
    {"TedarikDisiYanMasraf", "Tedarik Dışı Yan Masraf"},
    {"NakilAracTuru", "Nakil Araç Türü"},
    {"TercihEdilenAntrepo", "Tercih Edilen Antrepo"},
    {"TicaretYapilanUlke", "Ticaret Yapılan Ülke"},
    {"TPSOnayKodu", "TPS Onay Kodu"},
    {"TPSOnayTarihi", "TPS Onay Tarihi"},
    {"ToplamIthalatBedeli", "Toplam İthalat Bedeli"},
    {"ATRNo", "ATR No"},
    {"ATRTarihi", "ATR Tarihi"},
    {"BankaYazisiNo", "Banka Yazısı No"},
    {"BTBFormNo", "BTB Form No"},
    {"BTBFormTarihi", "BTB Form Tarihi"},
    {"OdemeSekli", "Ödeme Şekli"},
    {"OdemeTarihi", "Ödeme Tarihi"},
    {"AracGelisZamani", "Araç Geliş Zamanı"},
    {"NavlunFarki", "Navlun Farkı"},
    {"SigortaFarki", "Sigorta Farkı"},
    {"KKDFBilgisi", "KKDF Bilgisi"},
    {"FaturaBelgeler", "<FATURA BELGELER>"},
    {"FaturaMasraflar", "<FATURA MASRAFLAR>"},
    {"FaturaTipi", "Fatura Tipi"},
};

const std::vector<Kutu> kFaturaKalemAlanlari = {
    {"FK_Sira", "Sıra"},
    {"FK_KagitFaturaSira", "Kağıt Fatura Sıra"},
    {"FK_Tutari", "Tutarı"},
    {"FK_BrutKG", "Brüt KG"},
    {"FK_NetKG", "Net KG"},
    {"FK_Miktar", "Miktar"},
    {"FK_ParcaKodu", "Parça Kodu"},
    {"FK_ParcaTanimi", "Parça Tanımı"},
    {"FK_GTIP", "G.T.İ.P"},
    {"FK_BirimFiyati", "Birim Fiyatı"},
    {"FK_IstatistikiMiktar", "İstatistiki Miktar"},
    {"FK_MenseiUlke", "Menşei Ülke"},
    {"FK_TarifeMenseiUlke", "Tarife Menşei Ülke"},
    {"FK_IrsaliyeNo", "İrsaliye No"},
    {"FK_MalzemeSeriNo", "Malzeme Seri No"},
    {"FK_CevrimSonrasiMiktar", "Çevrim Sonrası Miktar"},
    {"FK_KDVOrani", "KDV Oranı"},
    {"FK_DIIBSatirKodu", "DIIB Satır Kodu"},
    {"FK_AracMotorNumarasi", "Araç Motor Numarası"},
    {"FK_AracSaseNumarasi", "Araç Şase Numarası"},
    {"FK_Marka_Turu", "Marka Türü"},
    {"FK_Marka_TescilNo", "Marka Tescil No"},
    {"FK_Marka_Adi", "Marka Adı"},
    {"FK_Marka_ReferansNo", "Marka Referans No"},
    {"FK_Marka_ModelYili", "Marka Model Yılı"},
    {"FK_Marka_Model", "Marka Model"},
    {"FK_Marka_MotorHacmi", "Marka Motor Hacmi"},
    {"FK_MarkaSilindirAdedi", "Marka Silindir Adedi"},
    {"FK_Marka_Renk", "Marka Renk"},
    {"FK_Marka_Vites", "Marka Vites"},
    {"FK_Marka_MotorTipi", "Marka Motor Tipi"},
    {"FK_Marka_MotorGucu", "Marka Motor Gücü"},
    {"FK_AmbarKabulNo", "Ambar Kabul No"},
    {"FK_AmbarKabulTarihi", "Ambar Kabul Tarihi"},
    {"FK_SiparisNo", "Sipariş No"},
    {"FK_SiparisMiktari", "Sipariş Miktarı"},
    {"FK_Bedelsiz", "Bedelsiz"},
    {"FK_OdemeSekli", "Ödeme Şekli"},
    {"FK_FaturaKalemBelgeler", "<FK BELGELER>"},
    {"FK_FaturaKalemMasraf", "<FK MASRAFLAR>"},
};

ov::Dataset& alanlar() {
    return *DM1->AQOV_ExportAlanlar;
}

}  // namespace

TfrmOravikExportAlanSec::TfrmOravikExportAlanSec(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("OravikExport Alan Seçimi"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* ana = new QVBoxLayout(this);

    auto kutu = [this](const Kutu& k, QWidget* ebeveyn) {
        auto* c = new QCheckBox(QString::fromUtf8(k.second), ebeveyn);
        const QString kolon = QString::fromLatin1(k.first);
        c->setObjectName(kolon);
        Secimler.insert(kolon, c);
        // A ticked or unticked box writes its flag; a null flag shows greyed until then.
        connect(c, &QCheckBox::clicked, this, [this, c, kolon](bool on) {
            c->setTristate(false);
            c->setChecked(on);
            if (acik_ && !dolduruluyor_)
                alanlar().fieldByName(kolon).setAsBoolean(on);
        });
        return c;
    };
    auto grup = [&](const QString& baslik, const std::vector<Kutu>& kutular, int sutun) {
        auto* g = new QGroupBox(baslik, this);
        auto* izgara = new QGridLayout(g);
        const int satir = static_cast<int>((kutular.size() + sutun - 1) / sutun);
        for (int i = 0; i < static_cast<int>(kutular.size()); ++i)
            izgara->addWidget(kutu(kutular[i], g), i % satir, i / satir);
        ana->addWidget(g);
    };
    grup(QStringLiteral("Fatura Alanlar"), kFaturaAlanlari, 4);
    grup(QStringLiteral("Fatura Kalem Alanlar"), kFaturaKalemAlanlari, 4);
    Secimler.value(QStringLiteral("ATRNo"))->setEnabled(false);
    Secimler.value(QStringLiteral("ATRTarihi"))->setEnabled(false);

    auto* obk = new QGroupBox(QStringLiteral("Ön Beyanname Kalem Alanlar"), this);
    auto* obkSatir = new QHBoxLayout(obk);
    obkSatir->addWidget(
        kutu({"OBK_ZEVMiktarBirim", "Ön Beyanname Kalem \"ZEV Miktar ve Birimi\""}, obk));
    auto* not_ =
        new QLabel(QStringLiteral("<- Beyannamede çekilen parçanın ZEV miktar ve birimine göre "
                                  "olan kısmı"),
                   obk);
    not_->setStyleSheet(QStringLiteral("color: blue;"));
    obkSatir->addWidget(not_);
    obkSatir->addStretch(1);
    ana->addWidget(obk);

    BitBtn3 = new QPushButton(QStringLiteral("Şema &Oluştur"), this);
    BitBtn2 = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtn1 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn2->setDefault(true);
    BitBtn1->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(BitBtn3);
    alt->addStretch(1);
    alt->addWidget(BitBtn2);
    alt->addWidget(BitBtn1);
    ana->addLayout(alt);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn2Click(); }); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn1Click(); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn3Click(); }); });
}

TfrmOravikExportAlanSec::~TfrmOravikExportAlanSec() = default;

void TfrmOravikExportAlanSec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!acik_)
        korumali([&] { FormShow(); });
}

void TfrmOravikExportAlanSec::FormShow() {
    ov::Dataset& d = alanlar();
    if (!d.active())
        d.open();
    if (d.isEmpty())
        d.append();  // its flags stay null: greyed boxes, read as unticked
    else
        d.edit();
    acik_ = true;
    goster();
}

void TfrmOravikExportAlanSec::goster() {
    dolduruluyor_ = true;
    for (auto it = Secimler.cbegin(); it != Secimler.cend(); ++it) {
        const ov::Field& f = alanlar().fieldByName(it.key());
        QCheckBox* c = it.value();
        c->setTristate(f.isNull());
        c->setCheckState(f.isNull()      ? Qt::PartiallyChecked
                         : f.asBoolean() ? Qt::Checked
                                         : Qt::Unchecked);
    }
    dolduruluyor_ = false;
}

bool TfrmOravikExportAlanSec::kaydet() {
    ov::Dataset& d = alanlar();
    try {
        d.post();
        d.edit();
        return true;
    } catch (const ov::DbError& e) {
        ov::ui().message(e.text());
        return false;
    }
}

void TfrmOravikExportAlanSec::BitBtn2Click() {
    if (kaydet())
        accept();
}

void TfrmOravikExportAlanSec::BitBtn1Click() {
    if (alanlar().modified() &&
        ov::ui().ask(QStringLiteral("Değişiklikler kaydedilsin mi?"), ov::Ui::Buttons::OkCancel) ==
            ov::Ui::Answer::Ok &&
        !kaydet())
        return;
    reject();
}

void TfrmOravikExportAlanSec::BitBtn3Click() {
    if (kaydet())
        SemaOlustur();
}

void TfrmOravikExportAlanSec::SemaOlustur() {
    TOVExportAlanlarType a;
    const auto& adlar = TOVExportAlanlarType::adlar();
    const auto& sira = TOVExportAlanlarType::sira();
    for (int i = 0; i < TOVExportAlanlarType::kSayi; ++i)
        a.*sira[i] = alanlar().fieldByName(QLatin1String(adlar[i])).asBoolean();
    QString ad = ov::ui().saveFileName(QStringLiteral("xsd Şema Kaydet"),
                                       QStringLiteral("ORAVIK_Export_Schema.xsd"),
                                       QStringLiteral("xsd şema (*.xsd)"));
    if (ad.isEmpty())
        return;
    if (QFileInfo(ad).suffix().isEmpty())
        ad += QStringLiteral(".xsd");
    if (!SemaKaydet(SemaSatirlari(a), ad)) {
        ov::ui().message(QStringLiteral("HATA: Şema dosyası kaydedilemedi! ") + ad);
        return;
    }
    ov::ui().openWithAssociatedProgram(ad);
}

void TfrmOravikExportAlanSec::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        korumali([&] { BitBtn1Click(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmOravikExportAlanSec::done(int result) {
    if (acik_) {
        ov::Dataset& d = alanlar();
        if (d.state() == ov::DatasetState::Edit || d.state() == ov::DatasetState::Insert)
            d.cancel();
        d.close();
        acik_ = false;
    }
    QDialog::done(result);
}
