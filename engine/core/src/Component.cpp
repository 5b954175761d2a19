/*
 * Gives a component its owner's name and keeps its enabled flag, passing changes of that flag on
 * to the owner's world. Without an owner the name reads as empty and a new name is dropped.
 */
#include "engine/core/Component.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Engine
{
    namespace
    {
        const std::string& EmptyName()
        {
            // Name returns a reference, so the fallback string has to outlive the call.
            static const std::string empty;
            return empty;
        }
    } // namespace

    Component::Component() = default;

    // The owner is not copied; SceneObject::CopyTree sets it on the clone.
    Component::Component(const Component& other) : Object(other), m_Enabled(other.m_Enabled) {}

    Component::~Component() = default;

    const std::string& Component::Name() const
    {
        return m_Owner != nullptr ? m_Owner->Name() : EmptyName();
    }

    void Component::SetName(std::string name)
    {
        if (m_Owner != nullptr)
            m_Owner->SetName(std::move(name));
    }

    void Component::SetEnabled(bool enabled)
    {
        if (IsDestroyed())
        {
            Diagnostics::Write(Diagnostics::Level::Debug, "SetEnabled on a destroyed component is ignored.");
            return;
        }
        if (m_Enabled == enabled)
            return;
        // The flag is stored before the sync, so the world sees the new value. A component without
        // an owner or scene only stores it.
        m_Enabled = enabled;
        if (m_Owner != nullptr && m_Owner->GetScene() != nullptr)
            m_Owner->GetScene()->GetWorld()->SyncComponent(this);
    }

    // The base versions are reached only by classes that do not override them.
    void Component::Update()
    {
        m_NoUpdate = true;
    }
    void Component::LateUpdate()
    {
        m_NoLateUpdate = true;
    }
} // namespace Engine
