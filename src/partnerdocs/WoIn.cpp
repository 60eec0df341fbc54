#include "partnerdocs/WoIn.h"

IXMLWoIn* GetWoIn(ov::xml::Document& doc, const QString& ns) {
    return doc.bind<TXMLWoIn>("WoIn", ns);
}
