/*
 * Fills a leaderboard row from the competition data and reports taps on it. Reload, called with a
 * scroller index, lets GetItem turn that index into a board entry and SetUpItem store and draw it;
 * OnClick later sends the stored entry through one static event that all rows share. The screen
 * data has to be in place before Reload, or the row keeps what it showed. Widget links may be
 * empty, and the code for such a part is then skipped.
 */
#include "game/CompetitionsScreens/CompetitionsLeaderboardRowScript.h"

#include "engine/assets/SpriteAsset.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/Currencies/GameCurrency.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/CompetitionsService/CompetitionsService.h"

namespace Scripts::Runtime::Competitions
{
    namespace
    {
        // Hides the slot when there is no reward. A reward that is passed in must have a currency,
        // because its icon is read without a check; SetUpItem filters for that.
        void ShowReward(const Korvel::Framework::Currencies::CurrencyChange* reward, Engine::SceneObject* slot,
                        Engine::UI::Text* amount, Engine::UI::Image* icon)
        {
            if (slot != nullptr)
                slot->SetActive(reward != nullptr);
            if (reward == nullptr)
                return;
            if (amount != nullptr)
                amount->SetText(std::to_string(reward->Value));
            if (icon != nullptr)
            {
                const Engine::SpriteAsset* sprite = reward->Currency->Icon.Get();
                icon->SetSprite(sprite != nullptr ? sprite->Sprite() : nullptr);
            }
        }
    } // namespace

    // The event is created on first use and belongs to no row, so one subscription hears the taps
    // of every row, including rows created later.
    CompetitionsLeaderboardRowScript::RowClick& CompetitionsLeaderboardRowScript::OnCompetitionsLeaderboardRowClick()
    {
        static RowClick click;
        return click;
    }

    // Drops the listeners of all subscribers, not just the caller's.
    void CompetitionsLeaderboardRowScript::ResetRowClick()
    {
        OnCompetitionsLeaderboardRowClick().Clear();
    }

    // Empty for a row that has not been filled yet.
    std::string CompetitionsLeaderboardRowScript::GetPlayerID() const
    {
        return Item() ? Item()->Id : std::string();
    }

    void CompetitionsLeaderboardRowScript::StartLoading()
    {
        if (Engine::SceneObject* loading = m_LoadingImage.Get())
            loading->SetActive(true);
    }

    void CompetitionsLeaderboardRowScript::StopLoading()
    {
        if (Engine::SceneObject* loading = m_LoadingImage.Get())
            loading->SetActive(false);
    }

    void CompetitionsLeaderboardRowScript::Shake()
    {
        ++*m_Shakes;
        // An animator without a sequence has nothing to play, so it is treated like a missing one
        // and the built-in shake runs.
        if (Korvel::Framework::Animation::TweenAnimator* animator = m_TweenAnimator.Get();
            animator != nullptr && animator->SequenceBuilder)
        {
            animator->Play();
            return;
        }
        // Without a designer's animation: a short sideways shake.
        Engine::Tweening::ShakePosition(Owner()->GetTransform(), 0.4f, {8, 0, 0}, 10, 90).Play();
    }

    // Updates the stored entry as well as the label, because OnClick sends that entry and would
    // otherwise still carry the old name.
    void CompetitionsLeaderboardRowScript::RefreshUsernameIfMatches(const std::string& playerId,
                                                                    const std::string& newUsername)
    {
        if (!Item() || Item()->Id != playerId)
            return;
        (*m_Item)->Username = newUsername;
        if (Engine::UI::Text* label = m_UsernameLabel.Get())
            label->SetText(newUsername);
    }

    // Scroller indices start below the podium. Index 0 reads board position 3 and gets rank 4;
    // index -3 would read position 0 and get rank 1. Nothing is returned without a running
    // competition or when the position falls off either end of the board.
    std::optional<CompetitionsLeaderboardProfile> CompetitionsLeaderboardRowScript::GetItem(int index) const
    {
        const std::shared_ptr<const CompetitionsScreenData>& data = *m_CompetitionsScreenData;
        if (data == nullptr || !data->CurrentCompetition)
            return std::nullopt;
        const auto& board = data->CurrentCompetition->Leaderboard;
        const int position = index + 3;
        if (position < 0 || position >= static_cast<int>(board.size()))
            return std::nullopt;
        const CompetitionPlayerScreenData& entry = board[static_cast<size_t>(position)];
        Profile profile;
        profile.Id = entry.Id;
        profile.Username = entry.Name;
        profile.Rank = index + 4;
        profile.Score = entry.Score;
        profile.WinStreak = entry.WinStreak;
        // Rewards are looked up by the zero-based position, not by the rank: fourth place uses key
        // 3.
        profile.Rewards = GetRewardsByIndex(position);
        return profile;
    }

