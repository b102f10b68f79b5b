"""Starts two programs in turns and prints, for each, how long it took from its start until its
window was on screen and how much memory it held at its peak up to then, with their ratios.

Each program prints `drawn <CLOCK_MONOTONIC ns> <peak KiB>` once its first frame is on screen
(bench/startup/report_first_frame.h) and ends.  The time runs from just before the process is
spawned.  Figures are medians over the runs; the ratios are the medians of the ratios of the
pairs, which follow the machine's load better than a ratio of two medians.

Usage: time_starts.py RUNS PROGRAM YARDSTICK
"""
import os
import statistics
import subprocess
import sys
import time


def run(path):
    start = time.monotonic_ns()
    child = subprocess.run([path], stdout=subprocess.PIPE, check=True, text=True)
    words = child.stdout.split()
    if len(words) != 3 or words[0] != "drawn":
        sys.exit(f"{path} printed {child.stdout!r}, not its first frame")
    return (int(words[1]) - start) / 1e6, int(words[2]) / 1024  # ms, MiB


def main():
    runs, program, yardstick = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    run(program), run(yardstick)  # warm-up: caches, fonts
    pairs = [(run(program), run(yardstick)) for _ in range(runs)]

    def row(title, unit, i):
        p = statistics.median(pair[0][i] for pair in pairs)
        y = statistics.median(pair[1][i] for pair in pairs)
        ratios = sorted(pair[0][i] / pair[1][i] for pair in pairs)
        print(f"{title}: program {p:.1f} {unit}, label window {y:.1f} {unit}, "
              f"ratio {statistics.median(ratios):.2f} (pairs {ratios[0]:.2f} to {ratios[-1]:.2f})")

    print(f"runs: {runs} of each, in turns, median")
    row("start to window on screen", "ms", 0)
    row("peak memory up to then", "MiB", 1)


if __name__ == "__main__":
    main()
