"""Measures the game as tuned in assets/settings/ and writes docs/balance.md with its plots.

Every mode is played by three players on the rules alone: `random` (a beginner), `greedy`
and `smart` at a person's pace (3 s a move). The first week's gems come from a small model
fed with the simulated games. Run through scripts/balance, which builds the game and finds
an interpreter with matplotlib.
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

MODES = ["Mode_6X6", "Mode_8X8", "Mode_9X9", "Mode_12X12", "MetaGame"]
MODE_NAMES = {"Mode_6X6": "Classic 6×6", "Mode_8X8": "Time Rush 8×8", "Mode_9X9": "Bombs 9×9",
              "Mode_12X12": "Expert 12×12", "MetaGame": "Adventure 9×9"}
SETTINGS_KEY = {"Mode_6X6": "mode_6X6", "Mode_8X8": "mode_8X8", "Mode_9X9": "mode_9X9",
                "Mode_12X12": "mode_12X12", "MetaGame": "StoryMode"}
BOTS = ["random", "greedy", "smart"]
BOT_NAMES = {"random": "beginner (random)", "greedy": "greedy", "smart": "careful (smart)"}
BOT_COLOURS = {"random": "#d62728", "greedy": "#ff7f0e", "smart": "#1f77b4"}
PACE = 3
SEED = 1
ENDS = ["GRID_FILLED", "TIME_OVER", "BOMB_BLAST", "MOVE_CAP"]
END_COLOURS = {"GRID_FILLED": "#7f7f7f", "TIME_OVER": "#17becf", "BOMB_BLAST": "#d62728", "MOVE_CAP": "#bcbd22"}

# The first week of a player, as the economy model plays it.
DAYS = 7
SESSIONS_PER_DAY = 3
GAMES_PER_SESSION = 2
# A player learns: the first two days play like the beginner, the next two like the greedy
# player, the rest like the careful one.
SKILL_BY_DAY = ["random", "random", "greedy", "greedy", "smart", "smart", "smart"]
# One bonus use bought a day once the free ones are gone (the first three are owned).
BONUS_BUYS_FROM_DAY = 2
DAILY_BONUS = 250  # added to every daily reward by the game's rules


def median(values):
    """The middle value as the simulator's summary takes it (rounding up between two)."""
    v = sorted(values)
    if not v:
        return 0
    return v[min(len(v) - 1, int(math.floor(0.5 * (len(v) - 1) + 0.5)))]


def share(games, test):
    return sum(1 for g in games if test(g)) / len(games) if games else 0.0


def simulate(tessel, mode, bot, games, jobs, workdir):
    path = os.path.join(workdir, f"{mode}-{bot}.jsonl")
    cmd = [tessel, "--simulate", str(games), "--mode", mode, "--seed", str(SEED), "--bot", bot,
           "--pace", str(PACE), "--jobs", str(jobs), "--games-file", path]
    run = subprocess.run(cmd, capture_output=True, text=True)
    if run.returncode != 0:
        sys.exit(f"balance: {' '.join(cmd)} failed:\n{run.stderr}")
    summary = json.loads(run.stdout)
    with open(path) as f:
        lines = [json.loads(line) for line in f]
    return summary, lines


def command(mode, bot, games):
    return f"tessel --simulate {games} --mode {mode} --seed {SEED} --bot {bot} --pace {PACE} --games-file FILE"


def minutes(moves):
    return moves * PACE / 60.0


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

    def reward(self, game):
        g = self.gameplay
        if not g.get("rewardOnGameOver", True):
            return 0
        if g.get("giveFixedReward", False):
            return int(g.get("fixedRewardAmount", 0))
        return int(math.floor(g.get("rewardPerLineCompleted", 1.0) * game["lastLevelLines"]))

    def paid_themes(self):
        out = [(t["title"], t["unlockCost"]) for t in self.themes["allThemeConfigs"]
               if t.get("isEnabled", True) and t.get("defaultStatus", 0) != 1]
        return sorted(out, key=lambda x: x[1])


