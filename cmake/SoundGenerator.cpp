// sound-generator SOUNDS OUT: renders every clip that the description SOUNDS (cmake/sounds.json)
// names into the folder OUT as 16-bit mono WAV ("Sound/Coin" -> OUT/Sound/Coin.wav). Effects are
// voices (a wave, a pitch and its glide, an envelope, filters) laid on a timeline; music is tracks
// of one-step tokens on a tempo, rendered round, so the tail of the last bar sounds over the start
// and the piece loops without a seam. Every clip is scaled to its peak. Noise is seeded by the
// clip's name, so a description always gives the same bytes, and a file is rewritten only when
// its bytes change, so an unchanged description rebuilds nothing; a clip no longer described is
// removed.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

constexpr double kPi = 3.14159265358979323846;

int gRate = 22050;

// ---------------------------------------------------------------- pitches

// "A4", "C#5", "Eb3" -> Hz (A4 = 440); throws on anything else.
double NoteHz(const std::string& name) {
    static const std::map<char, int> kSemitone{{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                               {'G', -2}, {'A', 0},  {'B', 2}};
    if (name.size() < 2 || !kSemitone.count(name[0])) throw std::runtime_error("not a note: " + name);
    int semis = kSemitone.at(name[0]);
    size_t i = 1;
    if (name[i] == '#')
        semis += 1, ++i;
    else if (name[i] == 'b')
        semis -= 1, ++i;
    if (i >= name.size() || name.find_first_not_of("0123456789", i) != std::string::npos)
        throw std::runtime_error("not a note: " + name);
    int octave = std::stoi(name.substr(i));
    return 440.0 * std::pow(2.0, (semis + 12 * (octave - 4)) / 12.0);
}

double PitchOf(const json& v) {
    return v.is_string() ? NoteHz(v.get<std::string>()) : v.get<double>();
}

// ---------------------------------------------------------------- one voice

struct Noise {
    uint32_t state;
    double Next() {  // -1..1
        state = state * 1664525u + 1013904223u;
        return static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    }
};

uint32_t Seed(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h | 1u;
}

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// What a part of an effect, or a note of a track, sounds like.
struct Voice {
    Wave wave = Wave::Sine;
    double vol = 1;
    double attack = 0.005;    ///< s
    double decay = 0;         ///< s, time constant of the fall after the attack; 0 holds
    double release = 0.02;    ///< s, the fade at the end
    double duty = 0.5;        ///< square
    double lowpass = 0;       ///< Hz, 0: none
    double highpass = 0;      ///< Hz, 0: none
    double vibratoRate = 0;   ///< Hz
    double vibratoDepth = 0;  ///< semitones
};

Voice ReadVoice(const json& j, Voice v = {}) {
    if (j.contains("wave")) {
        static const std::map<std::string, Wave> kWaves{{"sine", Wave::Sine},
                                                        {"triangle", Wave::Triangle},
                                                        {"square", Wave::Square},
                                                        {"saw", Wave::Saw},
                                                        {"noise", Wave::Noise}};
        const std::string name = j["wave"].get<std::string>();
        auto it = kWaves.find(name);
        if (it == kWaves.end()) throw std::runtime_error("unknown wave: " + name);
        v.wave = it->second;
    }
    v.vol = j.value("vol", v.vol);
    v.attack = j.value("attack", v.attack);
    v.decay = j.value("decay", v.decay);
    v.release = j.value("release", v.release);
    v.duty = j.value("duty", v.duty);
    v.lowpass = j.value("lowpass", v.lowpass);
    v.highpass = j.value("highpass", v.highpass);
    if (j.contains("vibrato")) {
        v.vibratoRate = j["vibrato"].at(0).get<double>();
        v.vibratoDepth = j["vibrato"].at(1).get<double>();
    }
    return v;
}

// Adds `v` from `startSeconds` for `seconds`, its pitch gliding from `from` to `to` Hz
// (exponentially); samples past the end of `out` wrap to its start when `round`, else are dropped.
void Render(std::vector<float>& out, bool round, const Voice& v, double startSeconds, double seconds,
            double from, double to, Noise& noise) {
    const long n = std::lround(seconds * gRate);
    const long start = std::lround(startSeconds * gRate);
    if (n <= 0 || out.empty()) return;
    const double lpA = v.lowpass > 0 ? 1 - std::exp(-2 * kPi * v.lowpass / gRate) : 1;
    const double hpA = v.highpass > 0 ? 1 - std::exp(-2 * kPi * v.highpass / gRate) : 0;
    const double glide = from > 0 && to > 0 ? std::log(to / from) / n : 0;
    const double decayK = v.decay > 0 ? std::exp(-1.0 / (v.decay * gRate)) : 1;
    const long attackN = std::max(1L, std::lround(v.attack * gRate));
    const long releaseN = std::max(1L, std::min(n, std::lround(v.release * gRate)));
    double phase = 0, lp = 0, hp = 0, level = 1;
    const long size = static_cast<long>(out.size());
    for (long i = 0; i < n; ++i) {
        double hz = from * std::exp(glide * i);
        if (v.vibratoDepth != 0)
            hz *= std::pow(2.0, v.vibratoDepth / 12 * std::sin(2 * kPi * v.vibratoRate * i / gRate));
        phase += hz / gRate;
        phase -= std::floor(phase);
        double s = 0;
        switch (v.wave) {
            case Wave::Sine:
                s = std::sin(2 * kPi * phase);
                break;
            case Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Square:
                s = phase < v.duty ? 0.7 : -0.7;
                break;
            case Wave::Saw:
                s = 0.7 * (2 * phase - 1);
                break;
            case Wave::Noise:
                s = noise.Next();
                break;
        }
        lp += lpA * (s - lp);
        s = lp;
        if (hpA > 0) {
            hp += hpA * (s - hp);
            s -= hp;
        }
        double env = i < attackN ? static_cast<double>(i) / attackN : level;
        if (i >= attackN) level *= decayK;
        if (i >= n - releaseN) env *= static_cast<double>(n - i) / releaseN;
        long at = start + i;
        if (at >= size) {
            if (!round) break;
            at %= size;
        }
        out[static_cast<size_t>(at)] += static_cast<float>(s * env * v.vol);
    }
}

// ---------------------------------------------------------------- effects

// A part: a voice for `len` seconds from `at`, at `freq` (or `note`) gliding `to`; `notes` plays
// one voice per note every `step`; `repeat` plays the whole part again every `every`.
void EffectPart(std::vector<float>& out, const json& p, Noise& noise) {
    const Voice v = ReadVoice(p);
    const double at = p.value("at", 0.0), len = p.at("len").get<double>();
    std::vector<double> pitches;
    if (p.contains("notes"))
        for (const json& n : p["notes"]) pitches.push_back(PitchOf(n));
    else
        pitches.push_back(p.contains("note") ? PitchOf(p["note"]) : p.value("freq", 440.0));
    const double step = p.value("step", len);
    const double ratio = p.contains("to") ? PitchOf(p["to"]) / pitches.front() : 1;
    const int repeat = p.value("repeat", 1);
    const double every = p.value("every", len);
    for (int r = 0; r < repeat; ++r)
        for (size_t i = 0; i < pitches.size(); ++i)
            Render(out, false, v, at + r * every + i * step, len, pitches[i], pitches[i] * ratio, noise);
}

double EffectLength(const json& clip) {
    double end = 0;
    for (const json& p : clip.at("parts")) {
        double len = p.at("len").get<double>();
        double notes = p.contains("notes") ? static_cast<double>(p["notes"].size()) : 1;
        double step = p.value("step", len);
        double every = p.value("every", len);
        end =
            std::max(end, p.value("at", 0.0) + (p.value("repeat", 1) - 1) * every + (notes - 1) * step + len);
    }
    return end;
}

std::vector<float> Effect(const std::string& name, const json& clip) {
    // A looping effect names its period ("length"), which may end after its last sound.
    const double seconds = std::max(EffectLength(clip), clip.value("length", 0.0));
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * gRate)));
    Noise noise{Seed(name)};
    for (const json& p : clip.at("parts")) EffectPart(out, p, noise);
    return out;
}

