#include "boom/formBOOMBandaAlisZamaniSecimi.h"

#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/text/RegionalSettings.h"
#include "platform/ui/Clock.h"

TfrmBOOMBandaAlisZamaniSecimi::TfrmBOOMBandaAlisZamaniSecimi(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Banda Alış Zamanı Belirleme"));
    auto* ana = new QVBoxLayout(this);
    auto* grup =
        new QGroupBox(QStringLiteral(" Yükleme dosyası için banda alınma zamanını "), this);
    auto* g = new QVBoxLayout(grup);
    RBBenBelirleyecegim = new QRadioButton(QStringLiteral("Kendim belirleyeceğim (7 Kolon)"), grup);
    g->addWidget(RBBenBelirleyecegim);
    g->addWidget(new QLabel(
        QStringLiteral("Araç, Parça Kodu, Parça Tanımı, Miktar, Birimi,  Ted. Kodu, Ted. Adı"),
        grup));
    DateTimePicker1 = new QDateTimeEdit(ov::clock().now(), grup);
    const ov::RegionalSettings& rs = ov::RegionalSettings::current();
    DateTimePicker1->setDisplayFormat(rs.shortDateFormat + u' ' + rs.timeFormat);
    DateTimePicker1->setCalendarPopup(true);
    g->addWidget(DateTimePicker1);
    RBDosyadan = new QRadioButton(QStringLiteral("BOOM dosyasından okunacak (8 Kolon)"), grup);
    g->addWidget(RBDosyadan);
    g->addWidget(new QLabel(QStringLiteral("Araç, Banda Alınma Zamanı,  Parça Kodu, Parça Tanımı, "
                                           "Miktar, Birimi,  Ted. Kodu, Ted. Adı"),
                            grup));
    ana->addWidget(grup);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BitBtnSec = new QPushButton(QStringLiteral("&SEÇ"), this);
    BitBtnVazgec = new QPushButton(QStringLiteral("&Vazgeç"), this);
    alt->addWidget(BitBtnSec);
    alt->addWidget(BitBtnVazgec);
    ana->addLayout(alt);
    connect(BitBtnSec, &QPushButton::clicked, this, [this] {
        if (RBBenBelirleyecegim->isChecked())
            Secim = 1;
        else if (RBDosyadan->isChecked())
            Secim = 2;
        accept();
    });
    connect(BitBtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
}
