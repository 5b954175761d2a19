/*
 * Loads effect lookup services from JSON settings and checks which prefab a unit's card id gives.
 * The fixture registers templates under their addresses and then the effect types, and both must
 * be in place before a test calls Load. Load turns a settings text into a service, and
 * CardTemplate supplies the id the service is asked about. The answers are told apart by object
 * name, so the registered names have to stay distinct. The projectile tests also use the pools and
 * the holder from the shared fixture, because there a lookup yields a live object under a parent.
 */
#include "EffectTestSupport.h"

#include "game/Combat/IUnitTemplate.h"
#include "game/Effects/EffectPrefabServices.h"

#include "engine/assets/DataAssetTypes.h"

#include <stdexcept>

namespace EffectsTests
{
    namespace
    {
        // Only the card id matters to the lookups.
        class CardTemplate final : public External_Assets::HexCombat::Scripts::Core::IUnitTemplate
        {
        public:
            explicit CardTemplate(int id) : m_Id(id) {}
            int Id() const override { return m_Id; }
            std::string Name() const override { return "unit"; }
            std::string Label() const override { return "unit"; }
            int UnitSize() const override { return 1; }
            int Rarity() const override { return 1; }
            std::shared_ptr<Engine::Render::Sprite> Icon() const override { return nullptr; }
            const Scripts::Runtime::Units::UnitSkin* UnitSkin() const override { return nullptr; }
            const Scripts::Runtime::Units::UnitType* UnitType() const override { return nullptr; }
            const Scripts::Runtime::Heroes::Fraction* UnitFraction() const override { return nullptr; }
            float UnitHeight() const override { return 1.0f; }
            const Scripts::Runtime::Units::UnitStats& CurrentStats() const override
            {
                // A reference return has no null to hand back, so a lookup that read stats would
                // fail loudly here instead of working on made-up numbers.
                throw std::logic_error("no stats");
            }
            std::string UnitPrefab() const override { return {}; }
            int Level() const override { return 1; }
            // Two cards are equal when their ids match, whatever object carries them; null equals
            // nothing.
            bool Equals(const IUnitTemplate* other) const override { return other != nullptr && other->Id() == m_Id; }

        private:
            int m_Id;
        };

        class EffectLookupsTest : public EffectsFixture
        {
        protected:
            EffectLookupsTest()
            {
                // The factories capture the bare pointer, which stays valid because string
                // literals live as long as the program. Each template is built when its factory
                // runs, not here.
                for (const char* name : {"Hit", "BigHit"})
                    Engine::TemplateRegistry::Register(std::string("effects/") + name,
                                                       [name] { return Template<UnitEffectPrefab>(name)->Owner(); });
                for (const char* name : {"Arrow", "Rock"})
                    Engine::TemplateRegistry::Register(std::string("effects/") + name,
                                                       [name] { return Template<ProjectilePrefab>(name)->Owner(); });
                // The base destructor resets the type registry, so the types have to be registered
                // again for every test.
                RegisterEffectTypes();
            }

            template <typename T> std::shared_ptr<T> Load(const std::string& json)
            {
                // The cast gives null when the JSON produced an asset of another type. EXPECT_NE
                // records that but lets the function return, so callers still need their own
                // ASSERT_NE before they use the pointer.
                auto asset = std::dynamic_pointer_cast<T>(Engine::DataAssetTypes::FromJson(json, "Lookup"));
                EXPECT_NE(asset, nullptr);
                return asset;
            }
        };

        TEST_F(EffectLookupsTest, TheFirstOverrideForTheUnitsCardElseTheDefault)
        {
            // Both overrides match card 7, and the second names the same prefab as the default. A
            // lookup that took the last match, or skipped the overrides, would answer "Hit"
            // instead of "BigHit".
            auto hits = Load<AttackEffectPrefabService>(
                R"({"$type": "AttackEffectPrefabService", "m_Default": "effects/Hit",
                    "m_Overrides": [{"UnitCard": 7, "Prefab": "effects/BigHit"}, {"UnitCard": 7, "Prefab": "effects/Hit"}]})");
            ASSERT_NE(hits, nullptr);
            EXPECT_EQ(hits->GetPrefab(CardTemplate(7))->Owner()->Name(), "BigHit");
            EXPECT_EQ(hits->GetPrefab(CardTemplate(8))->Owner()->Name(), "Hit");

