// picture-generator ASSETS OUT: writes the generated picture families (.svg) of the tree ASSETS
// into the folder OUT, which mirrors it ("Sprites/Soldier/A1.svg"). The ids come from the design
// tables, the shapes from the tables below; a file is rewritten only when its text changes, so an
// unchanged tree rebuilds nothing. The style is the one assets/README.md ("Pictures") describes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- palette (the templates' own)

constexpr const char* kInk = "#3A2A1A";    // every outline
constexpr const char* kCream = "#FFF8E7";  // faces, badges, emblems on dark grounds
constexpr const char* kPaper = "#F3E9D2";
constexpr const char* kGold = "#FFD54F";
constexpr const char* kRed = "#E53935";
constexpr int kStroke = 6;  // in a 128-unit box: 3 px at the usual 64 px

// Epochs 0 (the hero's) to 10: the main colour and its pale ground.
struct Tint {
    const char* main;
    const char* pale;
};
const Tint kEpoch[] = {
    {"#E0A030", "#FFE08A"},  // 0 hero
    {"#8C5A2B", "#E8D9B5"},  // 1 stone
    {"#C9A227", "#F6EECE"},  // 2 bronze
    {"#C0392B", "#F5D5C8"},  // 3 feudal
    {"#5D6D7E", "#D6DEE4"},  // 4 steam
    {"#2E8B57", "#CDEBD6"},  // 5 industry
    {"#2E86C1", "#CFE5F4"},  // 6 ocean
    {"#8E44AD", "#E6D3EE"},  // 7 information
    {"#E67E22", "#FBE0C4"},  // 8
    {"#27AE60", "#D0F0DC"},  // 9
    {"#34495E", "#D5DBE1"},  // 10
};
const Tint& EpochTint(int e) {
    return kEpoch[e < 0 || e > 10 ? 0 : e];
}

// Rarities R, SR, SSR, SSSR (1-4): frame colour and its light.
const Tint kRarity[] = {
    {"#7F8C8D", "#E0E4E5"}, {"#2E86C1", "#CFE5F4"}, {"#8E44AD", "#E6D3EE"}, {"#E0A030", "#FFE08A"}};
const char* const kRarityName[] = {"R", "SR", "SSR", "SSSR"};

// ---------------------------------------------------------------- svg text

std::string Num(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    std::string s = b;
    if (s.size() > 2 && s.ends_with(".0")) s.resize(s.size() - 2);
    return s;
}

std::string Svg(int w, int h, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
           std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">\n" +
           body + "</svg>\n";
}

std::string Stroke(const char* colour = kInk, int width = kStroke) {
    return std::string(" stroke=\"") + colour + "\" stroke-width=\"" + std::to_string(width) +
           "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

std::string Circle(double cx, double cy, double r, const char* fill, bool outline = true) {
    return "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" + fill +
           "\"" + (outline ? Stroke() : "") + "/>\n";
}

std::string Rect(double x, double y, double w, double h, double r, const char* fill, bool outline = true) {
    return "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) +
           "\" rx=\"" + Num(r) + "\" fill=\"" + fill + "\"" + (outline ? Stroke() : "") + "/>\n";
}

std::string Path(const std::string& d, const char* fill, const char* stroke = kInk) {
    return "<path d=\"" + d + "\" fill=\"" + fill + "\"" + (stroke ? Stroke(stroke) : "") + "/>\n";
}

// A shape of the 100-unit emblem box, moved to (x, y) and scaled to `size` units.
// A small emblem keeps its lines near the one width on screen: they thicken as it shrinks.
std::string Place(std::string shape, double x, double y, double size) {
    const std::string from = "stroke-width=\"" + std::to_string(kStroke) + "\"";
    const std::string to = "stroke-width=\"" + Num(std::max<double>(kStroke, 330.0 / size)) + "\"";
    for (size_t at = shape.find(from); at != std::string::npos; at = shape.find(from, at + to.size()))
        shape.replace(at, from.size(), to);
    return "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(size / 100.0) + ")\">\n" +
           shape + "</g>\n";
}

// ---------------------------------------------------------------- emblems (100-unit box)

// The lines of the army, and the emblems the other families use.
enum class Line { Melee, Bow, Charge, Gun, Siege, Air, Sea, Hero, Boss };

