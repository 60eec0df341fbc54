#include "messaging/formOnBeyannameGosterGonder.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "platform/ui/WorkFolder.h"

TfrmOnBeyannameGosterGonder::TfrmOnBeyannameGosterGonder(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Ön Beyanname Mesaj Gönderim"));
    auto* ana = new QVBoxLayout(this);
    PanelMesajTipi = new QLabel(this);
    QFont kalin = PanelMesajTipi->font();
    kalin.setBold(true);
    kalin.setPointSize(kalin.pointSize() + 2);
    PanelMesajTipi->setFont(kalin);
    PanelMesajTipi->setAlignment(Qt::AlignCenter);
    ana->addWidget(PanelMesajTipi);
    WebBrowser1 = new QPlainTextEdit(this);
    WebBrowser1->setReadOnly(true);
    WebBrowser1->setLineWrapMode(QPlainTextEdit::NoWrap);
    ana->addWidget(WebBrowser1, 1);
    PanelMesajSoru = new QLabel(this);
    PanelMesajSoru->setFont(kalin);
    PanelMesajSoru->setAlignment(Qt::AlignCenter);
    ana->addWidget(PanelMesajSoru);
    auto* alt = new QHBoxLayout;
    BitBtnGonderim = new QPushButton(QStringLiteral("&Gönder"), this);
    BitBtn2 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtnGonderim->setAutoDefault(false);
    BitBtn2->setAutoDefault(false);
    alt->addStretch(1);
    alt->addWidget(BitBtnGonderim);
    alt->addWidget(BitBtn2);
    ana->addLayout(alt);
    connect(BitBtnGonderim, &QPushButton::clicked, this, [this] {
        Onaylandi = true;
        accept();
    });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(1020), FormYukseklikSiniri(900));
}

void TfrmOnBeyannameGosterGonder::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PanelMesajTipi->setText(MesajTipi + QStringLiteral(" Mesaj ") + QString::number(Kacinci) +
                            u'/' + QString::number(ToplamMesaj));
    PanelMesajSoru->setText(MesajTipi + u' ' + QString::number(Kacinci) +
                            QStringLiteral(". mesajı gönderilsin mi? (Toplam Mesaj: ") +
                            QString::number(ToplamMesaj) + u')');
    PanelMesajSoru->setVisible(OnayAl);
    BitBtnGonderim->setVisible(OnayAl);
    if (!Mesaj.isNull()) {
        WebBrowser1->setPlainText(Mesaj);
        return;
    }
    QFile f(ov::workFile(QStringLiteral("temp_gidecekmesaj.xml")));
    if (f.open(QIODevice::ReadOnly)) {
        QByteArray veri = f.readAll();
        if (veri.startsWith("\xEF\xBB\xBF"))
            veri.remove(0, 3);
        WebBrowser1->setPlainText(QString::fromUtf8(veri));
    }
}
