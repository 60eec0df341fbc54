#include "boom/formBOOMGir.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

TfrmBOOMGir::TfrmBOOMGir(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("BOOM Kayıt Güncelleme"));
    ov::Dataset* ds = DM1->AQOV_BOOM.get();
    auto* ana = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    auto kutu = [&](const char* etiket, const char* alan, bool buyuk) {
        auto* e = new QLineEdit(this);
        if (buyuk)
            TurkceBuyukHarfGir(e);
        baglayici_.addText(e, ds, QString::fromLatin1(alan));
        f->addRow(QString::fromUtf8(etiket), e);
        return e;
    };
    DBEditArac = kutu("Vehicle (Araç)", "Arac", true);
    DBEditParcaKodu = kutu("Item (Parça Kodu)", "ParcaKodu", true);
    DBEditParcaTanimi = kutu("Item Description (Parça Tanımı)", "ParcaTanimi", true);
    DBEditZEVMiktar = kutu("ZEV Miktar", "ZEVMiktar", false);
    DBEditZEVMiktarBirimi = kutu("ZEV Miktar Birim", "ZEVMiktarBirimi", true);
    DBEditMiktar = kutu("Miktar", "Miktar", false);
    DBEdit7 = new QLineEdit(this);
    Button1 = new QPushButton(QStringLiteral(">"), this);
    Button1->setFixedWidth(28);
    Button1->setAutoDefault(false);
    LabelBirimAdi = new QLabel(this);
    baglayici_.addCode(
        DBEdit7, Button1, ds, QStringLiteral("MiktarBirimi"), [](const QString& simdiki) {
            return AyarSecimYap(QStringLiteral(" Ölçü Birimleri"), QStringLiteral("OLCUBIRIMLERI"),
                                QStringLiteral("KODU,ADI"), QStringLiteral("KODU"), simdiki, false,
                                9);
        });
    auto* birim = new QHBoxLayout;
    birim->addWidget(DBEdit7);
    birim->addWidget(Button1);
    birim->addWidget(LabelBirimAdi, 1);
    f->addRow(QStringLiteral("Miktar Birim"), birim);
    DBEditTedarikciKodu = kutu("Tedarikçi Kodu", "TedarikciKodu", true);
    DBEditTedarikciAdi = kutu("Tedarikçi Adı", "TedarikciAdi", false);
    DBEditYuklemeGUID = kutu("Yükleme GUID", "YuklemeGUID", false);
    DBEditYuklemeZamani = kutu("Banda Alış Zamanı", "YuklemeZamani", false);
    DBEditYuklemeGUID->setFocusPolicy(Qt::ClickFocus);
    DBEditYuklemeZamani->setFocusPolicy(Qt::ClickFocus);
    DBEditOncekiIslemMiktar = kutu("Diğer İşlem Miktar", "OncekiIslemMiktar", false);
    DBEditOncekiIslemAciklama = kutu("Diğer İşlem Açıklama", "OncekiIslemAciklama", true);
    ana->addLayout(f);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    BitBtn1 = new QPushButton(QStringLiteral("Ka&ydet"), this);
    BitBtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    BitBtn1->setAutoDefault(false);
    BitBtnKapat->setAutoDefault(false);
    alt->addWidget(BitBtn1);
    alt->addWidget(BitBtnKapat);
    ana->addLayout(alt);
    connect(DBEdit7, &QLineEdit::editingFinished, this, [this] { BirimAdiGoster(); });
    connect(Button1, &QPushButton::clicked, this, [this] { BirimAdiGoster(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        korumali([&] {
            ov::Dataset& d = *DM1->AQOV_BOOM;
            if (d.state() == ov::DatasetState::Edit || d.state() == ov::DatasetState::Insert)
                d.post();
            accept();
        });
    });
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    baglayici_.toWidgets();
    BirimAdiGoster();
    resize(560, sizeHint().height());
}

TfrmBOOMGir::~TfrmBOOMGir() = default;

void TfrmBOOMGir::BirimAdiGoster() {
    korumali([&] {
        LabelBirimAdi->setText(KodAdiGetir(
            QStringLiteral("OLCUBIRIMLERI"),
            DM1->AQOV_BOOM->fieldByName(QStringLiteral("MiktarBirimi")).asString(), DegerBulundu));
    });
}

void TfrmBOOMGir::done(int result) {
    ov::Dataset& d = *DM1->AQOV_BOOM;
    if (d.state() == ov::DatasetState::Edit || d.state() == ov::DatasetState::Insert)
        d.cancel();
    QDialog::done(result);
}
