#include "onbeyanname/formTasimaSenediSatirGir.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ListScreenKit.h"
#include "core/TDM1.h"
#include "onbeyanname/OzetBeyanIslemleri.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

TTasimaSenediSatirFormu::TTasimaSenediSatirFormu(const QString& Baslik, ov::Dataset* Satirlar,
                                                 ov::Dataset* Sahip, const QString& SahipAlani,
                                                 QWidget* parent)
    : TIlkGosterimDialogu(parent), satirlar_(Satirlar), sahip_(Sahip), sahipAlani_(SahipAlani) {
    setWindowTitle(Baslik);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) &
                   ~Qt::WindowContextHelpButtonHint);
    DBEditSatirNo = new QLineEdit(this);
    DBEditSatirNo->setObjectName(QStringLiteral("DBEditSatirNo"));
    DBEditAcmaMiktari = new QLineEdit(this);
    DBEditAcmaMiktari->setObjectName(QStringLiteral("DBEditAcmaMiktari"));
    DBEditAmbarKodu = new QLineEdit(this);
    DBEditAmbarKodu->setObjectName(QStringLiteral("DBEditAmbarKodu"));
    EditAmbarAdi = SaltOkunurKutu(this);
    EditAmbarAdi->setObjectName(QStringLiteral("EditAmbarAdi"));
    BitBtnAmbarSec = new QPushButton(QStringLiteral(">"), this);
    BitBtnAmbarSec->setObjectName(QStringLiteral("BitBtnAmbarSec"));
    BitBtnAmbarSec->setToolTip(QStringLiteral("Listeden seç"));
    BitBtnAmbarSec->setAutoDefault(false);
    BitBtnAmbarSec->setFixedWidth(
        BitBtnAmbarSec->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 16);
    LabelNot = new QLabel(QStringLiteral("(Not: Ambar kodu  alanı \"Eşya ambar içinde\" seçeneği "
                                         "işaretli olduğu zaman açılacaktır)"),
                          this);
    LabelNot->setWordWrap(true);
    ikincilYazi(LabelNot);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Satır No"), this), 0, 0);
    g->addWidget(DBEditSatirNo, 0, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Açma Miktarı"), this), 1, 0);
    g->addWidget(DBEditAcmaMiktari, 1, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(QStringLiteral("Ambar Kodu"), this), 2, 0);
    auto* ambar = new QHBoxLayout;
    ambar->addWidget(DBEditAmbarKodu);
    ambar->addWidget(BitBtnAmbarSec);
    ambar->addWidget(EditAmbarAdi, 1);
    g->addLayout(ambar, 2, 1);
    g->addWidget(LabelNot, 3, 0, 1, 2);
    g->setColumnStretch(1, 1);
    QHBoxLayout* alt = KaydetKapatSatiri(BitBtnKaydet, BitBtnKapat);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(g);
    ana->addStretch(1);
    ana->addLayout(alt);

    const int sayi = DBEditSatirNo->fontMetrics().horizontalAdvance(QStringLiteral("0000000000"));
    DBEditSatirNo->setFixedWidth(sayi);
    DBEditAcmaMiktari->setFixedWidth(sayi * 2);
    DBEditAmbarKodu->setFixedWidth(sayi + 20);
    baglayici_.addText(DBEditSatirNo, satirlar_, QStringLiteral("SatirNo"));
    baglayici_.addText(DBEditAcmaMiktari, satirlar_, QStringLiteral("AcmaMiktari"));
    baglayici_.addText(DBEditAmbarKodu, satirlar_, QStringLiteral("AmbarKodu"));
    DBEditSatirNo->setMaxLength(5);
    DBEditAcmaMiktari->setMaxLength(20);
    for (QLineEdit* e : {DBEditSatirNo, DBEditAcmaMiktari, DBEditAmbarKodu}) {
        TurkceBuyukHarfGir(e);
        e->installEventFilter(this);
    }
    resize(520, sizeHint().height());

    connect(DBEditAmbarKodu, &QLineEdit::editingFinished, this,
            [this] { korumali([this] { AmbarKoduExit(); }); });
    connect(BitBtnAmbarSec, &QPushButton::clicked, this,
            [this] { korumali([this] { AmbarSec(); }); });
    connect(BitBtnKaydet, &QPushButton::clicked, this, [this] { korumali([this] { Kaydet(); }); });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

bool TTasimaSenediSatirFormu::eventFilter(QObject* o, QEvent* e) {
    // Enter in these boxes saves nothing and types nothing.
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(o, e);
}

void TTasimaSenediSatirFormu::FormShow() {
    if (yeni_) {
        const int sahip = sahip_->fieldByName(sahipAlani_).asInteger();
        satirlar_->append();
        satirlar_->fieldByName(sahipAlani_).setAsInteger(sahip);
    } else {
        satirlar_->edit();
    }
    baglayici_.toWidgets();
    const bool ambarda = AmbarIcinde(*DM1->AQOV_OzetBeyanAcma);
    if (!yeni_ && ambarda)
        AmbarKoduExit();
    DBEditAmbarKodu->setEnabled(ambarda);
    BitBtnAmbarSec->setEnabled(ambarda);
    DBEditSatirNo->setFocus();
}

void TTasimaSenediSatirFormu::AmbarKoduExit() {
    const TAmbarKoduDurumu d = AmbarKoduDenetle(DBEditAmbarKodu->text());
    EditAmbarAdi->setText(d.Adi);
    if (d.Renk) {
        QPalette p = DBEditAmbarKodu->palette();
        p.setColor(QPalette::Base, *d.Renk);
        DBEditAmbarKodu->setPalette(p);
    }
}

void TTasimaSenediSatirFormu::AmbarSec() {
    const QString kod = AyarSecimYap(QStringLiteral("Ambar Seçimi"), QStringLiteral("AMBARLAR"),
                                     QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                                     DBEditAmbarKodu->text(), true, 9);
    if (satirlar_->state() == ov::DatasetState::Browse)
        satirlar_->edit();
    satirlar_->fieldByName(QStringLiteral("AmbarKodu")).setAsString(kod);
    baglayici_.toWidgets();
    AmbarKoduExit();
}

void TTasimaSenediSatirFormu::Kaydet() {
    if (!AmbarIcinde(*DM1->AQOV_OzetBeyanAcma))
        satirlar_->fieldByName(QStringLiteral("AmbarKodu")).clear();
    satirlar_->post();
    accept();
}

void TTasimaSenediSatirFormu::done(int r) {
    if (r == QDialog::Rejected)
        DuzenlemeyiBirak(*satirlar_);
    QDialog::done(r);
}

TfrmTasimaSenediSatirGir::TfrmTasimaSenediSatirGir(QWidget* parent)
    : TTasimaSenediSatirFormu(QStringLiteral("Taşıma Senedi Satırları Giriş & Güncelleme"),
                              DM1->AQOV_TasimaSenediSatirlari.get(), DM1->AQOV_OzetBeyanAcma.get(),
                              QStringLiteral("OzetBeyanID"), parent) {}
