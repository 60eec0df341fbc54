#include "messaging/MD_5.h"

#include "platform/text/TurkishText.h"

QString MD5String(const QString& text) {
    return ov::md5Hex(text.toLatin1());
}
