#include "core/FaturaPDFYolu.h"

QString FaturaPDFBeklenenYol(const QString& HavuzKlasoru, const QString& FaturaGUID) {
    if (FaturaGUID.contains(QLatin1Char('/')) || FaturaGUID.contains(QLatin1Char('\\')))
        return {};
    QString klasor = HavuzKlasoru.trimmed();
    if (!klasor.endsWith(QLatin1Char('\\')) && !klasor.endsWith(QLatin1Char('/')))
        klasor += klasor.contains(QLatin1Char('/')) && !klasor.contains(QLatin1Char('\\'))
                      ? QLatin1Char('/')
                      : QLatin1Char('\\');
    return klasor + FaturaGUID + QStringLiteral(".pdf");
}
