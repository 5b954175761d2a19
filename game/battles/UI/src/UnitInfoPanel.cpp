/*
 * Fills the combat info panel for one unit: picture, stats, health, level, player colours, buffs
 * and abilities. SetUnit stores the unit and RefreshStats redraws everything from it; the power
 * score needs the calculator that Initialize fetches and is 0 without it. RefreshBuffs tints the
 * stat objects with the colours of active buffs. Start and DeInitialize pair the subscription to
 * the shared buff icon event, whose clicks are passed on through OnBuffClick.
 */
#include "game/UI/CombatScreen/UnitInfoPanel.h"

#include "engine/text/NumberFormat.h"
#include "framework/Animation/TweenExtensions.h"
#include "framework/Helpers/StringHelperFormatting.h"
#include "game/BoothstrapCore/IZelvanGameState.h"
#include "game/UI/CombatScreen/UnitTurnOrderSlot.h"
#include "game/UnitCards/UnitAbility.h"
#include "game/Units/UnitBuffTemplate.h"
#include "game/Units/UnitBuffsCollection.h"
#include "game/Units/UnitStats.h"
#include "game/Units/UnitType.h"
#include "game/Utils/IntExtensions.h"

namespace Scripts::UI::CombatScreen
{
    using Korvel::Framework::Components::Extensions::TweenExtensions;
    using Scripts::Runtime::Utils::IntExtensions::WhiteSpaceFormat;

    void UnitDetailsPanel::SetUnitDetails(const External_Assets::HexCombat::Scripts::Core::IUnitTemplate* unitTemplate,
                                          const Scripts::Runtime::Units::UnitStats& stats, float power)
    {
        // Without a template the panel keeps what it showed before.
        if (unitTemplate == nullptr)
            return;
        if (auto* name = NameText.Get())
            name->SetText(unitTemplate->Label());
        if (auto* icon = IconImage.Get())
            icon->SetSprite(unitTemplate->UnitSkin() != nullptr ? unitTemplate->UnitSkin()->UnitSprite : nullptr);
        if (auto* typeImage = TypeIcon.Get(); typeImage != nullptr && unitTemplate->UnitType() != nullptr)
        {
            auto& typeIcon = *m_TypeIcon;
            // The loader is created on first use and then reused for later units. Its Set call is
            // not awaited, so the type icon may change after this method has returned.
            if (!typeIcon)
                typeIcon = std::make_shared<Scripts::Runtime::Screens::AddressableImage>(typeImage);
            typeIcon->Set(unitTemplate->UnitType()->IconReference).Forget();
        }
        if (auto* statsPanel = StatsPanel.Get())
        {
            statsPanel->SetStats(stats, nullptr, false);
            statsPanel->SetPower(power, -1);
        }
    }

    std::string UnitInfoPanel::DamageText(const Scripts::Runtime::Units::UnitStats& stats, int creatures)
    {
        // Only the maximum is scaled by the stack; the two leading numbers are for one creature.
        // Damage of 2 to 5 with 10 creatures shows 2 and 5, and max receives 5 * 10 = 50.
        const float stackMaximum = stats.Damage.y * static_cast<float>(creatures);
        return Engine::Text::Format(
            "{0} - {1}, <color=green>max({2})</color>",
            {WhiteSpaceFormat(stats.Damage.x), WhiteSpaceFormat(stats.Damage.y),
             Korvel::Framework::Core::Helpers::StringHelper::ToLargeNumberString(stackMaximum, 1)});
    }