std::string Emblem(Line line, const char* fill) {
    // Emblems are drawn in ink on `fill` ground; strokes thicker than the outline would read
    // as blobs at 24 px, so they use the one width as well (scaled with the emblem).
    switch (line) {
        case Line::Melee:  // a sword
            return Path("M50 8 L60 22 L56 66 L44 66 L40 22 Z", fill) + Path("M28 66 L72 66", "none") +
                   Path("M50 66 L50 90", "none") + Circle(50, 92, 5, fill);
        case Line::Bow:  // a bow and its arrow
            return Path("M30 10 Q84 50 30 90", "none") + Path("M30 10 L30 90", "none") +
                   Path("M18 50 L82 50", "none") + Path("M82 50 L70 42 L70 58 Z", fill);
        case Line::Charge:  // a horse's head
            return Path("M26 90 L34 52 Q30 30 46 16 L54 10 L56 20 Q76 26 84 52 L74 58 L60 46 L56 90 Z",
                        fill) +
                   Circle(56, 32, 3, kInk, false);
        case Line::Gun:  // a rifle
            return Path("M10 44 L78 44 L78 36 L90 36 L90 52 L50 52 L40 70 L26 70 L32 52 L10 52 Z", fill);
        case Line::Siege:  // a cannon on its wheel
            return Path("M14 38 L74 22 L80 42 L22 60 Z", fill) + Circle(44, 66, 20, fill) +
                   Circle(44, 66, 5, kInk, false);
        case Line::Air:  // an aeroplane seen from above
            return Path(
                "M50 8 Q58 16 56 40 L92 56 L92 64 L56 56 L54 80 L68 90 L32 90 L46 80 L44 56 L8 64 L8 56 L44 "
                "40 "
                "Q42 16 50 8 Z",
                fill);
        case Line::Sea:  // an anchor
            return Circle(50, 18, 9, "none") + Path("M50 27 L50 88", "none") + Path("M32 40 L68 40", "none") +
                   Path("M16 60 Q20 88 50 88 Q80 88 84 60", "none") +
                   Path("M16 60 L10 70 M84 60 L90 70", "none");
        case Line::Hero:  // a crown
            return Path("M12 78 L16 26 L34 50 L50 18 L66 50 L84 26 L88 78 Z", fill) + Circle(50, 62, 6, kRed);
        case Line::Boss:  // a horned skull
            return Path("M18 18 Q14 40 30 48 M82 18 Q86 40 70 48", "none") +
                   Path("M28 46 Q28 22 50 22 Q72 22 72 46 L72 66 L62 72 L62 84 L38 84 L38 72 L28 66 Z",
                        fill) +
                   Circle(40, 50, 6, kRed, false) + Circle(60, 50, 6, kRed, false);
    }
    return {};
}

// The industries 1-10 (development rows, slots, the giants' effects): one tool each.
std::string IndustryEmblem(int i, const char* fill) {
    switch ((i - 1) % 10 + 1) {
        case 1:  // wheat
            return Path("M50 92 L50 20", "none") + Path("M50 30 Q36 24 34 12 Q48 16 50 30 Z", fill) +
                   Path("M50 30 Q64 24 66 12 Q52 16 50 30 Z", fill) +
                   Path("M50 52 Q36 46 34 34 Q48 38 50 52 Z", fill) +
                   Path("M50 52 Q64 46 66 34 Q52 38 50 52 Z", fill) +
                   Path("M50 74 Q36 68 34 56 Q48 60 50 74 Z", fill) +
                   Path("M50 74 Q64 68 66 56 Q52 60 50 74 Z", fill);
        case 2:  // a tree
            return Path("M44 92 L44 66 L56 66 L56 92 Z", fill) + Path("M50 8 L84 66 L16 66 Z", fill);
        case 3:  // a fish
            return Path("M12 50 Q40 16 72 50 Q40 84 12 50 Z", fill) + Path("M72 50 L92 32 L92 68 Z", fill) +
                   Circle(30, 46, 4, kInk, false);
        case 4:  // a pickaxe
            return Path("M14 34 Q50 4 86 34 Q50 22 14 34 Z", fill) + Path("M50 22 L50 92", "none");
        case 5:  // a house
            return Path("M14 48 L50 14 L86 48 L76 48 L76 88 L24 88 L24 48 Z", fill) +
                   Rect(42, 62, 16, 26, 2, kCream);
        case 6:  // a hammer on an anvil
            return Path("M16 70 L84 70 L74 86 L26 86 Z", fill) + Path("M30 14 L62 14 L62 34 L30 34 Z", fill) +
                   Path("M46 34 L46 60", "none");
        case 7:  // a cog
            return Path(
                       "M44 8 L56 8 L58 20 L70 26 L80 18 L88 28 L80 38 L84 50 L96 52 L96 64 L84 66 L80 76 "
                       "L88 86 L78 94 "
                       "L68 86 L56 90 L54 98 L44 98 L42 90 L30 86 L20 94 L10 86 L18 76 L14 66 L4 64 L4 52 "
                       "L14 50 L18 "
                       "38 L10 28 L20 18 L30 26 L42 20 Z",
                       fill) +
                   Circle(50, 56, 14, kCream);
        case 8:  // a flask
            return Path("M40 10 L60 10 L60 38 L84 84 Q86 92 76 92 L24 92 Q14 92 16 84 L40 38 Z", fill) +
                   Path("M28 70 L72 70", "none");
        case 9:  // a lightning bolt
            return Path("M58 6 L20 56 L46 56 L38 94 L80 40 L54 40 Z", fill);
        case 10:  // a rocket
            return Path("M50 6 Q74 26 70 66 L30 66 Q26 26 50 6 Z", fill) +
                   Path("M30 52 L14 78 L32 72 Z", fill) + Path("M70 52 L86 78 L68 72 Z", fill) +
                   Circle(50, 38, 8, kCream) + Path("M42 72 L50 94 L58 72 Z", kRed);
    }
    return {};
}

