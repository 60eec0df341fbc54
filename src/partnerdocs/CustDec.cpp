#include "partnerdocs/CustDec.h"

IXMLCustDec* GetCustDec(ov::xml::Document& doc, const QString& ns) {
    return doc.bind<TXMLCustDec>("CustDec", ns);
}
