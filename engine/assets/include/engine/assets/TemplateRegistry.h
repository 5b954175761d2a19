#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
    class SceneObject;

    // Object templates built by code: a builder returns a new template object tree
    // (SceneObject::CreateTemplate) and is registered under the template's address, such
    // as "ui/screens/BattleScreen". Process-wide, so modules register their builders once;
    // Reset() for tests.
    class TemplateRegistry
    {
    public:
        using Builder = std::function<SceneObject*()>;

        struct Entry
        {
            std::string Address;
            Builder Build;
            // Kept for the whole run once built (screen templates), whatever the users.
            bool KeepForRun = false;
        };

        // A second registration under the same address replaces the first.
        static void Register(std::string address, Builder builder, bool keepForRun = false);
        static bool Unregister(std::string_view address);
        static const Entry* Find(std::string_view address);
        // In address order.
        static std::vector<std::string> Addresses();
        static void Reset();
    };
} // namespace Engine
