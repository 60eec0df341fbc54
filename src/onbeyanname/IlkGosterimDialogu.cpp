#include "onbeyanname/IlkGosterimDialogu.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

void TIlkGosterimDialogu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    korumali([this] { FormShow(); });
}

void DuzenlemeyiBirak(ov::Dataset& ds) {
    if (ds.active() && ds.state() != ov::DatasetState::Browse)
        ds.cancel();
}

QHBoxLayout* TIlkGosterimDialogu::KaydetKapatSatiri(QPushButton*& Kaydet, QPushButton*& Kapat) {
    Kaydet = new QPushButton(QStringLiteral("Ka&ydet"), this);
    Kaydet->setObjectName(QStringLiteral("BitBtnKaydet"));
    Kaydet->setDefault(true);
    Kapat = new QPushButton(QStringLiteral("&Kapat"), this);
    Kapat->setObjectName(QStringLiteral("BitBtnKapat"));
    Kapat->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(Kaydet);
    alt->addWidget(Kapat);
    return alt;
}
