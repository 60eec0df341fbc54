#include "core/formGuncellemeSorusu.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmGuncellemeSorusu::TfrmGuncellemeSorusu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuncellemeSorusu"));
    setWindowTitle(QStringLiteral("Yeni Derleme"));

    GroupBox1 = new QGroupBox(QStringLiteral(" Dosya Bilgileri "), this);
    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setReadOnly(true);
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* kutu = new QVBoxLayout(GroupBox1);
    kutu->addWidget(Memo1);

    Label1 = new QLabel(
        QStringLiteral("Oravik uygulamasının yeni derlemesi var. Güncelleme yapılsın mı?"), this);
    Label1->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));

    BitBtn1 = new QPushButton(QStringLiteral("&EVET"), this);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("&Hayır"), this);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        GuncellemeYap = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BitBtn1);
    dugmeler->addWidget(BitBtn2);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(GroupBox1, 1);
    ana->addWidget(Label1);
    ana->addLayout(dugmeler);
    resize(560, 300);
}

void TfrmGuncellemeSorusu::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    BitBtn1->setFocus();
}
