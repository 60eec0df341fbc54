#include "messaging/formSonucGoster.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WorkFolder.h"

namespace {

const QString kDosya = QStringLiteral("TopluAktarimSonuc.txt");

}  // namespace

TfrmSonucGoster::TfrmSonucGoster(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Toplu Gönderim Sonuç Göster"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    BitBtn1 = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Memo1, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtn2);
    ana->addLayout(alt);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmSonucGoster::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    resize(FormGenislikSiniri(700), FormYukseklikSiniri(500));

    // The bulk run writes the file in the workstation's code page.
    QFile f(ov::workFile(kDosya));
    if (f.exists() && f.open(QIODevice::ReadOnly))
        Memo1->setPlainText(ov::fromCp1254(f.readAll()));
}

void TfrmSonucGoster::BitBtn1Click() {
    const QString ad =
        ov::ui().saveFileName(QStringLiteral("Kaydet"), kDosya, QStringLiteral("*.txt (*.txt)"));
    if (ad.isEmpty())
        return;
    QSaveFile f(ad);
    QByteArray metin = ov::toCp1254(Memo1->toPlainText().replace(u'\n', QStringLiteral("\r\n")));
    if (!metin.isEmpty())
        metin += "\r\n";
    if (!f.open(QIODevice::WriteOnly) || f.write(metin) != metin.size() || !f.commit())
        ov::ui().message(QStringLiteral("HATA: Dosya kaydedilemedi!"));
}

void TfrmSonucGoster::keyPressEvent(QKeyEvent* event) {
    // Enter and Esc close it, as its close button is both the default and the cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