def week(data, results):
    """Plays the model's first week; returns a row per day and the days the themes were bought."""
    rescue_price = data.app["rescueGameGemsAmount"]
    table = data.app["dailyRewardsSettings"]["allDayRewards"]
    themes = data.paid_themes()
    bonus_price = max(data.bonus_price)
    balance = data.app["defaultGemsAmount"]
    earned = {"start": balance, "daily": 0, "games": 0}
    spent = {"rescues": 0, "bonuses": 0, "themes": 0}
    used = {key: 0 for key in results}
    bought = []
    rows = []
    game_no = 0
    for day in range(1, DAYS + 1):
        bot = SKILL_BY_DAY[day - 1]
        amount = table[min(day, len(table)) - 1] + DAILY_BONUS
        balance += amount
        earned["daily"] += amount
        for _ in range(SESSIONS_PER_DAY):
            rescued = False
            for _ in range(GAMES_PER_SESSION):
                mode = MODES[game_no % len(MODES)]
                game_no += 1
                games = results[(mode, bot)][1]
                game = games[used[(mode, bot)] % len(games)]
                used[(mode, bot)] += 1
                # One rescue a session, bought when offered and affordable.
                if game["rescues"] > 0 and not rescued and balance >= rescue_price:
                    balance -= rescue_price
                    spent["rescues"] += rescue_price
                    rescued = True
                gain = data.reward(game)
                balance += gain
                earned["games"] += gain
        if day >= BONUS_BUYS_FROM_DAY and balance >= bonus_price:
            balance -= bonus_price
            spent["bonuses"] += bonus_price
        while len(bought) < len(themes) and balance >= themes[len(bought)][1]:
            balance -= themes[len(bought)][1]
            spent["themes"] += themes[len(bought)][1]
            bought.append((themes[len(bought)][0], day))
        rows.append({"day": day, "earned": dict(earned), "spent": dict(spent), "balance": balance})
    return rows, bought


def boxes(ax, data, index, bot, width):
    """One player's boxes (quartiles, whiskers at the 10th and 90th percentile) beside the others'."""
    pos = [i + (index - 1) * width for i in range(len(MODES))]
    box = ax.boxplot(data, positions=pos, widths=width * 0.9, patch_artist=True, showfliers=False, whis=(10, 90))
    for patch in box["boxes"]:
        patch.set_facecolor(BOT_COLOURS[bot])
        patch.set_alpha(0.6)
    ax.plot([], [], color=BOT_COLOURS[bot], lw=8, alpha=0.6, label=BOT_NAMES[bot])
    return pos


def plot_lengths(results, out):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    width = 0.26
    for b, bot in enumerate(BOTS):
        data = [[minutes(g["moves"]) for g in results[(m, bot)][1]] for m in MODES]
        boxes(ax, data, b, bot, width)
    ax.axhspan(3, 15, color="#2ca02c", alpha=0.08, label="careful target: 3–15 min")
    ax.set_yscale("log")
    ax.set_xticks(range(len(MODES)), [MODE_NAMES[m] for m in MODES])
    ax.set_ylabel(f"minutes a game (at {PACE} s a move)")
    ax.set_title("Game length (boxes: quartiles, whiskers: 10th–90th percentile)")
    ax.legend(loc="upper left", fontsize=8)
    fig.tight_layout()
    fig.savefig(out, dpi=110)
    plt.close(fig)


def plot_scores_levels(results, out):
    fig, (a1, a2) = plt.subplots(1, 2, figsize=(11, 4.5))
    width = 0.26
    for b, bot in enumerate(BOTS):
        scores = [[max(1, g["score"]) for g in results[(m, bot)][1]] for m in MODES]
        pos = boxes(a1, scores, b, bot, width)
        levels = [median([g["levelsCompleted"] for g in results[(m, bot)][1]]) for m in MODES]
        a2.bar(pos, levels, width * 0.9, color=BOT_COLOURS[bot], alpha=0.8, label=BOT_NAMES[bot])
        reached = [share(results[(m, bot)][1], lambda g: g["levelsCompleted"] >= 1) for m in MODES]
        if bot == "random":
            for x, r in zip(pos, reached):
                a2.text(x, 0.3, f"{r:.0%}\n≥ 1", ha="center", fontsize=7, color="white")
    a1.set_yscale("log")
    a1.set_ylabel("score of a game")
    a1.set_title("Score")
    a2.set_ylabel("levels completed (median)")
    a2.set_title("Levels reached (beginner: share completing one)")
    for a in (a1, a2):
        a.set_xticks(range(len(MODES)), [MODE_NAMES[m].replace(" ", "\n", 1) for m in MODES], fontsize=8)
        a.legend(fontsize=8, loc="upper left")
    fig.tight_layout()
    fig.savefig(out, dpi=110)
    plt.close(fig)


