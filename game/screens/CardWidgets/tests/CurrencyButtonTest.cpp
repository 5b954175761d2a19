/*
 * Checks that CurrencyButton copies the currency's icon into its image and writes the amount as
 * plain digits, even under a culture that would format the number differently.
 */
#include "game/CardWidgets/CurrencyButton.h"

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/testing/HeadlessRuntime.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Currencies/GameCurrency.h"

#include <gtest/gtest.h>

#include <memory>

using Scripts::Runtime::Screens::CurrencyButton;

TEST(CurrencyButton, WritesInvariantDigitsWhateverTheCulture)
{
    Engine::Testing::HeadlessRuntime runtime;
    // Czech formatting puts a separator between thousands, so a conversion that followed the
    // culture and grouped digits would not yield the expected 1500.
    Engine::Text::Culture::SetCurrent("cs-CZ");
    Engine::SceneObject* root = Engine::SceneObject::Create("CurrencyButton");
    auto* button = root->AddComponent<CurrencyButton>();
    button->m_Image = Engine::SceneObject::Create("Icon", root)->AddComponent<Engine::UI::Image>();
    button->m_Text = Engine::SceneObject::Create("Amount", root)->AddComponent<Engine::UI::Text>();
    auto sprite = Engine::Render::Sprite::CreatePlaceholder("gems", 8, 8);
    Korvel::Framework::Currencies::GameCurrency gems;
    gems.Icon = Engine::AssetLink<Engine::SpriteAsset>(std::make_shared<Engine::SpriteAsset>(sprite));

    button->SetCurrency(gems, 1500);
    // The current culture is shared beyond this test, so it is put back right after the call that
    // needed it and before the checks.
    Engine::Text::Culture::ResetCurrent();

    EXPECT_EQ(button->m_Text->GetText(), "1500");
    EXPECT_EQ(button->m_Image->GetSprite(), sprite);
}
