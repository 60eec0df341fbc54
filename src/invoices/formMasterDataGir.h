#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QScrollArea;
class TAlanBaglayici;

// "MasterData Parça Giriş & Güncelleme": one part of DM1->AQOV_MasterData, a new one
// (YeniKayit) appended for FirmaID. "Ka&ydet" posts and closes; closing cancels what was not
// posted.
class TfrmMasterDataGir : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMasterDataGir(QWidget* parent = nullptr);

    bool YeniKayit = false;
    QString FirmaID = QStringLiteral("0");

    QScrollArea* ScrollBox1;
    QLineEdit* EditParcaKodu;
    QLineEdit* DBEditMenseiUlke;
    QLineEdit* DBEditTarifeMenseiUlke;
    QLineEdit* EditMenseiUlke;        // the origin's name
    QLineEdit* EditTarifeMenseiUlke;  // the tariff origin's name
    QPushButton* BtnMenseiUlke;
    QPushButton* BtnTarifeMenseiUlke;
    QPushButton* BtnKaydet;
    QPushButton* BtnKapat;

    // The field's edit or check box (by column name), for tests.
    QWidget* alanKutusu(const QString& alan) const;

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void UlkeAdlariniGoster();
    TAlanBaglayici* baglayici_;
    bool acildi_ = false;
};
