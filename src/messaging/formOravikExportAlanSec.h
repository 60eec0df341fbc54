#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QCheckBox;
class QPushButton;

// "OravikExport Alan Seçimi": the flags of OV_ExportAlanlar (which optional part fields the
// declaration data file carries in its new mode), one check box each, and the schema of the
// file with the chosen fields. Edits the table's one row through DM1->AQOV_ExportAlanlar.
class TfrmOravikExportAlanSec : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOravikExportAlanSec(QWidget* parent = nullptr);
    ~TfrmOravikExportAlanSec() override;

    // By column name; CmrBelgeNo has none (it is changed in the table only).
    QHash<QString, QCheckBox*> Secimler;
    QPushButton* BitBtn2;  // "Ka&ydet"
    QPushButton* BitBtn1;  // "&Kapat"
    QPushButton* BitBtn3;  // "Şema &Oluştur"

    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();
    // Writes the schema of the row's current flags, after asking for the file name.
    void SemaOlustur();
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void goster();
    bool kaydet();
    bool acik_ = false;
    bool dolduruluyor_ = false;
};
