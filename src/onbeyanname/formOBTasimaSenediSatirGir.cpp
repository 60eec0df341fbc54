#include "onbeyanname/formOBTasimaSenediSatirGir.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "core/TDM1.h"

TfrmOBTasimaSenediSatirGir::TfrmOBTasimaSenediSatirGir(QWidget* parent)
    : TTasimaSenediSatirFormu(QStringLiteral("Taşıma Senedi Satır Giriş & Güncelleme"),
                              DM1->AQOV_OBTSTasimaSenediSatirlari.get(),
                              DM1->AQOV_OBTasimaSenetleri.get(), QStringLiteral("TasimaSenetID"),
                              parent) {
    Action2 = new QAction(this);
    Action2->setObjectName(QStringLiteral("Action2"));
    Action2->setShortcut(QKeySequence(Qt::Key_F4));
    Action2->setShortcutContext(Qt::WindowShortcut);
    addAction(Action2);
    connect(Action2, &QAction::triggered, this, [this] {
        if (focusWidget() == DBEditAmbarKodu && BitBtnAmbarSec->isEnabled())
            BitBtnAmbarSec->click();
    });
}
