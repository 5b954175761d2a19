/*
 * Follows one card view through never greyed, greyed and restored, and checks that SetDisabled
 * changes only the pictures it is responsible for. Greying shows as a DynamicMaterial on the icon
 * and the rarity panel, and the level panel is hidden meanwhile. The order of the steps matters,
 * because the first check relies on no material having been added yet.
 */
#include "PrefabsTestSupport.h"

#include "framework/Visuals/DynamicMaterial.h"
#include "game/CardWidgets/RarityBasedComponents.h"

namespace PrefabsTests
{
    namespace
    {
        using Korvel::Framework::Visuals::DynamicMaterial::DynamicMaterial;

        // Returns the new component, not its object; a null parent makes a root object.
        template <typename T> T* Under(Engine::SceneObject* parent, const char* name)
        {
            return Engine::SceneObject::Create(name, parent)->AddComponent<T>();
        }

        TEST(ConcreteCardPrefab, GreyingGivesBackFullColourOnlyToThePicturesItGreyed)
        {
            Engine::Testing::HeadlessRuntime runtime;
            auto* view = Under<ConcreteCardPrefab>(nullptr, "Card");
            auto* header = Under<Scripts::Runtime::Screens::GameCardHeader>(view->Owner(), "Header");
            auto* icon = Under<Engine::UI::Image>(header->Owner(), "Icon");
            header->Icon = icon;
            auto* rarity = Under<Scripts::Runtime::Screens::RarityBasedComponents>(header->Owner(), "Rarity");
            auto* rarityPanel = Under<Engine::UI::Image>(rarity->Owner(), "Panel");
            rarity->RarityPanel = rarityPanel;
            header->RarityComponents = rarity;
            // The view is given only the header; the icon and the rarity panel are found through
            // it.
            view->CardDetails = header;
            auto* level = Under<Scripts::Runtime::Screens::UnitLevelPanel>(view->Owner(), "Level");
            view->LevelPanel = level;

            view->SetDisabled(false);
            EXPECT_EQ(icon->Owner()->GetComponent<DynamicMaterial>(), nullptr) << "an image never greyed is left alone";
            EXPECT_EQ(rarityPanel->Owner()->GetComponent<DynamicMaterial>(), nullptr);

            view->SetDisabled(true);
            EXPECT_TRUE(view->Disabled());
            EXPECT_FALSE(level->Owner()->ActiveSelf());
            for (auto* image : {icon, rarityPanel})
            {
                // The assertion after this lookup ends the test if the material is absent, before
                // the saturation is read through a null pointer.
                auto* material = image->Owner()->GetComponent<DynamicMaterial>();
                ASSERT_NE(material, nullptr) << image->Owner()->Name();
                EXPECT_EQ(material->Saturation, -1) << image->Owner()->Name();
            }

            // A picture the view does not grey keeps its own look.
            auto* other = Under<Engine::UI::Image>(view->Owner(), "Frame");
            // Added while the view is disabled, so the enabling below is the step that could
            // overwrite it. The value -0.5 differs from both the greyed -1 and the restored 0, so
            // either would be noticed.
            other->Owner()->AddComponent<DynamicMaterial>()->SetSaturation(-0.5f);
            view->SetDisabled(false);
            EXPECT_FALSE(view->Disabled());
            EXPECT_TRUE(level->Owner()->ActiveSelf());
            // The material stays on the picture after enabling; only its saturation returns to 0.
            EXPECT_EQ(icon->Owner()->GetComponent<DynamicMaterial>()->Saturation, 0);
            EXPECT_EQ(rarityPanel->Owner()->GetComponent<DynamicMaterial>()->Saturation, 0);
            EXPECT_EQ(other->Owner()->GetComponent<DynamicMaterial>()->Saturation, -0.5f);
        }
    } // namespace
} // namespace PrefabsTests
