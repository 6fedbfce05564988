#!/usr/bin/env python3
"""Writes the campaign level files assets/Config/War/war1.txt .. war34.txt.

Each file: two header lines, then one line per tile:
id,row,col,tile,tag,param,enemyLevel,scene,mapType[,rate]
The first tile line always carries the map type (field 8). Rerun after changing the layout rules.
"""
import os
import random

OUT = os.path.join(os.path.dirname(__file__), "..", "assets", "Config", "War")
LEVELS = 34
LAND_GROUPS = ["Ecoph1_%d" % i for i in range(1, 21)] + ["Ecoph3_%d" % i for i in range(1, 21)]
MIRACLES = {5: 1001, 10: 1002, 15: 1003, 20: 1004, 25: 1005}
SCENES = ["grass", ""]  # the battle runtime has grass and ocean scenes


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


def level(n):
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
        lvl = n * 2 + e
        group = LAND_GROUPS[(n + e) % len(LAND_GROUPS)]
        scene = "ocean" if map_type == 5 else SCENES[(n + e) % len(SCENES)]
        if n == 33 and e == 0:
            scene = "waste"  # the scene name the enemy-value reader guards
        line = ["enemy", group, str(lvl), scene, ""]
        if e == 1:
            line.append(["5e-1", "2e3", "1.5", "3E-1"][n % 4])
        tiles[k] += line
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


def main():
    write(1, [r[1:] if False else r for r in level_one()], 1)
    for n in range(2, LEVELS + 1):
        rows, map_type = level(n)
        write(n, rows, map_type)


if __name__ == "__main__":
    main()
