#pragma once

#include "engine/core/Component.h"

#include <string>

namespace Scripts::Events
{
    class ObjectPickupArgs;
}

namespace Scripts::Editor::ZelvanGeodrift
{
    // What a play-test shows over a pick-up: the picked items as one line of text.
    class PickupView : public Engine::Behaviour<PickupView>
    {
    public:
        void Fill(const Scripts::Events::ObjectPickupArgs& pickup);
        void Show() { Owner()->SetActive(true); }
        void Hide() { Owner()->SetActive(false); }
        bool Shown() const { return Owner()->ActiveSelf(); }
        const std::string& Text() const { return m_Text; }

    private:
        std::string m_Text;
    };
} // namespace Scripts::Editor::ZelvanGeodrift