// ---------------------------------------------------------------- music

std::vector<std::string> Tokens(const std::string& pattern) {
    std::vector<std::string> tokens;
    std::istringstream in(pattern);
    for (std::string t; in >> t;)
        if (t != "|") tokens.push_back(t);  // "|" marks a bar for the reader
    return tokens;
}

// A drum hit by its name: kick, snare, hat or clap, `accent` louder.
void Drum(std::vector<float>& out, const std::string& kind, double at, double vol, Noise& noise) {
    Voice v;
    v.vol = vol;
    if (kind == "kick") {
        v.decay = 0.09;
        v.release = 0.03;
        Render(out, true, v, at, 0.22, 140, 42, noise);
    } else if (kind == "snare") {
        v.wave = Wave::Noise;
        v.decay = 0.06;
        v.highpass = 1200;
        Render(out, true, v, at, 0.18, 1, 1, noise);
        Voice tone;
        tone.vol = vol * 0.5;
        tone.decay = 0.04;
        Render(out, true, tone, at, 0.1, 200, 160, noise);
    } else if (kind == "hat") {
        v.wave = Wave::Noise;
        v.decay = 0.018;
        v.highpass = 6000;
        Render(out, true, v, at, 0.06, 1, 1, noise);
    } else if (kind == "clap") {
        v.wave = Wave::Noise;
        v.decay = 0.03;
        v.highpass = 1500;
        v.lowpass = 5000;
        for (int i = 0; i < 3; ++i) Render(out, true, v, at + i * 0.012, 0.12, 1, 1, noise);
    } else {
        throw std::runtime_error("unknown drum: " + kind);
    }
}

