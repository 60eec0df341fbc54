#include "boom/BeyannameTurleri.h"

namespace {

const QString kTrim = QStringLiteral("D.REJIMKODU = 'TRIM'");

}  // namespace

QString BeyannameTuruKosulu(int itemIndex) {
    switch (static_cast<TBeyannameTuru>(itemIndex)) {
        case TBeyannameTuru::ImTrim:
            return QStringLiteral("D.BEYANTURU = 'IM' OR ") + kTrim;
        case TBeyannameTuru::Antrepo:
            return QStringLiteral("D.BEYANTURU = 'AN'");
        case TBeyannameTuru::Ithalat:
            return QStringLiteral("D.BEYANTURU = 'IM' OR D.BEYANTURU = 'AN' OR ") + kTrim;
        case TBeyannameTuru::Ihracat:
            return QStringLiteral("D.BEYANTURU = 'EX' OR D.REJIMKODU = 'TREX'");
        case TBeyannameTuru::Tumu:
            break;
    }
    return {};
}
