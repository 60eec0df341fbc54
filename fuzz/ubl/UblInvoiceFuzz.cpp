// libFuzzer target: any bytes through the e-invoice parse, envelope, binding and walk. Model
// errors are expected outcomes; crashes, hangs and sanitizer reports are faults.

#include <cstddef>
#include <cstdint>

#include "UblInvoiceWalk.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    ov::test::ubl::parseAndWalk(bytes);
    return 0;
}