// A track's tokens (one text, or a list of bars), one a step, cycle over the piece: a note ("C4"), a
// chord ("C4+E4+G4"), "-" holds the note before, "." rests; a drum track's "x" hits, "X" louder.
std::vector<float> Music(const std::string& name, const json& clip) {
    const double tempo = clip.at("tempo").get<double>();
    const int stepsPerBeat = clip.value("steps", 2);
    const int beats = clip.value("beats", 4);
    const int total = clip.at("bars").get<int>() * beats * stepsPerBeat;
    const double stepSeconds = 60.0 / tempo / stepsPerBeat;
    std::vector<float> out(static_cast<size_t>(std::lround(total * stepSeconds * gRate)));
    Noise noise{Seed(name)};
    for (const json& t : clip.at("tracks")) {
        std::string pattern;
        if (t.at("pattern").is_array())
            for (const json& bar : t["pattern"]) pattern += bar.get<std::string>() + " ";
        else
            pattern = t["pattern"].get<std::string>();
        const std::vector<std::string> tokens = Tokens(pattern);
        if (tokens.empty()) continue;
        const double vol = t.value("vol", 1.0);
        if (t.contains("drum")) {
            const std::string kind = t["drum"].get<std::string>();
            for (int s = 0; s < total; ++s) {
                const std::string& tok = tokens[static_cast<size_t>(s) % tokens.size()];
                if (tok == "x" || tok == "X")
                    Drum(out, kind, s * stepSeconds, tok == "X" ? vol : vol * 0.7, noise);
            }
            continue;
        }
        const Voice v = ReadVoice(t);
        const double gate = t.value("gate", 0.9);  ///< of the note's steps it sounds
        const double transpose = std::pow(2.0, t.value("octave", 0) * 1.0);
        for (int s = 0; s < total; ++s) {
            const std::string& tok = tokens[static_cast<size_t>(s) % tokens.size()];
            if (tok == "-" || tok == ".") continue;
            int held = 1;
            while (s + held < total && tokens[static_cast<size_t>(s + held) % tokens.size()] == "-") ++held;
            std::istringstream chord(tok);
            for (std::string note; std::getline(chord, note, '+');) {
                const double hz = NoteHz(note) * transpose;
                Render(out, true, v, s * stepSeconds, held * stepSeconds * gate, hz, hz, noise);
            }
        }
    }
    return out;
}

