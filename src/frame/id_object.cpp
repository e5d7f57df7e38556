/*
 * Makes ids from the local clock and a run-wide counter, so two made in the same millisecond still
 * differ.
 */
#include "frame/id_object.h"

#include "engine/core/service.h"
#include "engine/platform/clock.h"

namespace emberlore {
namespace {

struct Ids {
    int64_t idCounter = 0;
};

}  // namespace

int64_t IdObject::GenerateId() {
    const engine::Ticks now(engine::Clock::Current().LocalNow().ticks());
    return now / std::chrono::milliseconds(1) + engine::Service<Ids>().idCounter++;
}

}  // namespace emberlore
