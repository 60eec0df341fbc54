#pragma once

#include <QString>
#include <stdexcept>

namespace ov {

// The one error of the workbook layer: a file that cannot be read or written as a workbook.
// message() is a complete Turkish sentence without the "HATA: " prefix, which the caller adds
// when it shows it ("HATA: " + e.message()).
class SheetError : public std::runtime_error {
public:
    explicit SheetError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}

    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace ov
