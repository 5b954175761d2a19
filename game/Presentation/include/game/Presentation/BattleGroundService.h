#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeInfo.h"
#include "framework/Core/IService.h"
#include "framework/Core/IStarteable.h"

namespace Scripts::Runtime::Presentation
{
    class IBattleGroundService : public Korvel::Framework::Core::IService, public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(IBattleGroundService, Korvel::Framework::Core::IService,
                             Korvel::Framework::Core::IStarteable);
    };

    // The battleground behind the battle grid, as far as the start needs it: the service is
    // there. The backgrounds themselves come with the battle presentation.
    class BattleGroundService final : public Engine::Behaviour<BattleGroundService>, public IBattleGroundService
    {
    public:
        ENGINE_DECLARE_BASES(BattleGroundService, IBattleGroundService);

        void OnStart() override;
    };
} // namespace Scripts::Runtime::Presentation
