#!/usr/bin/python3
"""Figures of how watchable the shipped policies' football is.

Reads the event logs (DIR/Logs/LinearLog.json) of seeded headless matches and
prints one row per match and a summary, so a policy change can be measured:

    /usr/bin/python3 bench/match_figures.py --tarn build/main/tarn --seeds 1-20 --work /tmp/figures
    /usr/bin/python3 bench/match_figures.py RUN_DIR [RUN_DIR ...]

The first form plays the matches (`tarn --batchmode --evaluation --seed N
--output WORK/N`, several at once) and then reads them; the second reads runs
made before. Standard library only.

What the figures mean (all from the "clock" records, about one a second):
- free>5m: share of records where nobody held the ball in the interval that
  record closes and no pawn stands within 5 m of it (ground distance);
- nobody: share of records where no pawn held the ball in that interval
  (every "numberOfSecondsWithBall" is 0);
- still: the longest stretch, in seconds of match clock, that one pawn moved
  less than 0.2 m between consecutive records; the row shows the worst pawn;
- passes: "pass" records not made by a kick-off (a pass is recorded when
  someone receives it), done%: the share of them a teammate received.
"""

import argparse
import json
import math
import os
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

# The 28 policy-chosen actions, as the log names them ("FormAction_" dropped).
POLICY_ACTIONS = [
    "ChasePlayerWithBall", "ClearBall", "Debunch", "MoveCentralArea", "MoveCoverGoal",
    "MoveDefensive", "MoveOffensive", "MoveOffensiveArea", "MoveToDefensiveArea",
    "MoveToOpenSpaceNearby", "MoveToPredictedBall", "MoveWithBall", "PassToClosest",
    "PassToOffensive", "PassToOffensiveOpen", "PassToOffensiveOpenOverhead",
    "PassToOffensiveOpenRicochet", "PassToOffensiveOverhead", "PassToOffensiveRicochet",
    "PassToSafest", "PassToSafestRicochet", "RicochetShot", "Shoot", "StandStill",
    "SuperShot", "SuperSize", "SuperTeleport", "Tackle",
]

FREE_RADIUS = 5.0      # m
STILL_DISTANCE = 0.2   # m between clock records


def ground_distance(a, b):
    return math.hypot(a["x"] - b["x"], a["z"] - b["z"])


def ball_position(record):
    for entity in record.get("nonAgentEntities", []):
        if entity.get("name") == "ball":
            return entity["position"]
    return None


def final_score(run_dir, records):
    """Goals of side A and B: the end-of-match record when there is one, else the last clock."""
    try:
        with open(os.path.join(run_dir, "statistics.json"), encoding="utf-8") as f:
            stats = json.load(f)["statistics"]
        return int(stats["owner"]["goals"]), int(stats["opponent"]["goals"])
    except (OSError, KeyError, ValueError, TypeError):
        pass
    for record in reversed(records):
        if "score" in record:
            return int(record["score"]["teamA"]), int(record["score"]["teamB"])
    return 0, 0


def analyse(run_dir):
    with open(os.path.join(run_dir, "Logs", "LinearLog.json"), encoding="utf-8") as f:
        records = json.load(f)
    clocks = [r for r in records if r.get("eventID") == "clock"]
    free_far = nobody = 0
    started = {}
    still_run = {}      # agent id -> seconds standing so far
    still_best = {}     # agent id -> longest stretch
    last_pos = {}
    last_time = None
    for record in clocks:
        t = float(record["timestamp"])
        ball = ball_position(record)
        agents = record.get("agents", [])
        held = any(float(a.get("numberOfSecondsWithBall", "0")) > 0 for a in agents)
        if not held:
            nobody += 1
            if ball and all(ground_distance(a["position"], ball) > FREE_RADIUS for a in agents):
                free_far += 1
        for a in agents:
            aid = a["agentID"]
            for marker in a.get("brainDecisions", []):
                if marker.endswith("-Started"):
                    name = marker[: -len("-Started")]
                    started[name] = started.get(name, 0) + 1
            if aid in last_pos and last_time is not None:
                if ground_distance(a["position"], last_pos[aid]) < STILL_DISTANCE:
                    still_run[aid] = still_run.get(aid, 0.0) + (t - last_time)
                else:
                    still_run[aid] = 0.0
                still_best[aid] = max(still_best.get(aid, 0.0), still_run[aid])
            last_pos[aid] = a["position"]
        last_time = t
    passes = [r for r in records if r.get("eventID") == "pass" and r.get("actionID") != "FormAction_KickOff"]
    completed = sum(1 for r in passes if r.get("wasSuccessful"))
    goals_a, goals_b = final_score(run_dir, records)
    count = max(len(clocks), 1)
    return {
        "run": os.path.basename(os.path.normpath(run_dir)),
        "records": len(clocks),
        "free_far": free_far / count,
        "nobody": nobody / count,
        "still": max(still_best.values(), default=0.0),
        "started": started,
        "passes": len(passes),
        "completed": completed,
        "goals": (goals_a, goals_b),
    }


