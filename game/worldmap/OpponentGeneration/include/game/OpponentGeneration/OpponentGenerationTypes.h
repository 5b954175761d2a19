#pragma once

namespace Scripts::AI::Opponents
{
    // Files the opponent generator and the brain set-ups its archetypes name for content files,
    // and the generator as a service; calling it again changes nothing.
    void RegisterOpponentGenerationTypes();
} // namespace Scripts::AI::Opponents