// ---------------------------------------------------------------- files

std::string Wav(const std::vector<float>& samples, double peak) {
    float top = 0;
    for (float s : samples) top = std::max(top, std::abs(s));
    const double scale = top > 0 ? peak * 32767 / top : 0;
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s.push_back(static_cast<char>(v & 0xff));
        s.push_back(static_cast<char>(v >> 8));
    };
    const uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    std::string w = "RIFF";
    u32(w, 36 + data);
    w += "WAVEfmt ";
    u32(w, 16);
    u16(w, 1);  // PCM
    u16(w, 1);  // mono
    u32(w, static_cast<uint32_t>(gRate));
    u32(w, static_cast<uint32_t>(gRate * 2));
    u16(w, 2);
    u16(w, 16);
    w += "data";
    u32(w, data);
    for (float s : samples) u16(w, static_cast<uint16_t>(static_cast<int16_t>(std::lround(s * scale))));
    return w;
}

// Writes `bytes` unless the file holds them already; true when written.
bool Put(const fs::path& file, const std::string& bytes) {
    std::ifstream old(file, std::ios::binary);
    std::ostringstream current;
    current << old.rdbuf();
    if (old && current.str() == bytes) return false;
    old.close();
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + file.string());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sound-generator SOUNDS OUT\n");
        return 2;
    }
    json doc;
    try {
        std::ifstream in(argv[1], std::ios::binary);
        doc = json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "sound-generator: %s: %s\n", argv[1], e.what());
        return 1;
    }
    gRate = doc.value("rate", 22050);
    const fs::path outDir = argv[2];
    std::vector<std::pair<std::string, json>> clips;
    for (const auto& [name, clip] : doc.at("clips").items()) clips.emplace_back(name, clip);
    std::vector<std::string> errors(clips.size());
    std::vector<int> written(clips.size());
    // One clip a thread at a time: the pieces of music take most of the work.
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&, w] {
            for (size_t i = w; i < clips.size(); i += workers) {
                const auto& [name, clip] = clips[i];
                try {
                    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/')
                        throw std::runtime_error("not a path below the assets root");
                    const std::string kind = clip.at("kind").get<std::string>();
                    if (kind != "effect" && kind != "music") throw std::runtime_error("unknown kind " + kind);
                    std::vector<float> samples = kind == "music" ? Music(name, clip) : Effect(name, clip);
                    written[i] = Put(outDir / (name + ".wav"), Wav(samples, clip.value("peak", 0.85)));
                } catch (const std::exception& e) {
                    errors[i] = name + ": " + e.what();
                }
            }
        });
    for (std::thread& t : pool) t.join();
    // A clip whose description went away goes with it, so the game never finds a stale one.
    std::set<fs::path> rendered;
    for (const auto& [name, clip] : clips) rendered.insert((outDir / (name + ".wav")).lexically_normal());
    std::error_code ec;
    std::vector<fs::path> stale;
    for (fs::recursive_directory_iterator it(outDir / "Sound", ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".wav" && !rendered.count(it->path().lexically_normal()))
            stale.push_back(it->path());
    for (const fs::path& file : stale) fs::remove(file, ec);
    int bad = 0, changed = 0;
    for (size_t i = 0; i < clips.size(); ++i) {
        changed += written[i];
        if (errors[i].empty()) continue;
        std::fprintf(stderr, "sound-generator: %s\n", errors[i].c_str());
        ++bad;
    }
    std::printf("sound-generator: %zu clips, %d written\n", clips.size(), changed);
    return bad ? 1 : 0;
}
