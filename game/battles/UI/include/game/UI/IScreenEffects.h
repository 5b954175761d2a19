#pragma once

#include "engine/async/Task.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleSourceData;
}

namespace Scripts::UI
{
    // The full-screen transitions into and out of a battle. Only arena battles have them;
    // for any other source (or none) they are over at once.
    class IScreenEffects : public Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(IScreenEffects, Korvel::Framework::Core::IService);

        using Source = std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleSourceData>;

        virtual Engine::Task<> BattleFadeInAsync(const Source& source) = 0;
        virtual Engine::Task<> BattleFadeOutAsync(const Source& source) = 0;
        // The same, not waited for.
        virtual void BattleFadeIn(const Source& source) = 0;
        virtual void BattleFadeOut(const Source& source) = 0;
    };
} // namespace Scripts::UI
