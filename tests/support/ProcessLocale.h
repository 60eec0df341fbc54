#pragma once

#include <clocale>
#include <string>

namespace ov::test {

// Sets the process locale (as the users' machines have it, e.g. "tr_TR.UTF-8", where printf
// writes "0,5") for a scope; ok() is false when that locale is not generated here.
class ProcessLocale {
public:
    explicit ProcessLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        ok_ = std::setlocale(LC_ALL, name) != nullptr;
    }
    ~ProcessLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;
    bool ok() const { return ok_; }

private:
    std::string previous_;
    bool ok_ = false;
};

}  // namespace ov::test
