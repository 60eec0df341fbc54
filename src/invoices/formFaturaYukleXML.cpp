// The import screen's package read ("XML Dosyasından Fatura Yükle..."); the read itself is
// FaturaPaketiOku.
#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

#include "invoices/FaturaPaketiOkuma.h"
#include "invoices/StringGrid.h"
#include "invoices/formFaturaYukle.h"
#include "platform/ui/FormKit.h"
#include "platform/ui/Ui.h"

bool TfrmFaturaYukle::XMLYuklemeVar() {
    return true;
}

void TfrmFaturaYukle::BitBtn4Click() {
    const QString dosya =
        ov::ui().openFileName(kFaturaYukleXMLBaslik, QString(), kFaturaYukleXMLFiltre);
    if (dosya.isEmpty())
        return;
    EditXMLDosya->setText(dosya);
    GridBaslat();
    StringGridBaslikSet();

    ProgressBar1->setValue(0);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ButonlarAcikKapali(false);
    const TFaturaPaketiOkumasi okunan = FaturaPaketiOku(dosya, [this](int i, int n) {
        ProgressBar1->setMaximum(n);
        ProgressBar1->setValue(i);
        ProgressBar1->repaint();
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    // Row 0 keeps the titles; the lines fill rows 1.., the rows read before a failure too.
    StringGrid1->BeginUpdate();
    StringGrid1->setRowCount(std::max<int>(2, static_cast<int>(okunan.Satirlar.size()) + 1));
    for (int i = 0; i < okunan.Satirlar.size(); ++i)
        StringGridFaturaSet(i + 1, okunan.Satirlar.at(i));
    StringGrid1->EndUpdate();
    ProgressBar1->setValue(0);
    ButonlarAcikKapali(true);
    QApplication::restoreOverrideCursor();
    if (!okunan.Hata.isEmpty())
        hataGoster(okunan.Hata);
}
