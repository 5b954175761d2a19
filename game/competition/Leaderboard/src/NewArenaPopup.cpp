/*
 * Fills the popup shown when a player changes arena. OnSetupBeforeShow empties what an earlier
 * showing left, picks the label, looks up the chest for the arena reached, and hands its rewards
 * first to the panel and then to the grant. GetArenaChest and SetUnlocks read the arena
 * configuration that Initialize fetched, so Initialize has to run before the popup can show
 * rewards. m_Rewards carries the list from the lookup to the views and the claim. Scene references
 * and services are tested for null before use, so a missing one leaves out its part of the popup
 * and the rest still runs.
 */
#include "game/Leaderboard/NewArenaPopup.h"

#include "engine/assets/Catalog.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/IScreenHolder.h"
#include "game/BoothstrapCore/IZelvanConfiguration.h"
#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Configuration/ArenaConfiguration.h"
#include "game/RemoteConfig/ZelvanRemoteConfigService.h"
#include "game/Rewards/ArenaRankRewardsConfig.h"
#include "game/Rewards/IRewardAmountServiceFactory.h"
#include "game/Rewards/IZelvanRewardService.h"
#include "game/Rewards/RewardGrant.h"
#include "game/Rewards/ZelvanRewardChest.h"
#include "game/UnitCards/CardUnlocking.h"

#include <string>
#include <string_view>

namespace Scripts::Runtime::Screens::Popups
{
    namespace
    {
        // Falls back to the term itself, so a missing translation shows up as its key on screen
        // instead of as an empty label.
        std::string Translate(std::string_view term)
        {
            return Engine::Localization::Current().GetTranslation(term).value_or(std::string(term));
        }
    } // namespace

