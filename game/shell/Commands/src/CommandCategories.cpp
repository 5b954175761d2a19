/*
 * Turns command categories into the hashed keys that commands are filed and processed under. The
 * hash is taken from the enumerator's name, so renaming an enumerator changes its key.
 */
#include "game/Commands/TutorialCommands/CommandCategories.h"

namespace Scripts::Runtime::Commands::TutorialCommands
{
    Korvel::HashString CategoryKey(CommandCategories category)
    {
        return Korvel::HashString(Engine::Reflect::EnumToString(category));
    }

    // Keeps the order and any duplicates of the input; an empty list gives an empty list.
    std::vector<Korvel::HashString> CategoryKeys(const std::vector<CommandCategories>& categories)
    {
        std::vector<Korvel::HashString> keys;
        keys.reserve(categories.size());
        for (CommandCategories category : categories)
            keys.push_back(CategoryKey(category));
        return keys;
    }
} // namespace Scripts::Runtime::Commands::TutorialCommands
