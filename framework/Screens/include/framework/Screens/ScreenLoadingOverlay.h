#pragma once

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Transient.h"
#include "framework/Screens/Core/IScreenLoadingOverlay.h"

#include <memory>

namespace Engine::UI
{
    class AlphaGroup;
}

namespace Korvel::Framework::Screens
{
    namespace Core
    {
        class IScreenBackground;
        class ScreenItemBase;
    } // namespace Core

    // A layer that fades in while a screen is loaded for the first time (optionally drawing a
    // background behind itself) and goes away once the screen is shown. A hide while it is still
    // showing wins.
    class ScreenLoadingOverlay : public Engine::Behaviour<ScreenLoadingOverlay>, public Core::IScreenLoadingOverlay
    {
    public:
        // Designer fields.
        Engine::ObjectRef<Engine::UI::AlphaGroup> m_CanvasGroup;
        // Seconds.
        float m_FadeInTime = 0.1f;
        bool m_FadeIn = true;

        void Init() override;
        void Show(const Engine::TypeInfo& descriptor, Core::IScreenItem& screenItem) override;
        void Hide(bool hasOwnBackground) override;

        bool IsVisible() const { return *m_Visible; }

    private:
        // Whether the item has its own background is read when the drawing has finished (the
        // item may have loaded meanwhile); `hadOwnBackground` when the item is of another kind.
        Engine::Task<> ShowAsync(const Engine::TypeInfo* descriptor, std::weak_ptr<Core::ScreenItemBase> item,
                                 bool hadOwnBackground);
        void SetAlpha(float alpha);

        Engine::Transient<Core::IScreenBackground*> m_ScreenBackground;
        Engine::Transient<bool> m_HasBackgroundRenderer;
        Engine::Transient<const Engine::TypeInfo*> m_Type;
        Engine::Transient<bool> m_Visible;
    };
} // namespace Korvel::Framework::Screens

#include "engine/reflect/Describe.h"

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Screens::ScreenLoadingOverlay>()
{
    using T = Korvel::Framework::Screens::ScreenLoadingOverlay;
    return Record<T>("ScreenLoadingOverlay")
        .Field("m_CanvasGroup", &T::m_CanvasGroup)
        .Field("m_FadeInTime", &T::m_FadeInTime)
        .Field("m_FadeIn", &T::m_FadeIn);
}