// The giants' props 1-4 (the effects 11-14): a scroll, a gem, a shield, a banner.
std::string PropEmblem(int i, const char* fill) {
    switch ((i - 1) % 4 + 1) {
        case 1:
            return Path("M22 20 L78 20 L78 80 L22 80 Z", fill) +
                   Path("M34 38 L66 38 M34 52 L66 52 M34 66 L56 66", "none");
        case 2:
            return Path("M30 16 L70 16 L88 40 L50 90 L12 40 Z", fill) +
                   Path("M12 40 L88 40 M30 16 L50 40 L70 16", "none");
        case 3:
            return Path("M50 8 L86 20 Q86 66 50 92 Q14 66 14 20 Z", fill) +
                   Path("M50 22 L50 78 M28 44 L72 44", "none");
        default:
            return Path("M24 92 L24 8", "none") + Path("M24 12 L82 12 L70 32 L82 52 L24 52 Z", fill);
    }
}

// ---------------------------------------------------------------- families

// A soldier kind: its line, its epoch (colour), and whether it is its type's second kind.
struct Kind {
    Line line;
    int epoch;
    bool second;
};

// The kinds by id. Epochs and kinds follow the soldier table; the lines follow the unit classes.
const std::map<std::string, Line>& LineById() {
    static const std::map<std::string, Line> m = {
        {"A1", Line::Melee},
        {"B1", Line::Melee},
        {"C11", Line::Melee},
        {"C12", Line::Melee},
        {"D11", Line::Melee},
        {"D12", Line::Melee},
        {"E11", Line::Melee},
        {"F11", Line::Melee},
        {"F12", Line::Melee},
        {"G11", Line::Melee},
        {"StoneMan", Line::Melee},
        {"A2", Line::Bow},
        {"B2", Line::Bow},
        {"C21", Line::Bow},
        {"C22", Line::Bow},
        {"D21", Line::Gun},
        {"D22", Line::Gun},
        {"E21", Line::Gun},
        {"E22", Line::Siege},
        {"F21", Line::Siege},
        {"F22", Line::Gun},
        {"G21", Line::Gun},
        {"G22", Line::Gun},
        {"E41", Line::Gun},
        {"G42", Line::Gun},
        {"B3", Line::Charge},
        {"C31", Line::Charge},
        {"C32", Line::Charge},
        {"D31", Line::Charge},
        {"D32", Line::Charge},
        {"E31", Line::Charge},
        {"E32", Line::Charge},
        {"E12", Line::Charge},
        {"G12", Line::Charge},
        {"Z6_b", Line::Charge},
        {"B4", Line::Siege},
        {"C41", Line::Siege},
        {"C42", Line::Siege},
        {"D41", Line::Siege},
        {"D42", Line::Siege},
        {"E42", Line::Siege},
        {"F41", Line::Siege},
        {"F42", Line::Siege},
        {"G41", Line::Siege},
        {"F31", Line::Air},
        {"F32", Line::Air},
        {"G31", Line::Air},
        {"G32", Line::Air},
        {"G71_f", Line::Air},
        {"G72_f", Line::Air},
        {"G82_d", Line::Air},
        {"G51", Line::Sea},
        {"G52", Line::Sea},
        {"G61", Line::Sea},
        {"G62", Line::Sea},
        {"G71", Line::Sea},
        {"G72", Line::Sea},
        {"G81", Line::Sea},
        {"G82", Line::Sea},
        {"_VizoreRod", Line::Hero},
        {"_VizoreRod_Sea", Line::Hero},
        {"Varkel", Line::Hero},
        {"Varkel1", Line::Hero},
        {"Varkel2", Line::Hero},
        {"Varkel3", Line::Hero},
        {"Varkel4", Line::Hero},
    };
    return m;
}

// The kind of an id: the table's line, else a boss ("Z…", "WorldBoss…") or the melee line.
Kind KindOf(const std::string& id, int epoch) {
    const auto& m = LineById();
    Line line = Line::Melee;
    if (auto it = m.find(id); it != m.end())
        line = it->second;
    else if (id.starts_with("Z") || id.starts_with("WorldBoss") || id.starts_with("Robot") ||
             id == "BossBomb")
        line = Line::Boss;
    if (epoch < 0 && !id.empty() && id[0] >= 'A' && id[0] <= 'G') epoch = id[0] - 'A' + 1;
    if (line == Line::Hero) epoch = 0;
    bool second = id.size() == 3 && id[2] == '2' && id[0] >= 'C' && id[0] <= 'G';
    if (id == "A2" || id == "B2" || id == "B4") second = false;
    return {line, epoch < 0 ? 7 : epoch, second};
}

