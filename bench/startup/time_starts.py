"""Runs two programs in turns and prints the median wall time and peak memory of each.

Each run is timed from its start to its exit, and its peak resident memory is the kernel's own
figure for that one process (wait4).  Usage: time_starts.py RUNS PROGRAM YARDSTICK
"""
import os
import statistics
import sys
import time


def run(path):
    start = time.perf_counter()
    pid = os.posix_spawn(path, [path], os.environ)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{path} ended with status {status}")
    return elapsed, usage.ru_maxrss  # KiB on Linux


def main():
    runs, program, yardstick = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    run(program), run(yardstick)  # warm-up: caches, fonts
    figures = {program: [], yardstick: []}
    for _ in range(runs):
        for path in (program, yardstick):
            figures[path].append(run(path))

    def median(path, i):
        return statistics.median(f[i] for f in figures[path])

    t_p, t_y = median(program, 0) * 1000, median(yardstick, 0) * 1000
    m_p, m_y = median(program, 1) / 1024, median(yardstick, 1) / 1024
    print(f"runs: {runs} of each, in turns")
    print(f"start to first paint, median: program {t_p:.1f} ms, empty window {t_y:.1f} ms, "
          f"ratio {t_p / t_y:.2f}")
    print(f"peak memory, median: program {m_p:.1f} MiB, empty window {m_y:.1f} MiB, "
          f"ratio {m_p / m_y:.2f}")


if __name__ == "__main__":
    main()
