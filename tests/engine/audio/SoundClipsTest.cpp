// The game's own clips, as the build renders them: each decodes with the mixer the game plays
// them through, is loud enough to hear, is as long as its kind allows, and sounds unlike the rest.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Resources.h"
#include "support/EngineFixture.h"

namespace sound_clips_test {

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// What a clip sounds like, coarsely: how its energy splits over six bands (below 150 Hz, to 400,
// 1,000, 2,500, 6,000 and above), and how it rises and falls over sixteen slices of its length.
struct Print {
    double seconds = 0;
    int peak = 0;  ///< of 32,767
    double bands[6] = {};
    double envelope[16] = {};
};

double Distance(const Print& a, const Print& b) {
    double d = std::abs(std::log(a.seconds / b.seconds));
    for (int i = 0; i < 6; ++i) d += std::abs(a.bands[i] - b.bands[i]);
    for (int i = 0; i < 16; ++i) d += std::abs(a.envelope[i] - b.envelope[i]) / 16;
    return d;
}

// The mixer's decoded samples: 16-bit, at the rate and channels it was opened with.
Print PrintOf(const Mix_Chunk& chunk) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    const auto* pcm = reinterpret_cast<const int16_t*>(chunk.abuf);
    const size_t frames = chunk.alen / sizeof(int16_t) / static_cast<size_t>(channels);
    Print p;
    p.seconds = static_cast<double>(frames) / rate;
    const double cutoffs[5] = {150, 400, 1000, 2500, 6000};
    double lowpass[5] = {}, coeff[5];
    for (int i = 0; i < 5; ++i) coeff[i] = 1 - std::exp(-2 * std::numbers::pi * cutoffs[i] / rate);
    double total = 0;
    for (size_t f = 0; f < frames; ++f) {
        double x = 0;
        for (int c = 0; c < channels; ++c) {
            const int16_t s = pcm[f * static_cast<size_t>(channels) + static_cast<size_t>(c)];
            p.peak = std::max(p.peak, std::abs(static_cast<int>(s)));
            x += s / 32768.0 / channels;
        }
        double below = 0;
        for (int i = 0; i < 5; ++i) {
            lowpass[i] += coeff[i] * (x - lowpass[i]);
            const double band = lowpass[i] - below;
            p.bands[i] += band * band;
            below = lowpass[i];
        }
        p.bands[5] += (x - below) * (x - below);
        p.envelope[std::min<size_t>(15, f * 16 / std::max<size_t>(1, frames))] += x * x;
    }
    for (double b : p.bands) total += b;
    for (double& b : p.bands) b = total > 0 ? b / total : 0;
    const double loudest = *std::max_element(std::begin(p.envelope), std::end(p.envelope));
    for (double& e : p.envelope) e = loudest > 0 ? std::sqrt(e / loudest) : 0;
    return p;
}

// The runtime the game starts with: the assets root, then the build's generated clips.
class SoundClips : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::ifstream in(fs::path(TINDELS_SOURCE_ASSETS).parent_path() / "cmake" / "sounds.json");
        description = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(description.is_discarded()) << "cmake/sounds.json does not read";
        ASSERT_FALSE(runtime->GeneratedRoot().empty());
        engine::AudioSystem::Current().HasDevice();  // opens the mixer (silent on the manual clock)
        ASSERT_TRUE(SDL_WasInit(SDL_INIT_AUDIO)) << "the mixer did not open";
    }
    // Each described clip's print, decoded once for the suite; none for a clip that doesn't decode.
    const std::map<std::string, std::optional<Print>>& Prints() {
        static std::map<std::string, std::optional<Print>> prints;
        if (!prints.empty()) return prints;
        for (const auto& [name, clip] : description.at("clips").items()) {
            const std::string bytes = ReadAll(fs::path(runtime->GeneratedRoot()) / (name + ".wav"));
            Mix_Chunk* chunk =
                Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
            prints[name] = chunk ? std::optional<Print>(PrintOf(*chunk)) : std::nullopt;
            if (chunk) Mix_FreeChunk(chunk);
        }
        return prints;
    }
    nlohmann::json description;
};

// Every audio file of both roots; the committed tree keeps none of its own under "Sound/".
std::vector<fs::path> ClipFiles(const std::vector<std::string>& roots) {
    std::vector<fs::path> files;
    for (const std::string& root : roots) {
        std::error_code ec;
        for (fs::recursive_directory_iterator it(fs::path(root) / "Sound", ec), end; !ec && it != end;
             it.increment(ec)) {
            const std::string ext = it->path().extension().string();
            if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") files.push_back(it->path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST_F(SoundClips, EachDecodesLoudAndAsLongAsItsKind) {
    const auto& clips = description.at("clips");
    ASSERT_GE(clips.size(), 70u);
    for (const auto& [name, clip] : clips.items()) {
        SCOPED_TRACE(name);
        const fs::path file = fs::path(runtime->GeneratedRoot()) / (name + ".wav");
        ASSERT_TRUE(fs::is_regular_file(file)) << "not generated: " << file;
        // Through the loader the game uses: the clip is found by its name and has its length.
        auto loaded = engine::Resources::Load<engine::AudioClip>(name);
        ASSERT_NE(loaded, nullptr);

        const std::optional<Print>& decoded = Prints().at(name);
        ASSERT_TRUE(decoded) << "the mixer cannot decode it";
        const Print& p = *decoded;
        EXPECT_NEAR(loaded->length(), p.seconds, 1e-3);
        EXPECT_GT(p.peak, 16000) << "too quiet to hear";
        if (clip.at("kind") == "music") {
            EXPECT_GE(p.seconds, 20.0) << "a piece of music loops over at least 20 s";
            EXPECT_LE(p.seconds, 40.0);
        } else {
            EXPECT_GE(p.seconds, 0.08);
            EXPECT_LE(p.seconds, 2.5) << "an effect is short";
        }
    }
}

TEST_F(SoundClips, NoTwoSoundAlike) {
    std::map<std::string, Print> prints;
    for (const auto& [name, print] : Prints())
        if (print) prints[name] = *print;
    ASSERT_EQ(prints.size(), description.at("clips").size());
    for (auto a = prints.begin(); a != prints.end(); ++a)
        for (auto b = std::next(a); b != prints.end(); ++b)
            EXPECT_GT(Distance(a->second, b->second), 0.15) << a->first << " sounds like " << b->first;
}

// What the game finds under "Sound/" is only what the description renders: no silent leftovers
// in the tree, no rendered clip without its description.
TEST_F(SoundClips, EveryClipFileIsRenderedFromTheDescription) {
    const auto& clips = description.at("clips");
    const std::vector<fs::path> files = ClipFiles({runtime->AssetsRoot(), runtime->GeneratedRoot()});
    for (const fs::path& file : files) {
        const std::string rel = file.lexically_relative(runtime->GeneratedRoot()).generic_string();
        EXPECT_FALSE(rel.starts_with("..")) << "a clip outside the generated sounds: " << file;
        EXPECT_TRUE(rel.ends_with(".wav") && clips.contains(rel.substr(0, rel.size() - 4)))
            << "no description renders " << file;
    }
    EXPECT_EQ(files.size(), clips.size());
}

}  // namespace

}  // namespace sound_clips_test
