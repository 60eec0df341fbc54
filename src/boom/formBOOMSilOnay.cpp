#include "boom/formBOOMSilOnay.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TfrmBOOMSilOnay::TfrmBOOMSilOnay(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("BOOM Liste Kayıt Silme"));
    auto* ana = new QVBoxLayout(this);
    auto* grup = new QGroupBox(QStringLiteral(" Silme Onay "), this);
    auto* g = new QVBoxLayout(grup);
    LabelAnahtar = new QLabel(grup);
    EditDeger = new QLineEdit(grup);
    TurkceBuyukHarfGir(EditDeger);
    MemoAciklama = new QPlainTextEdit(grup);
    MemoAciklama->setReadOnly(true);
    MemoAciklama->setFixedHeight(70);
    CheckBoxOnay = new QCheckBox(QStringLiteral("Silme işlemini onaylıyorum."), grup);
    g->addWidget(LabelAnahtar);
    g->addWidget(EditDeger);
    g->addWidget(MemoAciklama);
    g->addWidget(CheckBoxOnay);
    ana->addWidget(grup);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BitBtnSil = new QPushButton(QStringLiteral("&Sil"), this);
    BitBtnVazgec = new QPushButton(QStringLiteral("&Vazgeç"), this);
    BitBtnSil->setAutoDefault(false);
    alt->addWidget(BitBtnSil);
    alt->addWidget(BitBtnVazgec);
    ana->addLayout(alt);
    connect(BitBtnSil, &QPushButton::clicked, this, [this] { BitBtnSilClick(); });
    connect(BitBtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    resize(420, 260);
}

void TfrmBOOMSilOnay::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QString tum = QStringLiteral("Tüm BOOM listeleri içerisinde belirtilen ");
    const QString son = QStringLiteral(
        " içeren tüm kayıtlar ve var ise bağlı beyanname hareketleri silinecektir! "
        "Onaylıyor musunuz?");
    if (SilmeAlan == u"ARAÇ") {
        LabelAnahtar->setText(QStringLiteral("Araç No"));
        MemoAciklama->setPlainText(tum + QStringLiteral("Araç No bilgisini") + son);
    } else if (SilmeAlan == u"PARÇAKODU") {
        LabelAnahtar->setText(QStringLiteral("Parça Kodu"));
        MemoAciklama->setPlainText(tum + QStringLiteral("Parça Kodu'nu") + son);
    } else if (SilmeAlan == u"GUID") {
        LabelAnahtar->setText(QStringLiteral("Yükleme GUID"));
        MemoAciklama->setPlainText(tum + QStringLiteral("Yükleme GUID bilgisini") + son);
    }
}

void TfrmBOOMSilOnay::BitBtnSilClick() {
    if (EditDeger->text().trimmed().isEmpty()) {
        ov::ui().message(QStringLiteral(
            "Silme işlemi için gerekli anahtar değer girilmemiş! Lütfen değer giriniz."));
        EditDeger->setFocus();
        return;
    }
    if (!CheckBoxOnay->isChecked()) {
        ov::ui().message(QStringLiteral(
            "HATA: Silme işlemi için onay kutucuğunu işaretleyerek işlemi onaylamalısınız"));
        CheckBoxOnay->setFocus();
        return;
    }
    Onaylandi = true;
    accept();
}
