#include "messaging/formVergiGonderGoruntule.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"
#include "platform/ui/WorkFolder.h"

TfrmVergiGonderGoruntule::TfrmVergiGonderGoruntule(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Veri Gönderim Dosya Görüntüleme"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto* ana = new QVBoxLayout(this);
    auto* alanlar = new QFormLayout;
    DosyaAdi = SaltOkunurKutu(this);
    DosyaTipi = SaltOkunurKutu(this);
    GonderimZamani = SaltOkunurKutu(this);
    GonderenKullanici = SaltOkunurKutu(this);
    alanlar->addRow(QStringLiteral("Gönderilen Dosya Adı"), DosyaAdi);
    alanlar->addRow(QStringLiteral("Dosya Tipi"), DosyaTipi);
    alanlar->addRow(QStringLiteral("Gönderim Zamanı"), GonderimZamani);
    alanlar->addRow(QStringLiteral("Gönderen Kullanıcı"), GonderenKullanici);
    ana->addLayout(alanlar);
    Sayfalar = new QTabWidget(this);
    WebBrowser1 = new QPlainTextEdit(Sayfalar);
    RichEdit1 = new QPlainTextEdit(Sayfalar);
    for (QPlainTextEdit* e : {WebBrowser1, RichEdit1}) {
        e->setReadOnly(true);
        e->setLineWrapMode(QPlainTextEdit::NoWrap);
    }
    ana->addWidget(Sayfalar, 1);
    BitBtn1 = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BitBtn1);
    ana->addLayout(alt);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    resize(FormGenislikSiniri(1200), FormYukseklikSiniri(900));

    ov::Dataset& z = *DM1->AQZevExport;
    DosyaAdi->setText(z.fieldByName(QStringLiteral("DATAEXPORTFILENAME")).asString());
    DosyaTipi->setText(z.fieldByName(QStringLiteral("DATAEXPORTTYPESTR")).asString());
    GonderimZamani->setText(z.fieldByName(QStringLiteral("DATAEXPORTTIME")).asString());
    GonderenKullanici->setText(z.fieldByName(QStringLiteral("DATAEXPORTUSERSTR")).asString());
    const QString veri = z.fieldByName(QStringLiteral("EXPORTEDDATA")).asString();
    const bool xml = z.fieldByName(QStringLiteral("DATAEXPORTTYPE")).asInteger() == 0;
    // Written as stored, so what is shown is what went.
    QSaveFile f(ov::workFile(xml ? QStringLiteral("tempdisp_zvexport.xml")
                                 : QStringLiteral("tempdisp_zvexport.txt")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(veri.toUtf8());
        f.commit();
    }
    if (xml) {
        Sayfalar->addTab(WebBrowser1, QStringLiteral("XML Paket"));
        WebBrowser1->setPlainText(veri);
        RichEdit1->hide();
    } else {
        Sayfalar->addTab(RichEdit1, QStringLiteral("Text Paket"));
        RichEdit1->setPlainText(veri);
        WebBrowser1->hide();
    }
}
