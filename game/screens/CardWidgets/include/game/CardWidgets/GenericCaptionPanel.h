#pragma once

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transient.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace Scripts::Runtime::Screens
{
    // A list of short labels, one per caption; labels made before are reused and the ones
    // left over are hidden.
    class GenericCaptionPanel : public Engine::Behaviour<GenericCaptionPanel>
    {
    public:
        Engine::ObjectRef<Engine::UI::Text> Prefab;
        // Where the labels go; the panel's own object when empty.
        Engine::ObjectRef<Engine::SceneObject> PanelContent;

        void Create(const std::vector<std::string>& captions);

        const std::vector<std::string>& Captions() const { return *m_Captions; }
        // The labels shown, in caption order.
        std::vector<Engine::UI::Text*> ShownLabels() const;

    private:
        Engine::Transient<std::vector<std::string>> m_Captions;
        Engine::Transient<std::vector<Engine::ObjectRef<Engine::UI::Text>>> m_Labels;
    };
} // namespace Scripts::Runtime::Screens
