#include "invoices/FaturaYukleEkrani.h"

#include <QApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TFaturaYukleFirmaGrubu FaturaYukleFirmaGrubu(QWidget* parent) {
    TFaturaYukleFirmaGrubu g;
    g.Grup = new QGroupBox(QStringLiteral(" Çalışılan Firma "), parent);
    g.Button5 = new QPushButton(QStringLiteral(">"), g.Grup);
    g.Button5->setObjectName(QStringLiteral("Button5"));
    g.Button5->setToolTip(QStringLiteral("Listeden seç"));
    g.Edit3 = SaltOkunurKutu(g.Grup);
    g.Edit3->setObjectName(QStringLiteral("Edit3"));
    g.Edit21 = SaltOkunurKutu(g.Grup);
    g.Edit21->setObjectName(QStringLiteral("Edit21"));
    g.Edit21->setMaximumWidth(140);
    g.Button6 = new QPushButton(QStringLiteral("X"), g.Grup);
    g.Button6->setObjectName(QStringLiteral("Button6"));
    g.Button6->setToolTip(QStringLiteral("Seçim iptal"));
    for (QPushButton* b : {g.Button5, g.Button6}) {
        b->setFixedWidth(28);
        b->setAutoDefault(false);
    }
    auto* l = new QHBoxLayout(g.Grup);
    l->addWidget(g.Button5);
    l->addWidget(g.Edit3, 1);
    l->addWidget(g.Edit21);
    l->addWidget(g.Button6);
    return g;
}

void FaturaYukleFirmaGoster(const TFaturaYukleFirmaGrubu& g, const QString& FirmaID) {
    const bool yok = FirmaID == QStringLiteral("0");
    g.Edit3->setText(yok ? QString() : AdresAdiGetir(FirmaID));
    g.Edit21->setText(yok ? QString() : AdresVergiNoGetir(FirmaID));
}

void FaturaYukleFirmaSec(QWidget* sahip, const TFaturaYukleFirmaGrubu& g, QString& FirmaID) {
    const int secilen = CalisilanFirmaSec(sahip, FirmaID.toInt());
    if (secilen > 0) {
        FirmaID = QString::number(secilen);
        FaturaYukleFirmaGoster(g, FirmaID);
    }
}

QString FaturaYukleExcelDosyasi() {
    const QString dosya =
        ov::ui().openFileName(QStringLiteral("Fatura Yükleme (Excel formatı)"), QString(),
                              QStringLiteral("Excel Dosyaları (*.xls*);;Tüm Dosyalar (*.*)"));
    if (dosya.isEmpty() || !QFileInfo::exists(dosya))
        return {};
    if (ov::ui().ask(dosya + QStringLiteral(" Dosyasından Fatura verileriniz yüklenecektir. "
                                            "Onaylıyor musunuz?"),
                     ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return {};
    return dosya;
}

int FaturaYukleIlkSatir(const QLineEdit* edit) {
    bool ok = false;
    const int ilkSatir = edit->text().trimmed().toInt(&ok);
    if (ok && ilkSatir >= 1)
        return ilkSatir;
    hataGoster(QStringLiteral("HATA: '") + edit->text() +
               QStringLiteral("' geçerli bir satır numarası değil."));
    return 0;
}

TFaturaYuklemeSonucu FaturaYukleCalistir(
    QProgressBar* bar, int satirSayisi, const std::function<void(bool)>& dugmeler,
    TFaturaYuklemeAyari ayar,
    const std::function<TFaturaYuklemeSonucu(const TFaturaYuklemeAyari&)>& yukle) {
    ayar.KullaniciId = DM1->KullaniciId;
    ayar.Simdi = ov::TDateTime::fromDateTime(ov::clock().now());
    ayar.ilerleme = [bar](int satir) {
        bar->setValue(satir);
        QApplication::processEvents();
    };
    ayar.hataBildir = [](const QString& hata) { hataGoster(hata); };
    bar->setRange(0, std::max(0, satirSayisi));
    bar->setValue(0);
    dugmeler(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct TBitis {
        QProgressBar* bar;
        const std::function<void(bool)>& dugmeler;
        ~TBitis() {
            QApplication::restoreOverrideCursor();
            bar->setValue(0);
            dugmeler(true);
        }
    } bitis{bar, dugmeler};
    return yukle(ayar);
}
