#include "messaging/PaketOrtak.h"

#include "core/OkumaSorgusu.h"
#include "core/TextHelpers.h"

bool DolarKuru(ov::TDateTime KurTarihi, double& DolarAlis, double& DolarSatis) {
    DolarAlis = 0;
    DolarSatis = 0;
    const TSqlKosul gun = TarihAraligiSQL(QStringLiteral("KURTARIHI"), KurTarihi, KurTarihi);
    OkumaSorgusu s(QStringLiteral("SELECT KURID,KURTARIHI,ALIS01,SATIS01,ALIS12,SATIS12 FROM "
                                  "KURLAR WITH(NOLOCK) WHERE ") +
                       gun.sql,
                   gun.params);
    if (s.bos())
        return false;
    DolarAlis = s.ondalik("ALIS01");
    DolarSatis = s.ondalik("SATIS01");
    return true;
}

QString Get_InvoiceCompanyCode(int OnBeyannameID) {
    OkumaSorgusu s(
        QStringLiteral("SELECT OBK.OnBeyannameKalemID,FK.FaturaKalemID,F.FaturaID,F.Company FROM "
                       "OV_OnBeyannameKalem AS OBK WITH(NOLOCK) LEFT JOIN OV_FaturaKalem AS FK "
                       "WITH(NOLOCK) ON FK.FaturaKalemID = OBK.FaturaKalemID LEFT JOIN OV_Fatura "
                       "AS F WITH(NOLOCK) ON F.FaturaID = FK.FaturaID WHERE OBK.OnBeyannameID = ?"),
        {OnBeyannameID});
    for (; !s.sonda(); s.sonraki()) {
        const QString company = s.metin("Company").trimmed();
        if (!company.isEmpty())
            return company;
    }
    return {};
}

QString XMLTarih(ov::TDateTime Tarih) {
    // Four-digit years are written straight: a package writes dates for each of its lines, and
    // QDate's formatting reads its pattern every time.
    const QDate gun = Tarih.date();
    int yil = 0, ay = 0, gunu = 0;
    gun.getDate(&yil, &ay, &gunu);
    if (yil < 1000 || yil > 9999)
        return gun.toString(u"yyyy-MM-dd");
    const char metin[] = {char('0' + yil / 1000),
                          char('0' + yil / 100 % 10),
                          char('0' + yil / 10 % 10),
                          char('0' + yil % 10),
                          '-',
                          char('0' + ay / 10),
                          char('0' + ay % 10),
                          '-',
                          char('0' + gunu / 10),
                          char('0' + gunu % 10)};
    return QString::fromLatin1(metin, sizeof metin);
}

QString XMLTarihSaat(ov::TDateTime Zaman) {
    return XMLTarih(Zaman) + u'T' + Zaman.time().toString(u"HH:mm:ss.zzz") + u'Z';
}
