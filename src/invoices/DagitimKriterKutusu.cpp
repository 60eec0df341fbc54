#include "invoices/DagitimKriterKutusu.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "platform/sheet/WorkbookReader.h"
#include "platform/ui/Clock.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

const QString kListeBasligi = QStringLiteral("Fatura Listesi Dosyası Seçimi");

QWidget* satir(QWidget* parent, std::initializer_list<QWidget*> parcalar, int esnek) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    int i = 0;
    for (QWidget* p : parcalar)
        l->addWidget(p, i++ == esnek ? 1 : 0);
    return w;
}

}  // namespace

QLineEdit* adliEdit(const char* ad, QWidget* parent, bool saltOkunur) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::ClickFocus);
    return e;
}

QCheckBox* adliKutu(const char* ad, const QString& baslik, bool secili, QWidget* parent) {
    auto* c = new QCheckBox(baslik, parent);
    c->setObjectName(QString::fromLatin1(ad));
    c->setChecked(secili);
    return c;
}

QPushButton* adliButon(const char* ad, const QString& baslik, QWidget* parent) {
    auto* b = new QPushButton(baslik, parent);
    b->setObjectName(QString::fromLatin1(ad));
    if (baslik.size() <= 2)
        b->setFixedWidth(26);
    return b;
}

void TarafSeciciBagla(QWidget* sahip, QPushButton* sec, QPushButton* sil, QLineEdit* ad,
                      QLineEdit* vergiNo, QString* id, const QString& baslik, int adresTuru) {
    QObject::connect(sec, &QPushButton::clicked, sahip, [=] {
        korumali([&] {
            *id = AyarSecimYap(
                baslik, QStringLiteral("ADRES"),
                QStringLiteral("ADI,VERGINO,FIRMAREFERANS,ADRESID,CADDE,POSTAKODU,ILILCE"),
                QStringLiteral("ADRESID"), *id, true, adresTuru);
            if (*id != QLatin1String("0")) {
                ad->setText(AdresAdiGetir(*id));
                vergiNo->setText(AdresVergiNoGetir(*id));
            }
        });
    });
    QObject::connect(sil, &QPushButton::clicked, sahip, [=] {
        *id = QStringLiteral("0");
        ad->clear();
        vergiNo->clear();
    });
}