def play(tarn, seed, work, configs=None):
    out = os.path.join(work, str(seed))
    command = [tarn, "--batchmode", "--evaluation", "--seed", str(seed), "--output", out]
    if configs:
        command += ["--configs", configs]
    result = subprocess.run(command,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"seed {seed}: tarn exited with {result.returncode}")
    return out


def parse_seeds(text):
    seeds = []
    for part in text.split(","):
        if "-" in part:
            lo, hi = part.split("-")
            seeds.extend(range(int(lo), int(hi) + 1))
        else:
            seeds.append(int(part))
    return seeds


def report(results):
    print(f"{'run':>6} {'free>5m':>8} {'nobody':>7} {'still s':>8} {'score':>6} {'passes':>7} {'done%':>6}")
    for r in results:
        done = 100.0 * r["completed"] / r["passes"] if r["passes"] else 0.0
        print(f"{r['run']:>6} {100 * r['free_far']:7.1f}% {100 * r['nobody']:6.1f}% {r['still']:8.1f} "
              f"{r['goals'][0]:>3}-{r['goals'][1]:<2} {r['passes']:>7} {done:6.1f}")
    n = len(results)
    totals = {}
    for r in results:
        for name, c in r["started"].items():
            totals[name] = totals.get(name, 0) + c
    goals = [sum(r["goals"]) for r in results]
    passes = sum(r["passes"] for r in results)
    completed = sum(r["completed"] for r in results)
    records = sum(r["records"] for r in results)
    never = [a for a in POLICY_ACTIONS if totals.get(a, 0) == 0]
    print()
    print(f"matches                          {n}")
    print(f"free, nobody within 5 m          {100 * sum(r['free_far'] * r['records'] for r in results) / records:.1f}% of clock records")
    print(f"nobody holding                   {100 * sum(r['nobody'] * r['records'] for r in results) / records:.1f}% of clock records")
    print(f"longest stand-still, median      {statistics.median(r['still'] for r in results):.1f} s "
          f"(worst {max(r['still'] for r in results):.1f} s)")
    print(f"policy actions started           {28 - len(never)} of 28" + (f"; never: {', '.join(never)}" if never else ""))
    print(f"goals a match                    {sum(goals) / n:.2f}")
    print(f"both sides scored                {100 * sum(1 for r in results if min(r['goals']) > 0) / n:.0f}% of matches")
    print(f"0-0                              {sum(1 for g in goals if g == 0)} of {n}")
    print(f"passes a match                   {passes / n:.1f}, {100 * completed / passes if passes else 0:.1f}% to a teammate")
    print()
    print("starts per action: " + ", ".join(f"{a} {totals.get(a, 0)}" for a in POLICY_ACTIONS))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("runs", nargs="*", help="output folders of runs made before")
    parser.add_argument("--tarn", help="the tarn executable; with --seeds, play the matches first")
    parser.add_argument("--seeds", default="1-20", help="seeds to play, e.g. 1-20 or 3,5,9 (default 1-20)")
    parser.add_argument("--work", default="build/match-figures",
                        help="where played matches write (default build/match-figures, beside the build)")
    parser.add_argument("--configs", help="settings folder handed to tarn (--configs), to try tuning values")
    parser.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1), help="matches played at once")
    args = parser.parse_args()
    runs = list(args.runs)
    if args.tarn:
        seeds = parse_seeds(args.seeds)
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            runs += list(pool.map(lambda s: play(args.tarn, s, args.work, args.configs), seeds))
    if not runs:
        parser.error("give run folders, or --tarn to play matches")
    results = [analyse(run) for run in runs]
    results.sort(key=lambda r: (0, int(r["run"])) if r["run"].isdigit() else (1, r["run"]))
    report(results)


if __name__ == "__main__":
    sys.exit(main())
