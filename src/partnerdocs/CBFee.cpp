#include "partnerdocs/CBFee.h"

IXMLCBFee* GetCBFee(ov::xml::Document& doc, const QString& ns) {
    return doc.bind<TXMLCBFee>("CBFee", ns);
}
