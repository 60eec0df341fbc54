#include "onbeyanname/OnBeyannameKalemIslemleri.h"

#include <QStringList>
#include <algorithm>

#include "core/Lookups.h"
#include "platform/db/Connection.h"
#include "platform/db/Dataset.h"

namespace {

constexpr int kParca = 400;

}  // namespace

void OnBeyannameKalemleriSil(const QList<int>& OnBeyannameKalemIDleri) {
    ov::Connection& c = TesnarBaglantisi();
    for (qsizetype i = 0; i < OnBeyannameKalemIDleri.size(); i += kParca) {
        const QList<int> parca = OnBeyannameKalemIDleri.mid(i, kParca);
        QStringList kosul;
        QVariantList params;
        for (int id : parca) {
            kosul << QStringLiteral(" OnBeyannameKalemID = ?");
            params << id;
        }
        const QString where =
            QStringLiteral(" WHERE ( ") + kosul.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        c.exec(QStringLiteral("DELETE FROM OV_OnBeyannameAcma") + where, params);
        c.exec(QStringLiteral("DELETE FROM OV_OnBeyannameKalem") + where, params);
    }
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
