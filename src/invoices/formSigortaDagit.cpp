#include "invoices/formSigortaDagit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/text/RegionalSettings.h"
#include "platform/ui/FormKit.h"

TfrmSigortaDagit::TfrmSigortaDagit(QWidget* parent)
    : TTopluDialogFormu(TTopluDialog::Sigorta, QStringLiteral("Sigorta / Navlun Dağıtım"), parent) {
    QGroupBox* g = degerKutusu(QStringLiteral("Dağıtılacak / Silinecek Belge Bilgileri"));
    auto* l = new QGridLayout(g);
    RadioGroup1 = new TRadioGroup(
        QStringLiteral("Sigorta / Navlun / Taşıyıcı"),
        {QStringLiteral("Sigorta"), QStringLiteral("Navlun"), QStringLiteral("Taşıyıcı")}, g, true);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    EditBelgeNo = adliEdit("EditBelgeNo", g);
    TurkceBuyukHarfGir(EditBelgeNo);
    EditBelgeTarihi = adliEdit("EditBelgeTarihi", g);
    EditTutar = adliEdit("EditTutar", g);
    ChkDagitilacak = adliKutu("ChkDagitilacak", QStringLiteral("Dağıtılacak Tutar"), true, g);
    EditReelTutar = adliEdit("EditReelTutar", g);
    ChkReelDagitilacak =
        adliKutu("ChkReelDagitilacak", QStringLiteral("Dağıtılacak Reel Belge Tutarı"), false, g);
    Button2 = adliButon("Button2", QStringLiteral("< %10 A"), g);
    Button2->setToolTip(
        QStringLiteral("Dağıtılacak Tutar'a Reel Belge Tutarının %10 fazlasını aktar"));
    CheckBoxNavlunKiymeteGore = adliKutu("CheckBoxNavlunKiymeteGore",
                                         QStringLiteral("Navlunu kıymete göre dağıt"), false, g);
    Button4 = adliButon("Button4", QStringLiteral(">"), g);
    Button5 = adliButon("Button5", QStringLiteral("X"), g);
    EditTasiyiciAdi = adliEdit("EditTasiyiciAdi", g, true);
    EditTasiyiciVergiNo = adliEdit("EditTasiyiciVergiNo", g, true);
    EditTasiyiciVergiNo->setMaximumWidth(110);

    l->addWidget(RadioGroup1, 0, 0, 1, 4);
    l->addWidget(new QLabel(QStringLiteral("Belge No (Sigorta / Navlun)"), g), 1, 0);
    l->addWidget(EditBelgeNo, 1, 1);
    l->addWidget(new QLabel(QStringLiteral("Belge Tarihi (Sigorta / Navlun)"), g), 2, 0);
    l->addWidget(EditBelgeTarihi, 2, 1);
    l->addWidget(ChkDagitilacak, 3, 0);
    l->addWidget(EditTutar, 3, 1);
    l->addWidget(Button2, 3, 2);
    l->addWidget(new QLabel(QStringLiteral("Dövizi"), g), 4, 0);
    l->addLayout(dovizSatiri(g, EditDoviz, Button1), 4, 1);
    l->addWidget(ChkReelDagitilacak, 5, 0);
    l->addWidget(EditReelTutar, 5, 1);
    l->addWidget(CheckBoxNavlunKiymeteGore, 6, 0, 1, 2);
    l->addWidget(new QLabel(QStringLiteral("Taşıyıcı"), g), 7, 0);
    auto* tasiyici = new QHBoxLayout;
    tasiyici->addWidget(Button4);
    tasiyici->addWidget(Button5);
    tasiyici->addWidget(EditTasiyiciAdi, 1);
    tasiyici->addWidget(EditTasiyiciVergiNo);
    l->addLayout(tasiyici, 7, 1, 1, 3);
    const QString notlar[] = {
        QStringLiteral("Reel Belge Tutarı beyannamede kullanılmaz. Parça bazlı vergi raporunda "
                       "gerçek parça navlun, sigorta rakamını"),
        QStringLiteral("hesaplamak için kullanılır. Beyannamede kullanılacak yükseltilmiş değeri "
                       "\"Dağıtılacak Tutar\" kutucuğuna giriniz."),
        QStringLiteral("\"Dağıtılacak Tutar\" dağıtımında fatura üzerinde ilgili belge yoksa "
                       "yeniden oluşturulur."),
        QStringLiteral("\"Dağıtılacak Reel Belge Tutarı\" dağıtımında dağıtımı yapılacak ilgili "
                       "belgenin faturaya önceden girilmiş olması gerekir."),
        QStringLiteral("Aksi durumda yeni navlun yada sigorta masraf kalemi yeniden oluşturulmaz "
                       "ve dağıtım yapılmaz.")};
    int r = 8;
    for (const QString& n : notlar) {
        auto* lb = new QLabel(n, g);
        ikincilYazi(lb);
        l->addWidget(lb, r++, 0, 1, 4);
    }
    l->setColumnStretch(3, 1);

    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    TarafSeciciBagla(this, Button4, Button5, EditTasiyiciAdi, EditTasiyiciVergiNo, &TasiyiciID,
                     QStringLiteral("Taşıyıcı Firma Seçimi"), 6);
    BitBtnDagit = buton("BitBtnDagit", QStringLiteral("&DAĞIT"));
    BitBtnSil = buton("BitBtnSil", QStringLiteral("&Sil"));
    connect(BitBtnDagit, &QPushButton::clicked, this, [this] { DagitSil(1); });
    connect(BitBtnSil, &QPushButton::clicked, this, [this] { DagitSil(0); });
    bitir();
}

