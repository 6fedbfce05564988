// Archaeology missions by id: the miracle they feed, duration, rewards and the five condition texts.
// Asset "REFU/AlogyMissionConfig".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/ColumnTable.h"
#include "engine/base/Reflect.h"

// One mission is spread over sixteen parallel vectors, tied together by position alone. With id
// {10, 20}, Get_exp(20) reads exp[1], so adding, removing or sorting rows has to be done in every
// column at once.
class AlogyMissionConfig : public KeyedColumnTable<AlogyMissionConfig, int> {
public:
    static constexpr const char* AssetPath = "REFU/AlogyMissionConfig";

    std::vector<int> id;
    // A text key, unlike the mission's own int id.
    std::vector<std::string> miracle_id;
    std::vector<int> miracle_lv;
    std::vector<float> exp;
    std::vector<int> difficulty;
    std::vector<int> weight;
    std::vector<float> fin_time;
    std::vector<int> fixed_rd;
    std::vector<std::string> flex_rd_id;
    std::vector<int> flex_rd_count;
    std::vector<int> cond_member;
    // The five conditions are separate columns rather than a list, so code that goes through them
    // has to call five getters.
    std::vector<std::string> cond_1;
    std::vector<std::string> cond_2;
    std::vector<std::string> cond_3;
    std::vector<std::string> cond_4;
    std::vector<std::string> cond_5;

    // The base class finds rows through this column, so ids should be unique for each mission to
    // be reachable.
    const std::vector<int>& KeyColumn() const { return id; }
    int Get_id(int key) { return Lookup(id, key); }
    // Text columns come back as optionals and have to be tested before use; number columns come
    // back as plain values.
    std::optional<std::string> Get_miracle_id(int key) { return Lookup(miracle_id, key); }
    int Get_miracle_lv(int key) { return Lookup(miracle_lv, key); }
    float Get_exp(int key) { return Lookup(exp, key); }
    int Get_difficulty(int key) { return Lookup(difficulty, key); }
    int Get_weight(int key) { return Lookup(weight, key); }
    float Get_fin_time(int key) { return Lookup(fin_time, key); }
    int Get_fixed_rd(int key) { return Lookup(fixed_rd, key); }
    std::optional<std::string> Get_flex_rd_id(int key) { return Lookup(flex_rd_id, key); }
    int Get_flex_rd_count(int key) { return Lookup(flex_rd_count, key); }
    int Get_cond_member(int key) { return Lookup(cond_member, key); }
    std::optional<std::string> Get_cond_1(int key) { return Lookup(cond_1, key); }
    std::optional<std::string> Get_cond_2(int key) { return Lookup(cond_2, key); }
    std::optional<std::string> Get_cond_3(int key) { return Lookup(cond_3, key); }
    std::optional<std::string> Get_cond_4(int key) { return Lookup(cond_4, key); }
    std::optional<std::string> Get_cond_5(int key) { return Lookup(cond_5, key); }

    // Names every column for reflection; a new vector needs its entry here as well as its getter.
    ENGINE_FIELDS(id, miracle_id, miracle_lv, exp, difficulty, weight, fin_time, fixed_rd, flex_rd_id,
                  flex_rd_count, cond_member, cond_1, cond_2, cond_3, cond_4, cond_5)
};
