// The card query helper: card rows and groups by id, the small tests on the player's giants,
// giant points of duplicates, chance rolls, the card credited for a lucky event, the minister
// slot red dots, the two card scores and the super-card rules. Its four lookup maps are built
// on first use from the card tables, in table order, and kept.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cards/CardCache.h"
#include "cards/CardGroup.h"
#include "cards/CardRarity.h"
#include "cards/EffectType.h"
#include "cards/GodCard.h"
#include "cards/GodCardScoreData.h"
#include "core/Singleton.h"
#include "engine/base/OrderedMap.h"

class CardConfig;
struct DrawActivity;
struct HeroSkillData;
class SuperCardConfig;
struct SuperCardUpgradeItem;

namespace engine {
class GameObject;
class Material;
class Sprite;
class Texture2D;
class Transform;
}  // namespace engine

class CardUtils : public Singleton<CardUtils> {
public:
    using CardMap = engine::OrderedMap<std::string, GodCard>;
    struct IndexedRow {
        const GodCard* row;
        int pos;  ///< in table order
    };

    // The tables and settings in use: the held ones, unless a test gave its own.
    const SuperCardConfig& Tables();
    CardConfig& Settings();
    // Uses these tables and settings from now on (null keeps the held one) and drops the maps.
    void UseConfigForTests(std::shared_ptr<SuperCardConfig> tables,
                           std::shared_ptr<CardConfig> settings = nullptr);

    const CardMap& GetGiantCards();
    const CardMap& GetGodCards();
    const engine::OrderedMap<std::string, CardGroup>& GetCardGroups();
    const engine::OrderedMap<int, GodCardStarScoreData>& GetGodCardStarScoreData();
    // The row, or null with an error naming the id.
    const GodCard* GetCardByID(const std::string& cardID, bool isGod);
    const CardGroup* GetCardGroupByID(const std::string& groupID);

    bool OwnGiant(const std::string& id);
    bool ReachMaxStar(const std::string& id);
    // Owned and at maxAwakeLevel or above.
    bool ReachMaxAwakeStar(const std::string& id);
    // Owned, at its top star or above, and its row awakens further.
    bool IsAwakeGiant(const std::string& id);
    // The owned giant's star minus its top star (negative below it); 0 when not owned.
    int GetGiantAwakeLevel(const std::string& id);
    // Owned and the giant points reach the next star's cost; false at a star without a cost.
    bool GiantPointEnough(const std::string& id);
    // Every member owned; an empty group counts as complete, an unknown one does not.
    bool CompleteGroupGiant(const std::string& groupId);
    // Giant points a duplicate is worth; 0 with an error line for an unknown card or max level.
    int GetTransGiantPoint(const std::string& id);
    int GetTransGiantPointByCount(const std::string& id, int count);
    // A uniformly random owned giant; "" when none is owned.
    std::string GetRanGainGiantId();

    // Draws. info may be null (no activity): the table weights alone, and the fallback god card.
    // One weighted draw over the giants (and the god cards with checkSuper), by table weight times
    // the activity coefficient truncated; r runs over 0..sum, and r = sum falls to the first giant.
    CardCache GetRanGiantId(const DrawActivity* info, bool checkSuper);
    // A uniformly random element; "" with an error line for an empty list.
    static std::string GetRanGiantId(const std::vector<std::string>& list);
    // The event pool: the giants by table weight, and the first featured god card ("7" without
    // one) for 21 further values.
    CardCache GetRanLinkGiantId(const DrawActivity* info);
    // Featured id → coefficient; god cards under id + "_super".
    static std::map<std::string, double> getActivityGiantMap(const DrawActivity* info, bool checkSuper);
    // Giants only (god cards are skipped); an unknown id counts as not drawn.
    bool IsDrawSR(const std::vector<CardCache>& list);
    bool IsDrawSSR(const std::vector<CardCache>& list);
    bool IsDrawSSR(const std::string& giantId);
    // The index of the first SSSR giant; -1 when none.
    int IsDrawSSSR(const std::vector<CardCache>& list);
    bool IsDrawSSSR(const std::string& giantId);
    static bool IsDrawTargetGiant(const std::vector<CardCache>& list, const std::string& id);
    // Seconds left of a cool-down begun at beginTime (a stamp as decimal text), within [0, duration].
    static double GetRestTime(float duration, const std::string& beginTime);
    // Unix seconds at which the next free single draw opens; 0 while no cool-down runs.
    int64_t GetNextCanDrawTimeS();
    // The multi-draw price factor: halved by a newcomer discount, halved again by the monthly card.
    static double GetDiscount(bool haveMonthCard, int count);

