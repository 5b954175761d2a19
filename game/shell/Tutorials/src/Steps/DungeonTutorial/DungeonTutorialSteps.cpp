/*
 * Guides the player through the dungeon entry screen in two steps. Each first lets its
 * WaitForScreen base finish starting, then shows a hint on the overlay, waits for a tap and closes
 * the entry screen by its ID. The second step also frames the unlock button, passes the tap on to
 * it and waits for the screen to hide before a last avatar hint. Screen, button and overlay may
 * vanish during a wait, so they are looked up again afterwards.
 */
#include "game/Tutorials/Steps/DungeonTutorial/DungeonTutorialSteps.h"

#include "engine/async/Awaiters.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRect.h"
#include "framework/Screens/IScreenHolder.h"
#include "framework/Screens/IScreenOperation.h"
#include "framework/TutorialManager/Tutorial.h"
#include "game/Tutorials/Steps/EntryTutorial/MapStepSupport.h"

namespace Scripts::Runtime::Tutorials::Steps::DungeonTutorial
{
    namespace
    {
        // Closes the entry screen by its type, on the stack or not, and waits for the close.
        Engine::Task<> CloseEnterScreen(Screens::IScreenHolderLocator* locator)
        {
            auto* holder = locator != nullptr ? locator->GetScreenHolder() : nullptr;
            if (holder == nullptr)
                co_return;
            // Close may hand back no operation, in which case there is nothing to wait for.
            if (auto operation = holder->Close(EnterScreen::ID))
                co_await operation->WaitForFinish();
        }
    } // namespace

    Engine::Task<> IntroduceKeyOnEnterScreen::OnStartAsync()
    {
        co_await WaitForScreen::OnStartAsync();
        auto* overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        if (auto* hint = overlay->WithHint())
        {
            hint->WithText(HintText());
            hint->Show();
        }
        co_await overlay->WaitForAnyClick();
        co_await CloseEnterScreen(m_ScreenHolderLocator);
    }

    Engine::Task<> EnterDungeonStep::OnStartAsync()
    {
        co_await WaitForScreen::OnStartAsync();
        // Held as a reference, not a plain pointer, because the screen is used again after several
        // waits.
        Engine::ObjectRef<EnterScreen> screen(FoundScreen());
        auto* overlay = m_TutorialOverlay.Get();
        if (screen.Get() == nullptr || overlay == nullptr)
            co_return;
        overlay->SetAlpha(FramedAlpha);
        Engine::ObjectRef<Engine::UI::Button> button(screen->m_UnlockDungeon.Get());
        // The screen lays itself out in its first frames.
        co_await Engine::NextFrame();
        co_await Engine::NextFrame();
        // The pointer fetched before the two frames may be out of date by now.
        overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr || button.Get() == nullptr)
            co_return;
        auto* target = dynamic_cast<Engine::UI::LayoutRect*>(button->Owner()->GetTransform());
        SetTarget(target);
        // The guide needs a layout rectangle to point at. When the button's transform is of
        // another type the cast gives null, the guide is left out and the hint below still
        // appears.
        if (auto* guide = overlay->WithClickGuide(); guide != nullptr && target != nullptr)
        {
            // The guide takes a local position, so the button's world position is converted into
            // the space of the overlay's parent. Without a parent, world and local coordinates are
            // the same.
            const Engine::Transform* space = overlay->Owner()->GetTransform()->Parent();
            const Engine::Vector3 at =
                space != nullptr ? space->InverseTransformPoint(target->Position()) : target->Position();
            guide->WithOffset(Definition.FollowingObjectOffset).WithLoacaPosition(at).WithFollowing().Show();
        }
        if (auto* hint = overlay->WithHint())
        {
            hint->WithText(HintText());
            hint->Show();
        }
        // The tap inside the hole also completes the step through the base's click handling.
        co_await overlay->WaitForTargetClick();
        if (m_TutorialOverlay.Get() == nullptr)
            co_return;
        // A button that has gone is only skipped; the wait for the screen to hide still runs as
        // long as the screen exists.
        if (button.Get() != nullptr)
            ClickOn(button->Owner());
        if (screen.Get() != nullptr)
            co_await screen->WaitForHide();

        overlay = m_TutorialOverlay.Get();
        if (overlay == nullptr)
            co_return;
        // Undoes FramedAlpha, so the closing hint appears over the tutorial's usual background.
        if (m_Tutorial != nullptr)
            overlay->SetAlpha(m_Tutorial->BackgroundAlpha());
        overlay->Default();
        EntryTutorial::Detail::ShowAvatarHint(*overlay, Avatar::Castle, HintText());
        co_await overlay->WaitForAnyClick();
        co_await CloseEnterScreen(m_ScreenHolderLocator);
    }
} // namespace Scripts::Runtime::Tutorials::Steps::DungeonTutorial
