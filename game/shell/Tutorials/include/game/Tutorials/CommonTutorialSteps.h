#pragma once

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Core/IContext.h"
#include "framework/Screens/IScreen.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/TutorialManager/TutorialStep.h"
#include "game/BattleHub/Navigation/INavigationScreenView.h"
#include "game/BattleHub/Navigation/NavigationItem.h"
#include "game/BattleHub/Navigation/NavigationPanel.h"
#include "game/BoothstrapCore/ITutorialManager.h"
#include "game/Screens/IScreenHolderLocator.h"
#include "game/Tutorials/AvatarTutorialHint.h"

#include <optional>
#include <typeinfo>

namespace Scripts::Runtime::Tutorials
{
    using ScreenStep = Korvel::Framework::TutorialManager::TutorialStep<Korvel::Framework::Screens::IScreenView>;
    using StepDefinition = Korvel::Framework::TutorialManager::TutorialStepDefinition;

    namespace Detail
    {
        // The service from a context that is also a game context; null with any other context.
        template <typename TService> TService* ServiceOf(Korvel::Framework::TutorialManager::ITutorialContext& context)
        {
            auto* game = dynamic_cast<Korvel::Framework::Core::IGameContext*>(&context);
            return game != nullptr ? game->ServiceLocator().template Get<TService>() : nullptr;
        }

        // The screen is gone when the engine has destroyed the object that carries it.
        inline bool IsLive(const Korvel::Framework::Screens::IScreenView* screen)
        {
            if (screen == nullptr)
                return false;
            const auto* object = dynamic_cast<const Engine::Object*>(screen);
            return object == nullptr || !object->IsDestroyed();
        }

        // What the two navigation steps share: the bar's tab for TScreen framed, the hint and the
        // click guide on it; the step completes at once when there is nothing to lead to.
        template <typename TScreen> class NavigateToScreenBase : public ScreenStep
        {
        public:
            explicit NavigateToScreenBase(const StepDefinition* definition, std::optional<Avatar> avatar)
                : ScreenStep(definition), m_Avatar(avatar)
            {
            }

            // The tab found when the step started; null before and when there is none.
            UI::Navigation::NavigationItem* Target() const { return m_Target; }

        protected:
            void OnStart() override
            {
                auto* screen = triggerScreen;
                if (screen != nullptr && typeid(*screen) == typeid(TScreen))
                {
                    Complete();
                    return;
                }
                m_Target = nullptr;
                if (auto* view = dynamic_cast<UI::Navigation::INavigationScreenView*>(screen))
                    if (auto* bar = view->Navigation())
                        m_Target = bar->GetNavigator(Engine::TypeInfo::Of<TScreen>());
                if (m_Target == nullptr)
                {
                    Complete();
                    return;
                }
                auto* tab = m_Target->Owner()->template GetComponent<Engine::UI::LayoutRect>();
                SetTarget(tab);
                auto* overlay = m_TutorialOverlay.Get();
                auto* avatarHint =
                    overlay != nullptr ? dynamic_cast<AvatarTutorialHint*>(overlay->WithHint()) : nullptr;
                if (m_Avatar.has_value() && avatarHint != nullptr)
                    avatarHint->WithAvatar(*m_Avatar).WithText(HintText());
                else
                    SetHint(tab, "", true);
                if (overlay == nullptr)
                    return;
                if (auto* guide = overlay->WithClickGuide())
                {
                    const Engine::Rect rect = overlay->TargetRect();
                    guide->WithLoacaPosition({rect.x, rect.y, 0}).WithFollowing().Show();
                }
            }

            // Presses the tab the way a tap does, which opens its screen.
            void PressTab()
            {
                if (m_Target != nullptr)
                    ClickOn(m_Target->Owner());
            }

            UI::Navigation::NavigationItem* m_Target = nullptr;
            std::optional<Avatar> m_Avatar;
        };
    } // namespace Detail

