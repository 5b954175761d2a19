/*
 * Shows the outcome of a battle: winner, heroes, turns, creatures lost and rewards.
 * OnSetupBeforeShow fills the whole view from the battle statistics and empties the rewards panel,
 * so the reward setters have to be called after it. The currency setter also marks the popup as
 * rewarded, and OnCanHideScreen uses that mark to run the claim effect as the popup leaves.
 * Widgets are looked up through references and skipped when missing, so a layout may leave some of
 * them out.
 */
#include "game/Popups/CombatFinishedPopup.h"

#include "engine/text/NumberFormat.h"
#include "framework/Localization/Terms.h"
#include "framework/Logging/LoggingConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/CombatSetup.h"
#include "game/Combat/GameResult.h"
#include "game/Combat/IPlayerHero.h"
#include "game/Combat/IZelvanPlayer.h"
#include "game/HeroCards/IPlayerHeroes.h"
#include "game/PlayerArmy/IArmyHealedAfterBattle.h"

#include <string>

using Korvel::Framework::Logging::LoggingConfiguration;
namespace Terms = Korvel::Framework::Core::Localization::Terms;

namespace Scripts::Runtime::Screens
{
    namespace
    {
        // A side may have no result, or a result without a player. Both give null, which goes on
        // to the hero widgets as it is.
        External_Assets::HexCombat::Scripts::Core::IPlayerHero* HeroOf(
            const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::PlayerResult>& result)
        {
            if (result == nullptr || result->Player == nullptr)
                return nullptr;
            return result->Player->PlayerHero();
        }

        std::string NameOf(const std::shared_ptr<External_Assets::HexCombat::Scripts::Core::PlayerResult>& result)
        {
            return result != nullptr && result->Player != nullptr ? result->Player->PlayerName() : std::string();
        }

        // Does nothing when the reference is empty, so optional objects need no check at the call.
        void SetActive(const Engine::ObjectRef<Engine::SceneObject>& object, bool active)
        {
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(active);
        }
    } // namespace

