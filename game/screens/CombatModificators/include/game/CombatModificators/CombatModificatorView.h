#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Combat/ICombatModification.h"
#include "game/Presentation/ColoredObject.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Scripts::UI::CombatModificators
{
    // The full view of one combat modifier: its leading icons, its text lines joined, the icons
    // that stand in for text, and the colour of a bonus or a penalty.
    class CombatModificatorView : public Engine::Behaviour<CombatModificatorView>
    {
    public:
        using ICombatModification = External_Assets::HexCombat::Scripts::Core::ICombatModification;
        using RoutineFactory = std::function<Engine::Routine()>;

        // Where the leading icons go; optional.
        Engine::ObjectRef<Engine::SceneObject> GraphicVisuals;
        Engine::ObjectRef<Engine::UI::Text> Description;
        // Where the icons that stand in for text go.
        Engine::ObjectRef<Engine::SceneObject> TextReplacementGraphicVisuals;
        // The template of every icon.
        Engine::ObjectRef<Engine::UI::Image> ModificationIcon;
        std::vector<ColoredObject> ColoriseObjects;
        // Emptied when the view is cleared.
        Engine::ObjectRef<Engine::SceneObject> Overlays;
        Engine::Color PositiveColor = Engine::Color::White();
        Engine::Color NegativeColor = Engine::Color::White();

        // Clears the view, then draws the modification; its render callback runs last.
        void SetModificator(ICombatModification& modification, bool useReplacementGraphics);
        void SetColor(Engine::Color color);
        // The lines joined with ", ".
        void SetTextRepresentation(const std::vector<std::string>& texts);
        // No icon for a missing sprite.
        void SetGraphicVisual(Engine::SceneObject* parent,
                              const std::vector<std::shared_ptr<Engine::Render::Sprite>>& sprites);
        // Icons whose sprites are loaded by address; each load lives as long as its icon.
        void SetGraphicVisual(Engine::SceneObject* parent, const std::vector<std::string>& spriteReferences);
        Engine::SceneObject* GetGraphicVisuals() const { return GraphicVisuals.Get(); }
        Engine::SceneObject* GetTextReplacementGraphicVisuals() const { return TextReplacementGraphicVisuals.Get(); }

        // Starts the routine now when the view is active, otherwise when it is next enabled.
        void ScheduleCoroutine(RoutineFactory routine);
        size_t ScheduledCount() const { return m_ScheduledCorutines->size(); }

        // Scale back to 1, the leading icons, the text and the overlays gone; the text
        // replacement icons stay.
        void Clear();

    protected:
        void OnEnable() override;

    private:
        Engine::UI::Image* MakeIcon(Engine::SceneObject* parent);

        Engine::Transient<std::vector<RoutineFactory>> m_ScheduledCorutines;
    };
} // namespace Scripts::UI::CombatModificators