// A soldier's portrait, 128 units: an epoch disc, the figure in the epoch's colour and the
// line's emblem on a badge. The outside stays clear, so the battle can stand it on the ground.
std::string SoldierPortrait(const Kind& k) {
    const Tint& t = EpochTint(k.epoch);
    std::string b = Circle(64, 64, 58, t.pale);
    bool boss = k.line == Line::Boss;
    // Shoulders, closed along the disc's inner edge.
    b += Path("M30 108 Q30 76 64 74 Q98 76 98 108 A52 52 0 0 1 30 108 Z", boss ? kInk : t.main);
    if (k.second) b += Path("M42 84 L86 106", "none", kCream);
    // The head, and the epoch's headgear.
    b += Circle(64, 50, boss ? 24 : 20, boss ? t.main : kPaper);
    if (boss) {
        b += Path("M44 34 Q30 26 32 10 Q44 20 50 28 Z", kCream) +
             Path("M84 34 Q98 26 96 10 Q84 20 78 28 Z", kCream);
        b += Circle(56, 48, 4, kRed, false) + Circle(72, 48, 4, kRed, false);
    } else if (k.line == Line::Hero) {
        b += Path("M44 36 L46 18 L56 28 L64 14 L72 28 L82 18 L84 36 Z", kGold);
    } else {
        switch (k.epoch) {
            case 1:  // a headband
                b += Path("M44 44 L84 44", "none", t.main);
                break;
            case 2:
            case 3:  // a crested helmet
                b += Path("M44 46 Q44 28 64 28 Q84 28 84 46 Z", t.main) + Path("M64 28 L64 16", "none");
                break;
            case 4:  // a tall cap
                b += Path("M48 42 L50 20 L78 20 L80 42 Z", t.main);
                break;
            default:  // a brimmed helmet
                b += Path("M40 46 Q42 26 64 26 Q86 26 88 46 Z", t.main);
        }
    }
    b += Circle(98, 98, 26, kCream) + Place(Emblem(k.line, t.main), 80, 80, 36);
    return Svg(128, 128, b);
}

// A soldier's skill button, 128 units: the line's emblem large on the epoch's colour; the second
// picture (the military screen's) rings it in gold.
std::string SkillIcon(const Kind& k, bool ringed) {
    const Tint& t = EpochTint(k.epoch);
    std::string b = ringed ? Rect(4, 4, 120, 120, 28, kGold) + Rect(16, 16, 96, 96, 20, t.main)
                           : Rect(6, 6, 116, 116, 28, t.main);
    b += Place(Emblem(k.line, kCream), 24, 24, 80);
    return Svg(128, 128, b);
}

// A numbered skill of a hero or world boss: its emblem and n pips, no digits.
std::string NumberedSkill(Line line, int n, bool ringed) {
    const Tint& t = line == Line::Hero ? kEpoch[0] : kEpoch[3];
    std::string b = ringed ? Rect(4, 4, 120, 120, 28, kGold) + Rect(16, 16, 96, 96, 20, t.main)
                           : Rect(6, 6, 116, 116, 28, t.main);
    b += Place(Emblem(line, kCream), 30, 20, 68);
    for (int i = 0; i < n; ++i) b += Circle(64 - (n - 1) * 9 + i * 18, 100, 6, kCream);
    return Svg(128, 128, b);
}

// A giant's card picture (192 × 256) or portrait (128): a tall figure in a robe of one of eight
// colours, its effect's emblem on the chest, on the rarity's light ground; gods stand in rays.
std::string Giant(int id, int rarity, int impact, bool god, bool portrait) {
    const Tint& r = kRarity[std::clamp(rarity, 1, 4) - 1];
    const Tint& robe = kEpoch[1 + (id - 1) % 7 + (god ? 0 : 0)];
    const char* ground = god ? kGold : r.pale;
    std::string b;
    int w = portrait ? 128 : 192, h = portrait ? 128 : 256;
    b += Rect(3, 3, w - 6, h - 6, portrait ? 20 : 16, ground);
    if (god) {
        // Rays inside the plate (there is no clipping in the loader's SVG subset).
        const double cx = w / 2.0, cy = portrait ? 56 : 96, len = std::min(w, h) / 2.0 - 10;
        for (int i = 0; i < 8; ++i) {
            double a = i * 3.14159265 / 4;
            b += Path("M" + Num(cx) + " " + Num(cy) + " L" + Num(cx + std::cos(a - 0.2) * len) + " " +
                          Num(cy + std::sin(a - 0.2) * len) + " L" + Num(cx + std::cos(a + 0.2) * len) + " " +
                          Num(cy + std::sin(a + 0.2) * len) + " Z",
                      "#FFF3C4", nullptr);
        }
    }
    // The figure in the 192 × 256 frame; the portrait shows its head and shoulders.
    std::string fig;
    fig += Path("M36 250 L48 150 Q52 120 96 116 Q140 120 144 150 L156 250 Z", robe.main);
    fig += Circle(96, 84, 38, kPaper);
    int hat = ((id - 1) / 7) % 4;
    if (god)
        fig +=
            Circle(96, 40, 26, "none") + Path("M66 62 L72 36 L86 50 L96 28 L106 50 L120 36 L126 62 Z", kGold);
    else if (hat == 0)
        fig += Path("M58 72 Q58 40 96 40 Q134 40 134 72 Z", robe.main);
    else if (hat == 1)
        fig += Path("M62 60 L96 22 L130 60 Z", robe.main);
    else if (hat == 2)
        fig += Path("M56 70 Q96 50 136 70", "none", robe.main);
    else
        fig += Path("M60 56 Q50 30 70 36 M132 56 Q142 30 122 36", "none") +
               Path("M64 60 Q96 44 128 60", "none", robe.main);
    fig += Circle(82, 86, 4, kInk, false) + Circle(110, 86, 4, kInk, false);
    fig += Circle(96, 186, 30, kCream);
    const std::string em = impact >= 11  ? PropEmblem(impact - 10, robe.main)
                           : impact >= 1 ? IndustryEmblem(impact, robe.main)
                                         : Emblem(god ? Line::Hero : Line::Melee, robe.main);
    fig += Place(em, 72, 162, 48);
    if (portrait)
        b += "<g transform=\"translate(-32 -30)\">\n" + fig + "</g>\n";
    else
        b += fig;
    // The rarity's colour closes the picture, so a card reads its rarity even without its frame.
    b += "<rect x=\"3\" y=\"3\" width=\"" + std::to_string(w - 6) + "\" height=\"" + std::to_string(h - 6) +
         "\" rx=\"" + std::string(portrait ? "20" : "16") + "\" fill=\"none\"" + Stroke(r.main) + "/>\n";
    return Svg(w, h, b);
}

