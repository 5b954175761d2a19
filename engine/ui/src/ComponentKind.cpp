/*
 * Tells which toolkit roles a component plays, as a bit mask. The casts run once for a concrete
 * class and the result is kept in a static list that later calls scan. The answer depends on the
 * class alone, not on the object's state, so callers check Enabled() themselves.
 */
#include "ComponentKind.h"

#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"

#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine::UI::ComponentKind
{
    uint32_t Of(const Component* component)
    {
        if (component == nullptr)
            return 0;
        // A handful of classes: a short list searched by type identity beats hashing names.
        static std::vector<std::pair<const std::type_info*, uint32_t>> known;
        // Dereferencing makes typeid report the object's real class, so a derived class gets its
        // own entry.
        const std::type_info* type = &typeid(*component);
        for (const auto& [knownType, kind] : known)
            if (knownType == type)
                return kind;
        // Separate tests, not an else chain, because one class may carry several bits.
        uint32_t kind = 0;
        if (dynamic_cast<const UI::Graphic*>(component) != nullptr)
            kind |= Graphic;
        if (dynamic_cast<const UI::Mask*>(component) != nullptr)
            kind |= Mask;
        if (dynamic_cast<const UI::RectMask*>(component) != nullptr)
            kind |= RectMask;
        if (dynamic_cast<const UI::AlphaGroup*>(component) != nullptr)
            kind |= AlphaGroup;
        if (dynamic_cast<const UI::Canvas*>(component) != nullptr)
            kind |= Canvas;
        if (dynamic_cast<const ILayoutElement*>(component) != nullptr)
            kind |= LayoutElement;
        if (dynamic_cast<const ILayoutController*>(component) != nullptr)
            kind |= LayoutController;
        if (dynamic_cast<const ILayoutSelfController*>(component) != nullptr)
            kind |= SelfController;
        if (dynamic_cast<const UI::LayoutElement*>(component) != nullptr)
            kind |= LayoutOverride;
        // A class that matches nothing is stored with 0, which spares it the casts next time.
        known.emplace_back(type, kind);
        return kind;
    }
} // namespace Engine::UI::ComponentKind
