#pragma once

#include "framework/Utilities/UpdateInEditorCore.h"
#include "framework/Visuals/RendererWrapperGroup.h"

#include "engine/core/Transient.h"

#include <memory>

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    // One alpha for every renderer under the object, applied on the frame after it changes
    // (and always on the first frame).
    class AlphaGroup : public Engine::Behaviour<AlphaGroup, Core::Utilities::UpdateInEditorCore>
    {
    public:
        float Alpha = 1.0f;

        void SetAlpha(float alpha) { Alpha = alpha; }
        void OnUpdate() override;

    protected:
        void Awake() override;

    private:
        float m_LastAlphaValue = -1.0f;
        Engine::Transient<std::unique_ptr<Material::Core::RendererWrapperGroup>> m_RenrerWrapper;
    };
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