    // A roll in [0, 1] below p.
    static bool ProbEvent(double p);
    // The sum of c1 of the active type-21 effects.
    double GetAdditionProbCoe() const;
    // The card to credit for an effect of that type: a random god card granting it, else a random
    // giant; groups and miracles are never credited.
    std::optional<CardCache> GetEffectGiantId(int effectType) const;
    std::optional<CardCache> GetEffectGiantId(EffectType type) const {
        return GetEffectGiantId(static_cast<int>(type));
    }

    // The slot rate of a giant at a star for an industry (SlotUtils::GetSlotRate), kept per giant
    // and star: the rate reads nothing else that changes while the game runs.
    double CachedSlotRate(const std::string& giantId, int star, int industryIndex);
    // Forgets the kept slot rates; every effect rebuild calls it.
    void ClearSlotRateCache() { slotRates_.clear(); }
    // An unseated owned giant would do better in the slot (any, when it is empty).
    bool ShowRedPoint_AdditionCardSlot(int industryIndex);
    bool ShowRedPoint_AdditionCardPage();

    int CalculateGiantCardScore();
    int CalculateGodCardScore();

    const SuperCardUpgradeItem* GETSuperCardUpgrade(const std::string& id, int level);
    // The held card's next step can be paid now.
    bool SuperGiantCanLevelUp(const std::string& id);
    int GetSuperCardHighStar();
    // The chips and giant points of one surplus copy at that level: the first convert row of
    // that star; (0, 0) when none.
    std::pair<int, int> GetGodCardConvertResult(int level);

    // A coefficient of the skill of that star (0 when the card, star or coefficient is missing).
    double GetSkillParam(const std::string& id, bool isGod, int star, int index);

    // Texts. The word lists hold word keys: industries 1–10, map resources 1–2, terrains 0–3,
    // army and navy soldier kinds 1–4.
    static const std::array<const char*, 10> industryName;
    static const std::array<const char*, 2> mineType;
    static const std::array<const char*, 4> terrainType;
    static const std::array<const char*, 4> normalEpochSoldier;
    static const std::array<const char*, 4> normalEpoch7SeaSoldier;

    // The localized description template of an effect type ("技能{t+1}描述"): {0} the target,
    // the coefficients after it (from {0} when the type has no target).
    static std::string GetEffectDescByType(int effectType);
    // Renumbers the placeholders {0}…{5} so the ones left run from {0} without gaps.
    static void CleanFormatStr(std::string& s);
    // Fills {i} with coes[i] at one decimal at most, in red tags (a blank each side) with useRed.
    static std::string CFormat(const std::string& format, const std::vector<double>& coes, bool useRed);
    // The word of the target of that effect type; "" for types without a target word.
    static std::string GetFixedCoeStr(int effectType, int target);
    // The coefficient positions shown as percentages; [-1] for none.
    static std::vector<int> GetProbCoeIndex(int effectType);
    static std::string GetSoliderTypeStr(int kind, bool isNavy);
    // One line per skill (a target list may give one line per target), joined by "\n".
    static std::string GetEffectDes(const std::vector<CardSkill>& skills, bool useRedFont, bool isGod);
    std::string GetCardEffectDes(const std::string& cardID, int level, bool isGod, bool useRedFont);
    // Every active effect of the giants (or of the god cards) summed up, one line each ending "\n".
    std::string GetAllEffectCombineDes(bool isGod);
    // The type's template with each placeholder replaced by replaceStr.
    static std::string GetEffectDescByMiracle(int effectType, const std::string& replaceStr);
    // Every number of the text (with a minus, a decimal part and a percent sign) in red tags.
    static std::string GetRedFontStr(const std::string& text);
    // The hero skill of that id in the hero's configuration (held by the configuration cache);
    // null with an error line when the configuration or the skill is missing.
    static const HeroSkillData* GetHeroSkill(int heroSoldierType, int skillId);

