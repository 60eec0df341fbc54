#include "invoices/AlanBaglayici.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "core/ListScreenKit.h"
#include "core/Lookups.h"

#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/ui/DataAware.h"
#include "platform/ui/FormKit.h"

TAlanBaglayici::TAlanBaglayici(ov::Dataset* ds, QObject* parent) : QObject(parent), ds_(ds) {}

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
    e->setProperty(ov::kDataFieldProperty, alan);
    if (buyukHarf)
        TurkceBuyukHarfGir(e);
    e->setReadOnly(saltOkunur);
    if (saltOkunur)
        e->setFocusPolicy(Qt::ClickFocus);
    if (!saltOkunur) {
        connect(e, &QLineEdit::textEdited, this, [this, alan](const QString& t) {
            if (!yazilabilir())
                return;
            ov::Field& f = ds_->fieldByName(alan);
            if (f.dataType() == ov::FieldType::String) {
                f.setAsString(t);
                return;
            }
            try {
                f.setAsString(t);
            } catch (const ov::DbError&) {
                // still being typed; the edit's leaving decides
            }
        });
        connect(e, &QLineEdit::editingFinished, this, [this, e, alan] {
            if (!yazilabilir() || e->isReadOnly())
                return;
            ov::Field& f = ds_->fieldByName(alan);
            if (f.dataType() == ov::FieldType::String)
                return;
            try {
                f.setAsString(e->text());
            } catch (const ov::DbError& hata) {
                hataGoster(hata.text());
                e->setText(f.asString());
            }
        });
    }
    doldurucular_ << [this, e, alan] {
        if (!ds_->active()) {
            e->clear();
            return;
        }
        ov::Field& f = ds_->fieldByName(alan);
        if (f.dataType() == ov::FieldType::String && f.size() > 0 && !f.isCalculated())
            e->setMaxLength(f.size());
        e->setText(f.asString());
        e->setCursorPosition(0);
    };
    return e;
}

QCheckBox* TAlanBaglayici::secim(QWidget* parent, const QString& alan, const QString& baslik) {
    auto* c = new QCheckBox(baslik, parent);
    c->setProperty(ov::kDataFieldProperty, alan);
    connect(c, &QCheckBox::toggled, this, [this, alan](bool on) {
        if (yazilabilir())
            ds_->fieldByName(alan).setAsBoolean(on);
    });
    doldurucular_ <<
        [this, c, alan] { c->setChecked(ds_->active() && ds_->fieldByName(alan).asBoolean()); };
    return c;
}

void TAlanBaglayici::radyo(TRadioGroup* g, const QString& alan, const QStringList& degerler) {
    g->setProperty(ov::kDataFieldProperty, alan);
    connect(g->group(), &QButtonGroup::idToggled, this, [this, g, alan, degerler](int, bool on) {
        if (!on || !yazilabilir())
            return;
        const int i = g->itemIndex();
        ov::Field& f = ds_->fieldByName(alan);
        if (degerler.isEmpty())
            f.setAsInteger(i);
        else if (i >= 0 && i < degerler.size())
            f.setAsString(degerler.at(i));
    });
    doldurucular_ << [this, g, alan, degerler] {
        int i = -1;
        if (ds_->active()) {
            const ov::Field& f = ds_->fieldByName(alan);
            if (!f.isNull())
                i = degerler.isEmpty() ? f.asInteger() : int(degerler.indexOf(f.asString()));
        }
        g->setItemIndex(i);
    };
}

TKodKutusu* TAlanBaglayici::kod(QWidget* parent, const QString& alan, const QString& tablo,
                                const QString& baslik) {
    auto* k = new TKodKutusu;
    kodlar_ << k;
    k->kod = metin(parent, alan, true);
    k->sec = new QPushButton(QStringLiteral(">"), parent);
    k->sec->setAutoDefault(false);
    k->sec->setFixedWidth(k->sec->fontMetrics().horizontalAdvance(QStringLiteral("XX")) + 14);
    k->ad = SaltOkunurKutu(parent);
    connect(k->sec, &QPushButton::clicked, this, [this, k, alan, tablo, baslik] {
        korumali([&] {
            if (!yazilabilir())
                return;
            ov::Field& f = ds_->fieldByName(alan);
            f.setAsString(AyarSecimYap(baslik, tablo, QStringLiteral("KODU,ADI"),
                                       QStringLiteral("KODU"), f.asString(), false, 9));
            dolduruyor_ = true;
            k->kod->setText(f.asString());
            dolduruyor_ = false;
            adGoster(*k, tablo);
        });
    });
    connect(k->kod, &QLineEdit::editingFinished, this,
            [k, tablo] { korumali([&] { adGoster(*k, tablo); }); });
    doldurucular_ << [k, tablo] { adGoster(*k, tablo); };
    return k;
}

void TAlanBaglayici::adGoster(TKodKutusu& k, const QString& tablo) {
    bool bulundu = true;
    k.ad->setText(KodAdiGetir(tablo, k.kod->text(), bulundu));
    k.bulundu = bulundu;
}

void TAlanBaglayici::doldur() {
    dolduruyor_ = true;
    for (const auto& d : doldurucular_)
        d();
    dolduruyor_ = false;
}
