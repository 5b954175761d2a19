/*
 * Shows one hero ability with its list of levels, keeps one level row selected and passes on the
 * wish to buy a level. Show stores the ability and the hero, has the rows built and then selects
 * one; SelectRow, SetDescription and UpgradeAbility work from what it stored, so they do nothing
 * useful before it. The hero service fetched in Initialize decides what can be upgraded and at
 * what cost. The purchase itself is left to whoever listens to OnAbilityUpgradeClick.
 */
#include "game/CardScreens/AbilityDetailsPanel.h"

#include "game/BoothstrapCore/IZelvanGameContext.h"
#include "game/Combat/IHeroAbilityEffect.h"
#include "game/Combat/Players/Hero.h"
#include "game/HeroCards/IPlayerHeroes.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Scripts::Runtime::CardScreens
{
    void AbilityDetailsPanel::Initialize(Boothstrap::IZelvanGameContext& context)
    {
        m_Heroes = context.ServiceLocator().Get<Scripts::Runtime::Player::IPlayerHeroes>();
        if (auto* cost = m_UpgradeCost.Get())
            cost->Initialize(context);
        if (auto* levels = LevelsPanel.Get())
            levels->OnRowClick.Add({this, &AbilityDetailsPanel::RowClicked});
        if (auto* button = m_UpgradeButton.Get())
            button->onClick.AddListener({this, &AbilityDetailsPanel::UpgradeClicked});
    }

    // Takes off the same handlers that Initialize adds; a handler added there needs its
    // counterpart here.
    void AbilityDetailsPanel::DeInitialize()
    {
        if (auto* levels = LevelsPanel.Get())
            levels->OnRowClick.Remove({this, &AbilityDetailsPanel::RowClicked});
        if (auto* button = m_UpgradeButton.Get())
            button->onClick.RemoveListener({this, &AbilityDetailsPanel::UpgradeClicked});
    }

    void AbilityDetailsPanel::Show(IPlayerHero* hero, HeroAbility* ability, int level)
    {
        (void)level;
        // Stored before the check below, so that after a null ability SetDescription and
        // UpgradeAbility return early instead of working on the previous one. The texts already on
        // screen stay.
        m_Ability = ability;
        m_Hero = hero;
        if (ability == nullptr || ability->Settings == nullptr)
            return;
        const auto& setup = *ability->Settings;
        if (auto* icon = m_Icon.Get())
            icon->SetSprite(setup.Icon());
        if (auto* name = m_NameLabel.Get())
            name->SetText(setup.Name());
        if (auto* tier = m_Tier.Get())
        {
            const auto* definition = setup.Tier.Get();
            // Without a tier definition the text is cleared, but the label keeps its last colour.
            tier->SetText(definition != nullptr ? definition->TierName.GetTranslation() : "");
            if (definition != nullptr)
                tier->SetColor(definition->Color);
        }
        if (auto* text = m_Level.Get())
            text->SetText(std::to_string(ability->AbilityLevel));
        auto* levels = LevelsPanel.Get();
        // Has to come before the rows are counted and selected: Create decides which rows are
        // active, and Rows returns just those.
        if (levels != nullptr && m_Heroes != nullptr)
            levels->Create(*ability, hero, *m_Heroes);
        const int rowCount = levels != nullptr ? static_cast<int>(levels->Rows().size()) : 0;
        // Rows count from 0, so with levels listed as 1, 2, 3 and so on the ability's level is the
        // index of the next one. Level 2 of 5 rows selects index 2, the row of level 3; level 5
        // gives min(5, 4) = 4, the last row. A locked ability selects the first row.
        const int selected = !ability->Unlocked ? 0 : std::min(ability->AbilityLevel, std::max(rowCount - 1, 0));
        SelectRow(selected);
        // Brings the row of the current level to the top, one above the selected one. Level 0 asks
        // for -1, which ScrollToIndex clamps to the start.
        if (levels != nullptr)
            levels->ScrollToIndex(ability->AbilityLevel - 1);
        SetDescription(hero, ability->AbilityLevel);
        if (auto* button = m_UpgradeButton.Get())
        {
            std::shared_ptr<Scripts::Cards::CardsPlayerHero> owned;
            const bool isOwned = m_Heroes != nullptr && hero != nullptr && hero->Hero() != nullptr &&
                                 m_Heroes->TryToGetHero(*hero->Hero(), owned) && owned != nullptr;
            // Whether the button is there at all depends on the owned hero's rank and the next
            // level; whether it can be pressed is set by SelectRow for the chosen row.
            button->Owner()->SetActive(isOwned &&
                                       m_Heroes->CanUpgradeAbility(*ability, ability->AbilityLevel + 1, owned->Rank()));
        }
    }

    // An index without a row clears the selection marks but leaves button, cost, lock and badge as
    // they were.
    void AbilityDetailsPanel::SelectRow(int index)
    {
        m_LevelSelected = index;
        auto* levels = LevelsPanel.Get();
        const auto rows = levels != nullptr ? levels->Rows() : std::vector<AbilityLevelRow*>{};
        AbilityLevelRow* row =
            index >= 0 && static_cast<size_t>(index) < rows.size() ? rows[static_cast<size_t>(index)] : nullptr;
        for (AbilityLevelRow* each : rows)
            each->SetSelected(each == row);
        if (row == nullptr || m_Ability == nullptr || m_Heroes == nullptr)
            return;
        // A missing hero counts as rank 0. The lock and the badge below are opposites, both driven
        // by this one answer.
        const bool can = m_Heroes->CanUpgradeAbility(*m_Ability, row->Level, m_Hero != nullptr ? m_Hero->Rank() : 0);
        if (auto* button = m_UpgradeButton.Get())
            button->SetInteractable(can);
        if (auto* cost = m_UpgradeCost.Get())
            cost->Create(m_Heroes->GetAbilityUpgradeCost(*m_Ability, row->Level));
        if (auto* lock = m_Lock.Get())
            lock->SetActive(!can);
        if (auto* badge = m_LevelBadge.Get())
            badge->SetActive(can);
    }

    // The level is a parameter because it can differ from the ability's own: the level-up reaction
    // shows the level below while its effect plays. Descriptions are joined with ", ", and an
    // ability without effects gets an empty text.
    void AbilityDetailsPanel::SetDescription(IPlayerHero* hero, int level)
    {
        auto* text = m_Description.Get();
        if (text == nullptr || m_Ability == nullptr || m_Ability->Settings == nullptr)
            return;
        std::string description;
        for (const auto& effect : m_Ability->Settings->CreateAbilityEffects(level))
        {
            if (effect == nullptr)
                continue;
            if (!description.empty())
                description += ", ";
            description += effect->GetDescription(hero);
        }
        text->SetText(description);
    }

    void AbilityDetailsPanel::UpgradeAbility(bool isFree)
    {
        if (m_Ability == nullptr)
            return;
        auto* levels = LevelsPanel.Get();
        const auto rows = levels != nullptr ? levels->Rows() : std::vector<AbilityLevelRow*>{};
        // Falls back to the next level when the selected index has no row: an ability at level 2
        // then asks for level 3.
        const int32_t level = m_LevelSelected >= 0 && static_cast<size_t>(m_LevelSelected) < rows.size()
                                  ? rows[static_cast<size_t>(m_LevelSelected)]->Level
                                  : m_Ability->AbilityLevel + 1;
        OnAbilityUpgradeClick.Invoke(*m_Ability, level, isFree);
    }
} // namespace Scripts::Runtime::CardScreens
