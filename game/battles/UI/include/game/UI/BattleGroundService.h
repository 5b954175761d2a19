#pragma once

#include "game/UI/IBattleGroundService.h"

#include "engine/assets/AssetLink.h"
#include "engine/assets/AssetOp.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "framework/Core/IStarteable.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Scripts::UI
{
    // Shows an arena's battleground behind the grid: the full picture loaded through the
    // catalogue, or the arena's plain map background when it has none or the load fails.
    //
    // Every pre-load is numbered; a later pre-load, Hide or Unload makes the ones before it
    // stale, and a stale load gives its picture back when it completes and shows nothing, so
    // an old arena never lands on screen and no load is left held.
    class BattleGroundService : public Engine::Behaviour<BattleGroundService>,
                                public IBattleGroundService,
                                public Korvel::Framework::Core::IStarteable
    {
    public:
        ENGINE_DECLARE_BASES(BattleGroundService, IBattleGroundService, Korvel::Framework::Core::IStarteable);

        Engine::AssetLink<Engine::SpriteAsset> DefaultBackground;
        Engine::ObjectRef<Engine::UI::Image> Background;
        // One per side, in player order.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> HeroAvatars;

        void PreLoadBattleGround(
            const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::BattleEnvironmentSetup>& enviromentSetup)
            override;
        void ShowBattleGround(const External_Assets::HexCombat::Scripts::Core::CombatSetup& combatSetup) override;
        void Hide() override;
        void Unload() override;

        // The service container starts its services: everything hidden.
        void OnStart() override { Hide(); }

        // The load whose picture is shown; none when nothing is held.
        const std::optional<Engine::AssetOp<Engine::SpriteAsset>>& LoadedAsset() const { return *m_LoadedAsset; }

    private:
        void Release();
        void PutSprite(std::shared_ptr<Engine::Render::Sprite> sprite);

        Engine::Transient<std::optional<Engine::AssetOp<Engine::SpriteAsset>>> m_LoadedAsset;
        Engine::Transient<uint64_t> m_PreLoadTag;
    };
} // namespace Scripts::UI
