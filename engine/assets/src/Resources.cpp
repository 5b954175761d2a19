#include "engine/assets/Resources.h"

namespace Engine::Resources
{
    std::shared_ptr<Object> Load(std::string_view path)
    {
        return Catalog::Current().LoadPinned(AddressOf(path));
    }
} // namespace Engine::Resources
