#pragma once

#include <QString>
#include <stdexcept>

namespace ov {

// Every failed statement, open or post throws this. `text()` is the message to show
// ("HATA: ..." for the layer's own checks, the database's own text otherwise).
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& text, const QString& sql = {});

    QString text() const { return text_; }
    // The statement that failed, when there was one (for logs; never holds bound values).
    QString sql() const { return sql_; }

private:
    QString text_;
    QString sql_;
};

}  // namespace ov
