#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

namespace Scripts::Runtime::Screens
{
    // A fold-out below a currency amount: a tap unfolds the detail and grows the panel to its
    // unfolded height; the next tap folds the detail and leaves the panel as tall.
    class CurrenciesDetail : public Engine::Behaviour<CurrenciesDetail>
    {
    public:
        static constexpr float FoldSeconds = 0.2f;

        Engine::ObjectRef<Engine::UI::LayoutRect> Panel;
        Engine::ObjectRef<Engine::SceneObject> Detail;
        // Optional: points down when folded, up when unfolded.
        Engine::ObjectRef<Engine::UI::Image> Arrow;
        float Height = 73.9f;

        // Bound to the panel's control.
        void Click();
        bool Visible() const { return m_Visible; }

    protected:
        void OnDisable() override;

    private:
        bool m_Visible = false;
    };
} // namespace Scripts::Runtime::Screens
