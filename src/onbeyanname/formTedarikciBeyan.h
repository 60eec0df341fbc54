#pragma once

#include "onbeyanname/formIhrBeyan.h"

// "Tedarikçi Beyan": the supplier declarations of a firm, with the way to their usage report.
class TfrmTedarikciBeyan : public TBeyanSicilFormu {
    Q_OBJECT
public:
    explicit TfrmTedarikciBeyan(QWidget* parent = nullptr);

    QPushButton* BtnRapor;  // "Tedarikçi Beyan Rapor"

protected:
    QString AramaSql(QVariantList& degerler) const override;
    TBeyanYuklemeSonucu Yukle(const ov::WorkbookReader& kitap,
                              const TBeyanYuklemeAyari& ayar) override;
    QString YuklemeSonuMetni(const TBeyanYuklemeSonucu& sonuc) const override;
    // Without the two looked-up name columns.
    void Kaydet(const QString& onerilen) override;
    void Acildi(ov::Dataset& ds) override;
};
