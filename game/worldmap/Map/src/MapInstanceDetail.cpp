#include "game/Map/MapInstanceDetail.h"

#include "engine/text/Culture.h"

namespace Scripts::Runtime::Map
{
    namespace
    {
        void Show(const Engine::ObjectRef<Engine::SceneObject>& object, bool shown)
        {
            if (Engine::SceneObject* target = object.Get())
                target->SetActive(shown);
        }
    } // namespace

    void MapInstanceDetail::SetMapInstance(const MapState& state)
    {
        m_State = state;
        if (Engine::UI::Text* name = MapName.Get())
            name->SetText(state.Definition != nullptr ? state.Definition->DisplayName() : std::string());
        Show(Locked, !state.IsPlayable);
        Show(Selected, state.IsCurrent);
        Show(Completed, state.Progress() >= 1.0f);
        Show(New, state.IsNew);
    }

    void MapInstanceDetail::RefreshProgress()
    {
        if (Engine::UI::Text* label = ProgressLabel.Get())
            label->SetText(Engine::Text::Culture::Current().Format(static_cast<double>(m_State.Progress()), "P0"));
    }
} // namespace Scripts::Runtime::Map
