/*
 * Builds a renderer group for the owner in Awake and writes the alpha to it on updates where it
 * differs from the last one written.
 */
#include "framework/Animator/AlphaGroup.h"

namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
{
    void AlphaGroup::Awake()
    {
        *m_RenrerWrapper = std::make_unique<Material::Core::RendererWrapperGroup>();
        (*m_RenrerWrapper)->SetGameObject(Owner());
    }

    void AlphaGroup::OnUpdate()
    {
        // The last value starts at -1, so the default alpha of 1 still counts as a change.
        if (Alpha == m_LastAlphaValue || !*m_RenrerWrapper)
            return;
        (*m_RenrerWrapper)->SetAlpha(Alpha);
        m_LastAlphaValue = Alpha;
    }
} // namespace Korvel::Framework::Visuals::DynamicMaterial::Animator
