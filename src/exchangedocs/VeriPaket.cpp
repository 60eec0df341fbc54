#include "exchangedocs/VeriPaket.h"

IXMLVeriPaket* GetVeriPaket(ov::xml::Document& doc) {
    return doc.bind<TXMLVeriPaket>("VeriPaket", QString());
}
