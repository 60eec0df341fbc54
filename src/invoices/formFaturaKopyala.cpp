#include "invoices/formFaturaKopyala.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUuid>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/TDM1.h"
#include "core/TextHelpers.h"
#include "invoices/BilgiFormu.h"
#include "platform/db/Dataset.h"
#include "platform/text/DateTime.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FormKit.h"

namespace {

// Copies every stored column of the source row that the target has, but the ones named.
void satirKopyala(ov::Dataset& kaynak, ov::Dataset& hedef, const QStringList& haric) {
    for (int i = 0; i < hedef.fieldCount(); ++i) {
        ov::Field& h = hedef.field(i);
        if (h.isCalculated() || haric.contains(h.fieldName(), Qt::CaseInsensitive))
            continue;
        if (ov::Field* k = kaynak.findField(h.fieldName()); k && !k->isCalculated())
            h.setValue(k->value());
    }
}

void yenidenAc(ov::Dataset& ds, const QString& sql, int id) {
    ds.close();
    ds.setSql(sql);
    ds.setParams({id});
    ds.open();
}

// The child rows of one table from the source parent onto the new parent, through the shared
// dataset `ds` reopened on the new parent's rows and closed afterwards.
void cocuklariKopyala(ov::Dataset& ds, const QString& tablo, const QString& anahtar,
                      const QString& ustAlan, int kaynakUst, int yeniUst) {
    yenidenAc(ds,
              QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WITH(NOLOCK) WHERE (") +
                  ustAlan + QStringLiteral(" = ?)"),
              yeniUst);
    ov::Dataset kaynak(DM1->TesnarDB.get());
    yenidenAc(kaynak,
              QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WITH(NOLOCK) WHERE ") +
                  ustAlan + QStringLiteral(" = ?"),
              kaynakUst);
    for (; !kaynak.eof(); kaynak.next()) {
        ds.append();
        satirKopyala(kaynak, ds, {anahtar, ustAlan});
        ds.fieldByName(ustAlan).setAsInteger(yeniUst);
        ds.post();
    }
    ds.close();
}

}  // namespace

TfrmFaturaKopyala::TfrmFaturaKopyala(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFaturaKopyala"));
    setWindowTitle(QStringLiteral("Fatura Kopyalama"));
    Panel1 = BaslikPaneli(this, QStringLiteral("İşlem Panel..."));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Label1 = new QLabel(QStringLiteral("Fatura kopyalansın mı?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    BtnKopyala = new QPushButton(QStringLiteral("&Kopyala"), this);
    BtnKopyala->setObjectName(QStringLiteral("BtnKopyala"));
    BtnVazgec = new QPushButton(QStringLiteral("&Vazgeç"), this);
    BtnVazgec->setObjectName(QStringLiteral("BtnVazgec"));
    for (QPushButton* b : {BtnKopyala, BtnVazgec})
        b->setAutoDefault(false);
    auto* alt = new QHBoxLayout;
    alt->addWidget(Label1, 1);
    alt->addWidget(BtnKopyala);
    alt->addWidget(BtnVazgec);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Panel1, 0);
    ana->addWidget(Memo1, 1);
    ana->addLayout(alt);
    connect(BtnVazgec, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnKopyala, &QPushButton::clicked, this, [this] {
        korumali([&] {
            try {
                Kopyala();
            } catch (...) {
                // The row that failed is not left half-written in a shared dataset.
                for (ov::Dataset* ds :
                     {DM1->AQOV_Fatura.get(), DM1->AQOV_FaturaKalem.get(),
                      DM1->AQOV_FaturaKalemBelgeler.get(), DM1->AQOV_FaturaKalemMasraf.get(),
                      DM1->AQOV_FaturaBelgeler.get(), DM1->AQOV_FaturaMasraf.get(),
                      DM1->AQOV_FaturaYanMasraf.get()})
                    if (ds->state() == ov::DatasetState::Insert)
                        ds->cancel();
                throw;
            }
            accept();
        });
    });
    resize(FormGenislikSiniri(520), FormYukseklikSiniri(360));
}

void TfrmFaturaKopyala::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Memo1->clear();
}

void TfrmFaturaKopyala::yaz(const QString& satir) {
    Memo1->appendPlainText(satir);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TfrmFaturaKopyala::Kopyala() {
    ov::Dataset& f = *DM1->AQOV_Fatura;
    yaz(QStringLiteral("Fatura Kopyalanıyor..."));
    const int kaynakID = f.fieldByName(QStringLiteral("FaturaID")).asInteger();
    const ov::TDateTime simdi = ov::TDateTime::fromDateTime(ov::clock().now());

    // header
    ov::Dataset kaynak(DM1->TesnarDB.get());
    yenidenAc(kaynak, QStringLiteral("SELECT * FROM OV_Fatura WITH(NOLOCK) WHERE FaturaID = ?"),
              kaynakID);
    f.append();
    satirKopyala(kaynak, f, {QStringLiteral("FaturaID")});
    auto a = [&](const char* ad) -> ov::Field& { return f.fieldByName(QString::fromLatin1(ad)); };
    a("FaturaNo")
        .setAsString(kaynak.fieldByName(QStringLiteral("FaturaNo")).asString() +
                     QStringLiteral("kopya"));
    a("KayitZamani").setAsDateTime(simdi);
    for (const char* bayrak : {"Gonderildi", "FaturaImageGonderildi", "FZVGonderildi"})
        a(bayrak).setAsBoolean(false);
    const QString guid = GUIDTiresiz(QUuid::createUuid());
    if (!guid.isEmpty())
        a("FaturaGUID").setAsString(guid);
    a("FaturaImagePath").setAsString(QString());
    for (const char* bos : {"FaturaOlusturanID", "FaturaOlusturmaZamani", "FaturaGuncelleyenID",
                            "FaturaGuncellemeZamani"})
        a(bos).clear();
    a("FaturaKopyalayanID").setAsInteger(DM1->KullaniciId);
    a("FaturaKopyalamaZamani").setAsDateTime(simdi);
    f.post();
    const int yeniID = a("FaturaID").asInteger();
    yaz(QStringLiteral("Fatura Kapyalandı..."));

    // lines, each with its own documents and costs
    yaz(QStringLiteral("Fatura Kalemleri Kopyalanıyor..."));
    ov::Dataset& k = *DM1->AQOV_FaturaKalem;
    yenidenAc(k,
              QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE (FaturaID = ?)\n"
                             "ORDER BY KagitFaturaSira,Sira"),
              yeniID);
    ov::Dataset kalemler(DM1->TesnarDB.get());
    yenidenAc(kalemler,
              QStringLiteral("SELECT * FROM OV_FaturaKalem WITH(NOLOCK) WHERE FaturaID = ?"),
              kaynakID);
    for (; !kalemler.eof(); kalemler.next()) {
        k.append();
        satirKopyala(kalemler, k, {QStringLiteral("FaturaKalemID"), QStringLiteral("FaturaID")});
        k.fieldByName(QStringLiteral("FaturaID")).setAsInteger(yeniID);
        k.fieldByName(QStringLiteral("KalemKarsidaVar")).setAsBoolean(false);
        k.post();
        yaz(kalemler.fieldByName(QStringLiteral("Sira")).asString() +
            QStringLiteral(". sıradaki Fatura Kalemi Kopyalandı..."));
        const int kaynakKalem = kalemler.fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
        const int yeniKalem = k.fieldByName(QStringLiteral("FaturaKalemID")).asInteger();
        cocuklariKopyala(*DM1->AQOV_FaturaKalemBelgeler, QStringLiteral("OV_FaturaKalemBelgeler"),
                         QStringLiteral("BelgeID"), QStringLiteral("FaturaKalemID"), kaynakKalem,
                         yeniKalem);
        cocuklariKopyala(*DM1->AQOV_FaturaKalemMasraf, QStringLiteral("OV_FaturaKalemMasraf"),
                         QStringLiteral("MasrafID"), QStringLiteral("FaturaKalemID"), kaynakKalem,
                         yeniKalem);
    }
    k.close();
    yaz(QStringLiteral("Fatura Kalemleri Kopyalandı..."));

    yaz(QStringLiteral("Fatura Belgeleri Kopyalanıyor..."));
    cocuklariKopyala(*DM1->AQOV_FaturaBelgeler, QStringLiteral("OV_FaturaBelgeler"),
                     QStringLiteral("BelgeID"), QStringLiteral("FaturaID"), kaynakID, yeniID);
    yaz(QStringLiteral("Fatura Masrafları Kopyalanıyor..."));
    cocuklariKopyala(*DM1->AQOV_FaturaMasraf, QStringLiteral("OV_FaturaMasraf"),
                     QStringLiteral("MasrafID"), QStringLiteral("FaturaID"), kaynakID, yeniID);
    yaz(QStringLiteral("Fatura Masrafları Kopyalandı..."));
    yaz(QStringLiteral("Fatura Yan Masrafları Kopyalanıyor..."));
    cocuklariKopyala(*DM1->AQOV_FaturaYanMasraf, QStringLiteral("OV_FaturaYanMasraf"),
                     QStringLiteral("FaturaYanMasrafID"), QStringLiteral("FaturaID"), kaynakID,
                     yeniID);
    yaz(QStringLiteral("Fatura Yan Masrafları Kopyalandı..."));
    yaz(QStringLiteral("Fatura Kapyalama işlemi Tamamlandı..."));
    return yeniID;
}
