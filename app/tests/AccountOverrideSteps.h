#pragma once

#include "AppTestSupport.h"

#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "game/DebugConsole/DebugInitScene.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace AppTests
{
    // Two exported cloud records: "p-one" with the saved keys Gold and Gems, "p-two" with Wood
    // (3) and Ore (5).
    inline std::filesystem::path AccountsFixture()
    {
        return std::filesystem::path(ZELVAN_CONTENT_DIR).parent_path() / "app/tests/fixtures/accounts.txt";
    }

    // The debug start scene over the fixture's records, as --account-override opens it, with a
    // tap on its number field and the digit typed there: the scene once the typed account's rows
    // are shown, else null.
    inline Scripts::Runtime::DebugConsole::DebugInitScene* ShowDebugInit(InProcessGame& game,
                                                                         Engine::Input::InputInjector& input,
                                                                         char digit)
    {
        using Scripts::Runtime::DebugConsole::DebugInitScene;
        using Scripts::Runtime::DebugConsole::DebugInitStart;
        std::ifstream file(AccountsFixture(), std::ios::binary);
        DebugInitStart::AccountsInput.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        game.runtime->Scenes().LoadNow("scenes/DebugInit");
        game.runtime.RunFrames(2);
        auto* scene = Engine::World::Current()->FindObjectOfType<DebugInitScene>();
        if (scene == nullptr || scene->m_SelectedId.Get() == nullptr)
            return nullptr;
        Click(game.runtime, input, scene->m_SelectedId->Owner());
        const auto key = static_cast<Engine::Input::Key>(static_cast<int>(Engine::Input::Key::Alpha0) + (digit - '0'));
        input.PressKey(key);
        game.runtime.RunFrames(1);
        input.ReleaseKey(key);
        game.runtime.RunFrames(2);
        return scene->DataViews().empty() ? nullptr : scene;
    }
} // namespace AppTests
