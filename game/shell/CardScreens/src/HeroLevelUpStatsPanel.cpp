/*
 * Extends the hero stats view with a level cap, controls for adding stat points and tooltips that
 * explain single stats. Points added in the modification panel are passed on through StatAdded,
 * which is connected between Initialize and DeInitialize.
 */
#include "game/CardScreens/HeroLevelUpStatsPanel.h"

#include "framework/Localization/TextResource.h"
#include "framework/MetaCards/IGameCardUpgrade.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/CardsPlayerHero.h"
#include "game/Screens/ITooltipService.h"

#include <string>

namespace Scripts::Runtime::CardScreens
{
    void HeroLevelUpStatsPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_TooltipService = context.ServiceLocator().Get<Scripts::Runtime::Screens::ITooltipService>();
        if (auto* panel = StatModificationPanel.Get())
            panel->OnStatAdd.Add({this, &HeroLevelUpStatsPanel::StatAdded});
    }

    void HeroLevelUpStatsPanel::DeInitialize()
    {
        if (auto* panel = StatModificationPanel.Get())
            panel->OnStatAdd.Remove({this, &HeroLevelUpStatsPanel::StatAdded});
    }

    void HeroLevelUpStatsPanel::SetStats(External_Assets::HexCombat::Scripts::Core::IPlayerHero* hero,
                                         bool additionAvailable)
    {
        HeroStatsPanel::SetStats(hero);
        if (auto* text = MaxLevel.Get())
        {
            const auto* card = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(hero);
            const auto* details = card != nullptr ? card->UpgradeDetails() : nullptr;
            // A maximum level of 20 is written as "/ 20". The text is emptied for a hero without
            // upgrade details, so the previous hero's cap does not linger.
            text->SetText(details != nullptr ? "/ " + std::to_string(details->MaxLevel()) : "");
        }
        if (auto* panel = StatModificationPanel.Get())
            panel->SetStatAdittion(hero, additionAvailable);
    }

    // The stat number selects both the description key and the label the tooltip is attached to,
    // so the two must be changed together: 3 looks up "luck" and points at CriticalHitLabel.
    // Numbers outside 1 to 5 show nothing.
    void HeroLevelUpStatsPanel::InfoClick(int stat)
    {
        const char* key = nullptr;
        Engine::UI::Text* anchor = nullptr;
        switch (stat)
        {
        case 1:
            key = "attack";
            anchor = AttackBonusText.Get();
            break;
        case 2:
            key = "defense";
            anchor = DefenseBonusText.Get();
            break;
        case 3:
            key = "luck";
            anchor = CriticalHitLabel.Get();
            break;
        case 4:
            key = "leadership";
            anchor = MoraleLabel.Get();
            break;
        case 5:
            key = "magic";
            anchor = MaxManaTExt.Get();
            break;
        default:
            return;
        }
        // Without the service, the descriptions or the label there is nothing to show or no place
        // to show it, so the click is ignored.
        if (m_TooltipService == nullptr || InfoStatDescriptions == nullptr || anchor == nullptr)
            return;
        m_TooltipService->Show(InfoStatDescriptions->GetByKey(key), anchor->Owner()->GetTransform(), false, false);
    }
} // namespace Scripts::Runtime::CardScreens
