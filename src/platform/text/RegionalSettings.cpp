#include "platform/text/RegionalSettings.h"

namespace ov {

namespace {
RegionalSettings& instance() {
    static RegionalSettings settings;
    return settings;
}
}  // namespace

const RegionalSettings& RegionalSettings::current() {
    return instance();
}

void RegionalSettings::setCurrent(const RegionalSettings& settings) {
    instance() = settings;
}

}  // namespace ov
