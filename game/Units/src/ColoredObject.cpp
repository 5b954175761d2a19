/*
 * Tints the graphics on the component's own object and later puts their colours back by position.
 * The parts are looked up anew on each call, so saved colour i belongs to whichever part is then
 * listed at i.
 */
#include "game/Units/ColoredObject.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace Scripts::Runtime::Units
{
    namespace
    {
        std::vector<Engine::UI::Graphic*> Parts(const Engine::Component& component)
        {
            Engine::SceneObject* owner = component.Owner();
            return owner != nullptr ? owner->GetComponents<Engine::UI::Graphic>() : std::vector<Engine::UI::Graphic*>{};
        }
    } // namespace

    void ColoredObject::SetDefaultColor()
    {
        m_Defaults.clear();
        for (const Engine::UI::Graphic* part : Parts(*this))
            m_Defaults.push_back(part->GetColor());
        m_DefaultSet = true;
    }

    void ColoredObject::SetColor(Engine::Color color)
    {
        // Without this check a second tint in a row would save the first tint as the own colour.
        if (!m_DefaultSet)
            SetDefaultColor();
        for (Engine::UI::Graphic* part : Parts(*this))
            part->SetColor(color);
    }

    void ColoredObject::RestoreColor()
    {
        if (!m_DefaultSet)
            return;
        const auto parts = Parts(*this);
        // Stops at the shorter list: with three saved colours and four parts, the fourth keeps its
        // present colour.
        for (size_t i = 0; i < parts.size() && i < m_Defaults.size(); ++i)
            parts[i]->SetColor(m_Defaults[i]);
    }
} // namespace Scripts::Runtime::Units
