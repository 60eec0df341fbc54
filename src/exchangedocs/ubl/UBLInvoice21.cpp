#include "exchangedocs/ubl/UBLInvoice21.h"

TXMLInvoiceType* GetInvoice(ov::xml::Document& doc) {
    return doc.bind<TXMLInvoiceType>("Invoice", kUblInvoiceNamespace);
}
