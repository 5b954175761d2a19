#pragma once

#include "engine/async/Task.h"
#include "engine/core/Vector3.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/CardScreens/CardInfoPopup.h"
#include "game/CardScreens/HeroCardInfoPopup.h"

namespace Engine::UI
{
    class Button;
}
namespace Scripts::Runtime::Screens
{
    class AbilityPrefab;
}

// The steps of the two card popups: the hero popup's level, stars, stats and abilities with its
// rank-up and ability upgrades (pressed free), and the unit popup's upgrade and close buttons.
namespace Scripts::Runtime::Tutorials::Steps::CardInfoScreen
{
    using HeroPopup = ::Scripts::Runtime::Screens::HeroCardInfoPopup;
    using UnitPopup = ::Scripts::Runtime::Screens::CardInfoPopup;
    using HeroPopupStep = Korvel::Framework::TutorialManager::TutorialStep<HeroPopup>;
    using UnitPopupStep = Korvel::Framework::TutorialManager::TutorialStep<UnitPopup>;
    using StepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;

    namespace Detail
    {
        // Frames a part of the hero popup with the definition's hint; a tap on it goes on.
        class ShowHeroPopupPart : public HeroPopupStep
        {
        public:
            using HeroPopupStep::HeroPopupStep;

        protected:
            void OnStart() override;
            // std::runtime_error when the popup lacks it.
            virtual Engine::UI::LayoutRect* Part(HeroPopup& popup) = 0;
            // The popup the step started on; std::logic_error when another screen is on top.
            HeroPopup& Popup() const;
        };
    } // namespace Detail

    // One value of the stats page, chosen by the step's own place in its tutorial: 6 the points
    // left to spend, 7 to 11 attack, defense, luck, leadership and magic, any other the panel.
    class SelectHeroStatsTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit SelectHeroStatsTutorialStep(const StepDefinition* definition) : ShowHeroPopupPart(definition) {}

        static Engine::UI::LayoutRect* GetTarget(HeroPopup& popup, int index);

    protected:
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override { return GetTarget(popup, Index()); }
    };

    class ShowAbilitiesPanelCardInfoScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit ShowAbilitiesPanelCardInfoScreenTutorialStep(const StepDefinition* definition)
            : ShowHeroPopupPart(definition)
        {
        }

    protected:
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;
    };

    class ShowAbilityButtonCardInfoScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit ShowAbilityButtonCardInfoScreenTutorialStep(const StepDefinition* definition)
            : ShowHeroPopupPart(definition)
        {
        }

    protected:
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;
    };

    // The selected ability's area.
    class ShowHeroSelectedAbilityScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit ShowHeroSelectedAbilityScreenTutorialStep(const StepDefinition* definition)
            : ShowHeroPopupPart(definition)
        {
        }

    protected:
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;
    };

    // The selected ability's levels.
    class ShowHeroAbilityLevelsScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit ShowHeroAbilityLevelsScreenTutorialStep(const StepDefinition* definition)
            : ShowHeroPopupPart(definition)
        {
        }

    protected:
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;
    };

    // The rank stars, in a plain rectangular hole.
    class ShowStarsOnHeroCardInfoScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        explicit ShowStarsOnHeroCardInfoScreenTutorialStep(const StepDefinition* definition)
            : ShowHeroPopupPart(definition)
        {
        }

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;
    };

    // The level row; with alphaOverride the screen around it is left undimmed.
    class ShowLevelOnHeroCardInfoScreenTutorialStep final : public Detail::ShowHeroPopupPart
    {
    public:
        ShowLevelOnHeroCardInfoScreenTutorialStep(bool alphaOverride, const StepDefinition* definition)
            : ShowHeroPopupPart(definition), m_AlphaOverride(alphaOverride)
        {
        }

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* Part(HeroPopup& popup) override;

    private:
        bool m_AlphaOverride;
    };

    // Marks the abilities button and frames it; the tap opens the abilities page.
    class ShowAbilityNotificationCardInfoScreenTutorialStep final : public HeroPopupStep
    {
    public:
        explicit ShowAbilityNotificationCardInfoScreenTutorialStep(const StepDefinition* definition)
            : HeroPopupStep(definition)
        {
        }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;
    };

    // Frames the abilities button; the tap switches the tab buttons to the abilities page.
    class TapAbilityHeroInfoButtonTutorialStep final : public HeroPopupStep
    {
    public:
        explicit TapAbilityHeroInfoButtonTutorialStep(const StepDefinition* definition) : HeroPopupStep(definition) {}

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        Engine::UI::Button* m_Target = nullptr;
    };

    // Frames the hero's second ability; the tap selects it. A hero showing fewer fails the run.
    class TapSecondAbilityHeroCardInfoButtonTutorialStep final : public HeroPopupStep
    {
    public:
        explicit TapSecondAbilityHeroCardInfoButtonTutorialStep(const StepDefinition* definition)
            : HeroPopupStep(definition)
        {
        }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        ::Scripts::Runtime::Screens::AbilityPrefab* m_Target = nullptr;
    };

    // Frames the ability's upgrade button priced free.
    class ShowHeroAbilityUpgradeButtonScreenTutorialStep final : public HeroPopupStep
    {
    public:
        explicit ShowHeroAbilityUpgradeButtonScreenTutorialStep(const StepDefinition* definition)
            : HeroPopupStep(definition)
        {
        }

        void ShowFreePrice(bool isFree);

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;
    };

    // Frames the ability details priced free; the tap upgrades the selected ability free.
    class TapRankUpHeroAbilityButtonTutorialStep final : public HeroPopupStep
    {
    public:
        explicit TapRankUpHeroAbilityButtonTutorialStep(const StepDefinition* definition) : HeroPopupStep(definition) {}

        void ShowFreePrice(bool isFree);

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        Engine::SceneObject* m_Target = nullptr;
    };

    // Frames the rank-up button priced free; the tap ranks the hero up free.
    class TapRankUpHeroButtonTutorialStep final : public HeroPopupStep
    {
    public:
        explicit TapRankUpHeroButtonTutorialStep(const StepDefinition* definition) : HeroPopupStep(definition) {}

        void ShowFreePrice(bool isFree);

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        Engine::UI::Button* m_Target = nullptr;
    };

    // Frames the unit popup's upgrade button; the tap presses it.
    class UnitInfoUpgradeTutorialStep final : public UnitPopupStep
    {
    public:
        explicit UnitInfoUpgradeTutorialStep(const StepDefinition* definition) : UnitPopupStep(definition) {}

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;
    };

    // Frames the second button of the unit popup's currency detail; the tap presses it.
    class SelectResourceDetail final : public UnitPopupStep
    {
    public:
        SelectResourceDetail() : UnitPopupStep(nullptr) {}

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        Engine::UI::LayoutRect* m_CurrencyDetail = nullptr;
    };

    // Frames the unit popup's close button; after the tap it closes the popup and completes once
    // the popup is hidden.
    class UnitInfoCloseTutorialStep final : public UnitPopupStep
    {
    public:
        explicit UnitInfoCloseTutorialStep(const StepDefinition* definition) : UnitPopupStep(definition) {}

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
        // The tap is awaited by the start, which completes the step only once the popup is gone.
        void OnTargetClick(Engine::Vector3) override {}
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CardInfoScreen