            // With a null default, a card that matches no override gets null, so callers of
            // GetPrefab have to allow for it.
            auto visuals = Load<CombatEffectPrefabService>(
                R"({"$type": "CombatEffectPrefabService", "m_Default": null,
                    "m_Overrides": [{"UnitCard": 3, "Prefab": "effects/BigHit"}]})");
            ASSERT_NE(visuals, nullptr);
            EXPECT_EQ(visuals->GetPrefab(CardTemplate(3))->Owner()->Name(), "BigHit");
            EXPECT_EQ(visuals->GetPrefab(CardTemplate(4)), nullptr) << "no default visual";
        }

        // An override with no effect means "none for this unit", not "use the default"; no
        // overrides at all give everyone the default.
        TEST_F(EffectLookupsTest, AnEmptyOverrideGivesNoEffectAndNoOverridesGiveTheDefault)
        {
            // Card 2 has an empty entry before a filled one. The search ends at the first matching
            // card even though it holds nothing, so "BigHit" is not reached; card 3 matches
            // neither entry and gets "Hit".
            auto hits = Load<AttackEffectPrefabService>(
                R"({"$type": "AttackEffectPrefabService", "m_Default": "effects/Hit",
                    "m_Overrides": [{"UnitCard": 2, "Prefab": null}, {"UnitCard": 2, "Prefab": "effects/BigHit"}]})");
            ASSERT_NE(hits, nullptr);
            EXPECT_EQ(hits->GetPrefab(CardTemplate(2)), nullptr);
            EXPECT_EQ(hits->GetPrefab(CardTemplate(3))->Owner()->Name(), "Hit");

            auto plain = Load<CombatEffectPrefabService>(
                R"({"$type": "CombatEffectPrefabService", "m_Default": "effects/BigHit", "m_Overrides": []})");
            ASSERT_NE(plain, nullptr);
            for (int card : {1, 2, 99})
                EXPECT_EQ(plain->GetPrefab(CardTemplate(card))->Owner()->Name(), "BigHit") << card;

            // The same rule holds for projectiles: card 4 gets null rather than an arrow, while
            // card 5 has no entry and falls to the default.
            auto shots = Load<ProjectilePrefabService>(
                R"({"$type": "ProjectilePrefabService", "m_Default": "effects/Arrow",
                    "m_Overrides": [{"UnitCard": 4, "Prefab": null}]})");
            ASSERT_NE(shots, nullptr);
            EXPECT_EQ(shots->GetProjectile(CardTemplate(4), holder), nullptr);
            ProjectilePrefab* first = shots->GetProjectile(CardTemplate(5), holder);
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first->Owner()->Name(), "Arrow");
        }

        TEST_F(EffectLookupsTest, TheProjectileOfAUnitComesFromTheProjectilePoolUnderTheParent)
        {
            // The entry for card 5 points at a registered template that carries a UnitEffectPrefab
            // but no ProjectilePrefab. It resolves to null and does not fall back to the arrow.
            auto shots = Load<ProjectilePrefabService>(
                R"({"$type": "ProjectilePrefabService", "m_Default": "effects/Arrow",
                    "m_Overrides": [{"UnitCard": 9, "Prefab": "effects/Rock"}, {"UnitCard": 5, "Prefab": "effects/Hit"}]})");
            ASSERT_NE(shots, nullptr);
            ProjectilePrefab* rock = shots->GetProjectile(CardTemplate(9), holder);
            ASSERT_NE(rock, nullptr);
            // The result is a live object already placed under the given parent, and it keeps its
            // template's name, which is how the checks below recognise its source.
            EXPECT_EQ(rock->Owner()->Parent(), holder->Owner());
            EXPECT_EQ(rock->Owner()->Name(), "Rock");
            EXPECT_EQ(shots->GetProjectile(CardTemplate(1), holder)->Owner()->Name(), "Arrow");
            // A hit effect is no projectile.
            EXPECT_EQ(shots->GetProjectile(CardTemplate(5), holder), nullptr);
        }

        TEST_F(EffectLookupsTest, AReferenceIsAnAddressOrNullInSettingsFiles)
        {
            // A number is refused while the settings load, so the exception leaves Load before its
            // own null check is reached.
            EXPECT_THROW(Load<AttackEffectPrefabService>(R"({"$type": "AttackEffectPrefabService", "m_Default": 3})"),
                         std::exception);
            EXPECT_TRUE(UnitEffectPrefabReference::ValidateAsset(Template<UnitEffectPrefab>("Any")->Owner()));
            EXPECT_FALSE(UnitEffectPrefabReference::ValidateAsset(Engine::SceneObject::CreateTemplate("Bare")));
            // The text form is refused even though this very address was registered by the
            // fixture; an object passes when it carries the effect component.
            EXPECT_FALSE(UnitEffectPrefabReference::ValidateAsset(std::string_view("effects/Hit")));
            // The check takes a pointer so that a reference that does not exist can be asked about
            // too, and it counts as not set.
            EXPECT_FALSE(UnitEffectPrefabReferenceExtension::IsSetSafe(nullptr));
            const UnitEffectPrefabReference set("effects/Hit");
            EXPECT_TRUE(UnitEffectPrefabReferenceExtension::IsSetSafe(&set));
        }
    } // namespace
} // namespace EffectsTests
