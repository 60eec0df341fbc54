#pragma once

#include <locale.h>

namespace ov {

// Runs the current thread under the "C" locale while it lives, whatever the process locale
// (users run tr_TR.UTF-8, where printf writes a decimal comma and strcasecmp does not match
// "i" with "I"). For C libraries that format or compare through the locale: the workbook
// writer's numbers, the ODBC driver manager's keywords. Other threads are not affected.
class ScopedCLocale {
public:
    ScopedCLocale();
    ~ScopedCLocale();
    ScopedCLocale(const ScopedCLocale&) = delete;
    ScopedCLocale& operator=(const ScopedCLocale&) = delete;

private:
    locale_t previous_;
};

}  // namespace ov
