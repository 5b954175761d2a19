#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/HeroStatsPanel.h"
#include "game/CardScreens/StatModificationPanel.h"

#include <memory>

namespace Korvel::Framework::Core::Localization
{
    class TextResource;
}
namespace Scripts::Runtime::Screens
{
    class ITooltipService;
}

namespace Scripts::Runtime::CardScreens
{
    // The hero card's stats with the card's maximum level, the buttons that spend free stat
    // points, and a tooltip per stat.
    class HeroLevelUpStatsPanel : public Engine::Behaviour<HeroLevelUpStatsPanel, HeroStatsPanel>,
                                  public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(HeroLevelUpStatsPanel, HeroStatsPanel, Boothstrap::IInitializableContext);

        Engine::ObjectRef<CardScreens::StatModificationPanel> StatModificationPanel;
        Engine::ObjectRef<Engine::UI::Text> MaxLevel;
        // Optional: the stat descriptions by "attack", "defense", "luck", "leadership", "magic".
        std::shared_ptr<Korvel::Framework::Core::Localization::TextResource> InfoStatDescriptions;

        // (panel, stat number).
        Engine::Event<HeroLevelUpStatsPanel*, int> OnStatAdd;

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        void SetStats(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero, bool additionAvailable);
        // Bound to the stats' info buttons; another number does nothing.
        void InfoClick(int stat);

    private:
        void StatAdded(CardScreens::StatModificationPanel*, int stat) { OnStatAdd.Invoke(this, stat); }

        Scripts::Runtime::Screens::ITooltipService* m_TooltipService = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
