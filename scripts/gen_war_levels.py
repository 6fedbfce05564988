#!/usr/bin/env python3
"""Writes the campaign level files assets/Config/War/war1.txt .. war34.txt.

Each file: two header lines, then one line per tile:
id,row,col,tile,tag,param,enemyLevel,scene,mapType[,rate]
The first tile line always carries the map type (field 8). Rerun after changing the layout rules
or the tables the curve reads (soldier.csv, ObjectConfig.json, epoch.csv, the Stone Age groups).

The enemies follow the campaign curve: a player arrives at level n after the idle time
IDLE_MINUTES(n) with the iron of the mines of the levels before it and of the industry levels that
the idle time buys, spends it on the Stone Age kinds' levels at soldier.csv's costs, evolves them
into the Bronze Age's at their cap once the player's epoch allows it (after the level that holds
the Stone Age's mission miracle) and levels those on, and fields the epoch's population of them. Each level's strongest tile is that arrival army's power divided by
MARGIN(n), which narrows level by level; the other tiles are weaker. The script also writes the
arrival armies (tests/fixtures/campaign/arrivalN.json) and prints the curve table of
assets/README.md. tests/warmap/CampaignCurveTest.cpp computes the same economy and fights every
tile with those armies.
"""
import csv
import json
import math
import os
import random

ROOT = os.path.join(os.path.dirname(__file__), "..")
OUT = os.path.join(ROOT, "assets", "Config", "War")
ARMIES = os.path.join(ROOT, "tests", "fixtures", "campaign")
LEVELS = 34
# Stone Age groups only: their kinds have positive stats at every level the arrival armies reach
# (an epoch's kinds below their epoch's first level have none), and against the evolved Bronze
# armies they need rates of the Stone Age levels' order (up to about 18).
LAND_GROUPS = ["Ecoph1_%d" % i for i in range(1, 21)]
MIRACLES = {5: 1001, 10: 1002, 15: 1003, 20: 1004, 25: 1005}
SCENES = ["grass", ""]  # the battle runtime has grass and ocean scenes


# ---- the campaign curve


def IDLE_MINUTES(n):
    """The idle time before the arrival at level n, from the first start: it grows steadily."""
    return round(5 * n ** 1.5)


def MARGIN(n):
    """The arrival army's power over the strongest tile's, narrowing towards 2.5. The power counts
    numbers squared, which flatters a crowd against a few strong soldiers: in real battles the
    arrival armies win down to about 1.8 against the small groups."""
    return 2.5 + 2.0 * 0.88 ** (n - 2)


TILE_SHARE = {0: 0.4, 1: 1.0, 2: 0.6, 3: 0.7, 4: 0.8, 5: 0.9}  # of the strongest, by enemy index
ENEMY_KINDS = {1: "A1", 2: "A2", 23: "Z0"}  # the Stone Age groups' soldier types
# The arrival army's kinds by the epoch they belong to: types 1 and 2, each evolving into the next
# epoch's first kind of its type.
ARMY_KINDS = {1: ["A1", "A2"], 2: ["B1", "B2"]}


def read_table(path, skip=2):
    with open(os.path.join(ROOT, "assets", path), encoding="utf-8") as f:
        return list(csv.reader(f))[skip:]


SOLDIERS = {r[0]: r for r in read_table("Config/Soldier/soldier.csv")}
EPOCH_FIRST = {1: 1, 2: 50, 3: 100, 4: 150, 5: 200, 6: 300, 7: 400}
LEVEL_LIMIT = 100  # MilitaryLevelLimit, every type


def epoch_at(n):
    """The player's epoch on arrival at level n. Epoch 1's main missions ask for three researches,
    one revolution and the miracle of their list; the researches cost 10 thousand to 30 million
    coins and the revolution 6.4e13 coins made, which the industry income of industry_iron passes
    within the first half hour, so the miracle decides: the step is taken on the way from the level
    that holds it. Epoch 2's revolution asks for 1.6e16 coins made after the first, some 22 hours
    of that income, more than the campaign's idle time: the campaign's player stays in epoch 2."""
    with open(os.path.join(ROOT, "assets", "Config", "MainMissionConfig.json"), encoding="utf-8") as f:
        missions = json.load(f)["mainMissions"]
    first = next(m for m in missions if m["epoch"] == 1)
    wanted = {int(i) for r in first["MissionReachConfigs"] for i in r["miracleId"]}
    held = max(level for level, miracle in MIRACLES.items() if miracle in wanted)
    return 2 if n > held else 1


