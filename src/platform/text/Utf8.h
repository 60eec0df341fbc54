#pragma once

#include <cstddef>

namespace ov {

// The offset of the first byte that does not belong to valid UTF-8 (overlong forms, surrogates
// and code points past U+10FFFF are invalid), -1 when all do. With `xmlCharsOnly` the control
// characters XML 1.0 forbids and U+FFFE, U+FFFF count as invalid too.
std::ptrdiff_t firstInvalidUtf8(const char* begin, const char* end, bool xmlCharsOnly = false);

}  // namespace ov
