/*
 * Hands out one table of speed factors per running engine, filled with 1 when first asked for.
 */
#include "vantu/time_x.h"

#include "vantu/lasting.h"

namespace vantu::TimeX {
namespace {

struct Table {
    Table() { factors.fill(1); }

    Factors factors;
};

}  // namespace

Factors& timeScale() {
    return lasting<Table>().factors;
}

void NormalizeAllTimeScales() {
    timeScale().fill(1);
}

}  // namespace vantu::TimeX