// A rarity frame (transparent inside): R plain, SR with corner studs, SSR with corner gems,
// SSSR with gems and a crest. w × h at the card's size.
std::string RarityFrame(int rarity, int w, int h, bool light = false) {
    const Tint& t = kRarity[rarity - 1];
    const int band = 12;
    std::string b = "<path fill-rule=\"evenodd\" d=\"M4 4 H" + Num(w - 4) + " V" + Num(h - 4) + " H4 Z M" +
                    Num(4 + band) + " " + Num(4 + band) + " V" + Num(h - 4 - band) + " H" +
                    Num(w - 4 - band) + " V" + Num(4 + band) + " Z\" fill=\"" + (light ? t.pale : t.main) +
                    "\"" + Stroke() + "/>\n";
    if (rarity >= 2)
        for (auto [x, y] : {std::pair{10.0, 10.0}, {w - 10.0, 10.0}, {10.0, h - 10.0}, {w - 10.0, h - 10.0}})
            b += rarity >= 3
                     ? Path("M" + Num(x) + " " + Num(y - 10) + " L" + Num(x + 10) + " " + Num(y) + " L" +
                                Num(x) + " " + Num(y + 10) + " L" + Num(x - 10) + " " + Num(y) + " Z",
                            kCream)
                     : Circle(x, y, 6, kCream);
    if (rarity == 4)
        b += Path("M" + Num(w / 2.0 - 26) + " 16 L" + Num(w / 2.0 - 18) + " 0 L" + Num(w / 2.0) + " 10 L" +
                      Num(w / 2.0 + 18) + " 0 L" + Num(w / 2.0 + 26) + " 16 Z",
                  kGold);
    return Svg(w, h, b);
}

// A rarity badge (96 × 48): a plate of the rarity's colour holding as many gems as its rank.
std::string RarityBadge(int rarity) {
    const Tint& t = kRarity[rarity - 1];
    std::string b = Rect(4, 6, 88, 36, 18, t.main);
    for (int i = 0; i < rarity; ++i) {
        double x = 48 - (rarity - 1) * 9 + i * 18;
        b += Path("M" + Num(x) + " 14 L" + Num(x + 7) + " 24 L" + Num(x) + " 34 L" + Num(x - 7) + " 24 Z",
                  kCream);
    }
    return Svg(96, 48, b);
}

// A star (64), in one of six colours: the star count's colour of the cards.
std::string Star(const char* fill) {
    return Svg(64, 64, Path("M32 4 L40 23 L60 24 L45 37 L50 58 L32 47 L14 58 L19 37 L4 24 L24 23 Z", fill));
}
const char* const kStarColour[] = {"#FFD54F", "#E67E22", "#E53935", "#8E44AD", "#2E86C1", "#3FA34D"};

// An avatar frame (128, transparent inside): a ring of a colour by id with a different crest.
std::string AvatarFrame(int id) {
    const Tint& t = kEpoch[1 + (id - 1) % 7];
    std::string b =
        "<path fill-rule=\"evenodd\" d=\"M64 4 A60 60 0 1 1 63.9 4 Z M64 18 A46 46 0 1 0 64.1 18 Z\" "
        "fill=\"" +
        std::string(t.main) + "\"" + Stroke() + "/>\n";
    switch ((id - 1) % 3) {
        case 0:
            b += Path("M48 14 L56 0 L64 10 L72 0 L80 14 Z", kGold);
            break;
        case 1:
            b += Circle(64, 8, 8, kGold) + Circle(8, 64, 6, kCream) + Circle(120, 64, 6, kCream);
            break;
        default:
            b += Path("M30 110 L44 124 L20 126 Z", kGold) + Path("M98 110 L84 124 L108 126 Z", kGold);
    }
    return Svg(128, 128, b);
}

