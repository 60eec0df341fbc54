#include "core/formGetFirmaBankalar.h"

#include <QLineEdit>
#include <QPushButton>
#include "platform/ui/DataGrid.h"

#include "core/FormHelpers.h"
#include "core/ListScreenKit.h"
#include "core/Lookups.h"
#include "core/TDM1.h"
#include "platform/db/Dataset.h"

TfrmGetFirmaBankalar::TfrmGetFirmaBankalar(QWidget* parent)
    : QDialog(parent), AQOV_FirmaBanka(std::make_unique<ov::Dataset>(DM1->TesnarDB.get())) {
    setWindowTitle(QStringLiteral("Firmanın Çalıştığı Bankalar"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ov::Dataset& q = *AQOV_FirmaBanka;
    q.setSql(
        QStringLiteral("SELECT * FROM OV_FirmaBanka\nWHERE FirmaID = :FirmaID\nORDER BY Öncelik"));
    q.addCalcField(QStringLiteral("BankaAdiStr"), ov::FieldType::String, 85, [](ov::Dataset& d) {
        return KodAdiGetir(QStringLiteral("BANKALAR"),
                           d.fieldByName(QStringLiteral("BankaKodu")).asString());
    });
    q.afterOpen = [](ov::Dataset& d) {
        d.fieldByName(QStringLiteral("FirmaBankaID")).setVisible(false);
        d.fieldByName(QStringLiteral("FirmaID")).setVisible(false);
        d.fieldByName(QStringLiteral("BankaKodu")).setDisplayLabel(QStringLiteral("Banka Kodu"));
        d.fieldByName(QStringLiteral("BankaAdiStr")).setDisplayLabel(QStringLiteral("Banka Adı"));
    };

    EditFirma = SaltOkunurKutu(this);
    DBGrid1 = SaltOkunurListe(&q, this);
    BtnSec = new QPushButton(QStringLiteral("&SEÇ"), this);
    BtnKapat = new QPushButton(QStringLiteral("&Kapat"), this);
    SeciciDuzeni(this, QStringLiteral("Firma:"), EditFirma, DBGrid1, &q, BtnSec, BtnKapat,
                 [this] { Sec(); });
    resize(560, 360);
    FormGorunumAyarla(this);
}

TfrmGetFirmaBankalar::~TfrmGetFirmaBankalar() = default;

int TfrmGetFirmaBankalar::exec() {
    if (FirmaId <= 0)
        return QDialog::Rejected;
    ov::Dataset& q = *AQOV_FirmaBanka;
    q.close();
    q.paramByName(QStringLiteral("FirmaID")).setValue(FirmaId);
    q.open();
    EditFirma->setText(AdresAdiGetir(FirmaId));
    if (!SecilenBankaKodu.isEmpty()) {
        q.disableControls();
        if (!q.locate(QStringLiteral("BankaKodu"), SecilenBankaKodu))
            q.first();
        q.enableControls();
    }
    BtnSec->setVisible(SecimEkrani);
    return QDialog::exec();
}

void TfrmGetFirmaBankalar::Sec() {
    ov::Dataset& q = *AQOV_FirmaBanka;
    if (!q.active() || q.isEmpty())
        return;
    SecilenBankaKodu = q.fieldByName(QStringLiteral("BankaKodu")).asString();
    accept();
}

void TfrmGetFirmaBankalar::done(int result) {
    AQOV_FirmaBanka->close();
    QDialog::done(result);
}
