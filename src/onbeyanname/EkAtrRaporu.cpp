#include "onbeyanname/EkAtrRaporu.h"

#include <QStringList>

#include "core/TextHelpers.h"

QString ATROrjinalKopyaMetni(int deger) {
    static const char* const metinler[kATRTurSayisi] = {"Belirlenmemiş", "Orjinal", "Kopya", "GNDX",
                                                        "Yok"};
    return deger >= 0 && deger < kATRTurSayisi ? QString::fromUtf8(metinler[deger]) : QString();
}

std::optional<TEkAtrReddi> EkAtrRaporuReddi(const TEkAtrKriterleri& k) {
    if (k.AliciFirmaID == 0)
        return TEkAtrReddi{TEkAtrReddi::Odak::Alici,
                           QStringLiteral("HATA: Alıcı Firma seçimi yapılmamış!")};
    for (bool t : k.Turler)
        if (t)
            return std::nullopt;
    return TEkAtrReddi{
        TEkAtrReddi::Odak::Turler,
        QStringLiteral("HATA: Sorgulaması yapılacak ATR Orjinal/Kopya vs. türleri seçilmemiş!")};
}

TSqlKosul EkAtrRaporuSorgusu(const TEkAtrKriterleri& k) {
    const QString tarihAlani =
        k.KayitTarihi ? QStringLiteral("F.KayitZamani") : QStringLiteral("F.FaturaTarihi");
    TSqlKosul s;
    s.sql = QStringLiteral(
        "SELECT F.FaturaID,F.FaturaTipi,F.FaturaGUID,F.FaturaNo,F.FaturaTarihi,F.KayitZamani,"
        "F.SaticiID,F.AliciID,F.IthalatNo,F.IthalatNo2,F.Konsimento,F.AraKonsimento,"
        "F.TesellumOnayi,F.ATRNo,F.ATRTarihi,F.ATROrjinalKopya\n"
        "FROM OV_Fatura AS F WITH(NOLOCK)\n");
    const TSqlKosul tarih = TarihAraligiSQL(tarihAlani, ov::TDateTime::fromDate(k.Baslangic),
                                            ov::TDateTime::fromDate(k.Bitis));
    s.sql += QStringLiteral("WHERE ") + tarih.sql + u'\n';
    s.params += tarih.params;
    s.sql += QStringLiteral("AND F.AliciID = ?\n");
    s.params << k.AliciFirmaID;
    QStringList turler;
    for (int i = 0; i < kATRTurSayisi; ++i)
        if (k.Turler[i])
            turler << QStringLiteral("F.ATROrjinalKopya = ") + QString::number(i);
    s.sql += QStringLiteral("AND (") + turler.join(QStringLiteral(" OR ")) + QStringLiteral(")\n");
    const QString no = k.ATRNo.trimmed();
    if (!no.isEmpty()) {
        s.sql += QStringLiteral("AND F.ATRNo = ?\n");
        s.params << no;
    }
    s.sql += QStringLiteral("ORDER BY\n") + tarihAlani;
    return s;
}
