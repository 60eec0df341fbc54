#include "core/MessageLog.h"

#include <QList>

#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/Clock.h"

void MesajKaydet(const QString& Mesaj, const QString& MesajTipi, const QString& IsEmriNo,
                 const QString& FaturaNo, int ilgiliTablo, const QStringList& IlgiliIDler,
                 int Sonuc, const QString& SonucStr) {
    QList<int> idler;
    for (const QString& s : IlgiliIDler) {
        bool ok = false;
        const int id = s.trimmed().toInt(&ok);
        if (!ok)
            throw ov::DbError(QStringLiteral("HATA: '") + s +
                              QStringLiteral("' geçerli bir kayıt numarası değil!"));
        idler << id;
    }

    ov::Connection& c = TesnarBaglantisi();
    ov::TransactionScope islem(c);

    ov::Dataset mesaj(&c);
    mesaj.setSql(QStringLiteral("SELECT * FROM OV_Mesaj WITH(NOLOCK) WHERE MesajID = ?"));
    mesaj.setParams({-1});  // an id that never exists: an empty, updatable row set
    mesaj.open();
    mesaj.append();
    mesaj.fieldByName(QStringLiteral("IslemZamani"))
        .setAsDateTime(ov::TDateTime::fromDateTime(ov::clock().now()));
    mesaj.fieldByName(QStringLiteral("GelenGiden")).setAsInteger(1);
    mesaj.fieldByName(QStringLiteral("KullaniciID")).setAsInteger(DM1->KullaniciId);
    mesaj.fieldByName(QStringLiteral("MesajTipi")).setValue(MesajTipi);
    mesaj.fieldByName(QStringLiteral("Mesaj")).setValue(Mesaj);
    mesaj.fieldByName(QStringLiteral("Sonuc")).setAsInteger(Sonuc);
    mesaj.fieldByName(QStringLiteral("SonucStr")).setValue(SonucStr);
    mesaj.fieldByName(QStringLiteral("IsEmriNo")).setValue(IsEmriNo);
    mesaj.fieldByName(QStringLiteral("FaturaNo")).setValue(FaturaNo);
    mesaj.post();

    if (!idler.isEmpty()) {
        const int mesajID = mesaj.fieldByName(QStringLiteral("MesajID")).asInteger();
        ov::Dataset bag(&c);
        bag.setSql(QStringLiteral("SELECT * FROM OV_MesajBag WITH(NOLOCK) WHERE MesajID = ?"));
        bag.setParams({mesajID});
        bag.open();
        for (int id : idler) {
            bag.append();
            bag.fieldByName(QStringLiteral("MesajID")).setAsInteger(mesajID);
            bag.fieldByName(QStringLiteral("ilgiliTablo")).setAsInteger(ilgiliTablo);
            bag.fieldByName(QStringLiteral("ilgiliTabloID")).setAsInteger(id);
            bag.post();
        }
        bag.close();
    }
    mesaj.close();
    islem.commit();
}
