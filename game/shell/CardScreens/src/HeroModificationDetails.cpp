/*
 * Fills the details side of a hero view from one hero: header, level, type icon, stars, stats,
 * upgrade block and a note about the next level cap. Stat additions and upgrade clicks travel the
 * other way, through the handlers connected in Initialize. SetDetails is meant to be called again
 * after each change to the hero, since it reads the values once and does not follow them.
 */
#include "game/CardScreens/HeroModificationDetails.h"

#include "engine/core/SceneObject.h"
#include "engine/text/NumberFormat.h"
#include "framework/MetaCards/GameCardType.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/Players/Hero.h"
#include "game/Configuration/HeroConfigurations.h"
#include "game/HeroCards/CardsPlayerHero.h"

namespace Scripts::Runtime::CardScreens
{
    void HeroModificationDetails::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        if (auto* stats = LevelUpStats.Get())
        {
            stats->Initialize(context);
            stats->OnStatAdd.Add({this, &HeroModificationDetails::StatAdded});
        }
        if (auto* upgrade = UpgradeDetails.Get())
        {
            upgrade->Initialize(context);
            if (auto* button = upgrade->UpgradeButton.Get())
                button->onClick.AddListener({this, &HeroModificationDetails::UpgradeButtonClicked});
        }
        m_HeroesConfiguration = context.ServiceLocator().Get<Scripts::Runtime::Configuration::IZelvanConfiguration>();
        // The image loader exists only when a type image is bound, which is why SetDetails tests
        // it before use.
        if (auto* type = HeroType.Get())
            *m_TypeIcon = std::make_unique<Scripts::Runtime::Screens::AddressableImage>(type);
    }

    void HeroModificationDetails::DeInitialize()
    {
        if (auto* stats = LevelUpStats.Get())
        {
            stats->OnStatAdd.Remove({this, &HeroModificationDetails::StatAdded});
            stats->DeInitialize();
        }
        if (auto* upgrade = UpgradeDetails.Get())
            if (auto* button = upgrade->UpgradeButton.Get())
                button->onClick.RemoveListener({this, &HeroModificationDetails::UpgradeButtonClicked});
    }

    // Parts that need card data are filled only when the hero is a CardsPlayerHero; the header,
    // level and stats views receive any hero, null included.
    void HeroModificationDetails::SetDetails(External_Assets::HexCombat::Scripts::Core::IPlayerHero* shown)
    {
        hero = shown;
        if (auto* header = HeroHeader.Get())
            header->SetHero(shown, 0);
        if (auto* level = LevelDetails.Get())
            level->SetHero(shown);
        auto* card = dynamic_cast<Scripts::Cards::CardsPlayerHero*>(shown);
        // The icon is set by a task that is not awaited, so the rest of the panel is filled
        // without waiting for it.
        if (*m_TypeIcon != nullptr && card != nullptr && card->Type() != nullptr)
            (*m_TypeIcon)->Set(card->Type()->IconReference).Forget();
        // The third argument is the rank to preview: an upgradable card at rank 2 passes 3, and 0
        // is passed when no upgrade is available.
        if (auto* stars = HeroStars.Get(); stars != nullptr && shown != nullptr && shown->Hero() != nullptr)
            stars->RankStarsSetup(shown->Rank(), shown->Hero()->MaxRank,
                                  card != nullptr && card->IsUpgradable() ? shown->Rank() + 1 : 0);
        if (auto* stats = LevelUpStats.Get())
            stats->SetStats(shown, shown != nullptr && shown->StatsToDistribute() > 0);
        if (auto* upgrade = UpgradeDetails.Get(); upgrade != nullptr && card != nullptr)
            upgrade->SetUnit(*card, false);
        auto* note = MaxLevelIncreaseInfoText.Get();
        if (note == nullptr)
            return;
        const auto* details = card != nullptr ? card->UpgradeDetails() : nullptr;
        const bool shownNote =
            details != nullptr && card->IsUpgradable() && card->Count() >= details->CardsNeededForNextLevel();
        const auto* config = m_HeroesConfiguration != nullptr ? m_HeroesConfiguration->HeroConfig() : nullptr;
        const auto* rarity = card != nullptr ? card->Rarity() : nullptr;
        // Configuration and rarity are part of the condition because the lines after the early
        // return dereference both; a visible note therefore implies that they exist.
        note->Owner()->SetActive(shownNote && config != nullptr && rarity != nullptr);
        if (!note->Owner()->ActiveSelf())
            return;
        // The note quotes the cap of the coming rank, so a card at rank 2 reads the settings for
        // rank 3.
        const auto next = config->GetSettings(*rarity, card->Rank() + 1);
        note->SetText(Engine::Text::Format(MaxLevelIncreaseInfoTerm.GetTranslation(), {next.MaxLevel()}));
    }
} // namespace Scripts::Runtime::CardScreens
