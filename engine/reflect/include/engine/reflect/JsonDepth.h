#pragma once

#include <cstddef>
#include <string_view>

namespace Engine::Reflect
{
    // How deep the readers of JSON let a text nest its arrays and objects. The readers recurse
    // over the nesting (records holding records, scene objects holding children, copies of
    // values), so a text nested many thousand levels deep would overflow the stack; no file the
    // game ships or writes nests more than about fifteen.
    inline constexpr size_t MaxJsonDepth = 128;

    // Whether the text opens more than `depth` arrays and objects inside one another, brackets
    // inside strings aside. Looks at the characters only: the text need not be valid JSON.
    bool NestedDeeperThan(std::string_view text, size_t depth);
} // namespace Engine::Reflect