    // Pictures.
    // The sprite through the asset loader; one the assets lack is its labelled placeholder.
    static std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path);
    // The giant card's avatar texture; null when the card is unknown.
    std::shared_ptr<engine::Texture2D> GetSprite(const std::string& id);
    // The card's portrait; null when the card is unknown.
    std::shared_ptr<engine::Sprite> GetPortrait(const std::string& id, bool isGod);
    // A sprite showing the whole texture, pivot centred; null for none.
    static std::shared_ptr<engine::Sprite> WholeSprite(const std::shared_ptr<engine::Texture2D>& texture);
    std::shared_ptr<engine::Sprite> GetCardFrame(int maxStar);
    std::shared_ptr<engine::Sprite> GetCardRarity(int maxStar);
    static std::shared_ptr<engine::Sprite> GetGodFrame();
    // The god frame's shine, drawn over GetGodFrame; one shared material.
    static const std::shared_ptr<engine::Material>& GetGodFrameMaterial();
    static std::shared_ptr<engine::Sprite> getSuperCardFrame();
    static ::CardRarity GetRarity(int maxStar);
    static std::shared_ptr<engine::Texture2D> GetCardDetailFrame(int maxStar);
    // "_En", "_Korean", "_JA"; "" for the Chinese languages.
    static std::string GetResSuffix();
    // Colours 0–3, or -1 the locked star; anything else logs and gives none.
    static std::shared_ptr<engine::Sprite> GetStarSprite(int index);
    // maxLevel star images under frame (copies of "Prefabs/Item/Star_go" where children lack),
    // lit in the colours of curLevel's awakening tier.
    static std::vector<engine::GameObject*> FillStarFrame(int curLevel, int maxLevel,
                                                          engine::Transform* frame);
    std::shared_ptr<engine::Sprite> GetGiantProtaitBorder(const std::string& id);
    // The portrait border of an awakening tier (0–2) and rarity (1 for 3 top stars … 4).
    static std::shared_ptr<engine::Sprite> GetProtaitBorder(int tier, int rarity);
    // Industries 1–10 and the prop icons 11–14; none otherwise.
    static std::shared_ptr<engine::Sprite> GetImpactIcon(int impactType);

    // The "cards" key of the state dump: the table sizes, the owned giants, the slot keys in
    // order, the migration flag, the card score, the held god cards, and the card manager's pool
    // sizes [R, SR, SSR, SSSR], listed entries and industry multipliers.
    static void RegisterStateDump();

private:
    void Build();

    std::shared_ptr<SuperCardConfig> tables_;
    std::shared_ptr<CardConfig> settings_;
    bool built_ = false;
    CardMap _giantCards;
    CardMap _godCards;
    engine::OrderedMap<std::string, CardGroup> _cardGroups;
    engine::OrderedMap<int, GodCardStarScoreData> _godCardLevelScoreData;
    // Id indexes into the two card maps, which never change once built.
    std::unordered_map<std::string, IndexedRow> giantIndex_;
    std::unordered_map<std::string, IndexedRow> godIndex_;
    // The draw's table weights, giants then god cards, and the per-draw scratch copy.
    std::vector<int> drawWeights_;
    int giantWeightSum_ = 0;
    int godWeightSum_ = 0;
    std::vector<int> drawScratch_;
    struct KeptSlotRates {
        int star = 0;
        std::array<double, 10> byIndustry{};
    };
    std::unordered_map<std::string, KeptSlotRates> slotRates_;
};
