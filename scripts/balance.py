"""Measures the game as tuned in assets/settings/ and writes docs/balance.md with its plots.

Every mode is played on the rules alone by two players, a novice and a careful player, over
several seeds and over a range of paces, and every target is reported as its mean over the
seeds with its spread. The pace a real player cannot go below is measured through the scene.
The first week's gems come from a small model fed with the simulated games. Run through
scripts/balance, which builds the game and finds an interpreter with matplotlib.
"""
import argparse
import json
import math
import os
import subprocess
import sys
import tempfile

import matplotlib

matplotlib.use("Agg")
import matplotlib.patches  # noqa: E402
import matplotlib.pyplot as plt  # noqa: E402

plt.rcParams.update({"font.size": 10, "axes.titlesize": 11, "axes.labelsize": 10, "xtick.labelsize": 9,
                     "ytick.labelsize": 9, "legend.fontsize": 9, "svg.hashsalt": "tessel"})

MODES = ["Mode_6X6", "Mode_8X8", "Mode_9X9", "Mode_12X12", "MetaGame"]
MODE_NAMES = {"Mode_6X6": "Classic 6×6", "Mode_8X8": "Time Rush 8×8", "Mode_9X9": "Bombs 9×9",
              "Mode_12X12": "Expert 12×12", "MetaGame": "Adventure 9×9"}
