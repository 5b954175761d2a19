/*
 * Moves a full screen in and out, either under a coloured cover image or by sliding it across the
 * canvas. FadeIn and FadeOut raise their event first, then choose the way from the manager's fade
 * type, with the cover as the choice when there is no manager. Each way keeps m_Faded in step:
 * true once the screen is out, false once it is in. The cover image is optional, and without it
 * the cover transitions still run their final step and report.
 */
#include "framework/ScreenManager/FadeableScreenView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "framework/ScreenManager/IScreenManager.h"

namespace Korvel::Framework::ScreenManager
{
    namespace
    {
        void Run(const std::function<void()>& callback)
        {
            // Calling an empty std::function would throw, and callers may pass none.
            if (callback)
                callback();
        }
    } // namespace

    void FadeableScreenView::FadeIn(bool directionForward, std::function<void()> onComplete)
    {
        OnFadeIn.Invoke(this, this);
        if (Manager() != nullptr && Manager()->GetFadeType() == FadeType::MoveScreen)
            FadeInMove(directionForward, std::move(onComplete));
        else
            FadeInImage(std::move(onComplete));
    }

    void FadeableScreenView::FadeOut(bool directionForward, std::function<void()> onComplete)
    {
        OnFadeOut.Invoke(this, this);
        if (Manager() != nullptr && Manager()->GetFadeType() == FadeType::MoveScreen)
            FadeOutMove(directionForward, std::move(onComplete));
        else
            FadeOutImage(std::move(onComplete));
    }

    // Turns the cover on in the manager's fade colour at the given alpha, or in black when there
    // is no manager. Does nothing without a cover image.
    void FadeableScreenView::ShowFade(float alpha)
    {
        auto* image = m_FadeInBlack.Get();
        if (image == nullptr)
            return;
        image->SetEnabled(true);
        image->SetColor(Manager() != nullptr ? Manager()->GetFadeColor(alpha) : Engine::Color(0, 0, 0, alpha));
    }

    void FadeableScreenView::HideFade()
    {
        if (auto* image = m_FadeInBlack.Get())
            image->SetEnabled(false);
    }

    // Gives the distance of a slide. It is 0 when the manager, its canvas or the canvas's layout
    // rectangle is missing, and the slide then has no visible movement.
    float FadeableScreenView::CanvasWidth() const
    {
        auto* canvas = Manager() != nullptr ? Manager()->GetCanvas() : nullptr;
        if (canvas == nullptr)
            return 0;
        auto* rect = dynamic_cast<Engine::UI::LayoutRect*>(canvas->Owner()->GetTransform());
        return rect != nullptr ? rect->GetRect().width : 0;
    }

    void FadeableScreenView::FadeInImage(std::function<void()> onComplete)
    {
        Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
        // The cover is opaque before the object turns on, so the screen is not seen uncovered for
        // a moment.
        ShowFade(1);
        Owner()->SetActive(true);
        // The cover holds for FadeTime less 0.1 s, then clears in half of FadeTime. With a
        // FadeTime of 0.5 that is 0.4 s plus 0.25 s, so completion comes after about 0.65 s.
        Engine::Tweening::DelayedCall(FadeTime - 0.1f,
                                      [this, done = std::move(onComplete)]
                                      {
                                          auto finish = [this, done]
                                          {
                                              m_Faded = false;
                                              HideFade();
                                              Run(done);
                                          };
                                          if (auto* image = m_FadeInBlack.Get())
                                              Engine::Tweening::FadeTo(image, 0.0f, FadeTime * 0.5f)
                                                  .Ease(Engine::Ease::OutSine)
                                                  .OnComplete(finish);
                                          else
                                              finish();
                                      });
    }

    void FadeableScreenView::FadeInMove(bool directionForward, std::function<void()> onComplete)
    {
        ShowFade(0);
        Owner()->SetActive(true);
        const float width = CanvasWidth();
        // Forward enters from the right, back from the left. On a canvas 1080 wide, forward starts
        // at x = 1080 and ends at 0, while the old screen goes from 0 to -1080 in FadeOutMove, so
        // the two move side by side.
        Owner()->GetTransform()->SetLocalPosition({directionForward ? width : -width, 0, 0});
        Engine::Tweening::LocalMoveTo(Owner()->GetTransform(), Engine::Vector3(0, 0, 0), FadeTime)
            .Ease(Engine::Ease::OutSine)
            .OnComplete(
                [this]
                {
                    HideFade();
                    m_Faded = false;
                });
        // Completion is reported as soon as the slide starts; m_Faded and the cover change only
        // when it ends.
        Run(onComplete);
    }

    void FadeableScreenView::FadeOutImage(std::function<void()> onComplete)
    {
        Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
        ShowFade(0);
        auto finish = [this, done = std::move(onComplete)]
        {
            // Turned off while the cover is opaque, and before the callback, so the callback sees
            // the screen already out. Without an image this all happens inside the call.
            Owner()->SetActive(false);
            m_Faded = true;
            Run(done);
        };
        if (auto* image = m_FadeInBlack.Get())
            Engine::Tweening::FadeTo(image, 1.0f, FadeTime).Ease(Engine::Ease::OutSine).OnComplete(finish);
        else
            finish();
    }

    void FadeableScreenView::FadeOutMove(bool directionForward, std::function<void()> onComplete)
    {
        ShowFade(0);
        Owner()->GetTransform()->SetLocalPosition({0, 0, 0});
        const float width = CanvasWidth();
        // The mirror of FadeInMove: forward leaves to the left, back to the right. Here the
        // callback waits for the end of the slide, after the object is off.
        Engine::Tweening::LocalMoveTo(Owner()->GetTransform(), Engine::Vector3(directionForward ? -width : width, 0, 0),
                                      FadeTime)
            .Ease(Engine::Ease::OutSine)
            .OnComplete(
                [this, done = std::move(onComplete)]
                {
                    m_Faded = true;
                    HideFade();
                    Owner()->SetActive(false);
                    Run(done);
                });
    }
} // namespace Korvel::Framework::ScreenManager
