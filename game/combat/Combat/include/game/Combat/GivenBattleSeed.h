#pragma once

#include <cstdint>
#include <optional>

namespace External_Assets::HexCombat::Scripts::Core
{
    // A battle built again from what another was built from takes that battle's seed here instead
    // of drawing one from the global stream, so its own stream starts alike before the set-up
    // draws from it (the obstacles, say). The next preparation takes it.
    void GiveNextBattleSeed(int32_t seed);
    // The seed given for the next preparation, once; none when none was given.
    std::optional<int32_t> TakeGivenBattleSeed();
} // namespace External_Assets::HexCombat::Scripts::Core
