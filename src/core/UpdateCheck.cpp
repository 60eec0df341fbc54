#include "core/UpdateCheck.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/text/RegionalSettings.h"

namespace {

constexpr qint64 kGuncelleyiciAsgariBoy = 10;
constexpr qint64 kProgramAsgariBoy = 100;

QString tarihSaat(ov::TDateTime t) {
    const ov::RegionalSettings& r = ov::RegionalSettings::current();
    return t.date().toString(r.shortDateFormat) + QLatin1Char(' ') +
           t.time().toString(r.timeFormat);
}

}  // namespace

QString GuncelleyiciDosyaAdi() {
#ifdef _WIN32
    return QStringLiteral("guncelle.exe");
#else
    return QStringLiteral("guncelle");
#endif
}

QString ProgramDosyaAdi() {
#ifdef _WIN32
    return QStringLiteral("Oravik.exe");
#else
    return QStringLiteral("Oravik");
#endif
}

bool TarihDakikaEsit(ov::TDateTime a, ov::TDateTime b) {
    const auto metin = [](ov::TDateTime t) {
        return (t.date().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                t.time().toString(QStringLiteral("HH:mm:ss")))
            .trimmed()
            .left(16);
    };
    return metin(a) == metin(b);
}

bool DosyaZamanlariGetir(const QString& yol, ov::TDateTime& olusturma, ov::TDateTime& yazma,
                         ov::TDateTime& erisim) {
    olusturma = yazma = erisim = ov::TDateTime();
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QDateTime dogum = f.fileTime(QFileDevice::FileBirthTime);
    olusturma = ov::TDateTime::fromDateTime(
        dogum.isValid() ? dogum : f.fileTime(QFileDevice::FileMetadataChangeTime));
    yazma = ov::TDateTime::fromDateTime(f.fileTime(QFileDevice::FileModificationTime));
    erisim = ov::TDateTime::fromDateTime(f.fileTime(QFileDevice::FileAccessTime));
    return true;
}

void DosyaBoyuTarihiGetir(const QString& yol, qint64& boy, ov::TDateTime& zaman) {
    const QFileInfo bilgi(yol);
    boy = bilgi.exists() && bilgi.isFile() ? bilgi.size() : -1;
    ov::TDateTime olusturma, erisim;
    DosyaZamanlariGetir(yol, olusturma, zaman, erisim);
}

DosyaBilgisi DosyaBilgisi::oku(const QString& yol) {
    DosyaBilgisi d;
    DosyaBoyuTarihiGetir(yol, d.boy, d.zaman);
    return d;
}

bool GuncelleyiciEskiMi(bool kayitVar, qint64 kayitBoyu, ov::TDateTime kayitZamani,
                        const DosyaBilgisi& dosya) {
    if (!dosya.var())
        return true;
    return kayitVar && kayitBoyu > kGuncelleyiciAsgariBoy &&
           (dosya.boy != kayitBoyu || !TarihDakikaEsit(dosya.zaman, kayitZamani));
}

bool YeniDerlemeVar(qint64 exeSize, ov::TDateTime exeDateTime, const DosyaBilgisi& dosya) {
    const bool zamanFarkli = !TarihDakikaEsit(dosya.zaman, exeDateTime);
    if (exeSize > kProgramAsgariBoy)
        return dosya.boy != exeSize || zamanFarkli;
    return zamanFarkli;
}

QStringList GuncellemeBilgiSatirlari(const QString& calisanProgram, const DosyaBilgisi& disk,
                                     qint64 exeSize, ov::TDateTime exeDateTime) {
    return {calisanProgram,
            QString(),
            QStringLiteral("Diskteki dosya boyu     : ") + QString::number(disk.boy) +
                QStringLiteral(" bytes"),
            QStringLiteral("Diskteki dosya tarihi   : ") + tarihSaat(disk.zaman),
            QString(),
            QStringLiteral("Sunucudaki dosya boyu   : ") + QString::number(exeSize) +
                QStringLiteral(" bytes"),
            QStringLiteral("Sunucudaki dosya tarihi : ") + tarihSaat(exeDateTime)};
}

QString Sha256Hex(const QByteArray& veri) {
    return QString::fromLatin1(QCryptographicHash::hash(veri, QCryptographicHash::Sha256).toHex());
}

bool GuncelleyiciOnayli(const QByteArray& icerik, const QStringList& onayliOzetler) {
    return !icerik.isEmpty() && onayliOzetler.contains(Sha256Hex(icerik));
}

bool GuncelleyiciDosyasiOnayli(const QString& yol, const QStringList& onayliOzetler) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return false;
    return onayliOzetler.contains(QString::fromLatin1(h.result().toHex()));
}

bool GuncelleyiciYaz(const QString& yol, const QByteArray& icerik, ov::TDateTime zaman,
                     bool& zamanAyarlandi) {
    zamanAyarlandi = false;
    QSaveFile f(yol);
    if (!f.open(QIODevice::WriteOnly) || f.write(icerik) != icerik.size() || !f.commit())
        return false;
    QFile yazilan(yol);
    yazilan.setPermissions(yazilan.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                           QFileDevice::ExeOther);
    if (yazilan.open(QIODevice::ReadWrite))
        zamanAyarlandi = yazilan.setFileTime(zaman.toDateTime(), QFileDevice::FileModificationTime);
    return true;
}
