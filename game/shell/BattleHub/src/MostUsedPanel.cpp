/*
 * Shows the player's most used hero, spell and unit from the tracked game statistics. Initialize
 * fetches the two card services, and Init then fills up to three entries. The hero is matched by
 * name in the player's own list, while spells and units are looked up by id in their services.
 * What cannot be found leaves its entry untouched.
 */
#include "game/BattleHub/MostUsedPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Logger.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "framework/MetaCards/GameCardRarity.h"
#include "game/Analytics/IGameStatsTrackingService.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/Screens/MostUsedCards.h"
#include "game/SpellCards/IZelvanSpellCardService.h"
#include "game/UnitCards/IZelvanUnitCardService.h"

#include <exception>
#include <string>

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A card's name, icon and the colour of its rarity (none without a rarity).
        template <typename TCard> void ShowCard(UsedCardPrefab* entry, const TCard* card)
        {
            // Both may be null: the entry when its reference resolves to nothing, the card when
            // Find gave up.
            if (entry == nullptr || card == nullptr)
                return;
            const auto* rarity = card->Rarity();
            entry->SetCard(card->DisplayName(), card->Icon(),
                           rarity != nullptr ? rarity->Color : Engine::Color::Clear());
        }
        // A card the statistics name but the card services no longer know leaves its entry as it was.
        template <typename TFind> auto Find(TFind find) -> decltype(find())
        {
            // Turns a lookup that throws into a null card, so an unknown spell does not keep the
            // unit after it from being shown. The return type is spelled out because the two
            // returns, a smart pointer and nullptr, would not deduce to one type.
            try
            {
                return find();
            }
            catch (const std::exception& error)
            {
                Korvel::Framework::Logging::LoggingConfiguration::GetLogger<MostUsedPanel>().Warning(
                    "A most used card is not known: {}", error.what());
                return nullptr;
            }
        }
    } // namespace

    void MostUsedPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        *m_SpellCardService = locator.Get<Spells::IZelvanSpellCardService>();
        *m_UnitCardService = locator.Get<Cards::Units::IZelvanUnitCardService>();
    }

    // Does nothing while the panel is inactive, so it has to be called again once the panel is
    // visible. The three parts are independent, and one without a result does not stop the next.
    void MostUsedPanel::Init(const Analytics::IGameStatsTrackingService& stats, const Player::IPlayerHeroes& heroes)
    {
        if (!Owner()->ActiveInHierarchy())
            return;
        const Analytics::TrackingStatistics& game = stats.GameStats();

        // The statistics name a hero that may not be in the player's list; the loop then ends
        // without a match and the entry stays as it was.
        if (const Analytics::HeroUsedCount* used = MostUsed(game.HerosUsed))
            for (const auto& hero : heroes.PlayerHeroes())
                if (hero != nullptr && hero->Hero() != nullptr && hero->Hero()->Name() == used->Hero)
                {
                    // The hero's frame keeps its own colours.
                    if (UsedCardPrefab* entry = MostUsedHero.Get())
                        entry->SetCard(hero->DisplayName(), hero->Icon(), Engine::Color::Clear());
                    break;
                }

        if (const Analytics::IdCount* used = MostUsed(game.SpellsUsed);
            used != nullptr && *m_SpellCardService != nullptr)
        {
            // The local keeps the card alive while ShowCard works with the plain pointer.
            const auto card = Find([&] { return (*m_SpellCardService)->GetZelvanCard(used->Id); });
            ShowCard(MostCastSpell.Get(), card.get());
        }

        if (const Analytics::UnitUsedCount* used = MostUsed(game.UnitsUsed);
            used != nullptr && *m_UnitCardService != nullptr)
        {
            const auto card = Find([&] { return (*m_UnitCardService)->GetZelvanCard(used->CardId); });
            ShowCard(MostUsedUnit.Get(), card.get());
        }
    }
} // namespace Scripts::Runtime::Screens
