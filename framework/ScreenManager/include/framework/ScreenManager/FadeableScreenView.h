#pragma once

#include "engine/core/Event.h"
#include "engine/core/ObjectRef.h"
#include "framework/ScreenManager/ScreenView.h"

#include <functional>

namespace Engine::UI
{
    class Image;
}

namespace Korvel::Framework::ScreenManager
{
    // A full screen of the older manager that fades through the manager's colour or slides
    // across the canvas, by the manager's fade type.
    class FadeableScreenView : public ScreenView
    {
    public:
        // Covers the view; the fade.
        Engine::ObjectRef<Engine::UI::Image> m_FadeInBlack;
        bool m_Faded = false;
        static inline float FadeTime = 0.4f;
        static inline Engine::Event<FadeableScreenView*, FadeableScreenView*> OnFadeOut;
        static inline Engine::Event<FadeableScreenView*, FadeableScreenView*> OnFadeIn;

        void FadeIn(bool directionForward, std::function<void()> onComplete);
        void FadeOut(bool directionForward, std::function<void()> onComplete);

        // The slide reports done when it starts; the image fade only when it ends.
        void FadeInImage(std::function<void()> onComplete);
        void FadeInMove(bool directionForward, std::function<void()> onComplete);
        void FadeOutImage(std::function<void()> onComplete);
        void FadeOutMove(bool directionForward, std::function<void()> onComplete);

        void FadeInView(bool directionForward, std::function<void()> done) override
        {
            FadeIn(directionForward, std::move(done));
        }
        void FadeOutView(bool directionForward, std::function<void()> done) override
        {
            FadeOut(directionForward, std::move(done));
        }

    protected:
        FadeableScreenView() = default;
        FadeableScreenView(const FadeableScreenView&) = default;

    private:
        // The fade image on, in the manager's colour at that alpha.
        void ShowFade(float alpha);
        void HideFade();
        float CanvasWidth() const;
    };
} // namespace Korvel::Framework::ScreenManager
