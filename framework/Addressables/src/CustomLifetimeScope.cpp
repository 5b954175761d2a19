/*
 * Collects disposables and disposes them once, in the order they were registered.
 */
#include "framework/Addressables/CustomLifetimeScope.h"

#include "framework/Logging/LoggingConfiguration.h"

namespace Korvel::Framework::Addressables
{
    // Catches the error because an exception that leaves a destructor ends the program.
    CustomLifetimeScope::~CustomLifetimeScope()
    {
        if (m_Disposed)
            return;
        try
        {
            Dispose();
        }
        catch (const std::exception& error)
        {
            Logging::LoggingConfiguration::GetLogger<CustomLifetimeScope>().Error("{}", error.what());
        }
    }

    // Null entries are stored and skipped by the walk.
    void CustomLifetimeScope::Register(std::shared_ptr<IDisposable> disposable)
    {
        if (!m_Disposed)
        {
            m_Disposables.push_back(std::move(disposable));
            return;
        }
        if (disposable)
            disposable->Dispose();
    }

    void CustomLifetimeScope::Dispose()
    {
        if (m_Disposed)
        {
            Logging::LoggingConfiguration::GetLogger<CustomLifetimeScope>().Error(
                "Trying to dispose already disposed scope CustomLifetimeScope.cs");
            return;
        }
        // Set before the walk, so a Register made during it disposes at once, and a scope whose
        // walk throws still counts as disposed.
        m_Disposed = true;
        // Walked by index: an entry may register more while it is disposed (disposed at once).
        for (size_t i = 0; i < m_Disposables.size(); ++i)
            if (const std::shared_ptr<IDisposable> disposable = m_Disposables[i])
            {
                // Emptied first; the local pointer keeps the entry alive through its Dispose.
                m_Disposables[i].reset();
                disposable->Dispose();
            }
        m_Disposables.clear();
    }
} // namespace Korvel::Framework::Addressables
