#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Screens/UsedCardPrefab.h"

namespace Scripts::Runtime::Analytics
{
    class IGameStatsTrackingService;
}
namespace Scripts::Runtime::Cards::Units
{
    class IZelvanUnitCardService;
}
namespace Scripts::Runtime::Player
{
    class IPlayerHeroes;
}
namespace Scripts::Runtime::Spells
{
    class IZelvanSpellCardService;
}

namespace Scripts::Runtime::Screens
{
    // The player's most used hero, most cast spell and most used unit, from the game statistics;
    // the first among equal counts. An entry whose list is empty, or whose card is not found,
    // keeps what it showed.
    class MostUsedPanel : public Engine::Behaviour<MostUsedPanel>, public Boothstrap::IInitializableContext
    {
    public:
        Engine::ObjectRef<UsedCardPrefab> MostUsedUnit;
        Engine::ObjectRef<UsedCardPrefab> MostCastSpell;
        Engine::ObjectRef<UsedCardPrefab> MostUsedHero;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override {}
        // Nothing while the panel is inactive.
        void Init(const Analytics::IGameStatsTrackingService& stats, const Player::IPlayerHeroes& heroes);

    private:
        Engine::Transient<Spells::IZelvanSpellCardService*> m_SpellCardService{nullptr};
        Engine::Transient<Cards::Units::IZelvanUnitCardService*> m_UnitCardService{nullptr};
    };
} // namespace Scripts::Runtime::Screens
