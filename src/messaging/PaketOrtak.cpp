#include "messaging/PaketOrtak.h"

#include <memory>

#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "platform/db/AdHocQuery.h"

namespace {

// Frees the ad-hoc query however the caller leaves.
struct SorguSahibi {
    ov::Dataset* q = nullptr;
    ~SorguSahibi() { SorguKapat(q); }
};

ov::Dataset& ac(SorguSahibi& s, const QString& sql, const QVariantList& params) {
    s.q = new ov::Dataset(DM1->TesnarDB.get());
    s.q->setSql(sql);
    s.q->setParams(params);
    s.q->open();
    return *s.q;
}

}  // namespace

bool DolarKuru(ov::TDateTime KurTarihi, double& DolarAlis, double& DolarSatis) {
    DolarAlis = 0;
    DolarSatis = 0;
    const TSqlKosul gun = TarihAraligiSQL(QStringLiteral("KURTARIHI"), KurTarihi, KurTarihi);
    SorguSahibi s;
    ov::Dataset& q = ac(s,
                        QStringLiteral("SELECT KURID,KURTARIHI,ALIS01,SATIS01,ALIS12,SATIS12 FROM "
                                       "KURLAR WITH(NOLOCK) WHERE ") +
                            gun.sql,
                        gun.params);
    if (q.eof())
        return false;
    DolarAlis = q.fieldByName(QStringLiteral("ALIS01")).asFloat();
    DolarSatis = q.fieldByName(QStringLiteral("SATIS01")).asFloat();
    return true;
}

QString Get_InvoiceCompanyCode(int OnBeyannameID) {
    SorguSahibi s;
    ov::Dataset& q = ac(
        s,
        QStringLiteral("SELECT OBK.OnBeyannameKalemID,FK.FaturaKalemID,F.FaturaID,F.Company FROM "
                       "OV_OnBeyannameKalem AS OBK WITH(NOLOCK) LEFT JOIN OV_FaturaKalem AS FK "
                       "WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID LEFT JOIN OV_Fatura "
                       "AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID WHERE OBK.OnBeyannameID = ?"),
        {OnBeyannameID});
    for (; !q.eof(); q.next()) {
        const QString company = q.fieldByName(QStringLiteral("Company")).asString().trimmed();
        if (!company.isEmpty())
            return company;
    }
    return {};
}

QString XMLTarih(ov::TDateTime Tarih) {
    return Tarih.date().toString(u"yyyy-MM-dd");
}

QString XMLTarihSaat(ov::TDateTime Zaman) {
    return XMLTarih(Zaman) + u'T' + Zaman.time().toString(u"HH:mm:ss.zzz") + u'Z';
}
