/*
 * Decides which navigation items are visible and slides the bar in and out by scaling it
 * horizontally. Initialize hands each item's unlock condition its contexts, which
 * RefreshNavigators then evaluates whenever the panel or bar is shown. The visible flag records
 * only the slide state; whether the bar's object is active depends on its items.
 */
#include "game/BattleHub/Navigation/NavigationPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "framework/Core/Guard.h"
#include "game/BattleHub/Navigation/NavigationItems.h"
#include "game/Screens/IScreenHolderLocator.h"

namespace Scripts::Runtime::UI::Navigation
{
    void NavigationPanel::Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context)
    {
        auto* locator = context.ServiceLocator().Get<Screens::IScreenHolderLocator>();
        Korvel::Framework::Core::Guard::ThrowIfNull(locator);
        *m_ScreenHolderLocator = locator;
        for (const auto& navigator : Navigators)
            if (NavigationItem* item = navigator.Get())
                item->UnlockCondition().SetContexts(context.GeneralLocator());
    }

    void NavigationPanel::OnShow(bool isOnTop)
    {
        ScreenWidget::OnShow(isOnTop);
        RefreshNavigators(m_LastRefreshFromMainScreen);
    }

    void NavigationPanel::RefreshNavigators(bool fromMainScreen)
    {
        m_LastRefreshFromMainScreen = fromMainScreen;
        bool anyShown = false;
        for (const auto& navigator : Navigators)
        {
            NavigationItem* item = navigator.Get();
            if (item == nullptr)
                continue;
            bool shown = item->UnlockCondition().IsTrue();
            // Trophy items are hidden whatever their unlock condition says, and so do not keep the
            // bar active either.
            if (dynamic_cast<TrophyScreenNavigation*>(item) != nullptr)
                shown = false;
            // Hidden items are told about the refresh too, before their object is switched.
            item->OnRefreshedByBar(fromMainScreen);
            item->Owner()->SetActive(shown);
            anyShown = anyShown || shown;
        }
        // With no item shown, the whole bar is deactivated.
        Owner()->SetActive(anyShown);
    }

    void NavigationPanel::ShowBar(bool animate)
    {
        // Refreshing comes before the visible check, so unlocks are picked up even when the bar is
        // already out. It also comes before the slide, because SlideTo animates only an active
        // object.
        RefreshNavigators(m_LastRefreshFromMainScreen);
        if (visible)
            return;
        SlideTo(1.0f, animate);
        visible = true;
    }

    void NavigationPanel::HideBar(bool animate)
    {
        if (!visible)
            return;
        SlideTo(0.0f, animate);
        visible = false;
    }

    NavigationItem* NavigationPanel::GetNavigator(const Engine::TypeInfo& screenType) const
    {
        for (const auto& navigator : Navigators)
            if (NavigationItem* item = navigator.Get(); item != nullptr && &item->GetScreenType() == &screenType)
                return item;
        return nullptr;
    }

    void NavigationPanel::SlideTo(float scaleX, bool animate)
    {
        Engine::Transform* transform = Owner()->GetTransform();
        // A slide still running would keep writing the scale against the new one. Kill finds it
        // through the Target set at the end of this method.
        Engine::Tweens::Kill(transform);
        if (!animate || !Owner()->ActiveInHierarchy())
        {
            // Only x changes; y and z keep their values.
            Engine::Vector3 scale = transform->LocalScale();
            scale.x = scaleX;
            transform->SetLocalScale(scale);
            return;
        }
        // The tween's callbacks can outlive the bar, so they hold a reference they can test and
        // not a raw pointer.
        Engine::ObjectRef<Engine::Transform> target(transform);
        Engine::Tween::To(
            std::function<float()>([target] { return target.Get() != nullptr ? target->LocalScale().x : 0.0f; }),
            std::function<void(float)>(
                [target](float x)
                {
                    if (Engine::Transform* at = target.Get())
                    {
                        Engine::Vector3 scale = at->LocalScale();
                        scale.x = x;
                        at->SetLocalScale(scale);
                    }
                }),
            scaleX, SlideSeconds)
            .Ease(Engine::Ease::InOutSine)
            .Target(transform);
    }
} // namespace Scripts::Runtime::UI::Navigation
