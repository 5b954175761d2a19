#pragma once

#include "framework/Core/DependencyLocator.h"
#include "framework/Screens/Core/IScreenItem.h"
#include "framework/Screens/Core/IScreenLocator.h"

#include <vector>

namespace Korvel::Framework::Screens::Core
{
    // The registry of the stack's screen items: files each by type (the stack makes it with
    // registerDependenciesSelf, so an item is found under its own class), keeps them in
    // registration order and updates them every frame. It does not own them.
    class ScreenLocator final : public Korvel::Framework::Core::DependencyLocator<IScreenItem>, public IScreenLocator
    {
    public:
        using Descriptor = Korvel::Framework::Core::DependencyDescriptor<IScreenItem>;
        using Korvel::Framework::Core::DependencyLocator<IScreenItem>::Register;

        explicit ScreenLocator(bool registerDependenciesSelf);

        void Register(Descriptor dependency) override;
        // Each registered item in registration order (until OnDestroy).
        void OnUpdate(float time) override;
        // Forgets the lists; the lookups by type still find what was filed.
        void OnDestroy() override;

        // The first item filed under exactly that type, or null.
        IScreenItem* FindItem(const Engine::TypeInfo& type) const;

    private:
        std::vector<IScreenItem*> m_Dependencies;
        std::vector<IScreenItem*> m_Updateable;
    };
} // namespace Korvel::Framework::Screens::Core
