#pragma once

#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Button.h"
#include "framework/TutorialManager/TutorialDefinition.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/AdventureScreens/AdventureMainPopup.h"
#include "game/AdventureScreens/AdventureShopPopup.h"
#include "game/Map/MapScreen.h"

namespace Scripts::Runtime::Tutorials::Steps::Adventure
{
    using AdventureStepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using MainPopup = AdventureScreens::AdventureMainPopup;
    using ShopPopup = AdventureScreens::AdventureShopPopup;

    // One part of TScreen framed with its hint, nothing else; the step ends the plain way.
    template <typename TScreen> class ShowPartStep : public Korvel::Framework::TutorialManager::TutorialStep<TScreen>
    {
    public:
        using Korvel::Framework::TutorialManager::TutorialStep<TScreen>::TutorialStep;

    protected:
        // Null when the screen lacks it.
        virtual Engine::SceneObject* Part(TScreen& screen) const = 0;
        void OnStart() override;
    };

    extern template class ShowPartStep<ShopPopup>;
    extern template class ShowPartStep<MainPopup>;

    class ShowCurrencyBarTutorialStep final : public ShowPartStep<ShopPopup>
    {
    public:
        explicit ShowCurrencyBarTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(ShopPopup& popup) const override { return popup.CurrencyBar(); }
    };

    class ShowHeroesPanelTutorialStep final : public ShowPartStep<ShopPopup>
    {
    public:
        explicit ShowHeroesPanelTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(ShopPopup& popup) const override { return popup.HeroCardsPanel(); }
    };

    class ShowAdventureMainPanelTutorialStep final : public ShowPartStep<MainPopup>
    {
    public:
        explicit ShowAdventureMainPanelTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(MainPopup& popup) const override { return popup.Owner(); }
    };

    class ShowPerksTutorialStep final : public ShowPartStep<MainPopup>
    {
    public:
        explicit ShowPerksTutorialStep(const AdventureStepDefinition* definition = nullptr) : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(MainPopup& popup) const override { return popup.PerksPanelObject(); }
    };

    class ShowAdventureMapTutorialStep final : public ShowPartStep<MainPopup>
    {
    public:
        explicit ShowAdventureMapTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(MainPopup& popup) const override { return popup.MapInfoPanel(); }
    };

    class ShowRestrictedFactionsTutorialStep final : public ShowPartStep<MainPopup>
    {
    public:
        explicit ShowRestrictedFactionsTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : ShowPartStep(definition)
        {
        }

    protected:
        Engine::SceneObject* Part(MainPopup& popup) const override { return popup.FactionRestrictions(); }
    };

    // The adventure map's shop button with the click guide on it; the tap inside opens the shop,
    // completes the step and presses the button too (the shop already shown stays as it is).
    class AdventureShopClickTutorialStep final
        : public Korvel::Framework::TutorialManager::TutorialStep<Screens::MapScreen>
    {
    public:
        explicit AdventureShopClickTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : TutorialStep(definition)
        {
        }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
    };

    // The shop's close button with the click guide on it; the tap inside raises its click,
    // completes the step and presses it too (a second close only finishes).
    class CloseAdventureShopTutorialStep final : public Korvel::Framework::TutorialManager::TutorialStep<ShopPopup>
    {
    public:
        explicit CloseAdventureShopTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : TutorialStep(definition)
        {
        }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
    };

    // A perk roll made free for the tutorial: the free marks replace the prices until the player
    // taps the framed button, which starts the popup's scripted roll.
    class PerkRollStep : public Korvel::Framework::TutorialManager::TutorialStep<MainPopup>
    {
    public:
        using TutorialStep::TutorialStep;

        // Free marks on and prices off, or the other way round.
        void ShowFreePrice(bool isFree);

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        void OnTargetClick(Engine::Vector3 clickPosition) override;
        // The roll's button framed with the guide at its world position, taken as a local one.
        void FrameButton(Engine::UI::Button& button);
        virtual Engine::Task<> Roll(MainPopup& popup) const = 0;
    };

    // At least 1.5 s of game time, even for an early tap; a roll button not shown ends it at once.
    class RollPerksTutorialStep final : public PerkRollStep
    {
    public:
        static constexpr double LeastSeconds = 1.5;

        explicit RollPerksTutorialStep(const AdventureStepDefinition* definition = nullptr) : PerkRollStep(definition)
        {
        }

    protected:
        Engine::Task<> OnStartAsync() override;
        Engine::Task<> Roll(MainPopup& popup) const override { return popup.TutorialRollPerks(); }
    };

    // Under a light dimming.
    class RerollPerksTutorialStep final : public PerkRollStep
    {
    public:
        static constexpr float FramedAlpha = 0.2f;

        explicit RerollPerksTutorialStep(const AdventureStepDefinition* definition = nullptr) : PerkRollStep(definition)
        {
        }

    protected:
        Engine::Task<> OnStartAsync() override;
        Engine::Task<> Roll(MainPopup& popup) const override { return popup.TutorialRerollPerks(); }
    };

    // The play button, framed 1.5 s of game time after the step starts with no dimming meanwhile;
    // the tap inside completes the step and presses it.
    class ClickPlayAdventureTutorialStep final : public Korvel::Framework::TutorialManager::TutorialStep<MainPopup>
    {
    public:
        static constexpr double WaitSeconds = 1.5;
        static constexpr float FramedAlpha = 0.2f;

        explicit ClickPlayAdventureTutorialStep(const AdventureStepDefinition* definition = nullptr)
            : TutorialStep(definition)
        {
        }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;
        void OnTargetClick(Engine::Vector3 clickPosition) override;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::Adventure
