#include "onbeyanname/OnBeyannameKalemIslemleri.h"

#include <QStringList>
#include <algorithm>

#include "core/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

void OnBeyannameKalemleriSil(const QList<int>& OnBeyannameKalemIDleri) {
    if (OnBeyannameKalemIDleri.isEmpty())
        return;
    ov::Connection& c = TesnarBaglantisi();
    const TSqlKosul kosul =
        ov::inList(QStringLiteral("OnBeyannameKalemID"), ov::toVariantList(OnBeyannameKalemIDleri));
    c.exec(QStringLiteral("DELETE FROM OV_OnBeyannameAcma WHERE ") + kosul.sql, kosul.params);
    c.exec(QStringLiteral("DELETE FROM OV_OnBeyannameKalem WHERE ") + kosul.sql, kosul.params);
}

TSqlKosul OnBeyannameFaturaKalemleriSQL(const QVariantList& FaturaKalemIDleri) {
    TSqlKosul k = ov::inList(QStringLiteral("FaturaKalemID"), FaturaKalemIDleri);
    k.sql = QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE ") +
            (k.sql.isEmpty() ? QStringLiteral("(FaturaKalemID = 0)") : k.sql) +
            QStringLiteral(" ORDER BY FaturaKalemID");
    return k;
}

TIsEmriKalemleri AyniIsEmirliKalemler(const QList<QPair<int, QString>>& Satirlar,
                                      const QList<int>& Secili) {
    TIsEmriKalemleri s;
    if (Secili.isEmpty())
        return s;
    const int son = *std::max_element(Secili.begin(), Secili.end());
    s.IsEmriNo = Satirlar.value(son).second;
    if (s.IsEmriNo.isEmpty())
        return s;
    for (const auto& [id, no] : Satirlar)
        if (no == s.IsEmriNo)
            s.Kalemler << id;
    return s;
}

int OnBeyannameKalemKopyala(int OnBeyannameKalemID, bool Acmalariyla) {
    ov::Connection& c = TesnarBaglantisi();
    // The columns of the line table as the database has them, the key left out.
    QStringList sutunlar;
    {
        ov::Dataset q(&c);
        q.setSql(QStringLiteral("SELECT * FROM OV_OnBeyannameKalem WITH(NOLOCK) WHERE 1 = 0"));
        q.open();
        for (const QString& ad : q.fieldNames())
            if (ad.compare(QLatin1String("OnBeyannameKalemID"), Qt::CaseInsensitive) != 0)
                sutunlar << ad;
    }
    const QString liste = sutunlar.join(QStringLiteral(", "));
    ov::TransactionScope islem(c);
    const int yeni =
        c.insertReturningIdentity(
             QStringLiteral("INSERT INTO OV_OnBeyannameKalem (") + liste +
                 QStringLiteral(") SELECT ") + liste +
                 QStringLiteral(" FROM OV_OnBeyannameKalem WHERE OnBeyannameKalemID = ?"),
             {OnBeyannameKalemID})
            .toInt();
    if (Acmalariyla)
        c.exec(QStringLiteral("INSERT INTO OV_OnBeyannameAcma (OnBeyannameKalemID, "
                              "AcilacakBeyannameNo, AcilacakSatirNo, Miktar) SELECT ?, "
                              "AcilacakBeyannameNo, AcilacakSatirNo, Miktar FROM "
                              "OV_OnBeyannameAcma WHERE OnBeyannameKalemID = ?"),
               {yeni, OnBeyannameKalemID});
    islem.commit();
    return yeni;
}