// An epoch badge (128): a shield of the epoch's colour holding as many pips as the epoch (up to
// ten, in two rows), so epochs read without digits.
std::string EpochBadge(int e) {
    const Tint& t = EpochTint(e);
    std::string b = Path("M64 6 L118 22 Q118 88 64 122 Q10 88 10 22 Z", t.main);
    int n = std::clamp(e, 1, 10);
    int top = std::min(n, 5), bottom = n - top;
    for (int i = 0; i < top; ++i) b += Circle(64 - (top - 1) * 10 + i * 20, 48, 6, kCream);
    for (int i = 0; i < bottom; ++i) b += Circle(64 - (bottom - 1) * 10 + i * 20, 74, 6, kCream);
    return Svg(128, 128, b);
}

// An epoch banner (256 x 96): a ribbon of the epoch's colour, its pips along the bottom edge and
// room in the middle for the screen's own title.
std::string EpochBanner(int e) {
    const Tint& t = EpochTint(e);
    std::string b = Path("M4 30 L36 30 L36 84 L20 72 L4 84 Z", t.main) +
                    Path("M252 30 L220 30 L220 84 L236 72 L252 84 Z", t.main);
    b += Rect(24, 8, 208, 66, 14, t.main) + Rect(38, 18, 180, 46, 10, t.pale);
    int n = std::clamp(e, 1, 10);
    for (int i = 0; i < n; ++i) b += Circle(128 - (n - 1) * 8 + i * 16, 84, 5, kCream);
    return Svg(256, 96, b);
}

// An industry icon (128): the industry's tool on a round plate.
std::string IndustryIcon(int i) {
    const Tint& t = kEpoch[1 + (i - 1) % 7];
    return Svg(128, 128, Circle(64, 64, 58, t.pale) + Place(IndustryEmblem(i, t.main), 22, 22, 84));
}

// One frame (160) of an industry row's animation: the industry's tool on the epoch's plate, the
// tool swinging and bobbing a little from frame to frame; frame 0 is the still.
std::string IndustryFrame(int epoch, int industry, int frame, int frames) {
    const Tint& t = EpochTint(epoch);
    const double phase = frames > 1 ? 6.2831853 * frame / frames : 0;
    const double lift = -6 * std::sin(phase), turn = 8 * std::sin(phase + 1.5707963);
    std::string tool = Place(IndustryEmblem(industry, t.main), 30, 30 + lift, 100);
    tool = "<g transform=\"rotate(" + Num(frames > 1 ? turn : 0) + " 80 80)\">\n" + tool + "</g>\n";
    return Svg(160, 160, Circle(80, 80, 72, t.pale) + Rect(40, 132, 80, 10, 5, t.main) + tool);
}

// A revolution slot's symbol (160): one of the ten industries' tools on a card, each its colour.
std::string RevolutionThing(int n) {
    const Tint& t = kEpoch[1 + n % 10];
    return Svg(160, 160,
               Rect(8, 8, 144, 144, 24, "#FFF8E7") + Circle(80, 80, 56, t.pale, false) +
                   Place(IndustryEmblem(n + 1, t.main), 30, 30, 100));
}

// A prop (128): its shape on a plate of its rarity's colours.
std::string PropIcon(int shape, int rarity) {
    const Tint& t = kRarity[std::clamp(rarity, 1, 4) - 1];
    int i = shape;
    return Svg(128, 128, Circle(64, 64, 58, t.pale) + Place(PropEmblem(i, t.main), 22, 22, 84));
}

// Every industry at once: three tools fanned on one plate.
std::string AllIndustriesIcon() {
    const Tint& t = kEpoch[5];
    return Svg(128, 128,
               Circle(64, 64, 58, t.pale) + Place(IndustryEmblem(1, t.main), 14, 30, 48) +
                   Place(IndustryEmblem(7, t.main), 40, 14, 48) +
                   Place(IndustryEmblem(5, t.main), 66, 30, 48));
}

// ---------------------------------------------------------------- input

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

nlohmann::json ReadJson(const fs::path& p) {
    auto j = nlohmann::json::parse(ReadText(p), nullptr, false);
    if (j.is_discarded()) {
        std::fprintf(stderr, "picture-generator: %s does not read as JSON\n", p.string().c_str());
        return nlohmann::json::object();
    }
    return j;
}

struct Out {
    fs::path root;
    std::set<std::string> written;
    int changed = 0;
    bool ok = true;

    // `path` without extension, as the game names it.
    void Put(const std::string& path, const std::string& svg) {
        if (!written.insert(path).second) return;
        fs::path file = root / (path + ".svg");
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (fs::exists(file, ec) && ReadText(file) == svg) return;
        std::ofstream o(file, std::ios::binary | std::ios::trunc);
        o << svg;
        if (!o) {
            std::fprintf(stderr, "picture-generator: cannot write %s\n", file.string().c_str());
            ok = false;
        }
        ++changed;
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: picture-generator ASSETS OUT\n");
        return 2;
    }
    const fs::path assets = argv[1];
    Out out;
    out.root = argv[2];