def plot_ends(results, out):
    fig, ax = plt.subplots(figsize=(11, 4.5))
    labels, bottoms = [], []
    x = 0
    for m in MODES:
        for bot in BOTS:
            games = results[(m, bot)][1]
            bottom = 0.0
            for end in ENDS:
                part = share(games, lambda g, end=end: g["end"] == end)
                ax.bar(x, part, 0.8, bottom=bottom, color=END_COLOURS[end])
                bottom += part
            labels.append(f"{MODE_NAMES[m].rsplit(' ', 1)[0]}\n{bot}")
            bottoms.append(x)
            x += 1
        x += 0.5
    handles = [matplotlib.patches.Patch(color=END_COLOURS[end], label=end) for end in ENDS]
    ax.set_xticks(bottoms, labels, fontsize=7)
    ax.set_ylabel("share of games")
    ax.set_title("What ended the games")
    ax.legend(handles=handles, fontsize=8, loc="upper right", bbox_to_anchor=(1.0, 1.18), ncol=4)
    fig.tight_layout()
    fig.savefig(out, dpi=110)
    plt.close(fig)


def plot_time_left(results, out):
    fig, (a1, a2) = plt.subplots(1, 2, figsize=(11, 4.5))
    for bot in BOTS:
        games = results[("Mode_8X8", bot)][1]
        longest = min(300, max(len(g["timeLeft"]) for g in games))
        mids, lows, highs, xs = [], [], [], []
        for i in range(longest):
            at = sorted(g["timeLeft"][i] for g in games if len(g["timeLeft"]) > i)
            if len(at) < 10:
                break
            xs.append(i + 1)
            mids.append(median(at))
            lows.append(at[int(0.1 * (len(at) - 1))])
            highs.append(at[int(0.9 * (len(at) - 1))])
        a1.plot(xs, mids, color=BOT_COLOURS[bot], label=BOT_NAMES[bot])
        a1.fill_between(xs, lows, highs, color=BOT_COLOURS[bot], alpha=0.12)
        ends = [g["timeLeft"][-1] for g in games if g["timeLeft"]]
        a2.hist(ends, bins=range(0, 66, 3), color=BOT_COLOURS[bot], alpha=0.5, label=BOT_NAMES[bot])
    a1.set_xlabel("move (of games still running; a level's end refills the clock)")
    a1.set_ylabel("seconds left (median, 10th–90th percentile)")
    a1.set_title("Time left in Time Rush 8×8")
    a2.set_xlabel("seconds left when the game ended")
    a2.set_ylabel("games")
    a2.set_title("Time left at the end (0: the timer ended it)")
    for a in (a1, a2):
        a.legend(fontsize=8)
    fig.tight_layout()
    fig.savefig(out, dpi=110)
    plt.close(fig)