void TfrmSigortaDagit::Button2Click() {
    if (EditReelTutar->text().trimmed().isEmpty())
        return void(
            hataVeOdak(QStringLiteral("HATA: Henüz reel belge tutarı girilmemiş!"), EditReelTutar));
    const auto reel = TutarOku(EditReelTutar->text());
    if (!reel)
        return void(
            hataVeOdak(QStringLiteral("HATA: Reel Belge Tutar alanı hatalı!"), EditReelTutar));
    EditTutar->setText(
        QString::number(OnPctFazlasi(*reel).toDouble(), 'f', 2)
            .replace(QLatin1Char('.'), ov::RegionalSettings::current().decimalSeparator));
    ChkDagitilacak->setChecked(true);
}

void TfrmSigortaDagit::DagitSil(int IslemTipi) {
    if (!secimVar())
        return;
    TSigortaGirdisi g;
    g.kriterler = Kriterler->kriterler();
    g.mod = static_cast<TSigortaModu>(RadioGroup1->itemIndex());
    g.TutarDagitilacak = ChkDagitilacak->isChecked();
    g.ReelDagitilacak = ChkReelDagitilacak->isChecked();
    g.NavlunKiymeteGore = CheckBoxNavlunKiymeteGore->isChecked();
    const bool dagit = IslemTipi == 1;
    if (g.mod != TSigortaModu::Tasiyici) {
        if (EditBelgeTarihi->text().trimmed().isEmpty())
            return void(hataVeOdak(QStringLiteral("HATA: Belge Tarihi girilmemiş! Devam edilemez."),
                                   EditBelgeTarihi));
        const auto tarih = TarihOku(EditBelgeTarihi->text());
        if (!tarih)
            return void(
                hataVeOdak(QStringLiteral("HATA: Belge Tarihi alanı hatalı!"), EditBelgeTarihi));
        g.BelgeTarihi = *tarih;
        const QString reelMetin = EditReelTutar->text().trimmed();
        if (dagit && g.TutarDagitilacak) {
            const auto t = TutarOku(EditTutar->text());
            if (!t)
                return void(hataVeOdak(QStringLiteral("HATA: Tutar alanı hatalı!"), EditTutar));
            g.Tutar = *t;
        }
        if (!reelMetin.isEmpty()) {
            const auto r = TutarOku(reelMetin);
            if (dagit && g.ReelDagitilacak && !r)
                return void(hataVeOdak(QStringLiteral("HATA: Reel Belge Tutar alanı hatalı!"),
                                       EditReelTutar));
            // Unticked, a real amount that is no number is left out rather than guessed.
            g.ReelTutarVar = r.has_value();
            g.ReelTutar = r.value_or(ov::Currency());
        }
        if (g.TutarDagitilacak && EditDoviz->text().isEmpty())
            return void(hataVeOdak(QStringLiteral("HATA: Döviz kuru girilmemiş!"), EditDoviz));
        if (EditBelgeNo->text().trimmed().isEmpty())
            return void(hataVeOdak(QStringLiteral("HATA: Belge No girilmemiş! Devam edilemez."),
                                   EditBelgeNo));
        g.BelgeNo = EditBelgeNo->text();
        g.Doviz = EditDoviz->text();
    } else if (dagit && TasiyiciID == QLatin1String("0")) {
        return void(hataVeOdak(QStringLiteral("HATA: Taşıyıcı seçimi yapılmamış! Devam edilemez."),
                               Button4));
    }
    g.TasiyiciID = TasiyiciID.toInt();
    calistir([&] { return SigortaDagitSil(g, dagit ? TIslemTipi::Dagit : TIslemTipi::Sil, *DM1); });
}
