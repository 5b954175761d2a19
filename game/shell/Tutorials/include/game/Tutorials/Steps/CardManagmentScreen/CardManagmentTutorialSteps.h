#pragma once

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/ui/LayoutRect.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/CardScreens/CardManagmentScreen.h"
#include "game/CardScreens/CardNavigationTab.h"

#include <exception>
#include <string>

namespace Engine::UI
{
    class Button;
}
namespace Scripts::Runtime::CardScreens
{
    class HeroCardSelector;
    class HeroSpellCardPrefab;
    class UnitArmyCardPrefab;
} // namespace Scripts::Runtime::CardScreens
namespace Scripts::Runtime::Currencies
{
    class ICurrencyInventory;
}
namespace Scripts::Runtime::Player
{
    class IPlayerArmy;
    class IPlayerSpellBook;
    struct ArmyStackCard;
} // namespace Scripts::Runtime::Player
namespace Scripts::Runtime::Screens
{
    class HeroCardPrefab;
}
namespace Scripts::UI::Prefabs
{
    class UnitStackCardPrefab;
}

// The steps of the card screen: its tabs, its scroll and one card or one button of a raised card
// after the other. They act as the player would, through the screen's own buttons and clicks.
namespace Scripts::Runtime::Tutorials::Steps::CardManagmentScreen
{
    using CardScreen = ::Scripts::Runtime::Screens::CardManagmentScreen;
    using CardStep = Korvel::Framework::TutorialManager::TutorialStep<CardScreen>;
    using StepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;
    using ::Scripts::Runtime::CardScreens::CardNavigationTab;

    namespace Detail
    {
        // A step whose start goes on in a routine of the overlay, so the routine ends with the
        // overlay. The step ends when it completes, or with the error the routine ran into.
        class OverlayRoutineStep : public CardStep
        {
        public:
            using CardStep::CardStep;

        protected:
            Engine::Task<> OnStartAsync() override;
            // Nothing without an overlay.
            void RunOnOverlay(Engine::Routine routine);
            // Keeps the error for the start to raise.
            void Fail(std::exception_ptr error) { m_Failure = std::move(error); }
            // The card screen the step started on; std::logic_error when another screen is on top.
            CardScreen& Screen() const;

        private:
            std::exception_ptr m_Failure;
        };
    } // namespace Detail

    // Opens a tab of the screen through its button; nothing to do on that tab already open.
    class CardManagmentNavigateTo final : public CardStep
    {
    public:
        CardManagmentNavigateTo(CardNavigationTab tab, const StepDefinition* definition)
            : CardStep(definition), m_Tab(tab)
        {
        }

        // The button framed; null when the step had nothing to frame.
        Engine::UI::Button* TargetButton() const { return m_TargetButton; }

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        CardNavigationTab m_Tab;
        Engine::UI::Button* m_TargetButton = nullptr;
    };

    // Scrolls the screen to the anchored position of the definition's hint, undimmed meanwhile,
    // and completes once there. Without a hint there is nowhere to go: it completes at once.
    class CardManagmentScrollTo final : public Detail::OverlayRoutineStep
    {
    public:
        static constexpr float ScrollSeconds = 0.2f;

        explicit CardManagmentScrollTo(const StepDefinition* definition) : OverlayRoutineStep(definition) {}

        void Complete() override;

    protected:
        void OnStart() override;

    private:
        Engine::Routine Scroll();
    };

    // Shows the rank-up mark of the current hero's card, half dimmed.
    class ShowRankStarOnHeroTutorialStep final : public CardStep
    {
    public:
        static constexpr float Alpha = 0.5f;

        explicit ShowRankStarOnHeroTutorialStep(const StepDefinition* definition) : CardStep(definition) {}

    protected:
        void OnStart() override;
    };

    // Frames the spell tab's button; the tap opens the tab.
    class SpellNavigationClickTutorialStep final : public CardStep
    {
    public:
        SpellNavigationClickTutorialStep() : CardStep(nullptr) {}

    protected:
        void OnStart() override;
        void OnTargetClick(Engine::Vector3) override;
    };

    // Frames one card or button three frames after the start, once the screen has laid out what
    // the previous step changed.
    class CardSelectionBase : public Detail::OverlayRoutineStep
    {
    public:
        static constexpr int DelayFrames = 3;
        static constexpr float EnlargedScale = 1.15f;

        explicit CardSelectionBase(const StepDefinition* definition) : OverlayRoutineStep(definition) {}

    protected:
        void OnStart() override;
        virtual void HighlitCard(CardScreen& screen);
        // std::runtime_error when the screen lacks the target.
        virtual Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) = 0;

        // The framing of the steps that point at a raised card's button: the hole enlarged as the
        // raised card is, the guide shown, with the definition's offset as its own when asked.
        void SetEnlargedTarget(Engine::UI::LayoutRect* target, bool guideOffset, bool guideFollows);

