// The declaration lines of the package.
#include "messaging/BeyannamePaketiIc.h"

namespace beyanname {

void TDerleyici::kalemler() {}

}  // namespace beyanname
