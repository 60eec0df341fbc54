#include "invoices/TopluDialogFormu.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <type_traits>

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldText.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

TTopluDialogFormu::TTopluDialogFormu(TTopluDialog dialog, const QString& baslik, QWidget* parent,
                                     bool gosterinceSifirla)
    : QDialog(parent), gosterinceSifirla_(gosterinceSifirla) {
    setWindowTitle(baslik);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    govde_ = new QVBoxLayout(this);
    Kriterler = new TDagitimKriterKutusu(dialog, this);
    govde_->addWidget(Kriterler);
    butonlar_ = new QHBoxLayout;
    butonlar_->addStretch(1);
}

void TTopluDialogFormu::showEvent(QShowEvent* e) {
    if (gosterinceSifirla_)
        DagitimYapildi = false;
    QDialog::showEvent(e);
}

QGroupBox* TTopluDialogFormu::degerKutusu(const QString& baslik) {
    auto* g = new QGroupBox(baslik, this);
    govde_->addWidget(g);
    return g;
}

QPushButton* TTopluDialogFormu::buton(const char* ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, this);
    b->setObjectName(QString::fromLatin1(ad));
    b->setAutoDefault(false);
    b->setMinimumWidth(90);
    butonlar_->addWidget(b);
    return b;
}

void TTopluDialogFormu::bitir() {
    BitBtnKapat = buton("BitBtnKapat", QStringLiteral("&Kapat"));
    connect(BitBtnKapat, &QPushButton::clicked, this, &QDialog::reject);
    govde_->addStretch(1);
    govde_->addLayout(butonlar_);
    FormGorunumAyarla(this);
}

QHBoxLayout* TTopluDialogFormu::dovizSatiri(QWidget* kutu, QLineEdit*& edit, QPushButton*& sec) {
    edit = adliEdit("EditDoviz", kutu);
    edit->setMaximumWidth(60);
    TurkceBuyukHarfGir(edit);
    sec = adliButon("Button1", QStringLiteral(">"), kutu);
    auto* l = new QHBoxLayout;
    l->addWidget(edit);
    l->addWidget(sec);
    l->addStretch(1);
    QLineEdit* e = edit;
    connect(sec, &QPushButton::clicked, this, [e] {
        korumali([&] {
            e->setText(AyarSecimYap(QStringLiteral("Kullanılacak Döviz"),
                                    QStringLiteral("DOVIZCINSLERI"), QStringLiteral("KODU,ADI"),
                                    QStringLiteral("KODU"), e->text(), false, 9));
        });
    });
    return l;
}

void TTopluDialogFormu::calistir(const std::function<bool()>& is) {
    try {
        if (is())
            DagitimYapildi = true;
    } catch (const ov::DbError& e) {
        DagitimYapildi = true;
        hataGoster(hataMetni(e));
    }
}

bool TTopluDialogFormu::secimVar() {
    const QString mesaj = SecimVarligiDenetle(Kriterler->kriterler());
    return mesaj.isEmpty() || hataVeOdak(mesaj, Kriterler->varlikOdagi());
}

bool hataVeOdak(const QString& mesaj, QWidget* odak) {
    ov::ui().message(mesaj);
    if (odak)
        odak->setFocus();
    return false;
}

namespace {

template <typename T>
std::optional<T> oku(ov::FieldType tur, const QString& metin) {
    try {
        const QVariant v = ov::parseTypedText(tur, metin.trimmed());
        if (!v.isValid() || v.isNull())
            return std::nullopt;
        if constexpr (std::is_same_v<T, double>)
            return v.toDouble();
        else if constexpr (std::is_same_v<T, int>)
            return v.toInt();
        else if constexpr (std::is_same_v<T, ov::Currency>)
            return ov::Currency::fromDouble(v.toDouble());
        else
            return ov::TDateTime::fromDateTime(v.toDateTime());
    } catch (const ov::DbError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<double> SayiOku(const QString& metin) {
    return oku<double>(ov::FieldType::Float, metin);
}
std::optional<int> TamSayiOku(const QString& metin) {
    return oku<int>(ov::FieldType::Integer, metin);
}
std::optional<ov::Currency> TutarOku(const QString& metin) {
    return oku<ov::Currency>(ov::FieldType::Currency, metin);
}
std::optional<ov::TDateTime> TarihOku(const QString& metin) {
    return oku<ov::TDateTime>(ov::FieldType::DateTime, metin);
}
