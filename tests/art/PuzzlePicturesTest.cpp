// The campaign's puzzle pictures: one for every meta level, square and large enough for the
// meta screen, with real content, and no two alike.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "art/Art.h"
#include "engine/Resources.h"
#include "engine/sdl/SdlPng.h"

namespace {

uint64_t Checksum(const engine::Pixmap& p) {
    uint64_t h = 1469598103934665603ull;
    for (uint32_t v : p.pixels) h = (h ^ v) * 1099511628211ull;
    return h;
}

class PuzzlePictures : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sprites = new auto(art::MakeSprites()); }
    static void TearDownTestSuite() { delete sprites; }
    static inline std::unordered_map<std::string, engine::SpriteRef>* sprites = nullptr;
};

TEST_F(PuzzlePictures, EveryMetaLevelHasALargeSquareDistinctPicture) {
    std::set<std::string> names;
    for (int i = 1; i <= 9; ++i) names.insert("puzzle-" + std::to_string(i));
    // The meta levels' designer data names its pictures too; each must be one of ours.
    if (const nlohmann::json* levels = engine::Resources::LoadJson("MetaLevels"))
        for (const auto& level : (*levels)["allLevels"]) names.insert(level["image"].get<std::string>());

    std::set<uint64_t> sums;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto it = sprites->find(name);
        ASSERT_NE(it, sprites->end());
        const engine::Pixmap& px = *it->second->texture;
        EXPECT_EQ(px.width, px.height);
        EXPECT_GE(px.width, 480);
        // Opaque, and far from one colour: many distinct colours across the picture.
        std::set<uint32_t> colours;
        bool opaque = true;
        for (size_t i = 0; i < px.pixels.size(); i += 97) {
            colours.insert(px.pixels[i]);
            opaque = opaque && (px.pixels[i] >> 24) == 0xFF;
        }
        EXPECT_TRUE(opaque);
        EXPECT_GT(colours.size(), 300u);
        sums.insert(Checksum(px));
    }
    EXPECT_EQ(sums.size(), names.size()) << "two pictures are the same";
}

TEST_F(PuzzlePictures, GenerationIsDeterministic) {
    auto again = art::MakeSprites();
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "puzzle-" + std::to_string(i);
        EXPECT_EQ(Checksum(*again.at(name)->texture), Checksum(*sprites->at(name)->texture)) << name;
    }
}

// With TESSEL_DUMP_PICTURES=DIR set, writes every picture to DIR/puzzle-N.png to look at.
TEST_F(PuzzlePictures, DumpsPicturesWhenAsked) {
    const char* dir = std::getenv("TESSEL_DUMP_PICTURES");
    if (!dir) GTEST_SKIP() << "set TESSEL_DUMP_PICTURES=DIR to write the pictures";
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "puzzle-" + std::to_string(i);
        std::string error;
        EXPECT_TRUE(engine::sdl::SavePng(*sprites->at(name)->texture, std::string(dir) + "/" + name + ".png", error)) << error;
    }
}

}  // namespace