    // Soldiers: every row of the soldier table, every icon of the asset table, and the kinds the
    // game names by type (heroes, summons, world bosses).
    std::map<std::string, int> epochs;
    {
        std::istringstream csv(ReadText(assets / "Config/Soldier/soldier.csv"));
        std::string line;
        for (int n = 0; std::getline(csv, line); ++n) {
            if (n < 2 || line.empty()) continue;
            std::string id = line.substr(0, line.find(','));
            size_t a = line.find(',') + 1;
            epochs[id] = std::atoi(line.substr(a, line.find(',', a) - a).c_str());
        }
    }
    for (const auto& row : ReadJson(assets / "Config/Soldier/SoldierConfig.json")
                               .value("soldierConfig_AssetItem", nlohmann::json::array())) {
        std::string icon = row.value("icon", "");
        if (icon.starts_with("Sprites/Soldier/")) epochs.emplace(icon.substr(16), -1);
    }
    for (const auto& [id, line] : LineById()) epochs.emplace(id, -1);
    for (const char* id : {"Z0", "Z1", "Z2", "Z3", "Z1_5", "Z1_6", "Z4_3", "Z5_2", "Z6_1", "WorldBoss1",
                           "WorldBoss2", "RobotBomb", "BossBomb"})
        epochs.emplace(id, -1);
    for (const auto& [id, epoch] : epochs) {
        if (id.empty() || id.find_first_of("/\\.") != std::string::npos) continue;
        out.Put("Sprites/Soldier/" + id, SoldierPortrait(KindOf(id, epoch)));
    }

    // Skill buttons, by the skill table's picture paths ("Sprites/Skill/" + kind, + "_1").
    for (const auto& row : ReadJson(assets / "Config/Skills/SkillConfig.json")
                               .value("soldierSkillConfigs", nlohmann::json::array()))
        for (const char* key : {"SkillIcon", "SkillIcon1"}) {
            std::string icon = row.value(key, "");
            if (!icon.starts_with("Sprites/Skill/")) continue;
            std::string id = icon.substr(14);
            bool ringed = id.ends_with("_1");
            std::string kind = ringed ? id.substr(0, id.size() - 2) : id;
            auto e = epochs.find(kind);
            out.Put(icon, SkillIcon(KindOf(kind, e == epochs.end() ? -1 : e->second), ringed));
        }
    for (int n = 1; n <= 4; ++n) {
        out.Put("Sprites/HeroSkill/VizoreRod_" + std::to_string(n), NumberedSkill(Line::Hero, n, false));
        out.Put("Sprites/HeroSkill/VizoreRod_" + std::to_string(n) + "_1",
                NumberedSkill(Line::Hero, n, true));
        out.Put("Sprites/WorldBoss/skill" + std::to_string(n), NumberedSkill(Line::Boss, n, false));
    }
    out.Put("Sprites/WorldBoss/WorldBoss1", SoldierPortrait({Line::Boss, 3, false}));
    out.Put("Sprites/WorldBoss/WorldBoss2", SoldierPortrait({Line::Boss, 6, true}));

    // Giants and god cards: the card picture and the portrait of each row's avatar.
    auto cards = ReadJson(assets / "Config/Giant/SuperCardConfig.json");
    for (const char* list : {"GiantCards", "GodCards"})
        for (const auto& row : cards.value(list, nlohmann::json::array())) {
            std::string avatar = row.value("avatar", "");
            if (avatar.empty() || avatar.find_first_of("/\\.") != std::string::npos) continue;
            bool god = row.value("isGod", false);
            int id = std::atoi(row.value("id", "1").c_str());
            int rarity = std::clamp(row.value("maxLevel", 3) - 2, 1, 4);
            int impact = row.value("impactType", 0);
            out.Put((god ? "Sprites/SuperCard/" : "Sprites/Card/") + avatar,
                    Giant(id, rarity, impact, god, false));
            out.Put((god ? "Sprites/SuperCard/Avatar/" : "Sprites/Portrait/Portrait_") + avatar,
                    Giant(id, rarity, impact, god, true));
        }

    // Rarity: frames, badges, the detail frames, the portrait borders by tier, the prop frames.
    for (int r = 1; r <= 4; ++r) {
        std::string name = kRarityName[r - 1];
        out.Put("Sprites/Card/Frame_" + name, RarityFrame(r, 192, 256));
        out.Put("Sprites/Card/Rarity_" + name, RarityBadge(r));
        out.Put("Sprites/Card/GiantList_Detail/giantdetail_frame_" + name, RarityFrame(r, 192, 256));
        for (int tier = 0; tier <= 2; ++tier)
            out.Put("Sprites/ProtraitBorder/" + std::to_string(tier) + "/" + std::to_string(r),
                    RarityFrame(std::min(4, r + tier), 128, 128, tier == 0 && r == 1));
    }
    out.Put("Sprites/Card/Card/cardfarme_r", RarityFrame(1, 192, 256));
    out.Put("Sprites/Card/Card/cardframe_sr", RarityFrame(2, 192, 256));
    out.Put("Sprites/Card/Card/cardframe_sssr_new", RarityFrame(4, 192, 256));
    out.Put("Sprites/Card/Card/cardframe_sssr_new_trans", RarityFrame(4, 192, 256, true));
    out.Put("Sprites/Card/card_frame", RarityFrame(1, 192, 256, true));

