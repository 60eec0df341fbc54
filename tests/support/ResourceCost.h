#pragma once

// What a piece of work cost: its time and how far it lifted the process's peak memory, for
// the hostile-input tests' generous ceilings (speed goals live in bench/).
#include <QElapsedTimer>

#include "../../bench/PeakMemory.h"

namespace ov::test {

struct ResourceCost {
    qint64 ms = 0;
    qint64 peakBytes = -1;  // -1 where the peak cannot be measured
};

template <class Work>
ResourceCost costOf(Work&& work) {
    QElapsedTimer clock;
    clock.start();
    ResourceCost cost;
    cost.peakBytes = ov::bench::peakOf(work);
    cost.ms = clock.elapsed();
    return cost;
}

}  // namespace ov::test
