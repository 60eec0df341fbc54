#include "messaging/formFaturaGosterGonder.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "platform/ui/WorkFolder.h"

QString GidecekMesajDosyasi() {
    return ov::workFile(QStringLiteral("temp_gidecekmesaj.xml"));
}

bool GidecekMesajYaz(const QString& xml) {
    QSaveFile f(GidecekMesajDosyasi());
    const QByteArray veri = xml.toUtf8();
    return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size() && f.commit();
}

TfrmFaturaGosterGonder::TfrmFaturaGosterGonder(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fatura Mesaj Gönderim"));
    auto* ana = new QVBoxLayout(this);
    PanelBaslik = new QLabel(QStringLiteral("Fatura Mesaj"), this);
    QFont kalin = PanelBaslik->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    PanelBaslik->setFont(kalin);
    PanelBaslik->setAlignment(Qt::AlignCenter);
    ana->addWidget(PanelBaslik);
    WebBrowser1 = new QPlainTextEdit(this);
    WebBrowser1->setReadOnly(true);
    WebBrowser1->setLineWrapMode(QPlainTextEdit::NoWrap);
    ana->addWidget(WebBrowser1, 1);
    PanelSoru = new QLabel(QStringLiteral("Fatura mesaj gönderilsin mi?"), this);
    PanelSoru->setFont(kalin);
    PanelSoru->setAlignment(Qt::AlignCenter);
    ana->addWidget(PanelSoru);
    auto* alt = new QHBoxLayout;
    BtnGonder = new QPushButton(QStringLiteral("&Faturayı Gönder"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    alt->addStretch(1);
    alt->addWidget(BtnGonder);
    alt->addWidget(BtnKapat);
    ana->addLayout(alt);
    connect(BtnGonder, &QPushButton::clicked, this, [this] {
        Onaylandi = true;
        accept();
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(1020), FormYukseklikSiniri(900));
}

void TfrmFaturaGosterGonder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PanelBaslik->setText(MesajTipi + QStringLiteral(" Mesaj"));
    PanelSoru->setText(MesajTipi + QStringLiteral(" mesajı gönderilsin mi?"));
    PanelSoru->setVisible(OnayAl);
    BtnGonder->setVisible(OnayAl);
    if (!Mesaj.isNull()) {
        WebBrowser1->setPlainText(Mesaj);
        return;
    }
    QFile f(GidecekMesajDosyasi());
    if (f.open(QIODevice::ReadOnly))
        WebBrowser1->setPlainText(QString::fromUtf8(f.readAll()));
}
