#include "invoices/TopluAlanlar.h"

#include "core/TDM1.h"
#include "platform/db/AdHocQuery.h"
#include "platform/db/Dataset.h"
#include "platform/ui/Ui.h"

namespace {

const QString kDagitimYok =
    QStringLiteral("HATA: Dağıtım yapılacak herhangi bir fatura bulunamadı!");

ov::Field& alan(ov::Dataset& d, const char* ad) {
    return d.fieldByName(QString::fromLatin1(ad));
}

// Every selected invoice edited by `yaz` and posted.
void herFaturaya(ov::Dataset& q, const std::function<void(ov::Dataset&)>& yaz) {
    HerFaturaIcinIsle(q, *q.connection(), [&] {
        q.edit();
        yaz(q);
        q.post();
    });
}

}  // namespace

bool IthalatNoDagit(const TDagitimKriterleri& k, const QString& IthalatNo, TDM1& dm) {
    TSorgu q;
    if (!DagitimSecimiAc(k, *dm.TesnarDB, q))
        return false;
    if (!FaturalarOnaylandi(*q, kDagitimYok, QStringLiteral("Toplam "),
                            QStringLiteral(" adet fatura üzerine dağıtım yapılacaktır. Onaylıyor "
                                           "musunuz?")))
        return false;
    herFaturaya(*q, [&](ov::Dataset& f) { alan(f, "IthalatNo").setAsString(IthalatNo); });
    q.reset();
    ov::ui().message(QStringLiteral("İşlem tamamlandı!"));
    return true;
}

bool KonsimentoDagitSil(const TKonsimentoGirdisi& g, TIslemTipi islem, TDM1& dm) {
    if (!g.KonsimentoNo && !g.AraKonsimentoNo && !g.Satici && !g.Alici) {
        ov::ui().message(QStringLiteral(
            "HATA: Dağıtım yapılacak herhangi bir alan seçimi yapılmamış! Devam edilemez."));
        return false;
    }
    TSorgu q;
    if (!DagitimSecimiAc(g.kriterler, *dm.TesnarDB, q))
        return false;
    const bool dagit = islem == TIslemTipi::Dagit;
    if (q->isEmpty()) {
        ov::ui().message(
            dagit ? kDagitimYok
                  : QStringLiteral("HATA: Silme işlemi yapılacak herhangi bir fatura bulunamadı!"));
        return false;
    }
    herFaturaya(*q, [&](ov::Dataset& f) {
        if (g.KonsimentoNo && (!dagit || !g.Konsimento.isEmpty()))
            alan(f, "Konsimento").setAsString(dagit ? g.Konsimento : QString());
        if (g.AraKonsimentoNo && (!dagit || !g.AraKonsimento.isEmpty()))
            alan(f, "AraKonsimento").setAsString(dagit ? g.AraKonsimento : QString());
        if (g.Satici && (!dagit || g.SaticiID != 0))
            alan(f, "SaticiID").setAsInteger(dagit ? g.SaticiID : 0);
        if (g.Alici && (!dagit || g.AliciID != 0))
            alan(f, "AliciID").setAsInteger(dagit ? g.AliciID : 0);
    });
    q.reset();
    ov::ui().message(QStringLiteral("İşlem tamamlandı!"));
    return true;
}

bool AracGelisZamaniIsle(const TDagitimKriterleri& k, ov::TDateTime zaman, TDM1& dm) {
    TSorgu q;
    if (!DagitimSecimiAc(k, *dm.TesnarDB, q))
        return false;
    if (q->isEmpty()) {
        ov::ui().message(kDagitimYok);
        return false;
    }
    herFaturaya(*q, [&](ov::Dataset& f) { alan(f, "AracGelisZamani").setAsDateTime(zaman); });
    q.reset();
    ov::ui().message(QStringLiteral("İşlem tamamlandı."));
    return true;
}

bool ATRBilgileriIsle(const TATRGirdisi& g, TDM1& dm) {
    TSorgu q;
    if (!DagitimSecimiAc(g.kriterler, *dm.TesnarDB, q))
        return false;
    int sayi = 0;
    herFaturaya(*q, [&](ov::Dataset& f) {
        alan(f, "ATRNo").setAsString(g.ATRNo);
        alan(f, "ATRTarihi").setAsDateTime(g.ATRTarihi);
        alan(f, "ATROrjinalKopya").setAsInteger(g.ATROrjinalKopya);
        ++sayi;
    });
    q.reset();
    ov::ui().message(QStringLiteral("İşlem tamamlandı. Güncellenen Fatura Sayısı: ") +
                     QString::number(sayi));
    return sayi > 0;
}

void FaturaBelgeIsleSil(const TFaturaBelgeGirdisi& g, TIslemTipi islem, TDM1& dm) {
    TSorgu q;
    if (!DagitimSecimiAc(g.kriterler, *dm.TesnarDB, q) || q->isEmpty())
        return;
    if (ov::ui().ask(
            QStringLiteral("İşleminiz toplam ") + QString::number(q->recordCount()) +
                QStringLiteral(" adet fatura için gerçekleştirilecektir. Devam edilsin mi?"),
            ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
        return;
    int sayi = 0;
    HerFaturaIcinIsle(*q, *dm.TesnarDB, [&] {
        const int id = alan(*q, "FaturaID").asInteger();
        // An empty code is a code too: it matches the rows stored without one.
        const TSorgu b = SorguAc(QStringLiteral("SELECT * FROM OV_FaturaBelgeler WITH(NOLOCK) "
                                                "WHERE FaturaID = ? AND ISNULL(BelgeKodu, '') = ? "
                                                "AND BelgeNo = ?"),
                                 *dm.TesnarDB, {id, g.BelgeKodu, g.BelgeNo});
        if (islem == TIslemTipi::Sil) {
            while (!b->isEmpty()) {
                b->first();
                b->deleteRecord();
                ++sayi;
            }
            return;
        }
        if (b->isEmpty()) {
            b->append();
            alan(*b, "FaturaID").setAsInteger(id);
            alan(*b, "BelgeKodu").setAsString(g.BelgeKodu);
            alan(*b, "BelgeNo").setAsString(g.BelgeNo);
        } else {
            b->first();
            b->edit();
        }
        alan(*b, "BelgeTarihi").setAsDateTime(g.BelgeTarihi);
        alan(*b, "BasvuruSonucuBeklenecek").setAsBoolean(g.BasvuruSonucuBeklenecek);
        b->post();
        ++sayi;
    });
    q.reset();
    ov::ui().message(islem == TIslemTipi::Sil
                         ? QStringLiteral("İşlem tamamlandı. Silinen Fatura Belge Sayısı: ") +
                               QString::number(sayi)
                         : QStringLiteral("İşlem tamamlandı. Güncellenen Fatura Sayısı: ") +
                               QString::number(sayi));
}
