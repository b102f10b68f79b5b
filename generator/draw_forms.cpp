#include "generator/draw_forms.h"

#include "generator/generation_state.h"

namespace crepomante {

std::int16_t drawUntil(RandomSource& random, GenerationState& state, std::int16_t& slot,
                       std::int16_t budget, int lo, int hi)
{
    state.retryFlag = true;
    while (state.retryFlag) {
        // Every rejected draw is stored too: the slot always shows the latest one.
        slot = static_cast<std::int16_t>(budgetDraw(random, budget));
        if (lo <= slot && slot <= hi)
            state.retryFlag = false;
    }
    return slot;
}

}  // namespace crepomante