    std::vector<Korvel::Framework::Currencies::CurrencyChange> CompetitionsLeaderboardRowScript::GetRewardsByIndex(
        int index) const
    {
        // A table set on the row takes precedence over the service's own; a position missing from
        // the table simply earns no rewards.
        const RewardsTable& table =
            *m_RewardsTable != nullptr ? **m_RewardsTable : CompetitionsService::RewardsByRankIndex();
        const auto found = table.find(index);
        return found != table.end() ? found->second : std::vector<Korvel::Framework::Currencies::CurrencyChange>{};
    }

    void CompetitionsLeaderboardRowScript::SetUpItem(const Profile& item)
    {
        *m_Item = item;
        if (Engine::SceneObject* bot = m_BotIcon.Get())
            bot->SetActive(item.IsBot());
        // Bots have no profile to open. OnClick checks again, so a call that does not come through
        // the button is ignored too.
        if (Engine::UI::Button* button = m_Button.Get())
            button->SetInteractable(!item.IsBot());
        if (Engine::UI::Text* rank = m_RankLabel.Get())
            rank->SetText(Korvel::Framework::Core::Helpers::StringHelper::AddOrdinal(item.Rank));
        if (Engine::UI::Text* name = m_UsernameLabel.Get())
            name->SetText(item.Username);
        if (Engine::UI::Text* score = m_ScoreText.Get())
            score->SetText(std::to_string(item.Score));
        if (Engine::UI::Text* streak = m_WinStreakText.Get())
        {
            // The badge is two levels above the number, so hiding it takes the whole decoration
            // along. A streak of 0 hides the badge and leaves the number unwritten.
            Engine::Transform* parent = streak->Owner()->GetTransform()->Parent();
            Engine::Transform* badge = parent != nullptr ? parent->Parent() : nullptr;
            if (item.WinStreak >= 1)
                streak->SetText(std::to_string(item.WinStreak));
            if (badge != nullptr)
                badge->Owner()->SetActive(item.WinStreak >= 1);
        }
        if (Engine::SceneObject* local = m_LocalPlayerIndicator.Get())
        {
            const std::shared_ptr<const CompetitionsScreenData>& data = *m_CompetitionsScreenData;
            local->SetActive(data != nullptr && data->CurrentCompetition &&
                             item.Id == data->CurrentCompetition->LocalPlayerID);
        }
        // Takes the first two rewards that have a currency. With three rewards of which the first
        // has none, the second fills the first slot and the third fills the second. The pointers
        // lead into the item's reward list and are used only within this call.
        std::vector<const Korvel::Framework::Currencies::CurrencyChange*> shown;
        for (const auto& reward : item.Rewards)
            if (reward.Currency.Get() != nullptr && shown.size() < 2)
                shown.push_back(&reward);
        ShowReward(shown.size() > 0 ? shown[0] : nullptr, m_FirstRewardCurrency.Get(), m_FirstRewardCurrencyText.Get(),
                   m_FirstRewardCurrencyIcon.Get());
        ShowReward(shown.size() > 1 ? shown[1] : nullptr, m_SecondRewardCurrency.Get(),
                   m_SecondRewardCurrencyText.Get(), m_SecondRewardCurrencyIcon.Get());
    }

    void CompetitionsLeaderboardRowScript::Reload(Korvel::Framework::Scrolling::Infinity::InfinityScrollView* infinity,
                                                  int _index)
    {
        // The base class takes the index first. If the index has no entry, the row's content stays
        // as it was.
        InfinityBaseItem::Reload(infinity, _index);
        if (std::optional<Profile> item = GetItem(_index))
            SetUpItem(*item);
    }

    void CompetitionsLeaderboardRowScript::OnClick()
    {
        if (!Item() || Item()->IsBot())
            return;
        // A copy, so a listener that refills or renames this row does not change the profile while
        // the event is still being delivered.
        const Profile profile = *Item();
        OnCompetitionsLeaderboardRowClick().Invoke(this, profile);
    }
} // namespace Scripts::Runtime::Competitions
