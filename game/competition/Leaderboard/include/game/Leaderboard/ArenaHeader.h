#pragma once

#include "engine/assets/AssetLink.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Configuration/ArenaObjectRepository.h"

#include <cstdint>

namespace Scripts::Runtime::Leaderboard
{
    // The arena above the league board: its icon, name and number.
    class ArenaHeader : public Engine::Behaviour<ArenaHeader>
    {
    public:
        Engine::ObjectRef<Engine::UI::Image> ArenaIcon;
        Engine::ObjectRef<Engine::UI::Text> ArenaName;
        Engine::ObjectRef<Engine::UI::Text> ArenaRank;
        Engine::AssetLink<Configuration::ArenaObjectRepository> Arenas;

        void SetArena(int32_t id);
    };
} // namespace Scripts::Runtime::Leaderboard