def stat(kind, level, attack):
    r = SOLDIERS[kind]
    p = level - EPOCH_FIRST[int(r[1])]
    base, coe1, coe2 = (float(x) for x in (r[5:8] if attack else r[8:11]))
    return coe1 ** p * base + p * coe2


def soldier_power(kind, level, rate=1.0):
    """sqrt(damage a second x health): an army's power is the square of its soldiers' sum."""
    return rate * math.sqrt(stat(kind, level, True) * float(SOLDIERS[kind][18]) * stat(kind, level, False))


def industry_iron(seconds):
    """Iron of the industry levels bought in the idle time: each level after an industry's first
    brings one. Income is each industry's base product times its level, without the milestones,
    cards and research that raise it, and the cheapest income is bought first."""
    with open(os.path.join(ROOT, "assets", "Config", "ObjectConfig.json"), encoding="utf-8") as f:
        caps = json.load(f)["ObjectCaps"]

    def rate(cap, level):
        r = 1.0
        for entry in cap["costAdds"]:
            if level < entry["level"]:
                break
            r = entry["add"]
        return r

    levels = [1] + [0] * (len(caps) - 1)
    coins, t, iron = 0.0, 0.0, 0
    while True:
        income = sum(c["productBase"] * l for c, l in zip(caps, levels))
        best = None
        for i, c in enumerate(caps):
            if levels[i] >= c["levelLimit"]:
                continue
            cost = c["costBase"] * rate(c, levels[i]) ** levels[i]
            if best is None or c["productBase"] / cost > best[0]:
                best = (c["productBase"] / cost, i, cost)
        if best is None:
            return iron
        _, i, cost = best
        wait = max(0.0, (cost - coins) / income)
        if t + wait > seconds:
            return iron
        t += wait
        coins += wait * income - cost
        iron += 1 if levels[i] >= 1 else 0
        levels[i] += 1


def level_cost(kind, level):
    """MilitaryManager::LevelCost: upgrade_base plus upgrade_coe a step since the previous kind's
    maxLevel."""
    r = SOLDIERS[kind]
    pre = int(SOLDIERS[r[3]][4]) if r[3] != "0" else 0
    return int(math.floor((max(level - pre, 1) - 1) * float(r[12]) + float(r[11])))


def bought_levels(iron, epoch):
    """The kinds' levels the iron buys from level 1, the cheaper level first; kinds at their cap
    evolve, keeping the level, while the player's epoch is above theirs."""
    kinds = 1
    levels = {k: 1 for k in ARMY_KINDS[kinds]}
    while True:
        cap = {k: min(LEVEL_LIMIT, int(SOLDIERS[k][4])) for k in levels}
        open_kinds = [k for k in levels if levels[k] < cap[k]]
        if not open_kinds:
            if kinds >= epoch or kinds + 1 not in ARMY_KINDS:
                return levels
            kinds += 1
            levels = {k: levels[SOLDIERS[k][3]] for k in ARMY_KINDS[kinds]}
            continue
        order = list(levels)
        k = min(open_kinds, key=lambda k: (levels[k], order.index(k)))
        cost = level_cost(k, levels[k])
        if cost > iron:
            return levels
        iron -= cost
        levels[k] += 1


