#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/CardScreens/AbilityLevelsPanel.h"
#include "game/CardWidgets/CostsPanel.h"

#include <cstdint>
#include <optional>

namespace Scripts::Runtime::CardScreens
{
    // One ability of a hero in the hero card popup: icon, name, tier and level, what it does now,
    // its levels, the next level's cost and the upgrade button. The popup does the upgrade.
    class AbilityDetailsPanel : public Engine::Behaviour<AbilityDetailsPanel>, public Boothstrap::IInitializableContext
    {
    public:
        ENGINE_DECLARE_BASES(AbilityDetailsPanel, Boothstrap::IInitializableContext);

        using HeroAbility = External_Assets::HexCombat::Scripts::Core::Players::HeroAbility;

        Engine::ObjectRef<Engine::UI::Image> m_Icon;
        Engine::ObjectRef<Engine::UI::Text> m_NameLabel;
        Engine::ObjectRef<Engine::UI::Text> m_Description;
        Engine::ObjectRef<Engine::UI::Text> m_Level;
        Engine::ObjectRef<Engine::UI::Text> m_Tier;
        Engine::ObjectRef<AbilityLevelsPanel> LevelsPanel;
        Engine::ObjectRef<Scripts::Runtime::Screens::CostsPanel> m_UpgradeCost;
        Engine::ObjectRef<Engine::UI::Button> m_UpgradeButton;
        // All optional.
        Engine::ObjectRef<Engine::SceneObject> m_Lock;
        Engine::ObjectRef<Engine::SceneObject> m_LevelBadge;
        Engine::ObjectRef<Engine::SceneObject> m_UnlockRankBadge;
        Engine::ObjectRef<Engine::UI::Text> m_UnlockRankBadgeText;
        Engine::ObjectRef<Engine::UI::Text> m_FreeIndicator;

        // (ability, the selected row's level, free).
        Engine::Event<HeroAbility&, int32_t, bool> OnAbilityUpgradeClick;

        Engine::UI::Text* FreeIndicator() const { return m_FreeIndicator.Get(); }
        Scripts::Runtime::Screens::CostsPanel* UpgradeCost() const { return m_UpgradeCost.Get(); }
        Engine::UI::Button* UpgradeButton() const { return m_UpgradeButton.Get(); }

        void Initialize(Boothstrap::IZelvanGameContext& context) override;
        void DeInitialize() override;

        // The ability stays the hero's own record: an upgrade changes it in place. The level is
        // not used.
        void Show(IPlayerHero* hero, HeroAbility* ability, int level);
        void SetDescription(IPlayerHero* hero, int level);
        // Raises the upgrade of the selected row's level; a tutorial asks for it free.
        void UpgradeAbility(bool isFree);

        HeroAbility* Ability() const { return m_Ability; }
        int LevelSelected() const { return m_LevelSelected; }

    private:
        void UpgradeClicked() { UpgradeAbility(false); }
        // The rows follow the ability's level, not the player's taps.
        void RowClicked(AbilityLevelRow*, int) {}
        void SelectRow(int index);

        HeroAbility* m_Ability = nullptr;
        IPlayerHero* m_Hero = nullptr;
        int m_LevelSelected = 0;
        Scripts::Runtime::Player::IPlayerHeroes* m_Heroes = nullptr;
    };
} // namespace Scripts::Runtime::CardScreens
