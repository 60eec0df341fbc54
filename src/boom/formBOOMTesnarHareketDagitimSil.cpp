#include "boom/formBOOMTesnarHareketDagitimSil.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "boom/BoomDagitim.h"
#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "core/TDM1Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmBOOMTesnarHareketDagitimSil::TfrmBOOMTesnarHareketDagitimSil(QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Dağıtım Sil"));
    AQDagitimSil_ = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    AQDagitimSil_->setSql(BOOMDagitimListesiSQL());
    tdm1::kullaniciAdiHesabi(*AQDagitimSil_, *DM1->TesnarDB, QStringLiteral("Kullanıcı"));
    AQDagitimSil_->afterOpen = [](ov::Dataset& d) {
        d.disableControls();
        AlanlariGoster(d, {{"DagitimGUID", "Dağıtım GUID"},
                           {"DagitimZamani", "Dağıtım Zamanı"},
                           {"KullaniciIdStr", "Kullanıcı"},
                           {"TekilParcaAdet", "Tekil Parça Adet"},
                           {"DagitimAdet", "Dağıtım Adet"}});
        d.enableControls();
    };
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(new QLabel(QStringLiteral("Dağıtımlar"), this));
    cxGrid1 = SaltOkunurListe(AQDagitimSil_.get(), this);
    ana->addWidget(cxGrid1, 1);
    auto* alt = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("DAĞITIM SİL"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setAutoDefault(false);
    BitBtnKapat->setAutoDefault(false);
    alt->addWidget(BitBtn1);
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { korumali([&] { BitBtn1Click(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(860), FormYukseklikSiniri(420));
}

TfrmBOOMTesnarHareketDagitimSil::~TfrmBOOMTesnarHareketDagitimSil() = default;

void TfrmBOOMTesnarHareketDagitimSil::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    korumali([&] { AQDagitimSil_->open(); });
}

void TfrmBOOMTesnarHareketDagitimSil::done(int result) {
    AQDagitimSil_->close();
    QDialog::done(result);
}

void TfrmBOOMTesnarHareketDagitimSil::BitBtn1Click() {
    if (DM1->SuperKullanici != 1) {
        ov::ui().message(
            QStringLiteral("Bu işlem sadece tam yetkili kullanıcı tarafından yapılabilir."));
        return;
    }
    ov::Dataset& q = *AQDagitimSil_;
    if (!q.active() || q.isEmpty())
        return;
    if (q.recNo() > 1) {
        ov::ui().message(kBOOMSiraliSilmeHatasi);
        return;
    }
    const QString guid = q.fieldByName(QStringLiteral("DagitimGUID")).asString();
    const ov::Field& zaman = q.fieldByName(QStringLiteral("DagitimZamani"));
    if (ov::ui().ask(zaman.asString() + QStringLiteral(" Tarihli ") + guid +
                         QStringLiteral(" GUID nolu dağıtım kayıtları silinecektir. Onaylıyor "
                                        "musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    const QString ret = BOOMDagitimSil(*DM1->TesnarDB, guid, zaman.asDateTime().toDateTime());
    if (!ret.isEmpty()) {
        ov::ui().message(ret);
        return;
    }
    q.close();
    q.open();
    SilmeYapildi = true;
    ov::ui().message(QStringLiteral("İşlem tamamlandı."));
}