def army_counts(levels, epoch):
    """The population of the army's epoch (its kinds', at most the player's), half to each kind,
    each within its own limit: a player who has not evolved yet may not have taken the epoch step."""
    first, second = list(levels)
    fielded = min(epoch, int(SOLDIERS[first][1]))
    population = int(read_table("Config/epoch.csv")[fielded - 1][1])
    counts = {first: min(int(SOLDIERS[first][15]), population // 2)}
    counts[second] = min(int(SOLDIERS[second][15]), population - counts[first])
    return counts


def army_power(levels, epoch):
    counts = army_counts(levels, epoch)
    return sum(counts[k] * soldier_power(k, levels[k]) for k in levels) ** 2


def group_kinds(group):
    with open(os.path.join(ROOT, "assets", "Config", "BattleEnemy", group + ".json"), encoding="utf-8") as f:
        return [ENEMY_KINDS[s["soldierType"]] for s in json.load(f)["soldiersInfo"]]


def group_power(group, level, rate):
    return sum(soldier_power(k, level, rate) for k in group_kinds(group)) ** 2


def rate_text(rate, n):
    """Four digits, in the parser's decimal and exponent forms."""
    exponent = math.floor(math.log10(rate))
    mantissa = round(rate / 10 ** exponent, 3)
    if mantissa >= 10:
        mantissa, exponent = mantissa / 10, exponent + 1
    if exponent == 0:
        return "%g" % mantissa
    return "%g%s%d" % (mantissa, "E" if n % 4 == 3 else "e", exponent)


def parse_rate(text):
    return float(text)


class Arrival:
    def __init__(self, n, mines_before):
        self.minutes = IDLE_MINUTES(n)
        self.iron = mines_before + industry_iron(self.minutes * 60)
        self.epoch = epoch_at(n)
        self.levels = bought_levels(self.iron, self.epoch)
        self.power = army_power(self.levels, self.epoch)


def enemy_for(n, e, arrival):
    """The group, its level and rate for enemy e of level n: the arrival army's level, and the
    rate that puts the group's power at its share of the arrival power over the margin."""
    group = LAND_GROUPS[(n + e) % len(LAND_GROUPS)]
    level = round(sum(arrival.levels.values()) / len(arrival.levels))
    target = arrival.power / MARGIN(n) * TILE_SHARE[e]
    text = rate_text(math.sqrt(target / group_power(group, level, 1.0)), n)
    return group, level, text


def level_one():
    # Small and fixed: the war guide walks 1-2 (the marker's first tile) -> 1-3 -> the first
    # enemy on 2-3, and the battle tests play its two enemies. Five rows by four columns, so that
    # 1-3 is no odd-row edge and rows 2 and 3 lie below the two hill rows (both unreachable).
    rows = [
        (1, 1, "tree"),
        (1, 2, "land", "food2"),
        (1, 3, "land"),
        (1, 4, "tree"),
        (2, 1, "land", "food1"),
        (2, 2, "land", "foodTime", "600"),
        (2, 3, "land", "enemy", "Ecoph1_1", "1", "grass"),
        (2, 4, "land", "food3"),
        (3, 1, "tree"),
        (3, 2, "land", "foodDouble"),
        (3, 3, "tree", "enemy", "Ecoph1_2", "2", "grass"),
        (3, 4, "tree"),
        (4, 1, "hill"),
        (4, 2, "hill2"),
        (4, 3, "hill"),
        (4, 4, "hill2"),
        (5, 1, "hill2"),
        (5, 2, "hill"),
        (5, 3, "hill2"),
        (5, 4, "hill"),
    ]
    return [list(r) for r in rows]


def level(n, arrival):
    rng = random.Random(n)
    map_type = (n - 1) % 5 + 1
    total_rows = 8 + n % 4
    total_cols = 6 + n % 5
    tiles = {}
    for r in range(1, total_rows + 1):
        for c in range(1, total_cols + 1):
            if r > total_rows - 2:
                tile = "hill" if (r + c) % 2 else "hill2"
            elif r % 2 == 1 and c in (1, total_cols):
                tile = "lake" if map_type == 5 else "tree"
            elif map_type == 4 and c == 2 and r > 2:
                tile = "road12"
            elif map_type == 5 and rng.random() < 0.08 and r > 2:
                tile = "lake41"
            else:
                tile = rng.choice(["land", "land", "land", "tree"])
            tiles[(r, c)] = [tile]
    free = [k for k in tiles if k[0] <= total_rows - 2 and not (k[0] % 2 == 1 and k[1] in (1, total_cols))
            and tiles[k][0] in ("land", "tree", "road12") and k != (1, 2)]
    rng.shuffle(free)
    # the carrots stand near the marker's first tile
    near = sorted(free, key=lambda k: (k[0], k[1]))[:3]
    order = [1, 2, 3]
    rng.shuffle(order)
    for k, i in zip(near, order):
        tiles[k] += ["food%d" % i]
        free.remove(k)
    # Land groups on sea maps too: the navy comes only with the last epoch, after the campaign.
    for e in range(3 + n % 4):
        k = free.pop()
        group, lvl, rate = enemy_for(n, e, arrival)
        scene = "ocean" if map_type == 5 else SCENES[(n + e) % len(SCENES)]
        if n == 33 and e == 0:
            scene = "waste"  # the scene name the enemy-value reader guards
        tiles[k] += ["enemy", group, str(lvl), scene, "", rate]
    for _ in range(1 + n % 2):
        tiles[free.pop()] += ["foodTime", str(600 * (1 + n % 3))]
    for _ in range(n % 3):
        tiles[free.pop()] += ["foodDouble"]
    tiles[free.pop()] += ["diamond", str(5 + n)]
    tiles[free.pop()] += ["iron", str(100 * n)]
    if n in MIRACLES:
        tiles[free.pop()] += ["miracle_%d" % MIRACLES[n]]
    lines = []
    for (r, c) in sorted(tiles):
        lines.append([r, c] + tiles[(r, c)])
    return lines, map_type


def write(n, rows, map_type):
    out = ["id,row,col,tile,tag,param,enemyLevel,scene,mapType,rate", "level %d" % n]
    for i, row in enumerate(rows):
        fields = [str(i + 1)] + [str(x) for x in row]
        if len(fields) < 5:
            fields.append("")  # an untagged tile keeps its empty tag field
        if i == 0:
            fields = (fields + [""] * 9)[:9]
            fields[8] = str(map_type)
        line = ",".join(fields)
        if i and len(fields) < 10 and len(fields) > 5:
            line = line.rstrip(",")
        out.append(line)
    with open(os.path.join(OUT, "war%d.txt" % n), "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def write_army(n, arrival):
    counts = army_counts(arrival.levels, arrival.epoch)
    soldiers = []
    for row, kind in enumerate(arrival.levels):
        for i in range(counts[kind]):
            level = arrival.levels[kind]
            soldiers.append({"soliderID": kind, "soliderPos": "%g,0,%g" % (1.5 * i - 0.75 * (counts[kind] - 1), -2 * row),
                             "soldierLevel": level, "soldierAtkSpd": 1, "useBM": False,
                             "soliderAtk": round(stat(kind, level, True), 1),
                             "soliderHp": round(stat(kind, level, False), 1)})
    army = {"hostScene": "Scene_grass_plain", "epoch": arrival.epoch, "heroSkillData": [], "soldierDatas": soldiers}
    os.makedirs(ARMIES, exist_ok=True)
    with open(os.path.join(ARMIES, "arrival%d.json" % n), "w", newline="\n") as f:
        f.write(json.dumps(army, indent=1) + "\n")


def main():
    table = []
    mines = 0
    last = None
    for n in range(1, LEVELS + 1):
        arrival = Arrival(n, mines)
        if n == 1:
            rows, map_type = [r for r in level_one()], 1
        else:
            rows, map_type = level(n, arrival)
        write(n, rows, map_type)
        write_army(n, arrival)
        strongest = 0.0
        for row in rows:
            if len(row) > 3 and row[3] == "enemy":
                rate = parse_rate(row[8]) if len(row) > 8 and row[8] else 1.0
                for kind in group_kinds(row[4]):
                    assert stat(kind, int(row[5]), True) * rate > 0 and stat(kind, int(row[5]), False) * rate > 0
                strongest = max(strongest, group_power(row[4], int(row[5]), rate))
            if len(row) > 3 and row[3] == "iron":
                mines += int(row[4])
        margin = arrival.power / strongest
        if last:
            assert margin < last[0] and margin > 1.5 and arrival.minutes > last[1], (n, margin, last)
            assert arrival.power > last[2], (n, arrival.power, last)
        last = (margin, arrival.minutes, arrival.power)
        table.append("| %d | %s | %s | %d:%02d | %d | %s | %.2f |" % (
            n, "{:,}".format(round(strongest)), "{:,}".format(round(arrival.power)), arrival.minutes // 60,
            arrival.minutes % 60, arrival.iron, ", ".join("%s %d" % kv for kv in arrival.levels.items()), margin))
    print("| level | strongest tile's power | power on arrival | idle time (h:mm) | iron on arrival | levels | margin |")
    print("|---|---|---|---|---|---|---|")
    print("\n".join(table))


if __name__ == "__main__":
    main()
