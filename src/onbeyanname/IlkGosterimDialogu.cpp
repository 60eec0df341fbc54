#include "onbeyanname/IlkGosterimDialogu.h"

#include "platform/db/Dataset.h"
#include "platform/ui/FormKit.h"

void TIlkGosterimDialogu::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    korumali([this] { FormShow(); });
}

void DuzenlemeyiBirak(ov::Dataset& ds) {
    if (ds.active() && ds.state() != ov::DatasetState::Browse)
        ds.cancel();
}