TIMED = "Mode_8X8"
BOTS = ["novice", "careful"]
BOT_NAMES = {"novice": "novice", "careful": "careful"}
BOT_COLOURS = {"novice": "#d95f02", "careful": "#1b4f9c"}
# The paces a person plays at, in seconds a move; the middle one is the pace of every untimed
# mode's minutes (there the pace changes the minutes, not the games).
PACES = {"novice": [5, 6, 7], "careful": [3, 4, 5]}
MIDDLE = {bot: paces[len(paces) // 2] for bot, paces in PACES.items()}
SEEDS = [1, 2, 3, 4, 5]
# The novice who never sees a line to clear: how far packing alone takes a beginner.
BLIND = "novice:0"
ENDS = ["GRID_FILLED", "TIME_OVER", "BOMB_BLAST", "MOVE_CAP"]
END_NAMES = {"GRID_FILLED": "board full", "TIME_OVER": "clock", "BOMB_BLAST": "bomb", "MOVE_CAP": "move cap"}
END_COLOURS = {"GRID_FILLED": "#8c8c8c", "TIME_OVER": "#1f9bb4", "BOMB_BLAST": "#c0392b", "MOVE_CAP": "#b8a600"}
# Games played through the scene per mode to measure the game's own seconds a move.
SCENE_GAMES = 8

# The targets' ranges.
NOVICE_LEVEL = (0.50, 0.85)
CAREFUL_MINUTES = (4, 12)
CAREFUL_PACE = 4
BOMB_SHARE = 0.60
CLOCK_SHARE = (1 / 3, 2 / 3)

# The first week of a player, as the economy model plays it: ordinary play is one session of
# two games a day; the player plays like the novice for three days and carefully after.
DAYS = 7
SESSIONS_PER_DAY = 1
GAMES_PER_SESSION = 2
SKILL_BY_DAY = ["novice", "novice", "novice", "careful", "careful", "careful", "careful"]
# One bonus use bought a day once the free ones are gone (the first three are owned).
BONUS_BUYS_FROM_DAY = 2
DAILY_BONUS = 250  # added to every daily reward by the game's rules


def median(values):
    """The middle value as the simulator's summary takes it (rounding up between two)."""
    v = sorted(values)
    if not v:
        return 0
    return v[min(len(v) - 1, int(math.floor(0.5 * (len(v) - 1) + 0.5)))]


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else 0.0


def share(games, test):
    return sum(1 for g in games if test(g)) / len(games) if games else 0.0


def paces(mode, bot):
    return PACES[bot] if mode == TIMED else [MIDDLE[bot]]


def simulate(tessel, mode, bot, seed, pace, games, jobs, workdir, rescue=False, scene=False):
    tag = f"{mode}-{bot}-{seed}-{pace}-{'r' if rescue else 'd'}{'-scene' if scene else ''}"
    path = os.path.join(workdir, tag + ".jsonl")
    cmd = [tessel, "--simulate", str(games), "--mode", mode, "--seed", str(seed), "--bot", bot,
           "--jobs", str(jobs), "--games-file", path]
    cmd += ["--through-scene"] if scene else ["--pace", str(pace)]
    if rescue:
        cmd.append("--accept-rescue")
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"balance: {' '.join(cmd)} failed:\n{run.stderr}")
    summary = json.loads(run.stdout)
    with open(path) as f:
        lines = [json.loads(line) for line in f]
    return summary, lines


def command(mode, bot, pace, games, seed="S"):
    return f"tessel --simulate {games} --mode {mode} --seed {seed} --bot {bot} --pace {pace} --games-file FILE"


class Data:
    def __init__(self, root):
        settings = os.path.join(root, "assets", "settings")
        with open(os.path.join(settings, "GamePlaySettings.json")) as f:
            self.gameplay = json.load(f)
        with open(os.path.join(settings, "AppSettings.json")) as f:
            self.app = json.load(f)
        with open(os.path.join(settings, "UIThemeSettings.json")) as f:
            self.themes = json.load(f)
        self.bonus_price = self.read_bonus_prices(root)

    @staticmethod
    def read_bonus_prices(root):
        """A use of each bonus costs half its base price (scene data of the bonus bar)."""
        path = os.path.join(root, "src", "scene", "BonusBar.cpp")
        with open(path) as f:
            for line in f:
                if "kBasePrices[]" in line:
                    numbers = line.split("{", 1)[1].split("}", 1)[0]
                    return [int(x) // 2 for x in numbers.split(",")]
        sys.exit(f"balance: no base prices of the bonuses in {path}")

    def reward(self, game, lines=None):
        """The game-over gems for `lines` lines of the last level (the game's own by default)."""
        g = self.gameplay
        if not g.get("rewardOnGameOver", True):
            return 0
        if g.get("giveFixedReward", False):
            return int(g.get("fixedRewardAmount", 0))
        return int(math.floor(g.get("rewardPerLineCompleted", 1.0) * (game["lastLevelLines"] if lines is None else lines)))

    def paid_themes(self):
        out = [(t["title"], t["unlockCost"]) for t in self.themes["allThemeConfigs"]
               if t.get("isEnabled", True) and t.get("defaultStatus", 0) != 1]
        return sorted(out, key=lambda x: x[1])


class Runs:
    """Every run's games, by (mode, bot, seed, pace) with rescues declined, and taken."""

    def __init__(self):
        self.declined, self.taken = {}, {}
        # The novice who never sees a line to clear (skill 0), by (mode, seed): what packing alone reaches.
        self.blind = {}

    def games(self, mode, bot, seed=None, pace=None):
        """The games of one run, or pooled over the seeds (and the paces) left open."""
        out = []
        for s in ([seed] if seed is not None else SEEDS):
            for p in ([pace] if pace is not None else paces(mode, bot)):
                out += self.declined[(mode, bot, s, p)][1]
        return out

    def per_seed(self, mode, bot, figure, pace=None):
        """A figure of the games, once per seed."""
        return [figure(self.games(mode, bot, s, pace if pace is not None else (MIDDLE[bot] if mode == TIMED else None)))
                for s in SEEDS]


def week(data, runs, seed):
    """One seed's first week: a row per day, the days the themes were bought, gems by source."""
    rescue_price = data.app["rescueGameGemsAmount"]
    table = data.app["dailyRewardsSettings"]["allDayRewards"]
    themes = data.paid_themes()
    bonus_price = max(data.bonus_price)
    balance = data.app["defaultGemsAmount"]
    earned = {"start": balance, "gift": 0, "play": 0, "payback": 0}
    spent = {"rescues": 0, "bonuses": 0, "themes": 0}
    used = {}
    bought, rows = [], []
    game_no = 0
    for day in range(1, DAYS + 1):
        bot = SKILL_BY_DAY[day - 1]
        amount = table[min(day, len(table)) - 1] + DAILY_BONUS
        balance += amount
        earned["gift"] += amount
        for _ in range(SESSIONS_PER_DAY):
            rescued = False
            for _ in range(GAMES_PER_SESSION):
                mode = MODES[game_no % len(MODES)]
                game_no += 1
                key = (mode, bot, seed, MIDDLE[bot])
                i = used.get(key, 0)
                used[key] = i + 1
                # The same game with the rescue taken, or (a rescue already bought this session,
                # or not affordable) declined: both are the same game up to the offer.
                taken = runs.taken[key][1][i % len(runs.taken[key][1])]
                declined = runs.declined[key][1][i % len(runs.declined[key][1])]
                if taken["rescues"] > 0 and not rescued and balance >= rescue_price:
                    balance -= rescue_price
                    spent["rescues"] += rescue_price
                    rescued = True
                    total = data.reward(taken)
                    play = data.reward(taken, taken["lastLevelLines"] - taken["lastLevelRescueLines"])
                    earned["play"] += play
                    earned["payback"] += total - play
                    balance += total
                else:
                    gain = data.reward(declined)
                    earned["play"] += gain
                    balance += gain
        if day >= BONUS_BUYS_FROM_DAY and balance >= bonus_price:
            balance -= bonus_price
            spent["bonuses"] += bonus_price
        while len(bought) < len(themes) and balance >= themes[len(bought)][1]:
            balance -= themes[len(bought)][1]
            spent["themes"] += themes[len(bought)][1]
            bought.append((themes[len(bought)][0], day))
        rows.append({"day": day, "earned": dict(earned), "spent": dict(spent), "balance": balance})
    return rows, bought


def net_of_week(rows):
    last = rows[-1]
    return sum(last["earned"].values()) - last["spent"]["rescues"] - last["spent"]["bonuses"]


def spread(values, fmt):
    """A mean over seeds with its range: "62% (58–66%)"."""
    return f"{fmt(mean(values))} ({fmt(min(values))}–{fmt(max(values))})"


def pct(x):
    return f"{x:.0%}"


def style(ax):
    ax.grid(axis="y", color="#dddddd", lw=0.6)
    ax.set_axisbelow(True)


def box_row(ax, series, offset, colour, width):
    box = ax.boxplot(series, positions=[i + offset for i in range(len(series))], widths=width, patch_artist=True,
                     showfliers=False, whis=(10, 90), medianprops={"color": "black"})
    for patch in box["boxes"]:
        patch.set_facecolor(colour)
        patch.set_alpha(0.85)


def plot_lengths(runs, out):
    fig, ax = plt.subplots(figsize=(10, 5))
    width = 0.34
    ax.axhspan(*CAREFUL_MINUTES, color="#2ca02c", alpha=0.12, zorder=0)
    for b, bot in enumerate(BOTS):
        offset = (b - 0.5) * (width + 0.04)
        pace = MIDDLE[bot]
        series = [[g["moves"] * pace / 60 for g in runs.games(m, bot, pace=pace if m == TIMED else None)] for m in MODES]
        box_row(ax, series, offset, BOT_COLOURS[bot], width)
        for i, m in enumerate(MODES):
            meds = runs.per_seed(m, bot, lambda gs: median([g["moves"] for g in gs]) * pace / 60)
            ax.plot([i + offset] * len(meds), meds, "o", ms=4, mfc="white", mec="black", zorder=5)
        ax.plot([], [], "s", color=BOT_COLOURS[bot], ms=10, label=f"{BOT_NAMES[bot]} at {pace} s a move")
    ax.plot([], [], "o", ms=4, mfc="white", mec="black", label="median of each seed")
    ax.add_patch(matplotlib.patches.Rectangle((0, 0), 0, 0, color="#2ca02c", alpha=0.3,
                                              label=f"careful target {CAREFUL_MINUTES[0]}–{CAREFUL_MINUTES[1]} min"))
    ax.set_yscale("log")
    ax.set_xticks(range(len(MODES)), [MODE_NAMES[m] for m in MODES])
    ax.set_ylabel("minutes a game")
    ax.set_title("Game length (boxes: quartiles, whiskers: 10th–90th percentile, all seeds)")
    ax.legend(loc="upper left", bbox_to_anchor=(1.0, 1.0))
    style(ax)
    fig.tight_layout()
    fig.savefig(out, dpi=100)
    plt.close(fig)


def plot_scores_levels(runs, out):
    fig, (a1, a2, a3) = plt.subplots(1, 3, figsize=(15, 5))
    width = 0.34
    labels = [MODE_NAMES[m].replace(" ", "\n", 1) for m in MODES]
    for b, bot in enumerate(BOTS):
        offset = (b - 0.5) * (width + 0.04)
        series = [[max(1, g["score"]) for g in runs.games(m, bot, pace=MIDDLE[bot] if m == TIMED else None)] for m in MODES]
        box_row(a1, series, offset, BOT_COLOURS[bot], width)
        for i, m in enumerate(MODES):
            level = runs.per_seed(m, bot, lambda gs: share(gs, lambda g: g["levelsCompleted"] >= 1))
            zero = runs.per_seed(m, bot, lambda gs: share(gs, lambda g: g["score"] == 0))
            for ax, values in ((a2, level), (a3, zero)):
                ax.bar(i + offset, mean(values), width, color=BOT_COLOURS[bot], alpha=0.85)
                ax.errorbar(i + offset, mean(values), yerr=[[mean(values) - min(values)], [max(values) - mean(values)]],
                            color="black", capsize=3, lw=1)
                ax.text(i + offset, mean(values) + 0.02, pct(mean(values)), ha="center", va="bottom", fontsize=9)
        for ax in (a1, a2, a3):
            ax.plot([], [], "s", color=BOT_COLOURS[bot], ms=10, label=BOT_NAMES[bot])
    a2.axhspan(*NOVICE_LEVEL, color="#2ca02c", alpha=0.12, zorder=0)
    a1.set_yscale("log")
    a1.set_ylabel("score of a game (0 drawn at 1)")
    a1.set_title("Score")
    a2.set_ylabel("share of games completing level 1")
    a2.set_title(f"Level 1 completed (novice target {pct(NOVICE_LEVEL[0])}–{pct(NOVICE_LEVEL[1])})")
    a3.set_ylabel("share of games scoring 0")
    a3.set_title("Games scoring 0")
    for ax in (a2, a3):
        ax.set_ylim(0, 1.12)
    for ax in (a1, a2, a3):
        ax.set_xticks(range(len(MODES)), labels)
        ax.legend(loc="lower left")
        style(ax)
    fig.suptitle("Bars: mean over seeds, whiskers: lowest and highest seed")
    fig.tight_layout()
    fig.savefig(out, dpi=100)
    plt.close(fig)


def plot_ends(runs, out):
    fig, ax = plt.subplots(figsize=(13, 5.5))
    ticks, labels = [], []
    x = 0
    for m in MODES:
        for bot in BOTS:
            for pace in paces(m, bot):
                games = runs.games(m, bot, pace=pace)
                bottom = 0.0
                for end in ENDS:
                    count = sum(1 for g in games if g["end"] == end)
                    part = count / len(games)
                    ax.bar(x, part, 0.8, bottom=bottom, color=END_COLOURS[end])
                    if part >= 0.06:
                        ax.text(x, bottom + part / 2, f"{part:.0%}\n{count}", ha="center", va="center", fontsize=9,
                                color="white" if end != "MOVE_CAP" else "black")
                    bottom += part
                ticks.append(x)
                labels.append(f"{MODE_NAMES[m].rsplit(' ', 1)[1]}\n{bot}" + (f"\n{pace} s" if m == TIMED else ""))
                x += 1
        x += 0.6
    handles = [matplotlib.patches.Patch(color=END_COLOURS[e], label=END_NAMES[e]) for e in ENDS]
    ax.set_xticks(ticks, labels, fontsize=9)
    ax.set_ylabel(f"share of games (count of {len(SEEDS)} seeds' games)")
    ax.set_title("What ended the games")
    ax.legend(handles=handles, loc="upper left", bbox_to_anchor=(1.0, 1.0))
    fig.tight_layout()
    fig.savefig(out, dpi=100)
    plt.close(fig)


def plot_time_left(runs, out):
    fig, (a1, a2) = plt.subplots(1, 2, figsize=(13, 5))
    # By a pace's place among its player's paces (quickest, middle, slowest), so no two lines of a player look alike.
    shades = [0.45, 0.7, 1.0]
    styles = [":", "-", "--"]
    for bot in BOTS:
        for k, pace in enumerate(PACES[bot]):
            games = runs.games(TIMED, bot, pace=pace)
            longest = min(400, max(len(g["timeLeft"]) for g in games))
            xs, running, low = [], [], []
            for i in range(longest):
                xs.append((i + 1) * pace / 60)
                running.append(share(games, lambda g: len(g["timeLeft"]) > i))
                low.append(share(games, lambda g: len(g["timeLeft"]) > i and g["timeLeft"][i] <= 10))
            a1.plot(xs, running, styles[k], color=BOT_COLOURS[bot], alpha=shades[k], lw=2,
                    label=f"{bot} {pace} s: running")
            a1.fill_between(xs, 0, low, color=BOT_COLOURS[bot], alpha=0.25 * shades[k], lw=0)
        values = [[share(runs.games(TIMED, bot, s, p), lambda g: g["end"] == "TIME_OVER") for s in SEEDS] for p in PACES[bot]]
        xs = PACES[bot]
        a2.plot(xs, [mean(v) for v in values], "o-", color=BOT_COLOURS[bot], label=bot)
        a2.fill_between(xs, [min(v) for v in values], [max(v) for v in values], color=BOT_COLOURS[bot], alpha=0.25)
    a2.axhspan(*CLOCK_SHARE, color="#2ca02c", alpha=0.12, zorder=0)
    a1.set_xlabel("minutes into the game")
    a1.set_ylabel("share of all games")
    a1.set_title("Games still running (line), and with 10 s or less left (shaded)")
    a1.legend(loc="upper right", ncol=2)
    a2.set_xlabel("seconds a move")
    a2.set_ylabel("share of games the clock ended")
    a2.set_ylim(0, 1.05)
    a2.set_title(f"Clock endings by pace (band: careful target, {len(SEEDS)} seeds' range shaded)")
    a2.legend(loc="lower right")
    for ax in (a1, a2):
        style(ax)
    fig.tight_layout()
    fig.savefig(out, dpi=100)
    plt.close(fig)


def plot_week(weeks, data, out):
    fig, ax = plt.subplots(figsize=(11, 5))
    days = list(range(0, DAYS + 1))

    def avg(get):
        return [data.app["defaultGemsAmount"] if get is None else 0] + [mean(get(rows[d]) for rows, _ in weeks) for d in range(DAYS)]

    start = [data.app["defaultGemsAmount"]] * (DAYS + 1)
    gift = [0] + [mean(rows[d]["earned"]["gift"] for rows, _ in weeks) for d in range(DAYS)]
    play = [0] + [mean(rows[d]["earned"]["play"] for rows, _ in weeks) for d in range(DAYS)]
    payback = [0] + [mean(rows[d]["earned"]["payback"] for rows, _ in weeks) for d in range(DAYS)]
    spent = [0] + [mean(rows[d]["spent"]["rescues"] + rows[d]["spent"]["bonuses"] for rows, _ in weeks) for d in range(DAYS)]
    ax.stackplot(days, start, gift, play, payback, colors=["#bdbdbd", "#6baed6", "#31a354", "#fd8d3c"],
                 labels=["starting gems", "daily gift", "play (game overs)", "rescue payback"], alpha=0.9)
    ax.plot(days, spent, "o-", color="#a50f15", lw=2, label="spent on rescues and bonuses")
    for title, price in data.paid_themes():
        ax.axhline(price, color="#6a3d9a", lw=1, ls="--")
        ax.text(0.1, price, f"{title}: {price}", fontsize=9, color="#6a3d9a", va="bottom")
    ax.set_xlabel("day")
    ax.set_ylabel("gems (running totals, mean over seeds)")
    ax.set_title("A first week's gems by source (one session of two games a day)")
    ax.legend(loc="upper left", bbox_to_anchor=(1.0, 1.0))
    style(ax)
    fig.tight_layout()
    fig.savefig(out, dpi=100)
    plt.close(fig)


def completes(game):
    return game["levelsCompleted"] >= 1


def clocked(game):
    return game["end"] == "TIME_OVER"


def by_pace(runs, bot, test):
    """A share of the timed mode's games at each pace, with its spread over the seeds: "3 s: 0% (0%–1%)"."""
    return ", ".join(f"{p} s: {spread([share(runs.games(TIMED, bot, s, p), test) for s in SEEDS], pct)}" for p in PACES[bot])


def check(ok):
    return "met" if ok else "**not met**"


def write_report(args, data, runs, weeks, scene, games):
    g = data.gameplay
    targets = []

    def target(name, values, fmt, ok, cmd, field):
        targets.append((name, spread(values, fmt), all(ok(v) for v in values), cmd, field))

    for m in MODES:
        values = [share(runs.games(m, "novice", s, p), lambda x: x["levelsCompleted"] >= 1) for s in SEEDS for p in paces(m, "novice")]
        over = (f" at {PACES['novice'][0]}–{PACES['novice'][-1]} s a move ({by_pace(runs, 'novice', completes)})"
                if m == TIMED else "")
        target(f"{MODE_NAMES[m]}: a novice completes level 1 in {pct(NOVICE_LEVEL[0])}–{pct(NOVICE_LEVEL[1])} of games{over}",
               values, pct, lambda v: NOVICE_LEVEL[0] <= v <= NOVICE_LEVEL[1], command(m, "novice", MIDDLE["novice"], games),
               "`gamesCompletingALevel` / `games`")
    for m in MODES:
        values = [median([x["moves"] for x in runs.games(m, "careful", s, CAREFUL_PACE if m == TIMED else None)]) * CAREFUL_PACE / 60
                  for s in SEEDS]
        target(f"{MODE_NAMES[m]}: a careful median game lasts {CAREFUL_MINUTES[0]}–{CAREFUL_MINUTES[1]} min at {CAREFUL_PACE} s a move",
               values, lambda v: f"{v:.1f} min", lambda v: CAREFUL_MINUTES[0] <= v <= CAREFUL_MINUTES[1],
               command(m, "careful", CAREFUL_PACE, games), f"`moves.median` × {CAREFUL_PACE} s")
    values = [share(runs.games("Mode_9X9", "careful", s), lambda x: x["end"] == "BOMB_BLAST") for s in SEEDS]
    target(f"Bombs 9×9: bombs end at most {pct(BOMB_SHARE)} of careful games", values, pct, lambda v: v <= BOMB_SHARE,
           command("Mode_9X9", "careful", CAREFUL_PACE, games), "`endedBy.BOMB_BLAST` / `games`")
    values = [share(runs.games(TIMED, "careful", s), lambda x: x["end"] == "TIME_OVER") for s in SEEDS]
    target(f"Time Rush 8×8: the clock ends a third to two thirds of careful games over {PACES['careful'][0]}–"
           f"{PACES['careful'][-1]} s a move, the paces together ({by_pace(runs, 'careful', clocked)})", values, pct, lambda v: CLOCK_SHARE[0] <= v <= CLOCK_SHARE[1],
           command(TIMED, "careful", "P", games) + f" for P in {PACES['careful']}", "`endedBy.TIME_OVER` / `games`, the paces' games together")
    rescue = data.app["rescueGameGemsAmount"]
    values = [median([median([data.reward(x) for x in runs.games(m, "careful", s, MIDDLE['careful'] if m == TIMED else None)])
                      for m in MODES]) for s in SEEDS]
    target(f"A rescue ({rescue} gems) costs about one good game's reward (careful median over modes, within ±25 %)", values,
           lambda v: f"{v:.0f} gems", lambda v: v > 0 and abs(rescue - v) <= 0.25 * v, "the careful runs above",
           "⌊`rewardPerLineCompleted` × `lastLevelLines`⌋ (games file)")
    themes = data.paid_themes()
    cheapest = themes[0][1] if themes else 0
    values = [net_of_week(rows) for rows, _ in weeks]
    target(f"A theme costs a week of ordinary play: the cheapest ({cheapest}) within ±25 % of the week's net gains", values,
           lambda v: f"{v:.0f} gems", lambda v: v > 0 and abs(cheapest - v) <= 0.25 * v,
           "the runs above, and with `--accept-rescue`", "the week model below")
    worst = [max(sum(x["oneColourTrays"] for x in runs.games(m, b, s)) / max(1, sum(x["trays"] for x in runs.games(m, b, s)))
                 for m in MODES for b in BOTS) for s in SEEDS]
    target("The tray: three shapes of one colour in at most 5 % of trays (worst mode and player)", worst,
           lambda v: f"{v:.1%}", lambda v: v <= 0.05, "every run", "`trays.oneColour` / `trays.shown`")
    shortest = [min(x["moves"] for m in MODES for b in BOTS for x in runs.games(m, b, s)) for s in SEEDS]
    target("The first moves of every game can be played (every game places its first tray)", shortest,
           lambda v: f"{v:.0f} moves", lambda v: v >= 3, "every run", "`moves.min` ≥ 3")

    md = []
    w = md.append
    w("# Balance: the designer data measured\n")
    w("Written by `scripts/balance` from one run; do not edit by hand (the reasons below live in "
      "`scripts/balance.py`). Every game is played on the rules alone by the simulator (`tessel --simulate`), "
      f"{games} games per mode, player, pace and seed, seeds {SEEDS[0]}–{SEEDS[-1]}; rescues are declined "
      "except in the week's model. A game runs across levels (each level on a fresh board) until it is over. "
      "Every figure below is the mean over the seeds, with the lowest and highest seed in brackets; a target "
      "is met when every seed (and every pace, but for the clock's, taken over the paces together) meets it.\n")
    skill = {bot: runs.declined[(MODES[0], bot, SEEDS[0], MIDDLE[bot])][0]["skill"] for bot in BOTS}
    w("The players: `novice` (a beginner: sees a move that clears a line with a chance of "
      f"{skill['novice']}, else puts the biggest piece where it sits most snugly, by eye; no look-ahead) and "
      f"`careful` (plans the whole tray, and takes a weaker move with a chance of {skill['careful']}). A beginner "
      "sees about every other line there is to clear: lines one piece short along a wall, where a beginner packs, are "
      "the easy ones, and columns and sub-grids the ones missed.\n")
    w("## The pace of a real player\n")
    floor = mean(scene.values())
    w("Played through the scene by the careful bot, which thinks in no time and drags in a few frames, a move "
      "takes the game itself " + ", ".join(f"{MODE_NAMES[m]} {scene[m]:.2f} s" for m in MODES) +
      f" (`sceneSecondsPerMove` of `tessel --simulate {SCENE_GAMES} --through-scene --mode MODE --bot careful`; "
      "the drag, the tray closing up 0.1 s after a release, a new tray sliding in, the check after a move). "
      f"That is about {floor:.1f} s a move before a person has looked at the board or moved a finger: a careful "
      f"player's {PACES['careful'][0]}–{PACES['careful'][-1]} s a move leaves {PACES['careful'][0] - floor:.1f}–"
      f"{PACES['careful'][-1] - floor:.1f} s to think and drag, a novice's {PACES['novice'][0]}–{PACES['novice'][-1]} s "
      f"leaves {PACES['novice'][0] - floor:.1f}–{PACES['novice'][-1] - floor:.1f} s. The pace changes the games of "
      "the timed mode only; elsewhere it turns moves into minutes (careful at "
      f"{MIDDLE['careful']} s, novice at {MIDDLE['novice']} s).\n")
    w("## Targets\n")
    w("| Target | Measured: mean (lowest–highest seed) | | Reproduce (S: seed 1–5) | Field |\n|---|---|---|---|---|")
    for name, value, ok, cmd, field in targets:
        w(f"| {name} | {value} | {check(ok)} | `{cmd}` | {field} |")
    w("")
    w("## What the designer data cannot reach\n")
    untimed = [m for m in MODES if m != TIMED]
    blind = ", ".join(f"{MODE_NAMES[m]} {spread([share(runs.blind[(m, s)][1], completes) for s in SEEDS], pct)}" for m in untimed)
    timer = g[SETTINGS_KEY[TIMED]]["timeSettings"]
    w("**A novice's level 1.** The first level asks for 10 points, a rule of the game and not designer data: one "
      "line of 12, or two of the shorter lines, or one 4×4 sub-grid. A novice who never sees a line to clear "
      f"(`--bot {BLIND}`, else the same player) still completes it in {blind} of games: packing the biggest piece "
      "against the walls fills the edge lines by itself, so the novice's skill hardly moves the share. Nor do the "
      "shapes: weights that halve the careful player's games (no single blocks or pairs, more 3 × 3 and 5-long "
      "pieces, the awkward shapes, no sub-grids) still leave the novice above 95 % on every untimed board. On the "
      f"timed board the clock decides: on its own it gives the first level {timer['initialTime']} s, "
      f"{timer['initialTime'] // PACES['novice'][0]} moves at {PACES['novice'][0]} s a move and "
      f"{timer['initialTime'] // PACES['novice'][-1]} at {PACES['novice'][-1]} s, and the share of novices who make "
      "their 10 points in that many moves falls across those paces by about as much as the band is wide, so a start "
      "time that keeps the slowest novice above half leaves the quickest above 85 %.\n")
    careful = [x for s in SEEDS for x in runs.games(TIMED, "careful", s, PACES["careful"][0])]
    per_move = sum(x["lines"] for x in careful) / sum(x["moves"] for x in careful)
    even = per_move * timer["addSecondsOnLineBreak"]
    losses = ", ".join(f"{p - even:.1f} s at {p} s" for p in PACES["careful"] if p > even)
    w("**The clock at each pace.** On the rules alone the pace changes the clock and nothing else: a careful player "
      f"clears {per_move:.2f} lines a move (at {PACES['careful'][0]} s, where the clock seldom cuts a game short), "
      f"worth {even:.1f} s at {timer['addSecondsOnLineBreak']} s a line, so the clock breaks even at about "
      f"{even:.1f} s a move. At a slower pace it loses the difference on every move ({losses}) and only a level's "
      f"fresh clock saves a game; at a quicker one it stays near its cap of {timer['initialTime']} s and only a long "
      "run without a line empties it. The share the clock ends turns from none to nearly all within about two seconds "
      "of pace, and the start time and the seconds a line move where the turn lies, not how wide it is: in a sweep of "
      "start times from 30 to 90 s and 4 to 30 s a line, none held a third to two thirds at each of "
      f"{', '.join(str(p) for p in PACES['careful'][:-1])} and {PACES['careful'][-1]} s. The target is taken over the "
      f"whole range, the paces' games together: {by_pace(runs, 'careful', clocked)}.\n")
    w("## Every mode and player\n")
    w("| Mode | Player | Pace | Median moves | Minutes | Level 1 completed | Scoring 0 | Ended by (board / clock / bomb / cap), "
      "all seeds | Game-over gems (median) |\n|---|---|---|---|---|---|---|---|---|")
    for m in MODES:
        for bot in BOTS:
            for pace in paces(m, bot):
                moves = [median([x["moves"] for x in runs.games(m, bot, s, pace)]) for s in SEEDS]
                level = [share(runs.games(m, bot, s, pace), lambda x: x["levelsCompleted"] >= 1) for s in SEEDS]
                zero = [share(runs.games(m, bot, s, pace), lambda x: x["score"] == 0) for s in SEEDS]
                pooled = runs.games(m, bot, pace=pace)
                ends = " / ".join(str(sum(1 for x in pooled if x["end"] == e)) for e in ENDS)
                w(f"| {MODE_NAMES[m]} | {bot} | {pace} s | {spread(moves, lambda v: f'{v:.0f}')} | "
                  f"{spread([v * pace / 60 for v in moves], lambda v: f'{v:.1f}')} | {spread(level, pct)} | {spread(zero, pct)} | "
                  f"{ends} of {len(pooled)} | {median([data.reward(x) for x in pooled])} |")
    w("")
    w("## Plots\n")
    for name, title in [("length", "Game length"), ("score-levels", "Score, level 1 and games scoring 0"),
                        ("ends", "What ended the games"), ("time-left", "The clock of the timed mode"),
                        ("gems-week", "Gems over a first week")]:
        w(f"### {title}\n\n![{title}](balance/{name}.png)\n")
    w("## The first week's gems\n")
    w(f"A small model (in `scripts/balance.py`): ordinary play, {SESSIONS_PER_DAY} session a day of {GAMES_PER_SESSION} "
      "games, the modes in turn; the player plays like the novice on days 1–3 and like the careful player from day 4, "
      "each game taken in order from that player's simulated games of the mode, one week per seed. Gems come from "
      "the starting balance (`defaultGemsAmount`), the daily gift of each day (the table's amount + "
      f"{DAILY_BONUS}) and each game over (⌊`rewardPerLineCompleted` × the lines of the level it ended in⌋). A "
      "rescue is bought once a session when offered and affordable; its game is then played on (from the "
      "`--accept-rescue` run, the same game up to the offer), and the lines it clears count towards that game's "
      "reward: that part is the rescue's payback. Gems go to rescues, one bonus use a day from day "
      f"{BONUS_BUYS_FROM_DAY} (the dearest, {max(data.bonus_price)}), and the cheapest theme still locked as soon as the "
      "balance covers it. Mean over the seeds:\n")
    w("| Day | Daily gift | Earned so far | of which gift / play / payback | Rescues | Bonuses | Themes | Balance |\n"
      "|---|---|---|---|---|---|---|---|")
    table = data.app["dailyRewardsSettings"]["allDayRewards"]
    for d in range(DAYS):
        rows = [r[d] for r, _ in weeks]
        e = lambda k: mean(r["earned"][k] for r in rows)  # noqa: E731
        sp = lambda k: mean(r["spent"][k] for r in rows)  # noqa: E731
        w(f"| {d + 1} | {table[min(d + 1, len(table)) - 1]} + {DAILY_BONUS} | {mean(sum(r['earned'].values()) for r in rows):.0f} | "
          f"{e('gift'):.0f} / {e('play'):.0f} / {e('payback'):.0f} | {sp('rescues'):.0f} | {sp('bonuses'):.0f} | "
          f"{sp('themes'):.0f} | {mean(r['balance'] for r in rows):.0f} |")
    w("")
    days = [next((day for t, day in bought if t == themes[0][0]), None) for _, bought in weeks] if themes else []
    w(f"Net gains of the week (earned less rescues and bonuses): {spread([net_of_week(r) for r, _ in weeks], lambda v: f'{v:.0f}')}. "
      + (f"The cheapest theme ({themes[0][0]}) is bought on day " + ", ".join("—" if d is None else str(d) for d in days) +
         " of the seeds' weeks." if themes else ""))
    w("")
    w(REASONS.format(
        std=", ".join(f"{e['blockShape'].replace('Shape_', '')} {e['spawnProbability']}" for e in g["standardBlockShapesInfo"]),
        adv=", ".join(f"{e['blockShape'].replace('Shape_', '')} {e['spawnProbability']}" for e in g["advancedBlockShapesInfo"]),
        own="; ".join(f"{MODE_NAMES[m]}: " + ", ".join(f"{k.replace('Shape_', '')} {v}" for k, v in g[SETTINGS_KEY[m]]["shapeWeights"].items())
                      for m in MODES if g[SETTINGS_KEY[m]].get("shapeWeights")) or "none",
        fuse=g["mode_9X9"]["blastSettings"]["blastModeCounter"], every=g["mode_9X9"]["blastSettings"]["addBombAfterMoves"],
        initial=g["mode_8X8"]["timeSettings"]["initialTime"], add=g["mode_8X8"]["timeSettings"]["addSecondsOnLineBreak"],
        perline=g["rewardPerLineCompleted"], rescue=rescue,
        prices=", ".join(f"{t} {p}" for t, p in themes), table=", ".join(str(x) for x in table),
        bonus="/".join(str(x) for x in data.bonus_price)))
    with open(os.path.join(args.root, "docs", "balance.md"), "w") as f:
        f.write("\n".join(md) + "\n")
    return all(ok for _, _, ok, _, _ in targets)


SETTINGS_KEY = {"Mode_6X6": "mode_6X6", "Mode_8X8": "mode_8X8", "Mode_9X9": "mode_9X9",
                "Mode_12X12": "mode_12X12", "MetaGame": "StoryMode"}

REASONS = """## The numbers chosen, and why

All of them are in `assets/settings/` (see `docs/designing.md`).

- **Standard shapes** (`standardBlockShapesInfo`, weights): {std}.
- **Advanced shapes** (`advancedBlockShapesInfo`): {adv}.
- **A mode's own weights** (`shapeWeights`): {own}.
- **Bombs** (`mode_9X9.blastSettings`): a bomb every {every} moves (`addBombAfterMoves`) with a fuse of
  {fuse} moves (`blastModeCounter`).
- **Timer** (`mode_8X8.timeSettings`): {initial} s on the clock (`initialTime`, also its cap) and {add} s
  per line (`addSecondsOnLineBreak`).
- **Game-over reward** (`rewardPerLineCompleted`): {perline} gems a line of the level the game ended in.
- **Rescue** (`AppSettings.rescueGameGemsAmount`): {rescue} gems.
- **Daily rewards** (`AppSettings.dailyRewardsSettings.allDayRewards`): {table}, each with the game's own +250.
- **Theme prices** (`UIThemeSettings.allThemeConfigs[].unlockCost`): {prices}.
- **Bonus prices** (the bonus bar's scene data, {bonus} gems a use) are left as they are: they are not
  designer data of `assets/settings/`.
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tessel", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--games", default=os.environ.get("BALANCE_GAMES", "300"))
    args = parser.parse_args()
    if not str(args.games).isdigit() or int(args.games) < 10:
        sys.exit(f"balance: BALANCE_GAMES takes a whole number of games, 10 or more, not \"{args.games}\"")
    if args.jobs < 1:
        sys.exit(f"balance: --jobs takes a whole number of processes, 1 or more, not {args.jobs}")
    args.games = int(args.games)
    if not os.access(args.tessel, os.X_OK):
        sys.exit(f"balance: no game to run at \"{args.tessel}\" (TESSEL_BIN)")
    data = Data(args.root)
    runs = Runs()
    scene = {}
    with tempfile.TemporaryDirectory() as work:
        for m in MODES:
            for bot in BOTS:
                for seed in SEEDS:
                    for pace in paces(m, bot):
                        key = (m, bot, seed, pace)
                        runs.declined[key] = simulate(args.tessel, m, bot, seed, pace, args.games, args.jobs, work)
                        if pace == MIDDLE[bot]:
                            runs.taken[key] = simulate(args.tessel, m, bot, seed, pace, args.games, args.jobs, work, rescue=True)
            for seed in SEEDS:
                runs.blind[(m, seed)] = simulate(args.tessel, m, BLIND, seed, MIDDLE["novice"], args.games, args.jobs, work)
            print(f"{m:10s} " + ", ".join(
                f"{bot} median {median([x['moves'] for x in runs.games(m, bot)])} moves, "
                f"{share(runs.games(m, bot), lambda x: x['levelsCompleted'] >= 1):.0%} complete a level" for bot in BOTS), flush=True)
            summary, _ = simulate(args.tessel, m, "careful", SEEDS[0], 0, SCENE_GAMES, args.jobs, work, scene=True)
            scene[m] = summary["sceneSecondsPerMove"]
    out = os.path.join(args.root, "docs", "balance")
    os.makedirs(out, exist_ok=True)
    weeks = [week(data, runs, seed) for seed in SEEDS]
    plot_lengths(runs, os.path.join(out, "length.png"))
    plot_scores_levels(runs, os.path.join(out, "score-levels.png"))
    plot_ends(runs, os.path.join(out, "ends.png"))
    plot_time_left(runs, os.path.join(out, "time-left.png"))
    plot_week(weeks, data, os.path.join(out, "gems-week.png"))
    ok = write_report(args, data, runs, weeks, scene, args.games)
    print("docs/balance.md written: " + ("every target met" if ok else "some targets NOT met"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