    void UnitInfoPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        // Kept as a plain pointer and read again by RefreshStats, so the context must outlive the
        // panel's refreshes.
        m_Context = &context;
        m_PowerCalculator = context.ServiceLocator().Get<Scripts::AI::Power::IPowerCalculatorService>();
    }

    void UnitInfoPanel::Start()
    {
        // The event is static, so this panel hears clicks on buff icons that belong to other
        // panels too.
        BuffIcon::OnBuffIconClick.Add(
            Engine::Delegate<void(BuffIcon*, IUnitBuff*)>(this, &UnitInfoPanel::BuffIconClicked));
    }

    void UnitInfoPanel::DeInitialize()
    {
        // Removal has to name the same object and method as Start did, or the subscription would
        // stay on the static event.
        BuffIcon::OnBuffIconClick.Remove(
            Engine::Delegate<void(BuffIcon*, IUnitBuff*)>(this, &UnitInfoPanel::BuffIconClicked));
    }

    void UnitInfoPanel::BuffIconClicked(BuffIcon* icon, IUnitBuff* buff)
    {
        OnBuffClick.Invoke(icon, buff);
    }

    void UnitInfoPanel::SetUnit(IUnit* unit)
    {
        // The panel does not own the unit, which must stay alive while refreshes can happen.
        // Passing null stops refreshes but leaves the last unit's values on display.
        m_Unit = unit;
        RefreshStats();
    }

    void UnitInfoPanel::RefreshStats()
    {
        if (m_Unit == nullptr)
            return;
        const auto* stack = m_Unit->Stack();
        const int creatures = stack != nullptr ? stack->Count() : 0;
        // A unit without a stack counts as 0 creatures with a power of 0, which also makes its
        // maximum damage 0.
        const float power = m_PowerCalculator != nullptr && stack != nullptr
                                ? m_PowerCalculator->ComputeUnitScore(stack, m_Unit->UnitLevel())
                                : 0.0f;
        const auto unitTemplate = m_Unit->Template();
        const Scripts::Runtime::Units::UnitStats& stats = m_Unit->UnitStats();
        if (auto* details = UnitDetails.Get())
        {
            details->SetUnitDetails(unitTemplate.get(), stats, power);
            // Must follow SetUnitDetails, which has just set the skin's sprite and the plain
            // stats. The panel replaces them with the template's icon and the damage text that
            // includes the stack maximum.
            if (auto* icon = details->IconImage.Get())
                icon->SetSprite(unitTemplate ? unitTemplate->Icon() : nullptr);
            if (auto* statsPanel = details->StatsPanel.Get())
                if (auto* damage = statsPanel->DamageText.Get())
                    damage->SetText(DamageText(stats, creatures));
        }
        if (auto* text = StackText.Get())
            text->SetText(WhiteSpaceFormat(creatures));
        if (auto* text = HealthText.Get())
            text->SetText(WhiteSpaceFormat(m_Unit->CurrentHealth()) + "/" + WhiteSpaceFormat(m_Unit->MaxHealth()));
        // The check avoids dividing by zero, and the cast avoids integer division: 30 of 120
        // health fills 0.25 of the bar instead of 0.
        if (auto* fill = HealthFill.Get())
            fill->SetFillAmount(m_Unit->MaxHealth() > 0 ? static_cast<float>(m_Unit->CurrentHealth()) /
                                                              static_cast<float>(m_Unit->MaxHealth())
                                                        : 0.0f);
        if (auto* text = LevelText.Get())
            text->SetText(UnitTurnOrderSlot::UnitLevelText(m_Unit));
        if (PlayerColors)
            for (auto& image : PlayerColored)
                if (auto* present = image.Get())
                    present->SetColor(PlayerColors->GetColor(m_Unit->PlayerNumber()));
        RefreshBuffs();
        // Without a template the ability icons are left as they were.
        if (auto* abilities = Abilities.Get(); abilities != nullptr && unitTemplate != nullptr)
        {
            std::vector<Scripts::Runtime::Cards::Units::UnitAbility> descriptors;
            for (const auto& ability : unitTemplate->CurrentStats().Abilities)
                descriptors.push_back(
                    Scripts::Runtime::Cards::Units::CreateUnitAbilityDescriptor(ability, m_Unit->UnitLevel(), -1));
            abilities->CreateAbilities(descriptors);
        }
        if (auto* text = DebugPowerText.Get())
        {
            // Any missing link on the way to the game state counts as not debugging. The text is
            // written even while hidden, in the invariant culture so that its decimal separator
            // does not vary.
            const bool debug =
                m_Context != nullptr && m_Context->GameState() != nullptr && m_Context->GameState()->Debug();
            text->Owner()->SetActive(debug);
            text->SetText(Engine::Text::Format(Engine::Text::Culture::Invariant(), "{0}", {power}));
        }
    }

    // Uses m_Unit without checking it; RefreshStats has done so before calling, and any other
    // caller must make sure a unit is set.
    void UnitInfoPanel::RefreshBuffs()
    {
        // Colours are restored before the early return, so the tint of an expired buff goes away
        // even when there is no icon panel.
        for (auto& coloring : StatColorings)
            for (auto& object : coloring.Objects)
                object.RestoreColor();
        auto* panel = BuffIconPanel.Get();
        const auto* buffs = m_Unit->BuffsCollection();
        if (panel == nullptr || buffs == nullptr)
            return;
        panel->Create(*buffs);
        for (const auto& icon : panel->Instances())
        {
            const BuffIcon* present = icon.Get();
            if (present == nullptr || present->Buff() == nullptr || present->Buff()->Template() == nullptr)
                continue;
            const auto stat = present->Buff()->ModifyStatType();
            // Takes the first colouring entry for the stat. If two buffs change the same stat,
            // both paint the same objects and the later icon's colour remains.
            for (auto& coloring : StatColorings)
                if (coloring.Stat == stat)
                {
                    for (auto& object : coloring.Objects)
                        object.SetColor(present->Buff()->Template()->Color);
                    break;
                }
        }
    }

    void UnitInfoPanel::Show()
    {
        TweenExtensions::DOAnimateShow(Owner()->GetTransform(), 0.2f);
        m_Visible = true;
    }

    void UnitInfoPanel::Hide()
    {
        // Keeps a repeated Hide from playing the closing animation again; Show has no such check
        // and animates every time.
        if (!m_Visible)
            return;
        TweenExtensions::DOAnimateHide(Owner()->GetTransform(), 0.1f);
        m_Visible = false;
    }
} // namespace Scripts::UI::CombatScreen
