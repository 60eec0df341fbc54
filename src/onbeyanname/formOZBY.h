#pragma once

#include "onbeyanname/IlkGosterimDialogu.h"

class QAction;
class QMenu;
class QPushButton;

namespace ov {
class DataGrid;
}

// "Özet Beyan Açmaları": the summary-declaration openings of the data module's current
// pre-declaration (AQOV_OnBeyanname), with new, change and a delete that takes the opening's
// transport documents and lines with it.
class TfrmOZBY : public TIlkGosterimDialogu {
    Q_OBJECT
public:
    explicit TfrmOZBY(QWidget* parent = nullptr);

    ov::DataGrid* cxGrid1DBTableView1;
    QPushButton* BitBtnYeni;
    QPushButton* BitBtnDegistir;
    QPushButton* BitBtnSil;
    QPushButton* BitBtnKapat;
    QMenu* PopupMenu1;
    QAction* Yeni1;
    QAction* Degistir1;
    QAction* KayitSil1;

    void YeniClick();
    void DegistirClick();
    void SilClick();

    void done(int r) override;

private:
    void FormShow() override;
};
