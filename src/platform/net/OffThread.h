#pragma once

#include <functional>

namespace ov {

// Runs `work` on a worker thread and returns when it is done. Meanwhile the calling thread
// waits in a local event loop (paint and timer events go on; clicks, keys and closing the
// window are dropped, not kept for later), so a window stays drawn during a network call
// without the user starting a second one. An exception thrown by `work` is rethrown here.
void runOffUiThread(const std::function<void()>& work);

}  // namespace ov