def plot_week(rows, bought, data, out):
    fig, ax = plt.subplots(figsize=(9, 4.5))
    days = [0] + [r["day"] for r in rows]
    earned = [data.app["defaultGemsAmount"]] + [sum(r["earned"].values()) for r in rows]
    other = [0] + [r["spent"]["rescues"] + r["spent"]["bonuses"] for r in rows]
    spent = [0] + [sum(r["spent"].values()) for r in rows]
    balance = [data.app["defaultGemsAmount"]] + [r["balance"] for r in rows]
    ax.plot(days, earned, "o-", color="#2ca02c", label="gems earned (start, daily rewards, game overs)")
    ax.plot(days, spent, "o-", color="#d62728", label="gems spent (rescues, bonuses, themes)")
    ax.plot(days, other, "--", color="#d62728", alpha=0.5, label="of which rescues and bonuses")
    ax.plot(days, balance, "o:", color="#1f77b4", label="balance")
    for title, price in data.paid_themes():
        ax.axhline(price, color="#9467bd", alpha=0.3, lw=1)
        ax.text(3.2, price, f"{title}: {price}", fontsize=7, color="#9467bd", va="bottom")
    for title, day in bought:
        ax.annotate(f"buys {title}", (day, spent[day]), textcoords="offset points", xytext=(-60, 12), fontsize=8,
                    arrowprops={"arrowstyle": "->", "color": "#9467bd"})
    ax.set_xlabel("day")
    ax.set_ylabel("gems (running totals)")
    ax.set_title("Gems over a simulated first week")
    ax.legend(fontsize=8, loc="upper left")
    fig.tight_layout()
    fig.savefig(out, dpi=110)
    plt.close(fig)


def check(ok):
    return "met" if ok else "**not met**"


