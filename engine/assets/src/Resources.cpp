/*
 * Routes resource loads to one installed override, or to the current catalog when there is none.
 * The override sits in a single shared slot that SetOverride replaces and Load reads.
 */
#include "engine/assets/Resources.h"

namespace Engine::Resources
{
    namespace
    {
        std::shared_ptr<ResourcesOverride>& Installed()
        {
            static std::shared_ptr<ResourcesOverride> loader;
            return loader;
        }
    } // namespace

    void SetOverride(std::shared_ptr<ResourcesOverride> loader)
    {
        Installed() = std::move(loader);
    }

    ResourcesOverride* Override()
    {
        // The pointer is borrowed: it stays valid only while the slot or another owner holds the
        // override.
        return Installed().get();
    }

    std::shared_ptr<Object> Load(std::string_view path, const std::type_info& type)
    {
        // Held for the call: an override may be replaced while it loads.
        if (const std::shared_ptr<ResourcesOverride> loader = Installed())
            return loader->Load(path, type);
        return LoadDefault(path, type);
    }

    std::shared_ptr<Object> LoadDefault(std::string_view path, const std::type_info&)
    {
        return Catalog::Current().LoadPinned(AddressOf(path));
    }
} // namespace Engine::Resources
