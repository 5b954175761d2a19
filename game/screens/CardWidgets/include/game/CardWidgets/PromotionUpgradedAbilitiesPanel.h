#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "game/CardWidgets/AbilitiesPanel.h"
#include "game/Units/UnitStats.h"

#include <string>
#include <vector>

namespace Scripts::Cards
{
    class UnitCard;
}

namespace Scripts::Runtime::Screens
{
    class ITooltipService;

    // The abilities a unit card's promotion makes stronger, one icon each; a tap shows the
    // ability's text with its new numbers, those that grew in green.
    class PromotionUpgradedAbilitiesPanel : public Engine::Behaviour<PromotionUpgradedAbilitiesPanel>
    {
    public:
        using UnitAbilityStats = Scripts::Runtime::Units::UnitAbilityStats;

        Engine::ObjectRef<Engine::SceneObject> m_ContentParent;
        Engine::ObjectRef<AbilityPrefab> m_Prefab;

        // `to` is the promoted form of `from`; both are compared at their top level.
        void SetupAbilities(const Scripts::Cards::UnitCard& from, const Scripts::Cards::UnitCard& to,
                            ITooltipService* tooltipService);
        void Cleanup();
        void ShowTooltip(const UnitAbilityStats& old, const UnitAbilityStats& upgraded, Engine::Transform* transform);
        // The ability's description filled with the new chance and value (a value below 1 as a
        // percentage), each in green when it grew.
        static std::string GetUpgradedAbilityCaption(const UnitAbilityStats& old, const UnitAbilityStats& upgraded);
        // A whole number without decimals, anything else with one.
        static std::string FormatFloat(float value);

        std::vector<AbilityPrefab*> Abilities() const;

    protected:
        void OnDestroy() override { Cleanup(); }

    private:
        struct Upgraded
        {
            Engine::ObjectRef<AbilityPrefab> Icon;
            UnitAbilityStats Old;
            UnitAbilityStats New;
        };
        void IconClicked(AbilityPrefab* icon);

        Engine::Transient<std::vector<Upgraded>> m_Abilities;
        ITooltipService* m_TooltipService = nullptr;
    };
} // namespace Scripts::Runtime::Screens
