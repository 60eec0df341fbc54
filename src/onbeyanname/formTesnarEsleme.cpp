#include "onbeyanname/formTesnarEsleme.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/OkumaSorgusu.h"
#include "core/TDM1.h"
#include "core/TDM1Datasets.h"
#include "core/TextHelpers.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

namespace {

QLineEdit* sayiKutusu(QWidget* parent, const char* ad, const char* renk = nullptr) {
    QLineEdit* e = SaltOkunurKutu(parent);
    e->setObjectName(QString::fromLatin1(ad));
    e->setAlignment(Qt::AlignRight);
    if (renk)
        e->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(renk)));
    return e;
}

QPushButton* dugme(QWidget* parent, const char* ad, const QString& yazi) {
    auto* b = new QPushButton(yazi, parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    return b;
}

}  // namespace

TfrmTesnarEsleme::TfrmTesnarEsleme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTesnarEsleme"));
    setWindowTitle(QStringLiteral("Tesnar Kalem Diğer Eşleme"));
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QFormLayout;
    EditDosyaNo = sayiKutusu(this, "EditDosyaNo");
    EditTescilNo = sayiKutusu(this, "EditTescilNo");
    EditTescilTarihi = sayiKutusu(this, "EditTescilTarihi");
    ust->addRow(QStringLiteral("Bağlanan Tesnar Dosya No"), EditDosyaNo);
    ust->addRow(QStringLiteral("Bağlanan Tesnar Tescil No"), EditTescilNo);
    ust->addRow(QStringLiteral("Tesnar Tescil Tarihi"), EditTescilTarihi);
    EditOnBeyannameKalemSayisi = sayiKutusu(this, "EditOnBeyannameKalemSayisi");
    EditBagli = sayiKutusu(this, "EditBagli");
    EditBagsiz = sayiKutusu(this, "EditBagsiz");
    EditEslenebilir = sayiKutusu(this, "EditEslenebilir", "#c8f0c8");
    EditEslenemez = sayiKutusu(this, "EditEslenemez", "#f5c8c8");
    ust->addRow(QStringLiteral("Ön Beyanname Kalem Sayısı"), EditOnBeyannameKalemSayisi);
    ust->addRow(QStringLiteral("Tesnar Dos. Bağlı Ön Bey. Kalem Sayısı"), EditBagli);
    ust->addRow(QStringLiteral("Tesnar Dos. Bağlanmamış Ön Bey. Kalem Sayısı"), EditBagsiz);
    ust->addRow(QStringLiteral("Tesnar Dos. Eşlenebilir Ön Bey. Kalem Sayısı"), EditEslenebilir);
    ust->addRow(QStringLiteral("Tesnar Dos. Eşlenemeyecek Ön Bey. Kalem Sayısı"), EditEslenemez);
    ana->addLayout(ust);
    auto* kutu = new QGroupBox(QStringLiteral("Analiz ve İşlemler"), this);
    auto* kl = new QVBoxLayout(kutu);
    Memo1 = new QPlainTextEdit(kutu);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    kl->addWidget(Memo1);
    ana->addWidget(kutu, 1);
    SpeedButton1 = dugme(this, "SpeedButton1", QStringLiteral("&Analiz Et"));
    SpeedButton2 = dugme(this, "SpeedButton2", QStringLiteral("&EŞLE"));
    SpeedButton2->setEnabled(false);
    BitBtnKapat = dugme(this, "BitBtnKapat", QStringLiteral("&Kapat"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(SpeedButton1);
    alt->addWidget(SpeedButton2);
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    connect(SpeedButton1, &QPushButton::clicked, this,
            [this] { korumali([&] { AnalizIslem(0); }); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] {
        korumali([&] {
            if (ov::ui().ask(QString::number(eslenebilir_) +
                                 QStringLiteral(" Adet ön beyanname kaydı tesnar dosyası ile "
                                                "eşleştirilecektir! Devam etmek istiyor musunuz?"),
                             ov::Ui::Buttons::OkCancel) == ov::Ui::Answer::Ok)
                AnalizIslem(1);
        });
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(760), FormYukseklikSiniri(560));
}

int TfrmTesnarEsleme::exec() {
    FormGorunumAyarla(this);
    ov::Dataset& ob = *DM1->AQOV_OnBeyanname;
    onBeyannameID_ = ob.fieldByName(QStringLiteral("OnBeyannameID")).asInteger();
    dosyaID_ = ob.fieldByName(QStringLiteral("TesnarDosyaID")).asInteger();
    korumali([&] {
        OkumaSorgusu d(QStringLiteral("SELECT DOSYAID,DOSYAYIL,DOSYANO,TESCILNO,TESCILTARIHI,"
                                      "CIKISTAKIARACINKIMLIGI FROM DOSYALAR WITH(NOLOCK) WHERE "
                                      "DOSYAID = ?"),
                       {dosyaID_});
        if (!d.bos()) {
            EditDosyaNo->setText(DosyaNoFormatla(d.tam("DOSYAYIL"), d.tam("DOSYANO")));
            EditTescilNo->setText(d.metin("TESCILNO"));
            EditTescilTarihi->setText(d.metin("TESCILTARIHI"));
        }
    });
    return QDialog::exec();
}

void TfrmTesnarEsleme::AnalizIslem(int Turu) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Imlec {
        ~Imlec() { QApplication::restoreOverrideCursor(); }
    } imlec;
    if (Turu == 0) {
        Memo1->clear();
        Memo1->appendPlainText(QStringLiteral("Analiz ediliyor..."));
    } else {
        Memo1->appendPlainText(QString());
        Memo1->appendPlainText(QString::number(eslenebilir_) +
                               QStringLiteral(" Adet eşleme yapılıyor..."));
    }
    const TEslemeSonucu r = TesnarKalemEsle(onBeyannameID_, dosyaID_, Turu == 1);
    EditOnBeyannameKalemSayisi->setText(QString::number(r.KalemSayisi));
    for (const QString& s : r.Rapor)
        Memo1->appendPlainText(s);
    if (r.KalemSayisi == 0)
        return;
    if (Turu == 0) {
        EditBagli->setText(QString::number(r.Bagli));
        EditBagsiz->setText(QString::number(r.Bagsiz));
        EditEslenebilir->setText(QString::number(r.Eslenebilir));
        EditEslenemez->setText(QString::number(r.Eslenemez));
        eslenebilir_ = r.Eslenebilir;
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(r.Eslenebilir > 0);
    } else {
        SpeedButton2->setEnabled(false);
    }
}

TfrmTesnarKDIsEmriIsle::TfrmTesnarKDIsEmriIsle(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTesnarKDIsEmriIsle"));
    setWindowTitle(QStringLiteral("Tesnar Kalem Diğer İş Emri İşleme"));
    auto* ana = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    EditKalem = sayiKutusu(this, "EditKalem");
    EditTesnarParca = sayiKutusu(this, "EditTesnarParca");
    EditFaturaDolu = sayiKutusu(this, "EditFaturaDolu");
    EditTesnarDolu = sayiKutusu(this, "EditTesnarDolu");
    EditFaturaBos = sayiKutusu(this, "EditFaturaBos");
    EditTesnarBos = sayiKutusu(this, "EditTesnarBos");
    EditFarkli = sayiKutusu(this, "EditFarkli");
    f->addRow(QStringLiteral("Ön Beyanname Parça Sayısı"), EditKalem);
    f->addRow(QStringLiteral("Tesnar Beyanname Parça Sayısı"), EditTesnarParca);
    f->addRow(QStringLiteral("Fatura İş Emri Dolu Parça Sayısı"), EditFaturaDolu);
    f->addRow(QStringLiteral("Tesnar K.D. İş Emri Dolu Parça Sayısı"), EditTesnarDolu);
    f->addRow(QStringLiteral("Fatura İş Emri Boş Parça Sayısı"), EditFaturaBos);
    f->addRow(QStringLiteral("Tesnar K.D. İş Emri Boş Parça Sayısı"), EditTesnarBos);
    f->addRow(QStringLiteral("Tesnar K.D. İş Emri Farklı Parça Sayısı"), EditFarkli);
    ana->addLayout(f);
    CheckBoxFarkliGuncelle =
        new QCheckBox(QStringLiteral("İş Emri farklı olanlarıda güncelle"), this);
    CheckBoxFarkliGuncelle->setObjectName(QStringLiteral("CheckBoxFarkliGuncelle"));
    ana->addWidget(CheckBoxFarkliGuncelle);
    BitBtn2 = dugme(this, "BitBtn2", QStringLiteral("İş Emri Güncelle"));
    BitBtnKapat = dugme(this, "BitBtnKapat", QStringLiteral("&Kapat"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(BitBtn2);
    alt->addStretch(1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    connect(CheckBoxFarkliGuncelle, &QCheckBox::clicked, this, [this] {
        BitBtn2->setEnabled(IsEmriDugmesiKutudan(BitBtn2->isEnabled(),
                                                 CheckBoxFarkliGuncelle->isChecked(), sayilar_));
    });
    connect(BitBtn2, &QPushButton::clicked, this, [this] {
        if (ov::ui().ask(QStringLiteral("Aktarım işlemini onaylıyormusunuz?"),
                         ov::Ui::Buttons::OkCancel) != ov::Ui::Answer::Ok)
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        korumali([&] {
            RakamlariGuncelle(1);
            RakamlariGuncelle(0);
        });
        QApplication::restoreOverrideCursor();
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(FormGenislikSiniri(520), FormYukseklikSiniri(360));
}

int TfrmTesnarKDIsEmriIsle::exec() {
    FormGorunumAyarla(this);
    korumali([&] { RakamlariGuncelle(0); });
    return QDialog::exec();
}

void TfrmTesnarKDIsEmriIsle::RakamlariGuncelle(int Islem) {
    const TIsEmriSayilari s = IsEmriRakamlari(*DM1->AQOV_OnBeyannameKalem, Islem == 1,
                                              CheckBoxFarkliGuncelle->isChecked());
    if (Islem == 1) {
        QApplication::restoreOverrideCursor();
        ov::ui().message(QStringLiteral("Toplam iş emri no (Talimat No) aktarılan Tesnar "
                                        "Beyanname Kalem Diğer sayısı: ") +
                         QString::number(s.Yazilan));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return;
    }
    sayilar_ = s;
    const std::pair<QLineEdit*, int> kutular[] = {
        {EditKalem, s.Kalem},           {EditTesnarParca, s.TesnarParca},
        {EditFaturaDolu, s.FaturaDolu}, {EditTesnarDolu, s.TesnarDolu},
        {EditFaturaBos, s.FaturaBos},   {EditTesnarBos, s.TesnarBos},
        {EditFarkli, s.Farkli}};
    for (const auto& [kutu, sayi] : kutular)
        kutu->setText(QString::number(sayi));
    BitBtn2->setEnabled(IsEmriDugmesiSayimdan(BitBtn2->isEnabled(), s));
}
