/*
 * Keeps the rows of an ability's level list and scrolls among them. Rows are reused from one
 * ability to the next: Create adds those lacking and hides the surplus, while Rows and
 * ScrollToIndex count the active ones.
 */
#include "game/CardScreens/AbilityLevelsPanel.h"

#include "engine/ui/LayoutRect.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Scripts::Runtime::CardScreens
{
    void AbilityLevelsPanel::Create(const HeroAbility& ability, IPlayerHero* hero,
                                    const Scripts::Runtime::Player::IPlayerHeroes& heroes)
    {
        const auto& levels =
            ability.Settings != nullptr
                ? ability.Settings->AbilityLevels
                : std::vector<External_Assets::HexCombat::Scripts::Core::Players::HeroAbilityLevelSetup>{};
        Engine::SceneObject* content = PanelContent.Get() != nullptr ? PanelContent.Get() : Owner();
        auto& rows = *m_Rows;
        // Rows destroyed elsewhere go first; the loop below uses each entry without a null check.
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& row) { return row.Get() == nullptr; }),
                   rows.end());
        while (rows.size() < levels.size() && Prefab.Get() != nullptr)
        {
            AbilityLevelRow* row = Engine::Instantiate(Prefab.Get(), content);
            if (row == nullptr)
                break;
            // Added once, when the row is made, so reuse does not double the handler. With 3 rows
            // and 5 levels two are made; a later ability with 4 levels hides the fifth.
            row->OnClick.Add({this, &AbilityLevelsPanel::Clicked});
            rows.emplace_back(row);
        }
        const int heroRank = hero != nullptr ? hero->Rank() : 0;
        for (size_t i = 0; i < rows.size(); ++i)
        {
            AbilityLevelRow* row = rows[i].Get();
            const bool shown = i < levels.size();
            row->Owner()->SetActive(shown);
            if (!shown)
                continue;
            const auto& level = levels[i];
            row->Index = static_cast<int>(i);
            row->Owner()->SetSiblingIndex(static_cast<int>(i));
            row->SetSelected(false);
            int32_t unlockRank = level.UnlockRank;
            try
            {
                // When the service throws out_of_range for this level, the unlock rank from the
                // level's own setup stays.
                unlockRank = heroes.GetRequiredRankForAbilityLevel(ability, level.Level);
            }
            catch (const std::out_of_range&)
            {
            }
            row->SetData(heroRank, unlockRank, level.Level, level.GetDescription(hero));
            // The refusal is tested first, so a row shows as Purchased when the service accepts
            // the level and the ability has already reached it.
            if (!heroes.CanUpgradeAbility(ability, level.Level, heroRank))
                row->SetState(AbilityLevelState::Locked);
            else if (ability.AbilityLevel < level.Level)
                row->SetState(AbilityLevelState::Available);
            else
                row->SetState(AbilityLevelState::Purchased);
        }
    }

    // Surplus rows sit at the end, so an index into this result is also the index of the level.
    std::vector<AbilityLevelRow*> AbilityLevelsPanel::Rows() const
    {
        std::vector<AbilityLevelRow*> shown;
        for (const auto& entry : *m_Rows)
            if (AbilityLevelRow* row = entry.Get(); row != nullptr && row->Owner()->ActiveSelf())
                shown.push_back(row);
        return shown;
    }

    void AbilityLevelsPanel::ScrollToIndex(int index)
    {
        auto* scroll = Scroll.Get();
        const auto rows = Rows();
        if (scroll == nullptr || scroll->Content() == nullptr || scroll->Viewport() == nullptr || rows.empty())
            return;
        auto* content = dynamic_cast<Engine::UI::LayoutRect*>(scroll->Content()->GetTransform());
        auto* viewport = dynamic_cast<Engine::UI::LayoutRect*>(scroll->Viewport()->GetTransform());
        if (content == nullptr || viewport == nullptr)
            return;
        const float contentHeight = std::fabs(content->GetRect().height);
        const float limit = std::max(0.0f, contentHeight - std::fabs(viewport->GetRect().height));
        // Takes all rows as equally high. With 5 rows, a content of 500 and a viewport of 300,
        // index 1 gives 100, index 4 gives 400 and is held to the limit of 200, and -1 is raised
        // to 0. A content shorter than the viewport does not scroll.
        const float offset = contentHeight / static_cast<float>(rows.size()) * static_cast<float>(index);
        content->SetAnchoredPosition({0, std::clamp(offset, 0.0f, limit)});
    }
} // namespace Scripts::Runtime::CardScreens
