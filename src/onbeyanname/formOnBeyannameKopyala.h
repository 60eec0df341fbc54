#pragma once

#include "onbeyanname/IlkGosterimDialogu.h"

#include <QList>
#include <memory>

#include "onbeyanname/OnBeyannameKopyalama.h"

class QLabel;
class QLineEdit;
class QPushButton;
class TRadioGroup;

namespace ov {
class DataGrid;
class Dataset;
class DatasetModel;
}  // namespace ov

// "Ön Beyanname Kopyalama": one new pre-declaration from the pre-declarations in DM1->master,
// with the header values the user may change and every line of every source. Opened modally by
// the main window; it reports nothing back.
class TfrmOnBeyannameKopyala : public TIlkGosterimDialogu {
    Q_OBJECT
public:
    explicit TfrmOnBeyannameKopyala(QWidget* parent = nullptr);
    ~TfrmOnBeyannameKopyala() override;

    ov::DataGrid* cxGrid1DBTableView1;  // the sources, each expanding to its lines
    QLabel* LabelBT;
    QLabel* LabelFirma;
    QLineEdit* Edit_RejimKodu;
    QPushButton* BitBtnRejimKodu;
    QLabel* LabelRejimAdi;
    QLineEdit* Edit_GumrukKodu;
    QPushButton* BitBtnGumrukKodu;
    QLabel* LabelGumrukAdi;
    QLineEdit* Edit_KapAdeti;
    QLineEdit* Edit_BankaKodu;
    QLineEdit* Edit_AntrepoKodu;
    QPushButton* BitBtnAntrepoKodu;
    QLabel* LabelAntrepoAdi;
    QLineEdit* Edit_IsEmriNo;
    QLineEdit* Edit_EsyaninBulunduguYer;
    TRadioGroup* RadioGroup1;
    TRadioGroup* RGRejimKodu;
    QPushButton* BitBtn1;  // "Kopyala"
    QPushButton* BitBtn2;  // "&Kapat"

    std::unique_ptr<ov::Dataset> LAQOV_OnBeyanname;
    std::unique_ptr<ov::Dataset> LAQOV_OnBeyannameKalem;

    // The sources, each once.
    QList<int> Kaynaklar() const { return kaynaklar_; }
    TOnBeyannameKopyaGirdileri Girdiler() const;

    void BitBtn1Click();

private:
    void FormShow() override;
    void adGoster(const QString& tablo, QLineEdit* kod, QLabel* ad);
    void kaynakBilgisi();

    QList<int> kaynaklar_;
    ov::DatasetModel* kaynakModel_ = nullptr;
    ov::DatasetModel* kalemModel_ = nullptr;
    bool DegerBulundu = false;
};
