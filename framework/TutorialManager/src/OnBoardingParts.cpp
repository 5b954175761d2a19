/*
 * Implements the small parts a tutorial overlay works with: the sprite and scale of a mask, the
 * hint, the click guide and the next and previous buttons. The With... methods change one setting
 * and return the same object, so calls can be chained. What they set stays until it is replaced or
 * cleared: hiding the click guide drops its offset and following, and resetting the navigation
 * hides both buttons and drops their actions.
 */
#include "framework/Extensions/MonoExtensions.h"
#include "framework/TutorialManager/ImageMask.h"
#include "framework/TutorialManager/OnBoarding/TutorialClickGuide.h"
#include "framework/TutorialManager/OnBoarding/TutorialHint.h"
#include "framework/TutorialManager/OnBoarding/TutorialNavigation.h"

#include "engine/core/Delegate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

#include <utility>

namespace Korvel::Framework::TutorialManager
{
    namespace MonoExtensions = Core::Extensions::MonoExtensions;

    // The override wins; without one the sprite is read from the image at each call, so a later
    // change of the image shows. Null when there is neither.
    std::shared_ptr<Engine::Render::Sprite> ImageMask::Sprite() const
    {
        if (OverrideSprite != nullptr)
            return OverrideSprite;
        const Engine::UI::Image* image = Image.Get();
        return image != nullptr ? image->GetSprite() : nullptr;
    }

    Engine::Vector3 ImageMask::Scale() const
    {
        // An optional rather than a zero test, so an override of (0, 0, 0) counts as one.
        if (OverrideScale.has_value())
            return *OverrideScale;
        const Engine::UI::Image* image = Image.Get();
        return image != nullptr ? image->Owner()->GetTransform()->LocalScale() : Engine::Vector3::One();
    }
} // namespace Korvel::Framework::TutorialManager

namespace Korvel::Framework::TutorialManager::OnBoarding
{
    namespace MonoExtensions = Core::Extensions::MonoExtensions;

    void TutorialHint::Show()
    {
        MonoExtensions::Activate(Owner());
    }

    void TutorialHint::Hide()
    {
        MonoExtensions::Deactivate(Owner());
    }

    TutorialHint& TutorialHint::WithText(const std::string& text)
    {
        // Without a label the text is dropped, but the chain goes on.
        if (auto* label = HintText.Get())
            label->SetText(text);
        return *this;
    }

    TutorialHint& TutorialHint::WithFontSize(int size)
    {
        if (auto* label = HintText.Get())
            label->SetResizeTextMaxSize(size);
        return *this;
    }

    TutorialHint& TutorialHint::WithPosition(Engine::Vector3 position)
    {
        Owner()->GetTransform()->SetPosition(position);
        return *this;
    }

    bool TutorialClickGuide::Visible() const
    {
        return Owner() != nullptr && Owner()->ActiveSelf();
    }

    TutorialClickGuide& TutorialClickGuide::WithLoacaPosition(Engine::Vector3 localPosition)
    {
        // The offset is added now and not kept up to date, so WithOffset has to come first: offset
        // (0, 10, 0) and position (5, 5, 0) put the guide at (5, 15, 0).
        Owner()->GetTransform()->SetLocalPosition(localPosition + m_Offset);
        return *this;
    }

    TutorialClickGuide& TutorialClickGuide::WithWorldPosition(Engine::Vector3 worldPosition)
    {
        Owner()->GetTransform()->SetPosition(worldPosition + m_Offset);
        return *this;
    }

    TutorialClickGuide& TutorialClickGuide::WithFollowing()
    {
        IsFollowing = true;
        return *this;
    }

    TutorialClickGuide& TutorialClickGuide::WithOffset(Engine::Vector3 offset)
    {
        m_Offset = offset;
        return *this;
    }

    void TutorialClickGuide::Show()
    {
        MonoExtensions::Activate(Owner());
    }

    void TutorialClickGuide::Hide()
    {
        MonoExtensions::Deactivate(Owner());
        // The next use starts without following and without an offset; Show brings neither back.
        IsFollowing = false;
        m_Offset = Engine::Vector3{0, 0, 0};
    }

    void TutorialNavigation::Awake()
    {
        // The buttons are bound to fixed methods that look up the stored action at each click, so
        // WithNext and WithPrevious can swap actions without touching the listeners.
        if (auto* next = NextButton.Get())
            next->onClick.AddListener(Engine::Delegate<void()>(this, &TutorialNavigation::NextClick));
        if (auto* previous = PreviousButton.Get())
            previous->onClick.AddListener(Engine::Delegate<void()>(this, &TutorialNavigation::PreviousClick));
    }

    void TutorialNavigation::Reset()
    {
        ShowNext(false);
        ShowPrevious(false);
        *m_NextClick = nullptr;
        *m_PreviousClick = nullptr;
    }

    void TutorialNavigation::ShowNext(bool show)
    {
        if (auto* next = NextButton.Get())
            next->Owner()->SetActive(show);
    }

    void TutorialNavigation::ShowPrevious(bool show)
    {
        if (auto* previous = PreviousButton.Get())
            previous->Owner()->SetActive(show);
    }

    // Holds one action at a time: a second call replaces the first.
    TutorialNavigation& TutorialNavigation::WithNext(Action action)
    {
        ShowNext(true);
        *m_NextClick = std::move(action);
        return *this;
    }

    TutorialNavigation& TutorialNavigation::WithPrevious(Action action)
    {
        ShowPrevious(true);
        *m_PreviousClick = std::move(action);
        return *this;
    }

    void TutorialNavigation::NextClick()
    {
        // A copy: the action may reset the navigation.
        Action action = *m_NextClick;
        // Empty after Reset; a click then does nothing.
        if (action)
            action();
    }

    void TutorialNavigation::PreviousClick()
    {
        // Copied for the same reason as in NextClick.
        Action action = *m_PreviousClick;
        if (action)
            action();
    }
} // namespace Korvel::Framework::TutorialManager::OnBoarding
