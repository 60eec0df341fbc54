#include "onbeyanname/formOBTasimaSenediGir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/TDM1.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

TfrmOBTasimaSenediGir::TfrmOBTasimaSenediGir(QWidget* parent) : TIlkGosterimDialogu(parent) {
    setWindowTitle(QStringLiteral("Taşıma Senedi Giriş & Güncelleme"));
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    DBEditTasimaSenediNo = new QLineEdit(this);
    DBEditTasimaSenediNo->setObjectName(QStringLiteral("DBEditTasimaSenediNo"));
    auto* satir = new QHBoxLayout;
    satir->addWidget(new QLabel(QStringLiteral("Taşıma Senedi No"), this));
    satir->addWidget(DBEditTasimaSenediNo, 1);
    QHBoxLayout* alt = KaydetKapatSatiri(BitBtnKaydet, BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(satir);
    ana->addStretch(1);
    ana->addLayout(alt);
    baglayici_.addText(DBEditTasimaSenediNo, DM1->AQOV_OBTasimaSenetleri.get(),
                       QStringLiteral("TasimaSenediNo"));
    resize(420, sizeHint().height());
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] {
        korumali([this] {
            DM1->AQOV_OBTasimaSenetleri->post();
            accept();
        });
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmOBTasimaSenediGir::FormShow() {
    ov::Dataset& belgeler = *DM1->AQOV_OBTasimaSenetleri;
    if (YeniOBTasimaSenedi) {
        const int acma =
            DM1->AQOV_OzetBeyanAcma->fieldByName(QStringLiteral("OzetBeyanID")).asInteger();
        belgeler.append();
        belgeler.fieldByName(QStringLiteral("OzetBeyanID")).setAsInteger(acma);
    } else {
        belgeler.edit();
    }
    baglayici_.toWidgets();
    DBEditTasimaSenediNo->setFocus();
}

void TfrmOBTasimaSenediGir::done(int r) {
    if (r == QDialog::Rejected)
        DuzenlemeyiBirak(*DM1->AQOV_OBTasimaSenetleri);
    QDialog::done(r);
}