    void NewArenaPopup::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        auto& locator = context.ServiceLocator();
        m_ZelvanConfig = locator.Get<Configuration::IZelvanConfiguration>();
        m_RewardServiceFactory = locator.Get<Scripts::Runtime::Rewards::IRewardAmountServiceFactory>();
        m_RewardService = locator.Get<Scripts::Runtime::Rewards::IZelvanRewardService>();
        m_ZelvanRemoteConfigService = locator.Get<RemoteConfig::IZelvanRemoteConfigService>();
        // An address the catalogue does not know (a bare test stack) leaves the rewards without views.
        const bool known = RewardPrefabs.Key().empty() || Engine::Catalog::Current().Contains(RewardPrefabs.Key());
        // A null prefab service makes SetRewards return early, while the rewards are still
        // claimed. A reference without a key skips the catalogue test and goes straight to Get.
        m_RewardPrefabService = known ? RewardPrefabs.Get() : nullptr;
    }

    // Walks from configuration to arenas to rank rewards and gives null as soon as one link is
    // missing. The result can also be null when the default chest does not resolve, so callers
    // must test it.
    const Scripts::Runtime::Rewards::ZelvanRewardChest* NewArenaPopup::GetArenaChest() const
    {
        const Configuration::ArenaConfiguration* arenas =
            m_ZelvanConfig != nullptr ? m_ZelvanConfig->ArenaConfig() : nullptr;
        const Scripts::Runtime::Rewards::ArenaRankRewardsConfig* rank =
            arenas != nullptr ? arenas->RankRewards() : nullptr;
        if (rank == nullptr)
            return nullptr;
        const RemoteConfig::RemoteConfiguration* remote =
            m_ZelvanRemoteConfigService != nullptr ? m_ZelvanRemoteConfigService->Config() : nullptr;
        // The B chest needs three things at once: a loaded remote configuration, the test switched
        // on, and a B reference that resolves. If one fails, the default chest is used, so a
        // switched-on test without a B chest still pays out.
        if (remote != nullptr && remote->ArenaChestABTestEnabled && rank->ArenaChestB.Get() != nullptr)
            return rank->ArenaChestB.Get();
        return rank->ArenaChest.Get();
    }

    void NewArenaPopup::ShowRewards(bool shown)
    {
        if (Engine::SceneObject* area = RewardArea.Get())
            area->SetActive(shown);
        if (Screens::UnlocksPanel* unlocks = UnlocksPanel.Get())
            unlocks->Owner()->SetActive(shown);
    }

    // Empties the panel completely: whatever hangs under it is destroyed, not just the copies
    // SetRewards made, so nothing permanent may be placed there.
    void NewArenaPopup::ClearRewards()
    {
        // The views go first, so the list holds no entries for objects that are destroyed below.
        m_RewardViews.clear();
        Engine::SceneObject* panel = RewardPanel.Get();
        if (panel == nullptr)
            return;
        Engine::Transform* holder = panel->GetTransform();
        // The children are gathered before the first Destroy, because removing objects while
        // counting through the holder by index could skip some of them.
        std::vector<Engine::SceneObject*> children;
        for (size_t at = 0; at < holder->ChildCount(); ++at)
            children.push_back(holder->GetChild(at)->Owner());
        for (Engine::SceneObject* child : children)
            Engine::Destroy(child);
    }

    // Adds to whatever the panel already holds and does not clear it; OnSetupBeforeShow calls
    // ClearRewards beforehand, otherwise a second showing would add its rewards to the first.
    void NewArenaPopup::SetRewards(const RewardList& rewards)
    {
        Engine::SceneObject* panel = RewardPanel.Get();
        if (panel == nullptr || m_RewardPrefabService == nullptr)
            return;
        for (const auto& reward : rewards)
        {
            Scripts::Runtime::Rewards::Views::RewardPrefab* prefab =
                reward != nullptr ? m_RewardPrefabService->GetRewardPrefab(*reward) : nullptr;
            // A null reward, or one without a prefab, gets no view. m_RewardViews can therefore be
            // shorter than the reward list, and an index in one need not match the other.
            if (prefab == nullptr)
                continue;
            Engine::SceneObject* copy = Engine::Instantiate(prefab->Owner(), panel);
            copy->SetActive(true);
            copy->GetTransform()->SetLocalScale({1, 1, 1});
            if (auto* rect = copy->GetComponent<Engine::UI::LayoutRect>())
                rect->SetSizeDelta({RewardViewSize, RewardViewSize});
            // Looked up on the copy, not taken from the prefab: setting the reward on the prefab
            // itself would change the template shared by later copies.
            auto* view = copy->GetComponent<Scripts::Runtime::Rewards::Views::RewardPrefab>();
            view->SetReward(reward);
            m_RewardViews.emplace_back(view);
        }
    }

    // A rank without an entry in the unlock configuration leaves the panel as it is, which is
    // empty at that point because OnSetupBeforeShow has cleared it.
    void NewArenaPopup::SetUnlocks(int32_t rank)
    {
        Screens::UnlocksPanel* panel = UnlocksPanel.Get();
        const Configuration::ArenaConfiguration* arenas =
            m_ZelvanConfig != nullptr ? m_ZelvanConfig->ArenaConfig() : nullptr;
        const Scripts::Cards::CardUnlocking* unlocking = arenas != nullptr ? arenas->UnlockConfig() : nullptr;
        const Scripts::Cards::ArenaRankCards* entry = unlocking != nullptr ? unlocking->GetRankUnlocks(rank) : nullptr;
        if (panel == nullptr || entry == nullptr)
            return;
        std::vector<Scripts::Cards::Card> cards;
        // Generic because unit, spell and hero references come from separate lists; the card type
        // is passed in by the loop. The cards reach the panel in the order units, spells, heroes.
        auto add = [&cards](const auto& reference, Scripts::Cards::CardType type) {
            cards.push_back({reference.Label(), reference.Icon(), reference.RarityColor(), type});
        };
        for (const auto& unit : entry->UnitCards)
            add(unit, Scripts::Cards::CardType::Unit);
        for (const auto& spell : entry->SpellCards)
            add(spell, Scripts::Cards::CardType::Spell);
        for (const auto& hero : entry->HeroCards)
            add(hero, Scripts::Cards::CardType::Hero);
        panel->Create(cards);
    }

    // Takes the event data by value and keeps it in m_Data, so the popup does not depend on the
    // sender's copy.
    Engine::Task<> NewArenaPopup::OnSetupBeforeShow(Scripts::Events::PlayerMovedArenaArgs data)
    {
        m_Data = data;
        if (Screens::UnlocksPanel* unlocks = UnlocksPanel.Get())
            unlocks->Clear();
        ClearRewards();
        // Without this, a drop that follows a rise would pass the earlier rewards to ClaimAll
        // again, since m_Rewards is assigned anew only for a new arena.
        m_Rewards.clear();
        // Going from arena 3 to 4 gives 1 and counts as a rise; 4 to 3 gives -1 and does not.
        const bool rose = m_Data.MovedTo - m_Data.Current >= 1;
        const bool withRewards = rose && m_Data.IsNewArena;
        std::string label;
        // The order matters: a finished run takes its own label even if the arena is new as well,
        // and the plain raised text is left for an arena that was reached before.
        if (!rose)
            label = Translate("Info/Arena_Dropped");
        else if (m_Data.Finished)
            label = Translate("Info/arena_finished");
        else if (m_Data.IsNewArena)
            label = " ";
        else
            label = Translate("Info/Arena_Raised");
        if (Engine::UI::Text* text = MoveLabbel.Get())
            text->SetText(label);
        if (Engine::SceneObject* decoration = NewArenaDecoration.Get())
            decoration->SetActive(withRewards && !m_Data.Finished);
        // If the service or the chest is missing, m_Rewards stays empty, and the claim at the end
        // receives an empty list.
        if (withRewards && m_RewardService != nullptr)
            if (const Scripts::Runtime::Rewards::ZelvanRewardChest* chest = GetArenaChest())
                m_Rewards = m_RewardService->GetRewards(*chest, m_Data.MovedTo);
        if (withRewards)
        {
            SetRewards(m_Rewards);
            SetUnlocks(m_Data.MovedTo);
        }
        // Called on both paths, so a popup reused after a rise hides its reward area and unlocks
        // panel again on a drop.
        ShowRewards(withRewards);
        if (Leaderboard::ArenaHeader* header = ArenaDetails.Get())
            header->SetArena(m_Data.MovedTo);
        // Granted as soon as the move is known: the popup only shows them.
        Scripts::Runtime::Rewards::RewardGrant::ClaimAll(m_RewardServiceFactory, m_Rewards);
        // Nothing in the setup is awaited, so it runs from the clearing to the claim without a
        // pause.
        co_return;
    }

    // Leaves the closing to the screen holder, by ID; without a holder the call does nothing.
    void NewArenaPopup::Close()
    {
        if (auto* holder = GetScreenHolder())
            holder->Close(ID);
    }

    bool NewArenaPopup::OnCanHideScreen(bool isTopScreen)
    {
        (void)isTopScreen;
        return true;
    }
} // namespace Scripts::Runtime::Screens::Popups