    // Stars by colour; the god cards' stars; the locked and the detail stars.
    for (int s = 1; s <= 6; ++s) {
        out.Put("Sprites/Card/Star/" + std::to_string(s), Star(kStarColour[s - 1]));
        out.Put("Sprites/SuperCard/Star/" + std::to_string(s), Star(kGold));
    }
    out.Put("Sprites/Card/GiantList_Detail/giantdetail_star_unlock", Star(kGold));
    out.Put("Sprites/Card/GiantList/giantlist_star_lock", Star("#8E8E8E"));

    // Avatar frames by the table's rows.
    for (const auto& row : ReadJson(assets / "Config/AvatarFrame/AvatarFrameConfig.json")
                               .value("AvatarFrames", nlohmann::json::array())) {
        std::string path = row.value("path", "");
        if (path.empty() || path.find_first_of("/\\.") != std::string::npos) continue;
        out.Put("Sprites/AvatarFrame/" + path, AvatarFrame(row.value("id", 1)));
    }

    // Epochs: the formation titles, the military tabs, the main screen's and the mission marks.
    for (int e = 1; e <= 10; ++e) {
        std::string n = std::to_string(e);
        out.Put("Sprites/Battle/epoch_" + n, EpochBanner(e));
        out.Put("Sprites/Military/2/epoch" + n, EpochBanner(e));
        out.Put("Sprites/Main/epoch/" + std::to_string(e - 1), EpochBadge(e));
        out.Put("Sprites/MainMission/epoch" + n, EpochBadge(e));
    }

    // Industries: icons, the card slots; the props.
    for (int i = 1; i <= 10; ++i) {
        out.Put("Sprites/ObjectIcon/ObjectIcon_" + std::to_string(i), IndustryIcon(i));
        out.Put("Sprites/Card/Slot_" + std::to_string(i), IndustryIcon(i));
    }
    out.Put("Sprites/ObjectIcon/ObjectIcon_0", AllIndustriesIcon());
    for (int i = 1; i <= 4; ++i) out.Put("Sprites/PropIcon/M" + std::to_string(i) + "_1", PropIcon(i, i));
    // The awakening props, by the prop table's pictures (below "Sprites/"): shape by id, colour by grade.
    for (const auto& row :
         ReadJson(assets / "Config/GiantPropConfig.json").value("itemList", nlohmann::json::array())) {
        std::string icon = row.value("iconPath", "");
        if (icon.empty() || icon.find("..") != std::string::npos || icon.starts_with("/")) continue;
        out.Put("Sprites/" + icon,
                PropIcon(std::atoi(row.value("id", "1").c_str()), row.value("rare", 1) + 1));
    }

    for (int n = 0; n <= 9; ++n) out.Put("Sprites/Revolution/" + std::to_string(n), RevolutionThing(n));

    // The industry rows' animations: for every sequence of "NewGIF/epoch_<n>[s]/<industry>_config.txt",
    // its pictures ("f-1" … the highest picture its frames name), and the row's low-quality still.
    std::error_code ec;
    for (fs::directory_iterator dir(assets / "NewGIF", ec), end; !ec && dir != end; dir.increment(ec)) {
        const std::string folder = dir->path().filename().string();
        if (!dir->is_directory() || !folder.starts_with("epoch_")) continue;
        const int epoch = std::atoi(folder.c_str() + 6);
        const bool variant = folder.ends_with("s");
        std::error_code inner;
        for (fs::directory_iterator f(dir->path(), inner), fend; !inner && f != fend; f.increment(inner)) {
            const std::string name = f->path().filename().string();
            if (!name.ends_with("_config.txt")) continue;
            const int industry = std::atoi(name.c_str());
            if (industry < 1) continue;
            std::istringstream lines(ReadText(f->path()));
            int pictures = 0;
            for (std::string line; std::getline(lines, line);)
                if (line.starts_with("Frame_")) pictures = std::max(pictures, std::atoi(line.c_str() + 6));
            const std::string row = std::to_string(industry);
            for (int k = 1; k <= pictures; ++k)
                out.Put("NewGIF/" + folder + "/" + row + "/f-" + std::to_string(k),
                        IndustryFrame(epoch, industry, k - 1, pictures));
            if (!variant) out.Put("StaticFrame/" + folder + "/" + row, IndustryFrame(epoch, industry, 0, 1));
        }
    }

    std::printf("picture-generator: %zu pictures, %d written\n", out.written.size(), out.changed);
    return out.ok ? 0 : 1;
}