def write_report(args, data, results, rows, bought, games):
    g = data.gameplay
    figures = {}
    for m in MODES:
        for bot in BOTS:
            s, lines = results[(m, bot)]
            figures[(m, bot)] = {
                "median": s["moves"]["median"],
                "minutes": minutes(s["moves"]["median"]),
                "min": s["moves"]["min"],
                "reached": s["gamesCompletingALevel"] / s["games"],
                "ends": s["endedBy"],
                "reward": median([data.reward(x) for x in lines]),
                "oneColour": s["trays"]["oneColour"] / max(1, s["trays"]["shown"]),
                "trays": s["trays"]["shown"],
            }
    careful_rewards = [figures[(m, "smart")]["reward"] for m in MODES]
    good_game = median(careful_rewards)
    rescue = data.app["rescueGameGemsAmount"]
    last = rows[-1]
    week_net = sum(last["earned"].values()) - last["spent"]["rescues"] - last["spent"]["bonuses"]
    themes = data.paid_themes()
    cheapest = themes[0][1] if themes else 0
    bombs = figures[("Mode_9X9", "smart")]
    bomb_share = bombs["ends"]["BOMB_BLAST"] / games
    timer_share = figures[("Mode_8X8", "smart")]["ends"]["TIME_OVER"] / games
    worst_colour = max(figures[(m, b)]["oneColour"] for m in MODES for b in BOTS)
    first_tray = min(figures[(m, b)]["min"] for m in MODES for b in BOTS)

    targets = []
    for m in MODES:
        f = figures[(m, "random")]
        targets.append((f"{MODE_NAMES[m]}: a beginner's first game completes level 1 at least half the time",
                        f"{f['reached']:.0%} of {games} games", f["reached"] >= 0.5, command(m, "random", games),
                        "`gamesCompletingALevel` / `games`"))
    for m in MODES:
        f = figures[(m, "smart")]
        targets.append((f"{MODE_NAMES[m]}: a careful player's median game lasts 3–15 minutes",
                        f"{f['median']} moves = {f['minutes']:.1f} min", 3 <= f["minutes"] <= 15,
                        command(m, "smart", games), "`moves.median` × 3 s"))
    targets.append(("Bombs 9×9: bombs end at most 60 % of careful games", f"{bomb_share:.0%}", bomb_share <= 0.6,
                    command("Mode_9X9", "smart", games), "`endedBy.BOMB_BLAST` / `games`"))
    targets.append(("Bombs 9×9: careful median at least 80 moves", f"{bombs['median']} moves", bombs["median"] >= 80,
                    command("Mode_9X9", "smart", games), "`moves.median`"))
    targets.append(("Time Rush 8×8: the timer ends at least a third of careful games", f"{timer_share:.0%}",
                    timer_share >= 1 / 3, command("Mode_8X8", "smart", games), "`endedBy.TIME_OVER` / `games`"))
    targets.append(("A rescue costs about one good game's reward (careful median, within ±25 %)",
                    f"rescue {rescue}, good game {good_game}", good_game > 0 and abs(rescue - good_game) <= 0.25 * good_game,
                    "the careful runs above", "median over modes of ⌊`rewardPerLineCompleted` × `lastLevelLines`⌋ (games file)"))
    targets.append(("A theme costs about a week of play (cheapest within ±25 % of the week's net gains)",
                    f"cheapest {cheapest}, week {week_net}", week_net > 0 and abs(cheapest - week_net) <= 0.25 * week_net,
                    "the three runs of every mode", "the week model below"))
    targets.append(("The tray: three shapes show at least two colours most of the time (≥ 95 % of trays)",
                    f"one colour in at most {worst_colour:.1%} of trays", worst_colour <= 0.05, "every run",
                    "`trays.oneColour` / `trays.shown`"))
    targets.append(("The first moves of every game can be played (every game places its first tray)",
                    f"shortest game: {first_tray} moves", first_tray >= 3, "every run", "`moves.min` ≥ 3"))

    md = []
    w = md.append
    w("# Balance: the designer data measured\n")
    w("Written by `scripts/balance` from one run; do not edit by hand (the reasons below live in "
      "`scripts/balance.py`). Every game is played on the rules alone by the simulator "
      f"(`tessel --simulate`), seed {SEED}, at a person's pace of {PACE} s a move, {games} games per mode "
      "and player. The players are the simulator's bots: `random` stands for a beginner, `greedy` takes the "
      "move that clears most, `smart` (a careful player) plans the whole tray. A game runs across levels "
      "(each level starts on a fresh board, as the next-level button does) until it is over; "
      "rescues are declined.\n")
    w("## Targets\n")
    w("| Target | Measured | | Reproduce | Field |\n|---|---|---|---|---|")
    for name, value, ok, cmd, field in targets:
        w(f"| {name} | {value} | {check(ok)} | `{cmd}` | {field} |")
    w("")
    w("Each command prints the summary that holds the figure (`--games-file FILE` writes one JSON line per "
      "game, which the plots and the gem model read). Add `--jobs 3` to play in three processes: the games "
      "and figures are the same.\n")
    w("## Every mode and player\n")
    w("| Mode | Player | Median moves | Minutes | Level 1 reached | Ended by (grid / time / bomb / cap) "
      "| Game-over gems (median) | One-colour trays |\n|---|---|---|---|---|---|---|---|")
    for m in MODES:
        for bot in BOTS:
            f = figures[(m, bot)]
            e = f["ends"]
            w(f"| {MODE_NAMES[m]} | {BOT_NAMES[bot]} | {f['median']} | {f['minutes']:.1f} | {f['reached']:.0%} | "
              f"{e['GRID_FILLED']} / {e['TIME_OVER']} / {e['BOMB_BLAST']} / {e['MOVE_CAP']} | {f['reward']} | "
              f"{f['oneColour']:.1%} of {f['trays']} |")
    w("")
    w("## Plots\n")
    for name, title in [("length", "Game length"), ("score-levels", "Score and levels reached"),
                        ("ends", "What ended the games"), ("time-left", "Time left in the timed mode"),
                        ("gems-week", "Gems over a first week")]:
        w(f"### {title}\n\n![{title}](balance/{name}.png)\n")
    w("## The first week's gems\n")
    w(f"A small model (in `scripts/balance.py`): {SESSIONS_PER_DAY} sessions a day, {GAMES_PER_SESSION} games a "
      "session, the modes in turn; the player plays like the beginner on days 1–2, like the greedy player on "
      "days 3–4 and like the careful player from day 5, each game taken in order from that player's simulated "
      "games of the mode. Gems come from the starting balance (`defaultGemsAmount`), the daily reward of each day "
      f"(the table's amount + {DAILY_BONUS}) and each game over (⌊`rewardPerLineCompleted` × the lines of the "
      "level it ended in⌋). They go to one rescue a session when one is offered and affordable, one bonus use a "
      f"day from day {BONUS_BUYS_FROM_DAY} (the dearest, {max(data.bonus_price)}), and the cheapest theme still "
      "locked as soon as the balance covers it.\n")
    w("| Day | Daily reward | Earned so far | Rescues | Bonuses | Themes | Balance |\n|---|---|---|---|---|---|---|")
    table = data.app["dailyRewardsSettings"]["allDayRewards"]
    for r in rows:
        day = r["day"]
        w(f"| {day} | {table[min(day, len(table)) - 1]} + {DAILY_BONUS} | {sum(r['earned'].values())} | "
          f"{r['spent']['rescues']} | {r['spent']['bonuses']} | {r['spent']['themes']} | {r['balance']} |")
    w("")
    w(f"Net gains of the week (earned less rescues and bonuses): {week_net}. "
      + ("Themes bought: " + ", ".join(f"{t} on day {d}" for t, d in bought) + "." if bought
         else "No theme is bought within the week."))
    w("")
    w(REASONS.format(
        std=", ".join(f"{e['blockShape'].replace('Shape_', '')} {e['spawnProbability']}" for e in g["standardBlockShapesInfo"]),
        adv=", ".join(f"{e['blockShape'].replace('Shape_', '')} {e['spawnProbability']}" for e in g["advancedBlockShapesInfo"]),
        fuse=g["mode_9X9"]["blastSettings"]["blastModeCounter"], every=g["mode_9X9"]["blastSettings"]["addBombAfterMoves"],
        initial=g["mode_8X8"]["timeSettings"]["initialTime"], add=g["mode_8X8"]["timeSettings"]["addSecondsOnLineBreak"],
        perline=g["rewardPerLineCompleted"], rescue=rescue, good=good_game, week=week_net,
        prices=", ".join(f"{t} {p}" for t, p in themes), table=", ".join(str(x) for x in table),
        bombshare=f"{bomb_share:.0%}", bombmed=bombs["median"], timershare=f"{timer_share:.0%}",
        colour=f"{worst_colour:.1%}", bonus="/".join(str(x) for x in data.bonus_price)))
    with open(os.path.join(args.root, "docs", "balance.md"), "w") as f:
        f.write("\n".join(md) + "\n")
    return all(ok for _, _, ok, _, _ in targets)


