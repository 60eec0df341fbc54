#include "invoices/BilgiFormu.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel* BaslikPaneli(QWidget* parent, const QString& metin) {
    auto* l = new QLabel(metin, parent);
    l->setObjectName(QStringLiteral("Panel1"));
    l->setStyleSheet(QStringLiteral("font-weight: bold; padding: 4px;"));
    return l;
}

QPushButton* KapatSatiriEkle(QDialog* form, QVBoxLayout* ana) {
    auto* b = new QPushButton(QStringLiteral("&Kapat"), form);
    b->setObjectName(QStringLiteral("BitBtnKapat"));
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, form, &QDialog::reject);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(b);
    ana->addLayout(alt);
    return b;
}
