#!/usr/bin/env python3
"""Times the whole headless evaluation match as a process beside a yardstick.

    python3 bench/evaluation_speed.py [BUILD] [--runs 5] [--cpu N] [--seed 7]

Runs `tarn --batchmode --evaluation` and the minimal Bullet scene of the same
bodies (bench/reference/PitchReference.cpp, built as tarn_pitch_reference)
in turns, both pinned to one core, and prints the fastest of the runs of
each, the match's speed against real time, its time against the yardstick
and the match's peak memory. The machines are shared and their speed drifts,
so the figure that travels is the ratio to the yardstick measured in the
same run.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import time

REAL_TIME_TARGET = 600.0  # times real time
REFERENCE_TARGET = 1.9  # times the yardstick
MEMORY_TARGET_MB = 50.0


def timed(argv, cpu):
    """Wall seconds, peak resident MB and standard output of one pinned run."""
    start = time.perf_counter()
    process = subprocess.Popen(["taskset", "-c", str(cpu)] + argv, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL)
    out = process.stdout.read().decode(errors="replace")
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"{argv[0]} failed with exit code {process.returncode}")
    return wall, usage.ru_maxrss / 1024.0, out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", nargs="?", default="build")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)))
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    tarn = os.path.join(args.build, "main", "tarn")
    reference = os.path.join(args.build, "bench", "tarn_pitch_reference")
    for binary in (tarn, reference):
        if not os.access(binary, os.X_OK):
            sys.exit(f"missing {binary}: build the tarn and tarn_pitch_reference targets first")

    match_walls, reference_walls, peaks = [], [], []
    simulated = None
    with tempfile.TemporaryDirectory() as output:
        for run in range(args.runs):
            wall, _, _ = timed([reference], args.cpu)
            reference_walls.append(wall)
            wall, peak, out = timed([tarn, "--batchmode", "--evaluation", "--seed", str(args.seed), "--output",
                                     os.path.join(output, str(run))], args.cpu)
            match_walls.append(wall)
            peaks.append(peak)
            found = re.search(r"([0-9.]+) s simulated", out)
            if not found:
                sys.exit("tarn printed no 'evaluation finished' line")
            simulated = float(found.group(1))

    match, yardstick, peak = min(match_walls), min(reference_walls), max(peaks)
    real_time = simulated / match
    ratio = match / yardstick
    print(f"cpu {args.cpu}, {args.runs} runs each, fastest shown")
    print(f"  match      {match * 1000:7.1f} ms  ({simulated:.1f} s simulated)  runs: "
          + " ".join(f"{w * 1000:.0f}" for w in match_walls))
    print(f"  reference  {yardstick * 1000:7.1f} ms  runs: " + " ".join(f"{w * 1000:.0f}" for w in reference_walls))
    print(f"  real time  {real_time:7.0f} x   (target at least {REAL_TIME_TARGET:.0f} x)")
    print(f"  reference  {ratio:7.2f} x   (target at most {REFERENCE_TARGET} x)")
    print(f"  peak       {peak:7.1f} MB  (target under {MEMORY_TARGET_MB:.0f} MB)")


if __name__ == "__main__":
    main()
