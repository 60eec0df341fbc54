#include "boom/formBOOMProcess.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TDM1.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmBOOMProcess::TfrmBOOMProcess(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("BOOM Eski İşlem Girişi"));
    // By firm and part code: another firm's row of the same part is not this firm's past.
    AQOV_BOOMProcess = std::make_unique<ov::Dataset>(DM1->TesnarDB.get());
    AQOV_BOOMProcess->setSql(
        QStringLiteral("SELECT * FROM OV_BOOMProcess WITH(NOLOCK) WHERE "
                       "FIRMAID = :FIRMAID AND ParcaKodu = :ParcaKodu"));
    auto* ana = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral(" Parça Geçmiş İşlem Bilgileri "), this);
    auto* f = new QFormLayout(grup);
    EditParcaKodu = new QLineEdit(grup);
    EditParcaKodu->setReadOnly(true);
    DBEditMiktar = new QLineEdit(grup);
    f->addRow(QStringLiteral("Parça Kodu"), EditParcaKodu);
    f->addRow(QStringLiteral("Geçmiş İşlem Miktarı"), DBEditMiktar);
    ana->addWidget(grup);
    auto* alt = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("Sil"), this);
    SpeedButton1->setToolTip(QStringLiteral("İşlem Kaydını Sil"));
    BitBtnKaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    for (QPushButton* b : {SpeedButton1, BitBtnKaydet, BitBtnKapat})
        b->setAutoDefault(false);
    alt->addWidget(SpeedButton1);
    alt->addStretch(1);
    alt->addWidget(BitBtnKaydet);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        korumali([&] {
            AQOV_BOOMProcess->post();
            AQOV_BOOMProcess->edit();
            accept();
        });
    });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        korumali([&] {
            if (ov::ui().ask(QStringLiteral("Parça geçmiş işlem bilgisini silmek istiyor musunuz?"),
                             ov::Ui::Buttons::YesNoCancel) != ov::Ui::Answer::Yes)
                return;
            AQOV_BOOMProcess->cancel();
            AQOV_BOOMProcess->deleteRecord();
            accept();
            ov::ui().message(
                ParcaKodu +
                QStringLiteral(" nolu parçaya ait geçmiş BOOM işlem bilgisi silinmiştir."));
        });
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmBOOMProcess::~TfrmBOOMProcess() = default;

void TfrmBOOMProcess::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    korumali([&] { FormShow(); });
}

void TfrmBOOMProcess::FormShow() {
    EditParcaKodu->setText(ParcaKodu);
    ov::Dataset& q = *AQOV_BOOMProcess;
    q.close();
    q.paramByName(QStringLiteral("FIRMAID")).setValue(FIRMAID.toInt());
    q.paramByName(QStringLiteral("ParcaKodu")).setValue(ParcaKodu);
    q.open();
    if (q.isEmpty()) {
        q.append();
        q.fieldByName(QStringLiteral("FIRMAID")).setAsInteger(FIRMAID.toInt());
        q.fieldByName(QStringLiteral("ParcaKodu")).setValue(ParcaKodu);
        q.fieldByName(QStringLiteral("Miktar")).setAsFloat(0);
        SpeedButton1->setEnabled(false);
    } else {
        q.first();
        q.edit();
        SpeedButton1->setEnabled(true);
    }
    baglayici_.addText(DBEditMiktar, &q, QStringLiteral("Miktar"));
    baglayici_.toWidgets();
}

void TfrmBOOMProcess::done(int result) {
    ov::Dataset& q = *AQOV_BOOMProcess;
    if (q.state() == ov::DatasetState::Edit || q.state() == ov::DatasetState::Insert)
        q.cancel();
    QDialog::done(result);
}