    private:
        Engine::Routine DelayedHighlight();
    };

    // The raised hero's info button while it shows, else its upgrade button; the tap presses it.
    class HeroCardActiveButtonTutorialStep final : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void SetTarget(Engine::UI::LayoutRect* target) override { SetEnlargedTarget(target, true, false); }
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::CardScreens::HeroCardSelector* GetSpellCardPrefab(CardScreen& screen);

    private:
        ::Scripts::Runtime::CardScreens::HeroCardSelector* m_Target = nullptr;
        Engine::SceneObject* m_Button = nullptr;
    };

    // The raised hero's upgrade button; the tap presses it.
    class HeroCardInfoTutorialStep : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void SetTarget(Engine::UI::LayoutRect* target) override { SetEnlargedTarget(target, false, false); }
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::CardScreens::HeroCardSelector* GetSpellCardPrefab(CardScreen& screen);

        ::Scripts::Runtime::CardScreens::HeroCardSelector* target = nullptr;
    };

    // The same button, with the guide standing off by the definition's offset.
    class HeroCardUpgradeTutorialStep final : public HeroCardInfoTutorialStep
    {
    public:
        using HeroCardInfoTutorialStep::HeroCardInfoTutorialStep;

    protected:
        void SetTarget(Engine::UI::LayoutRect* target) override { SetEnlargedTarget(target, true, false); }
    };

    // The current hero's card, taken when it is framed; the tap selects it.
    class SelectHeroCardToRankUpTutorialStep final : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;

    private:
        ::Scripts::Runtime::Screens::HeroCardPrefab* m_Target = nullptr;
    };

    // The current hero's card, taken at the start; the tap selects it.
    class SelectHeroCardTutorialStep final : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::Screens::HeroCardPrefab* GetSpellCardPrefab(CardScreen& screen);

    private:
        ::Scripts::Runtime::Screens::HeroCardPrefab* target = nullptr;
    };

    // A unit card of the army tab; the tap selects it as a card of the list.
    class SelectUnitCardBase : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;
        // std::runtime_error when there is none.
        virtual ::Scripts::UI::Prefabs::UnitStackCardPrefab* GetUnitCardPrefab(CardScreen& screen) = 0;

        ::Scripts::UI::Prefabs::UnitStackCardPrefab* target = nullptr;
    };

    // The first card shown in the unit list.
    class SelectNonHeroArmyUnitCardTutorialStep final : public SelectUnitCardBase
    {
    public:
        using SelectUnitCardBase::SelectUnitCardBase;

    protected:
        ::Scripts::UI::Prefabs::UnitStackCardPrefab* GetUnitCardPrefab(CardScreen& screen) override;
    };

    // The card of the first unit that can be upgraded and paid for: in the hero's slots when it
    // is there, else in the list, which then scrolls to it. The hint names the unit.
    class SelectUpgradableUnitCardTutorialStep final : public SelectUnitCardBase
    {
    public:
        static constexpr float ScrollSeconds = 0.2f;

        using SelectUnitCardBase::SelectUnitCardBase;

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

        // An upgrade of another kind than the game's own counts as paid for.
        bool HaveResourcesForUpgrade(const ::Scripts::Runtime::Player::ArmyStackCard& unit) const;

    protected:
        ::Scripts::UI::Prefabs::UnitStackCardPrefab* GetUnitCardPrefab(CardScreen& screen) override;
        std::string HintText() override;

    private:
        ::Scripts::Runtime::Player::IPlayerArmy* m_PLayerArmy = nullptr;
        ::Scripts::Runtime::Currencies::ICurrencyInventory* m_CurrencyInventory = nullptr;
    };

    // The card of the player's first spell; the tap selects it.
    class SpellCardTutorialStep : public CardSelectionBase
    {
    public:
        SpellCardTutorialStep() : CardSelectionBase(nullptr) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::CardScreens::HeroSpellCardPrefab* GetSpellCardPrefab(CardScreen& screen);

        ::Scripts::Runtime::CardScreens::HeroSpellCardPrefab* target = nullptr;
        ::Scripts::Runtime::Player::IPlayerSpellBook* m_SpellBook = nullptr;
    };

    // That card's use button; the tap uses the card.
    class UseSpellCardTutorialStep final : public SpellCardTutorialStep
    {
    protected:
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;
    };

    // The raised unit card's info button; the tap presses upgrade for a unit that can be
    // upgraded, info for any other.
    class UnitCardInfoTutorialStep final : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void SetTarget(Engine::UI::LayoutRect* target) override { SetEnlargedTarget(target, true, true); }
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* GetUnitCardPrefab(CardScreen& screen);

    private:
        ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* target = nullptr;
    };

    // The raised unit card's use button; the tap presses it.
    class UseUnitCardTutorialStep final : public CardSelectionBase
    {
    public:
        using CardSelectionBase::CardSelectionBase;

    protected:
        void OnStart() override;
        Engine::UI::LayoutRect* GetCardTarget(CardScreen& screen) override;
        void OnTargetClick(Engine::Vector3) override;
        ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* GetUnitCardPrefab(CardScreen& screen);

    private:
        ::Scripts::Runtime::CardScreens::UnitArmyCardPrefab* target = nullptr;
    };
} // namespace Scripts::Runtime::Tutorials::Steps::CardManagmentScreen
