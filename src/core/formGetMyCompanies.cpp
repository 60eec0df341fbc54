#include "core/formGetMyCompanies.h"

#include <QLineEdit>
#include <QPushButton>
#include "platform/ui/DataGrid.h"

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"

TfrmGetMyCompanies::TfrmGetMyCompanies(QWidget* parent)
    : QDialog(parent), AQOV_KullaniciFirma(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setWindowTitle(QStringLiteral("Yetkili Olunan Firmalar"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ov::Dataset& q = *AQOV_KullaniciFirma;
    q.setSql(QStringLiteral("SELECT * FROM OV_KullaniciFirma\nWHERE KullaniciID = :KullaniciID"));
    q.addCalcField(QStringLiteral("KullaniciIdStr"), ov::FieldType::String, 60, [](ov::Dataset& d) {
        return KullaniciLogonAdiGetir(d.fieldByName(QStringLiteral("KullaniciID")).asInteger());
    });
    q.addCalcField(QStringLiteral("FirmaIDAdiStr"), ov::FieldType::String, 100, [](ov::Dataset& d) {
        return AdresAdiGetir(d.fieldByName(QStringLiteral("FirmaID")).asInteger());
    });
    q.addCalcField(
        QStringLiteral("FirmaIDVergiNoStr"), ov::FieldType::String, 20, [](ov::Dataset& d) {
            return AdresVergiNoGetir(d.fieldByName(QStringLiteral("FirmaID")).asInteger());
        });
    q.afterOpen = [](ov::Dataset& d) {
        AlanlariGoster(d, {{"FirmaIDAdiStr", "Firma Adı"}, {"FirmaIDVergiNoStr", "Vergi No"}});
    };

    EditKullanici = SaltOkunurKutu(this);
    DBGrid1 = SaltOkunurListe(&q, this);
    BtnSec = new QPushButton(QStringLiteral("&SEÇ"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    SeciciDuzeni(this, QStringLiteral("Kullanıcı:"), EditKullanici, DBGrid1, &q, BtnSec, BtnKapat,
                 [this] { Sec(); });
    resize(560, 360);
    FormGorunumAyarla(this);
}

TfrmGetMyCompanies::~TfrmGetMyCompanies() = default;

int TfrmGetMyCompanies::exec() {
    if (KullaniciId <= 0)
        return QDialog::Rejected;
    ov::Dataset& q = *AQOV_KullaniciFirma;
    q.close();
    q.paramByName(QStringLiteral("KullaniciID")).setValue(KullaniciId);
    q.open();
    EditKullanici->setText(KullaniciLogonAdiGetir(KullaniciId));
    if (SecilenFirmaID > 0 && !q.locate(QStringLiteral("FirmaID"), SecilenFirmaID))
        q.first();
    BtnSec->setVisible(SecimEkrani);
    return QDialog::exec();
}

void TfrmGetMyCompanies::Sec() {
    ov::Dataset& q = *AQOV_KullaniciFirma;
    if (!q.active() || q.isEmpty())
        return;
    SecilenFirmaID = q.fieldByName(QStringLiteral("FirmaID")).asInteger();
    accept();
}

void TfrmGetMyCompanies::done(int result) {
    AQOV_KullaniciFirma->close();
    QDialog::done(result);
}