    void CombatFinishedPopup::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // The two-player set-up screen plays without a player profile: no hero experience then.
        m_PlayerHeroes = context.ServiceLocator().Get<Scripts::Runtime::Player::IPlayerHeroes>();
        m_ArmyHealing = context.ServiceLocator().Get<Scripts::Runtime::Player::IArmyHealedAfterBattle>();
    }

    // Names a winner only when exactly one side has won. Neither side winning, both marked as
    // winners, or missing results all give "No winner"; a missing result counts as not won.
    // SideName counts from 0, so player one is side 0.
    std::string CombatFinishedPopup::ResultOf(const Scripts::Runtime::Analytics::BattleStatistics& statistics)
    {
        const bool first = statistics.PlayerOneResult != nullptr && statistics.PlayerOneResult->Win;
        const bool second = statistics.PlayerTwoResult != nullptr && statistics.PlayerTwoResult->Win;
        using External_Assets::HexCombat::Scripts::Core::CombatSetup;
        if (first && !second)
            return CombatSetup::SideName(0) + " wins";
        if (second && !first)
            return CombatSetup::SideName(1) + " wins";
        return "No winner";
    }

    Engine::Task<> CombatFinishedPopup::OnSetupBeforeShow(Scripts::Runtime::Analytics::BattleStatistics statistics)
    {
        // The argument is empty after this move, so everything below reads from m_Statistics.
        m_Statistics = std::move(statistics);
        SetActive(SkipButton, true);
        // Forgets the rewards of an earlier battle. Otherwise OnCanHideScreen would run the claim
        // effect for a battle that gave none.
        m_IsRewarded = false;

        const auto& player = m_Statistics.PlayerOneResult;
        const auto& opponent = m_Statistics.PlayerTwoResult;
        if (HeroLevelDetails* details = PlayerHeroLevelDetails.Get())
            details->SetHero(HeroOf(player));
        if (HeroHeader* header = PlayerPanel.Get())
            header->SetHero(HeroOf(player), 1);
        if (Engine::UI::Text* name = PlayerName.Get())
            name->SetText(NameOf(player));
        if (HeroHeader* header = OpponentPanel.Get())
            header->SetHero(HeroOf(opponent), 2);
        if (Engine::UI::Text* name = OpponentName.Get())
            name->SetText(NameOf(opponent));

        // The header and sound are seen from player one's side and know two states: anything but a
        // win for player one, a battle without a winner included, takes the lose header and the
        // defeat sound.
        const bool win = player != nullptr && player->Win;
        SetActive(HeaderWin, win);
        SetActive(HeaderLose, !win);
        PlayResultSound(win);

        if (Engine::UI::Text* result = ResultText.Get())
            result->SetText(ResultOf(m_Statistics));
        if (Engine::UI::Text* detail = DetailText.Get())
            detail->SetText(Engine::Text::Format(Terms::TextOrTerm(TurnsTerm), {m_Statistics.Turns}));
        if (Engine::UI::Text* healed = HealedText.Get())
        {
            // The account heals when the battle ends, before the battle service shows this popup.
            const bool shown =
                m_ArmyHealing != nullptr && player != nullptr && m_ArmyHealing->HealedAtOnceAfter(*player);
            healed->SetText(shown ? Terms::TextOrTerm(ArmyHealedTerm) : std::string());
            healed->Owner()->SetActive(shown);
        }

        if (ArmyPanel* loses = Loses.Get())
        {
            // Collects copies of player one's units that had losses. The panel takes the copies
            // over, so the units in the statistics stay as they were.
            std::vector<ArmyPanel::Stack> lost;
            if (player != nullptr)
                for (const auto& unit : player->UnitState)
                    if (unit != nullptr && unit->HasLoos())
                        lost.push_back(unit->Clone()); // its count is the creatures lost
            loses->Clear();
            // Worked out before the move, because lost can't be relied on to hold its entries
            // afterwards. With no losses the whole panel is hidden rather than shown empty.
            const bool any = !lost.empty();
            if (any)
                loses->Create(std::move(lost));
            loses->Owner()->SetActive(any);
        }

        // Rewards arrive later through the setters below, so those of the previous battle must not
        // stay visible until then.
        if (BattleRewardsPanel* rewards = Rewards.Get())
            rewards->Clear();
        // Nothing here waits, so a finished task is returned and no coroutine is needed.
        return Engine::Task<>::CompletedTask();
    }

    // The order of ResultSound is fixed: entry 0 is victory, entry 1 is defeat. With a list of one
    // sound, a defeat gives index 1, which is not below the size 1, so a warning is logged and
    // nothing plays. An entry that exists but refers to nothing is passed over without a warning.
    void CombatFinishedPopup::PlayResultSound(bool win)
    {
        const size_t index = win ? 0 : 1;
        if (index >= ResultSound.size())
        {
            LoggingConfiguration::GetLogger<CombatFinishedPopup>().Warning(
                "The result popup has no {} sound (sound list of {}): none is played.", win ? "victory" : "defeat",
                ResultSound.size());
            return;
        }
        if (Korvel::Framework::Components::SoundEffect* sound = ResultSound[index].Get())
            sound->Play();
    }

    void CombatFinishedPopup::SetChestReward(const std::shared_ptr<Scripts::Runtime::Rewards::ZelvanRewardChest>& chest,
                                             int32_t rank)
    {
        if (BattleRewardsPanel* rewards = Rewards.Get())
            rewards->SetChestReward(chest, rank);
    }

    void CombatFinishedPopup::SetCardRewards(
        const std::vector<std::shared_ptr<Scripts::Runtime::Rewards::CardRewardAmount>>& list)
    {
        if (BattleRewardsPanel* rewards = Rewards.Get())
            rewards->SetCardRewards(list);
    }

    // Shows the currencies and animates the hero's experience bar if experience is among them. Of
    // the three reward setters this is the one that sets m_IsRewarded, and it does so even when
    // there is no rewards panel.
    void CombatFinishedPopup::SetCurrencyRewards(const Korvel::Framework::Currencies::GameCurrencyRewards& list)
    {
        m_IsRewarded = true;
        if (BattleRewardsPanel* rewards = Rewards.Get())
            rewards->SetCurrencyRewards(list);

        const Korvel::Framework::Currencies::GameCurrency* experience = HeroExperianceRewardType.Get();
        // The popup also runs without a player profile, and then there is no experience to
        // animate. The currencies are already on the panel by now.
        if (experience == nullptr || m_PlayerHeroes == nullptr)
            return;
        auto* hero = m_PlayerHeroes->PlayerHero();
        // A hero at the highest level can't gain more, so the bar stays still.
        if (hero == nullptr || hero->IsMaxLevel())
            return;
        for (const auto& change : list.Rewards)
        {
            const auto* currency = change.Currency.Get();
            // Currencies are matched by id, not by pointer. An entry whose currency can't be
            // resolved is skipped.
            if (currency == nullptr || currency->Id() != experience->Id())
                continue;
            if (HeroLevelDetails* details = PlayerHeroLevelDetails.Get())
                details->AnimateExperienceGain(hero, change.Value, ExperienceGainSeconds);
            // Stops at the first match. With gold 50, experience 120 and experience 30 in the
            // list, the bar animates 120 and the last entry is not looked at.
            return;
        }
    }

    // Used as a hook rather than a question: it starts the claim effect if currencies were
    // rewarded and never refuses to hide.
    bool CombatFinishedPopup::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        if (m_IsRewarded)
            if (BattleRewardsPanel* rewards = Rewards.Get())
                rewards->ClaimVisual();
        return true;
    }

    void CombatFinishedPopup::Close()
    {
        CloseScreen();
    }
} // namespace Scripts::Runtime::Screens