TDagitimKriterKutusu::TDagitimKriterKutusu(TTopluDialog dialog, QWidget* parent)
    : QGroupBox(QStringLiteral("Dağıtım Kriterleri"), parent), dialog_(dialog) {
    const TSecimOzellikleri o = SecimOzellikleri(dialog);
    const bool atrFormu = o.ithalatVeLadaYalniz;
    auto* l = new QGridLayout(this);
    l->setContentsMargins(6, 4, 6, 4);

    // Left: dates, date field, declaration type, open-only.
    auto* sol = new QWidget(this);
    auto* sl = new QVBoxLayout(sol);
    sl->setContentsMargins(0, 0, 0, 0);
    QGridLayout* tl = nullptr;
    const bool kisaBaslik = dialog == TTopluDialog::Masraf;
    sl->addWidget(tarihKutusu(
        QStringLiteral("Tarih"),
        kisaBaslik ? QStringLiteral("Tarih Başlangıç") : QStringLiteral("Fatura Tarih Başlangıç"),
        kisaBaslik ? QStringLiteral("Tarih Bitiş") : QStringLiteral("Fatura Tarih Bitiş"),
        DateTimePicker1, DateTimePicker2, sol, tl));
    DateTimePicker1->setObjectName(QStringLiteral("DateTimePicker1"));
    DateTimePicker2->setObjectName(QStringLiteral("DateTimePicker2"));
    const QDate bugun = ov::clock().today();
    DateTimePicker1->setDate(bugun.addDays(-15));
    DateTimePicker2->setDate(bugun);
    if (o.tarihAlaniSecilir) {
        RGTarihSorguAlani = new TRadioGroup(
            QStringLiteral(" Tarih Sorgu Alanı "),
            {QStringLiteral("Fatura Tarihi"), QStringLiteral("Fatura Kayıt Tarihi")}, sol);
        RGTarihSorguAlani->setObjectName(QStringLiteral("RGTarihSorguAlani"));
        sl->addWidget(RGTarihSorguAlani);
    }
    if (o.beyanTuru) {
        RGBeyanTuru = new TRadioGroup(
            QStringLiteral("Fatura Beyan Türü"),
            {QStringLiteral("İthalat"), QStringLiteral("İhracat"), QStringLiteral("Hepsi")}, sol,
            true);
        RGBeyanTuru->setObjectName(QStringLiteral("RGBeyanTuru"));
        sl->addWidget(RGBeyanTuru);
    }
    ChkAcikFaturalar =
        adliKutu("ChkAcikFaturalar", QStringLiteral("Sadece açık faturalar"), true, sol);
    sl->addWidget(ChkAcikFaturalar);
    sl->addStretch(1);
    l->addWidget(sol, 0, 0);

    // Middle: the key criteria and the pickers.
    auto* orta = new QWidget(this);
    auto* ol = new QVBoxLayout(orta);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->setSpacing(2);
    if (o.ithalatNo || atrFormu) {
        EditIthalatNo = adliEdit("EditIthalatNo", orta);
        ol->addWidget(etiketli(dialog == TTopluDialog::Belge
                                   ? QStringLiteral("İthalat / İhracat No")
                                   : QStringLiteral("İthalat No"),
                               EditIthalatNo, orta));
        if (dialog == TTopluDialog::Belge)
            TurkceBuyukHarfGir(EditIthalatNo);
    }
    if (o.ladaVeyaCmr || atrFormu) {
        EditLadaListNo = adliEdit("EditLadaListNo", orta);
        ol->addWidget(etiketli(atrFormu ? QStringLiteral("Lada List No")
                                        : QStringLiteral("Lade Liste No / CMR Belge No"),
                               EditLadaListNo, orta));
    }
    if (o.konsimento) {
        EditKonsimentoNo = adliEdit("EditKonsimentoNo", orta);
        ol->addWidget(etiketli(QStringLiteral("Konşimento No"), EditKonsimentoNo, orta));
    }
    if (o.satici) {
        Button2 = adliButon("Button2", QStringLiteral(">"), orta);
        Button3 = adliButon("Button3", QStringLiteral("X"), orta);
        EditSaticiFirmaAdi = adliEdit("EditSaticiFirmaAdi", orta, true);
        EditSaticiFirmaVergiNo = adliEdit("EditSaticiFirmaVergiNo", orta, true);
        EditSaticiFirmaVergiNo->setMaximumWidth(110);
        ol->addWidget(etiketli(
            QStringLiteral("Satıcı"),
            satir(orta, {Button2, Button3, EditSaticiFirmaAdi, EditSaticiFirmaVergiNo}, 2), orta));
        TarafSeciciBagla(this, Button2, Button3, EditSaticiFirmaAdi, EditSaticiFirmaVergiNo,
                         &SaticiFirmaID, QStringLiteral("Yurt Dışı Firma Seçimi"), 1);
    }
    if (o.doviz) {
        Edit_FaturaDovizi = adliEdit("Edit_FaturaDovizi", orta);
        Edit_FaturaDovizi->setMaximumWidth(60);
        BitBtn6 = adliButon("BitBtn6", QStringLiteral(">"), orta);
        BitBtn7 = adliButon("BitBtn7", QStringLiteral("X"), orta);
        Edit_FaturaDoviziText = adliEdit("Edit_FaturaDoviziText", orta, true);
        ol->addWidget(etiketli(
            QStringLiteral("Fatura Dövizi"),
            satir(orta, {Edit_FaturaDovizi, BitBtn6, BitBtn7, Edit_FaturaDoviziText}, 3), orta));
        TurkceBuyukHarfGir(Edit_FaturaDovizi);
        auto adGoster = [this] {
            korumali([&] {
                Edit_FaturaDoviziText->setText(
                    KodAdiGetir(QStringLiteral("DOVIZCINSLERI"), Edit_FaturaDovizi->text()));
            });
        };
        connect(BitBtn6, &QPushButton::clicked, this, [this, adGoster] {
            korumali([&] {
                Edit_FaturaDovizi->setText(
                    AyarSecimYap(QStringLiteral("Filitrelenecek Fatura Dövizi"),
                                 QStringLiteral("DOVIZCINSLERI"), QStringLiteral("KODU,ADI"),
                                 QStringLiteral("KODU"), Edit_FaturaDovizi->text(), false, 9));
            });
            adGoster();
        });
        connect(BitBtn7, &QPushButton::clicked, this, [this] {
            Edit_FaturaDovizi->clear();
            Edit_FaturaDoviziText->clear();
        });
        connect(Edit_FaturaDovizi, &QLineEdit::editingFinished, this, adGoster);
    }
    ol->addStretch(1);
    l->addWidget(orta, 0, 1);
    l->setColumnStretch(1, 1);

    // Right: the invoice list.
    if (o.faturaListesi) {
        auto* sag = new QWidget(this);
        auto* rl = new QVBoxLayout(sag);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->setSpacing(2);
        MemoFaturaListe = new QPlainTextEdit(sag);
        MemoFaturaListe->setObjectName(QStringLiteral("MemoFaturaListe"));
        MemoFaturaListe->setTabChangesFocus(true);
        MemoFaturaListe->setMinimumWidth(150);
        BitBtn1 = adliButon("BitBtn1", QStringLiteral("Yükle"), sag);
        BitBtn4 = adliButon("BitBtn4", QStringLiteral("TXT Yükle"), sag);
        auto* lb = new QLabel(QStringLiteral("Fatura Liste"), sag);
        ikincilYazi(lb);
        rl->addWidget(lb);
        rl->addWidget(MemoFaturaListe, 1);
        rl->addWidget(satir(sag, {BitBtn1, BitBtn4}, -1));
        l->addWidget(sag, 0, 2);
        connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
        connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    }
}

