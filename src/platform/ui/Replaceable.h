#pragma once

namespace ov {

// A program-wide service with a real implementation that tests may replace.
template <class Interface, class Real>
class Replaceable {
public:
    static Interface& get() {
        static Real real;
        return current_ ? *current_ : real;
    }
    // Installs `service` (not owned; nullptr restores the real one) and returns the previous.
    static Interface* set(Interface* service) {
        Interface* previous = &get();
        current_ = service;
        return previous;
    }

private:
    inline static Interface* current_ = nullptr;
};

}  // namespace ov
