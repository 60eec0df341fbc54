#include "messaging/formFaturaDataGonderimOnay.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/OkumaSorgusu.h"
#include "platform/text/RegionalSettings.h"

QList<TFaturaTopluGonderim::Fatura> TFaturaTopluGonderim::Gonderilecekler(bool TekrarGonder) const {
    QList<Fatura> liste;
    for (const Fatura& f : Faturalar)
        if (f.Onaylandi && (TekrarGonder || !f.Gonderilmis) && f.TescilliKalemVar)
            liste.append(f);
    return liste;
}

TFaturaTopluGonderim FaturaTopluGonderimHazirla(const QList<int>& FaturaIDler,
                                                TFaturaMesajTipi Tip) {
    TFaturaTopluGonderim g;
    g.Tip = Tip;
    const bool pdf = Tip == TFaturaMesajTipi::Pdf;
    for (int id : FaturaIDler) {
        OkumaSorgusu s(QStringLiteral("SELECT FaturaID,FaturaNo,FaturaTarihi,Onaylandi,"
                                      "Gonderildi,FaturaImageGonderildi FROM OV_Fatura "
                                      "WITH(NOLOCK) WHERE FaturaID = ?"),
                       {id});
        if (s.bos())
            continue;
        TFaturaTopluGonderim::Fatura f;
        f.FaturaID = id;
        f.FaturaNo = s.metin("FaturaNo");
        f.Onaylandi = s.bayrak("Onaylandi");
        f.Gonderilmis = s.bayrak(pdf ? "FaturaImageGonderildi" : "Gonderildi");
        if (pdf) {
            OkumaSorgusu t(
                QStringLiteral("SELECT TOP 1 FK.FaturaKalemID FROM OV_FaturaKalem AS FK "
                               "WITH(NOLOCK) INNER JOIN OV_OnBeyannameKalem AS OBK WITH(NOLOCK) "
                               "ON OBK.FaturaKalemID = FK.FaturaKalemID INNER JOIN "
                               "OV_OnBeyanname AS OB WITH(NOLOCK) ON OB.OnBeyannameID = "
                               "OBK.OnBeyannameID INNER JOIN DOSYALAR AS D WITH(NOLOCK) ON "
                               "D.DOSYAID = OB.TesnarDosyaID WHERE FK.FaturaID = ? AND "
                               "D.TESCILNO <> ''"),
                {id});
            f.TescilliKalemVar = !t.bos();
        }
        const QString etiket = f.FaturaNo + u'/' +
                               s.tarih("FaturaTarihi")
                                   .date()
                                   .toString(ov::RegionalSettings::current().shortDateFormat);
        ++g.SecilenSayisi;
        if (!f.Onaylandi)
            g.Onaylanmamislar << etiket;
        if (f.Gonderilmis)
            g.Gonderilmisler << etiket;
        if (f.Onaylandi && !f.Gonderilmis && f.TescilliKalemVar)
            ++g.GonderilebilirSayisi;
        g.Faturalar.append(f);
    }
    return g;
}

TfrmFaturaDataGonderimOnay::TfrmFaturaDataGonderimOnay(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Fatura DATA Toplu Gönderim Onay"));
    auto* ana = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto salt = [this] {
        auto* e = new QLineEdit(this);
        e->setReadOnly(true);
        e->setMaximumWidth(90);
        e->setAlignment(Qt::AlignRight);
        return e;
    };
    EditSecilenToplamFaturaSayisi = salt();
    EditGonderilebilirFaturaSayisi = salt();
    EditDahaOncedenGonderilenFaturaSayisi = salt();
    EditOnaylanmamisFaturaSayisi = salt();
    Label3 =
        new QLabel(QStringLiteral("Daha önceden fatura data gönderilmiş fatura sayısı:"), this);
    form->addRow(QStringLiteral("Seçilen toplam fatura sayısı:"), EditSecilenToplamFaturaSayisi);
    form->addRow(QStringLiteral("Onaylanmış ve gönderilebilir toplam fatura sayısı:"),
                 EditGonderilebilirFaturaSayisi);
    form->addRow(Label3, EditDahaOncedenGonderilenFaturaSayisi);
    form->addRow(QStringLiteral("Onaylanmamış fatura sayısı:"), EditOnaylanmamisFaturaSayisi);
    ana->addLayout(form);
    auto memo = [this, ana](const QString& etiket) {
        ana->addWidget(new QLabel(etiket, this));
        auto* m = new QPlainTextEdit(this);
        m->setReadOnly(true);
        ana->addWidget(m, 1);
        return m;
    };
    MemoOnaylanmamisFaturalar = memo(QStringLiteral("Henüz onaylanmamış faturalar:"));
    MemoGonderilmisFaturalar = memo(QStringLiteral("Daha önceden gönderilmiş faturalar:"));
    CheckBoxTekrarGonder = new QCheckBox(
        QStringLiteral("Önceden fatura data bilgisi gönderilmiş faturaların fatura data "
                       "mesajlarını tekrar gönder"),
        this);
    ChkTestDosyasiKaydet = new QCheckBox(
        QStringLiteral("Mesajları diske kaydet (Servis üzerinden gönderilmez)"), this);
    ana->addWidget(CheckBoxTekrarGonder);
    ana->addWidget(ChkTestDosyasiKaydet);
    auto* alt = new QHBoxLayout;
    BtnOnay = new QPushButton(QStringLiteral("GÖNDERİM ONAY"), this);
    BtnOnay->setDefault(true);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BtnKapat->setAutoDefault(false);
    alt->addStretch(1);
    alt->addWidget(BtnOnay);
    alt->addWidget(BtnKapat);
    ana->addLayout(alt);
    connect(BtnOnay, &QPushButton::clicked, this, [this] {
        Onaylandi = true;
        accept();
    });
    connect(BtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    resize(620, 520);
}

void TfrmFaturaDataGonderimOnay::Doldur(const TFaturaTopluGonderim& g) {
    const bool pdf = g.Tip == TFaturaMesajTipi::Pdf;
    if (pdf) {
        setWindowTitle(QStringLiteral("Fatura PDF Toplu Gönderim Onay"));
        Label3->setText(QStringLiteral("Daha önceden fatura PDF gönderilmiş fatura sayısı:"));
        CheckBoxTekrarGonder->setText(QStringLiteral(
            "Önceden fatura PDF gönderilmiş faturaların, tekrar fatura PDF dosyasını gönder"));
    }
    // The PDF send always goes to the service: a box to save instead would mislead.
    ChkTestDosyasiKaydet->setVisible(!pdf);
    EditSecilenToplamFaturaSayisi->setText(QString::number(g.SecilenSayisi));
    EditGonderilebilirFaturaSayisi->setText(QString::number(g.GonderilebilirSayisi));
    EditDahaOncedenGonderilenFaturaSayisi->setText(QString::number(g.Gonderilmisler.size()));
    EditOnaylanmamisFaturaSayisi->setText(QString::number(g.Onaylanmamislar.size()));
    MemoOnaylanmamisFaturalar->setPlainText(g.Onaylanmamislar.join(QStringLiteral(", ")));
    MemoGonderilmisFaturalar->setPlainText(g.Gonderilmisler.join(QStringLiteral(", ")));
}