TDagitimKriterleri TDagitimKriterKutusu::kriterler() const {
    TDagitimKriterleri k;
    k.dialog = dialog_;
    k.Tarih1 = ov::TDateTime::fromDate(DateTimePicker1->date());
    k.Tarih2 = ov::TDateTime::fromDate(DateTimePicker2->date());
    k.TarihSorguAlani = RGTarihSorguAlani ? RGTarihSorguAlani->itemIndex() : 0;
    k.SadeceAcik = ChkAcikFaturalar->isChecked();
    k.BeyanTuru = RGBeyanTuru ? RGBeyanTuru->itemIndex() : 2;
    if (EditLadaListNo)
        k.LadaListNo = EditLadaListNo->text();
    if (EditKonsimentoNo)
        k.KonsimentoNo = EditKonsimentoNo->text();
    if (EditIthalatNo)
        k.IthalatNo = EditIthalatNo->text();
    k.SaticiFirmaID = SaticiFirmaID;
    if (Edit_FaturaDovizi)
        k.FaturaDovizi = Edit_FaturaDovizi->text();
    if (MemoFaturaListe)
        k.FaturaListeMetni = MemoFaturaListe->toPlainText();
    return k;
}

QWidget* TDagitimKriterKutusu::varlikOdagi() const {
    if (SecimOzellikleri(dialog_).ithalatVeLadaYalniz)
        return EditIthalatNo;
    return EditLadaListNo;
}

void TDagitimKriterKutusu::BitBtn4Click() {
    const QString yol =
        ov::ui().openFileName(kListeBasligi, QString(), QStringLiteral("TXT Dosyalar (*.txt)"));
    if (yol.isEmpty())
        return;
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) {
        hataGoster(QStringLiteral("HATA: Dosya okunamadı: ") + yol);
        return;
    }
    MemoFaturaListe->setPlainText(FaturaListesiMetinden(f.readAll()).join(QLatin1Char('\n')));
}

void TDagitimKriterKutusu::BitBtn1Click() {
    const QString yol = ov::ui().openFileName(kListeBasligi, QString(),
                                              QStringLiteral("Excel Dosyaları (*.xlsx *.xls)"));
    if (yol.isEmpty())
        return;
    MemoFaturaListe->clear();
    try {
        const ov::WorkbookReader kitap = ov::WorkbookReader::open(yol);
        MemoFaturaListe->setPlainText(FaturaListesiKitaptan(kitap).join(QLatin1Char('\n')));
    } catch (const ov::SheetError&) {
        ov::ui().message(QStringLiteral("Yükleme sırasında hata oluştu!"));
    }
    ov::ui().message(QStringLiteral("Excel dosyasından \"Fatura No\" yükleme işlemi tamamlandı."));
}
