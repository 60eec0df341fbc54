#include "exchangedocs/Paket.h"

IXMLPaket* GetPaket(ov::xml::Document& doc) {
    return doc.bind<TXMLPaket>("Paket", QString());
}
