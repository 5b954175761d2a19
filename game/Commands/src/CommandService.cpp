/*
 * Answers the start-up calls by saying one line for each of the two start categories, without
 * running a command. Initialize keeps nothing from the context and a screen change has no effect,
 * so the methods share no state and none depends on another having run first.
 */
#include "game/Commands/CommandService.h"

#include "engine/log/Log.h"
#include "game/BoothstrapCore/StandIns.h"

namespace Scripts::Runtime::Commands
{
    void CommandService::Initialize(Boothstrap::IZelvanGameContext&) {}

    void CommandService::BeforeGameStarted()
    {
        Boothstrap::StandIns::Say("commands",
                                  "the real service would run the commands of category PreApplicationStart; "
                                  "none exist yet (stand-in)");
    }

    void CommandService::GameStarted()
    {
        Boothstrap::StandIns::Say("commands", "the real service would run the commands of category ApplicationStarted; "
                                              "none exist yet (stand-in)");
    }

    void CommandService::OnScreenChange(const Engine::TypeInfo*, const Engine::TypeInfo*)
    {
        // No command category is bound to a screen yet.
    }
} // namespace Scripts::Runtime::Commands
