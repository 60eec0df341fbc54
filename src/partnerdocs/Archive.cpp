#include "partnerdocs/Archive.h"

IXMLArchive* GetArchive(ov::xml::Document& doc, const QString& ns) {
    return doc.bind<TXMLArchive>("Archive", ns);
}
