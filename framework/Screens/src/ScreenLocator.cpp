/*
 * Keeps the registered screen items in the base locator and also in plain lists, from which they
 * are updated each frame in order of registration.
 */
#include "framework/Screens/Core/ScreenLocator.h"

namespace Korvel::Framework::Screens::Core
{
    ScreenLocator::ScreenLocator(bool registerDependenciesSelf)
        : Korvel::Framework::Core::DependencyLocator<IScreenItem>(registerDependenciesSelf)
    {
    }

    void ScreenLocator::Register(Descriptor dependency)
    {
        // Read before the next line moves the descriptor away.
        IScreenItem* item = dependency.Instance;
        Korvel::Framework::Core::DependencyLocator<IScreenItem>::Register(std::move(dependency));
        m_Dependencies.push_back(item);
        m_Updateable.push_back(item);
    }

    void ScreenLocator::OnUpdate(float time)
    {
        // An update may register a new item (a screen shown from a hook); it is updated from
        // the next frame on.
        const size_t count = m_Updateable.size();
        // The second bound matters when an update shortens the list, for example through
        // OnDestroy; the index would otherwise run past its end.
        for (size_t i = 0; i < count && i < m_Updateable.size(); ++i)
            m_Updateable[i]->OnUpdate(time);
    }

    void ScreenLocator::OnDestroy()
    {
        m_Dependencies.clear();
        m_Updateable.clear();
    }

    IScreenItem* ScreenLocator::FindItem(const Engine::TypeInfo& type) const
    {
        const auto* filed = Korvel::Framework::Core::DependencyLocator<IScreenItem>::Find(type);
        // Null for an unknown type; with several entries the first one counts.
        if (filed == nullptr || filed->empty())
            return nullptr;
        return filed->front().Entry.Instance;
    }
} // namespace Korvel::Framework::Screens::Core
