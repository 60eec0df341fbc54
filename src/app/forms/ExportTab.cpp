#include "app/forms/ExportTab.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "platform/db/Connection.h"
#include "platform/text/TurkishText.h"
#include "platform/ui/Ui.h"
#include "platform/ui/WorkFolder.h"

QString VeriGonderimDurumu(ov::Connection& Db, int DosyaID) {
    if (Db.scalar(
              QStringLiteral("SELECT DATAEXPORTED FROM DOSYALAR WITH(NOLOCK) WHERE DOSYAID = ?"),
              {DosyaID})
            .toBool())
        return QStringLiteral("Evet");
    const int adet =
        Db.scalar(QStringLiteral("SELECT COUNT(*) AS TOPLAM FROM ZEVEXPORT WITH(NOLOCK) "
                                 "WHERE DOSYAID = ?"),
                  {DosyaID})
            .toInt();
    return adet < 1 ? QStringLiteral("Hayır") : QStringLiteral("Yeniden Gönder");
}

QString TopluAktarimSonucMetni(const QDateTime& IslemZamani, int ToplamDosya,
                               const QStringList& Gonderilenler, const QStringList& Hatalilar) {
    QStringList s = {
        QStringLiteral("İŞLEM RAPORU"),
        QStringLiteral("------------"),
        QStringLiteral("İşlem Zamanı: ") +
            IslemZamani.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
        QStringLiteral("Toplam Dosya Sayısı: ") + QString::number(ToplamDosya),
        QStringLiteral("Gönderilen Dosya Sayısı: ") + QString::number(Gonderilenler.size()),
        QStringLiteral("Gönderilemeyen Dosya Sayısı: ") + QString::number(Hatalilar.size())};
    if (!Gonderilenler.isEmpty())
        s << QString() << QStringLiteral("Gönderilenler") << QStringLiteral("-------------")
          << Gonderilenler;
    if (!Hatalilar.isEmpty())
        s << QString() << QStringLiteral("Hatalılar") << QStringLiteral("---------") << Hatalilar;
    return s.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString TopluAktarimSonucYaz(const QDateTime& IslemZamani, int ToplamDosya,
                             const QStringList& Gonderilenler, const QStringList& Hatalilar) {
    const QString yol = ov::workFile(QStringLiteral("TopluAktarimSonuc.txt"));
    QFile::remove(yol);
    QFile f(yol);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(
        ov::toCp1254(TopluAktarimSonucMetni(IslemZamani, ToplamDosya, Gonderilenler, Hatalilar)));
    return f.error() == QFileDevice::NoError ? yol : QString();
}

QString ZevExportIniDosyasi() {
    return ov::workFile(QStringLiteral("zevexport.ini"));
}

void ZevExportBaslat(const QString& KullaniciLOGON, const QString& KullaniciSIFRE) {
    const QString ini = ZevExportIniDosyasi();
    if (!QFile::exists(ini)) {
        const QString secilen = ov::ui().openFileName(
            QStringLiteral("ZevExport Uygulama Konumu Seçimi"), QStringLiteral("ZevExport.exe"),
            QStringLiteral("ZevExport Uygulaması (ZevExport.exe);;Tüm Uygulamalar (*.exe)"));
        if (!secilen.isEmpty()) {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("Ayarlar/ZevExportPath"), secilen);
            s.sync();
        }
    }
    if (!QFile::exists(ini))
        return;
    const QString yol = QSettings(ini, QSettings::IniFormat)
                            .value(QStringLiteral("Ayarlar/ZevExportPath"))
                            .toString();
    if (!yol.isEmpty() && QFileInfo::exists(yol)) {
        // The program takes the logon and the password as two arguments, passed as such and
        // never through a shell.
        ov::ui().startProgram(yol, {KullaniciLOGON, KullaniciSIFRE});
        return;
    }
    QFile::remove(ini);
    ov::ui().message(QStringLiteral(
        "HATA: Uygulama bulunamadı! Lütfen aynı menü seçeneğini tekrar çalıştırarak ZevExport.exe "
        "yolunu yeniden belirleyiniz."));
}
