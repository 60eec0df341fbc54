#include "platform/db/Schema.h"

namespace ov {

QString ColumnType::sql() const {
    switch (kind) {
        case Kind::Int:
            return QStringLiteral("int");
        case Kind::Integer:
            return QStringLiteral("integer");
        case Kind::Varchar:
            return QStringLiteral("varchar(%1)").arg(length);
        case Kind::NVarchar:
            return QStringLiteral("nvarchar(%1)").arg(length);
        case Kind::Numeric:
            return QStringLiteral("numeric(%1,%2)").arg(length).arg(scale);
        case Kind::Float:
            return QStringLiteral("float");
        case Kind::Bit:
            return QStringLiteral("bit");
        case Kind::DateTime:
            return QStringLiteral("datetime");
        case Kind::Text:
            return QStringLiteral("text");
        case Kind::NText:
            return QStringLiteral("ntext");
        case Kind::Image:
            return QStringLiteral("image");
    }
    return {};
}

bool ColumnType::isText() const {
    return kind == Kind::Varchar || kind == Kind::NVarchar || kind == Kind::Text ||
           kind == Kind::NText;
}

const Column* TableDef::column(const QString& name) const {
    for (const Column& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

const Index* TableDef::index(const QString& name) const {
    for (const Index& i : indexes)
        if (i.name.compare(name, Qt::CaseInsensitive) == 0)
            return &i;
    return nullptr;
}

QString sqlStringLiteral(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace ov
