#include "invoices/AlanBaglayici.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/FormKit.h"

TAlanBaglayici::TAlanBaglayici(ov::Dataset* ds, QObject* parent)
    : QObject(parent), ds_(ds), kit_(this) {
    connect(ds, &ov::Dataset::reset, this, [this] { kendiniDoldur(); });
    connect(ds, &ov::Dataset::currentChanged, this, [this] { kendiniDoldur(); });
    connect(ds, &ov::Dataset::rowChanged, this, [this] { kendiniDoldur(); });
}

TAlanBaglayici::~TAlanBaglayici() {
    qDeleteAll(kodlar_);
}

bool TAlanBaglayici::yazilabilir() const {
    return !dolduruyor_ && ds_->active() &&
           (ds_->state() == ov::DatasetState::Edit || ds_->state() == ov::DatasetState::Insert);
}

QLineEdit* TAlanBaglayici::metin(QWidget* parent, const QString& alan, bool buyukHarf,
                                 bool saltOkunur) {
    auto* e = new QLineEdit(parent);
    if (buyukHarf)
        TurkceBuyukHarfGir(e);
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::ClickFocus);
    kit_.addText(e, ds_, alan);
    return e;
}

QLineEdit* TAlanBaglayici::deger(QWidget* parent, const QString& alan, bool saltOkunur) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::ClickFocus);
    kit_.addText(e, ds_, alan);
    return e;
}

bool TAlanBaglayici::al() {
    return kit_.takeTyped();
}

QCheckBox* TAlanBaglayici::secim(QWidget* parent, const QString& alan, const QString& baslik) {
    auto* c = new QCheckBox(baslik, parent);
    kit_.addCheck(c, ds_, alan);
    return c;
}

void TAlanBaglayici::liste(QComboBox* combo, const QString& alan) {
    kit_.addCombo(combo, ds_, alan);
}

void TAlanBaglayici::radyo(TRadioGroup* g, const QString& alan) {
    kit_.addRadio(g, ds_, alan);
}

void TAlanBaglayici::metinRadyo(TRadioGroup* g, const QString& alan, const QStringList& degerler) {
    g->setProperty(ov::kDataFieldProperty, alan);
    connect(g->group(), &QButtonGroup::idToggled, this, [this, g, alan, degerler](int, bool on) {
        const int i = g->itemIndex();
        if (on && yazilabilir() && i >= 0 && i < degerler.size())
            ds_->fieldByName(alan).setAsString(degerler.at(i));
    });
    doldurucular_ << [this, g, alan, degerler] {
        if (!ds_->active() || !ds_->findField(alan))
            return;
        const ov::Field& f = ds_->fieldByName(alan);
        const int i = f.isNull() ? -1 : int(degerler.indexOf(f.asString()));
        if (QAbstractButton* b = g->group()->button(i)) {
            b->setChecked(true);
        } else if (QAbstractButton* secili = g->group()->checkedButton()) {
            g->group()->setExclusive(false);
            secili->setChecked(false);
            g->group()->setExclusive(true);
        }
    };
    kendiniDoldur();
}

TKodKutusu* TAlanBaglayici::kod(QWidget* parent, const QString& alan, const QString& tablo,
                                const QString& baslik) {
    auto* k = new TKodKutusu;
    kodlar_ << k;
    k->kod = new QLineEdit(parent);
    k->sec = new QPushButton(QStringLiteral(">"), parent);
    k->sec->setAutoDefault(false);
    k->sec->setFixedWidth(k->sec->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 14);
    k->ad = SaltOkunurKutu(parent);
    kit_.addCode(k->kod, k->sec, ds_, alan, [baslik, tablo](const QString& mevcut) {
        return AyarSecimYap(baslik, tablo, QStringLiteral("KODU,ADI"), QStringLiteral("KODU"),
                            mevcut, false, 9);
    });
    // Connected after the binding: the name is looked up for the code just picked.
    connect(k->sec, &QPushButton::clicked, this,
            [k, tablo] { korumali([&] { adGoster(*k, tablo); }); });
    connect(k->kod, &QLineEdit::editingFinished, this,
            [k, tablo] { korumali([&] { adGoster(*k, tablo); }); });
    doldurucular_ << [this, k, alan, tablo] {
        if (ds_->active() && ds_->findField(alan))
            k->kod->setText(ds_->fieldByName(alan).asString());
        adGoster(*k, tablo);
    };
    return k;
}

void TAlanBaglayici::adGoster(TKodKutusu& k, const QString& tablo) {
    bool bulundu = true;
    k.ad->setText(KodAdiGetir(tablo, k.kod->text(), bulundu));
    k.bulundu = bulundu;
}

void TAlanBaglayici::kendiniDoldur() {
    dolduruyor_ = true;
    korumali([&] {
        for (const auto& d : doldurucular_)
            d();
    });
    dolduruyor_ = false;
}

void TAlanBaglayici::doldur() {
    kit_.toWidgets();
    kendiniDoldur();
}