    // Holds the tutorial until TScreen is the top screen; it records no completion of its own. A
    // step on that screen may build on it, running this wait first.
    template <typename TScreen> class WaitForScreen : public ScreenStep
    {
    public:
        explicit WaitForScreen(const StepDefinition* definition = nullptr) : ScreenStep(definition) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override
        {
            ScreenStep::Initialize(context);
            m_ScreenHolderLocator = Detail::ServiceOf<Screens::IScreenHolderLocator>(context);
        }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }

        // Tests before the first wait, so a screen already on top ends the step at once.
        Engine::Task<> OnStartAsync() override
        {
            while (true)
            {
                auto* holder = m_ScreenHolderLocator != nullptr ? m_ScreenHolderLocator->GetScreenHolder() : nullptr;
                TScreen* screen = holder != nullptr ? holder->template GetOnStack<TScreen>(true) : nullptr;
                if (Detail::IsLive(screen))
                {
                    triggerScreen = screen;
                    co_return;
                }
                co_await Engine::NextFrame();
            }
        }

        // The screen found on top; null before.
        TScreen* FoundScreen() const { return dynamic_cast<TScreen*>(triggerScreen); }

        Screens::IScreenHolderLocator* m_ScreenHolderLocator = nullptr;
    };

    // Leads the player to TScreen through the navigation bar; the tap on the tab opens it.
    template <typename TScreen> class NavigateToScreenTutorialStep final : public Detail::NavigateToScreenBase<TScreen>
    {
    public:
        explicit NavigateToScreenTutorialStep(const StepDefinition* definition = nullptr,
                                              std::optional<Avatar> avatar = std::nullopt)
            : Detail::NavigateToScreenBase<TScreen>(definition, avatar)
        {
        }

    protected:
        void OnTargetClick(Engine::Vector3) override
        {
            this->PressTab();
            this->Complete();
        }
    };

    // The same lead, but the tab is pressed only when the owning command calls TriggerAction,
    // once its tutorial has finished.
    template <typename TScreen>
    class NavigateToScreenTutorialStepComplete final : public Detail::NavigateToScreenBase<TScreen>
    {
    public:
        explicit NavigateToScreenTutorialStepComplete(const StepDefinition* definition = nullptr,
                                                      std::optional<Avatar> avatar = std::nullopt)
            : Detail::NavigateToScreenBase<TScreen>(definition, avatar)
        {
        }

        // Nothing when the step found no tab.
        void TriggerAction() { this->PressTab(); }

    protected:
        void OnTargetClick(Engine::Vector3) override { this->Complete(); }
    };

    // Records the running tutorial as completed at this point of its list.
    class SetTutorialAsCompletedStep final : public ScreenStep
    {
    public:
        SetTutorialAsCompletedStep() : ScreenStep(nullptr) {}

        void Initialize(Korvel::Framework::TutorialManager::ITutorialContext& context) override;

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        Engine::Task<> OnStartAsync() override;

    private:
        ITutorialManager* m_TutorialManager = nullptr;
    };

    // Shows the speaker's portrait with the step's text and waits for any tap.
    class ShowAvatarTutorialHint final : public ScreenStep
    {
    public:
        ShowAvatarTutorialHint(Avatar avatar, const StepDefinition* definition = nullptr)
            : ScreenStep(definition), m_Avatar(avatar)
        {
        }

    protected:
        void OnStart() override { OnStartAsync().Forget(); }
        // std::bad_cast when the overlay's hint is not an AvatarTutorialHint.
        Engine::Task<> OnStartAsync() override;

    private:
        Avatar m_Avatar;
    };

    // Puts the step's text into the plain hint and waits for a tap on the target or the next
    // button.
    class ShowTextTutorialStep final : public ScreenStep
    {
    public:
        explicit ShowTextTutorialStep(const StepDefinition* definition = nullptr) : ScreenStep(definition) {}

    protected:
        void OnStart() override;
    };
} // namespace Scripts::Runtime::Tutorials