REASONS = """## The numbers chosen, and why

All of them are in `assets/settings/` (see `docs/designing.md`).

- **Standard shapes** (`standardBlockShapesInfo`, weights): {std}. Small pieces (the single block, the
  two- and three-block lines, the corner) let a careful player mend any board, so they were what made
  careful games run for hours; they are now rare. The 2 × 2 square (10) and the four-block lines are the
  common pieces: each shortens careful games while it helps a beginner fill lines, which is what the
  first level needs. The 3 × 3 square (up from 1), the S and the Z are at 2: they end careful games
  quickly but cost a beginner most.
- **Advanced shapes** (`advancedBlockShapesInfo`): {adv}. They come into Expert 12 × 12, Bombs 9 × 9 and
  Adventure 9 × 9. The big pieces (long L and J, big corner, U, W; 2 each) end careful games at less
  cost to a beginner than the ring, the plus or the big T (1 each); the 2 × 3 block (3) is the kindest
  of them to a beginner. The gapped and diagonal
  pieces are kept at 1: a careful player uses them to mend holes, so more of them makes games longer.
- **Which modes take which shapes**: Bombs 9 × 9 and Adventure 9 × 9 now take the advanced catalogue
  too (`advancedShapeAllowed`): with the standard catalogue alone a careful player hardly ever fills a
  9 × 9 board, so only bombs (or nothing) ended the game, and any standard weights heavy enough to
  change that made Classic 6 × 6 games a minute long. Expert 12 × 12 clears 4 × 4 sub-grids
  (`subGridSize` 1) instead of 3 × 3: the 3 × 3 sub-grids of a 12 × 12 board are so easy to clear that
  no weights gave careful games an end. Its tray is no longer kept filled (`alwaysKeepFilled` off):
  a tray that closes up after every move gives a careful player a fresh choice each time (careful games
  about a sixth longer) and helps a beginner not at all.
- **Bombs** (`mode_9X9.blastSettings`): a bomb every {every} moves (`addBombAfterMoves`) with a fuse of
  {fuse} moves (`blastModeCounter`). The old 5 and 9 set off the first bomb at move 14, before a
  beginner could clear its line; with {fuse} moves a beginner meets a bomb as a threat, not a sentence,
  and a careful player defuses most of them: bombs end {bombshare} of careful games, whose median is
  {bombmed} moves. A bomb every {every} moves keeps at most two or three on the board at once.
- **Timer** (`mode_8X8.timeSettings`): {initial} s on the clock (`initialTime`, also its cap) and {add} s
  per line (`addSecondsOnLineBreak`). A careful player clears about 0.4 lines a move, which brings back
  about 1.5 s of the 3 s a move takes: the clock loses some 1.5 s a move, so a level must be won in
  about 40 moves, and the timer ends {timershare} of careful games; with the old 90 s and 6 s a line
  (2.3 s back a move) it never ran out.
- **Game-over reward** (`rewardPerLineCompleted`): {perline} gems a line of the level the game ended in,
  so a good (careful) game pays about {good} gems and a beginner's a handful.
- **Rescue** (`AppSettings.rescueGameGemsAmount`): {rescue} gems, about one good game's reward ({good}):
  a rescue is worth buying for a game going well, and costs what such a game brings.
- **Daily rewards** (`AppSettings.dailyRewardsSettings.allDayRewards`): {table}, each with the game's own
  +250. They stay as they were: the +250 is most of every payout, so the table only adds a small
  reason to come back the next day.
- **Theme prices** (`UIThemeSettings.allThemeConfigs[].unlockCost`): {prices}. The week's net gains in
  the model are {week} gems, so the cheapest theme takes about a week of play and each further theme
  about another week.
- **Tray colours** (`blockSpriteTag`): the eight colours are spread so that no colour holds more than
  about a fifth of either catalogue's weight (the 2 × 2 square's red, 10 of 48, is the largest share);
  a tray of three shows a single colour in at most {colour} of trays in any run. Shapes that are turns of one
  another keep one colour.
- **Bonus prices** (the bonus bar's scene data, {bonus} gems a use) are left as they are: they are not
  designer data of `assets/settings/`.
"""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tessel", required=True)
    parser.add_argument("--root", required=True)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--games", default=os.environ.get("BALANCE_GAMES", "500"))
    args = parser.parse_args()
    if not str(args.games).isdigit() or int(args.games) < 10:
        sys.exit(f"balance: BALANCE_GAMES takes a whole number of games, 10 or more, not \"{args.games}\"")
    args.games = int(args.games)
    if not os.access(args.tessel, os.X_OK):
        sys.exit(f"balance: no game to run at \"{args.tessel}\" (TESSEL_BIN)")
    data = Data(args.root)
    results = {}
    with tempfile.TemporaryDirectory() as work:
        for m in MODES:
            for bot in BOTS:
                results[(m, bot)] = simulate(args.tessel, m, bot, args.games, args.jobs, work)
                s = results[(m, bot)][0]
                print(f"{m:10s} {bot:6s} median {s['moves']['median']:5d} moves, "
                      f"{s['gamesCompletingALevel']}/{s['games']} complete a level, {s['seconds']} s", flush=True)
    out = os.path.join(args.root, "docs", "balance")
    os.makedirs(out, exist_ok=True)
    rows, bought = week(data, results)
    plot_lengths(results, os.path.join(out, "length.png"))
    plot_scores_levels(results, os.path.join(out, "score-levels.png"))
    plot_ends(results, os.path.join(out, "ends.png"))
    plot_time_left(results, os.path.join(out, "time-left.png"))
    plot_week(rows, bought, data, os.path.join(out, "gems-week.png"))
    ok = write_report(args, data, results, rows, bought, args.games)
    print("docs/balance.md written: " + ("every target met" if ok else "some targets NOT met"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
