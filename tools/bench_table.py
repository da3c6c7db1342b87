# SPDX-License-Identifier: MIT
"""Prints one table of the benchmark figures: measured median against the target of bench/targets.tsv.

Usage: bench_table.py TARGETS.tsv RESULT.json...
A result is Google Benchmark JSON with repetitions (wall times, targets in ms; a target "N name" is
on the median of the counter `name` instead, such as a ratio to a floor measured in the same run),
or the one object bench/playlist_memory_probe prints (memory of a step, named PeakMemory/<step>, its target "Nx": N
times the size of the file the step wrote or read; or, for the history, AddedMemory/history, its target "N MB").
Exits 0 whether or not the targets hold; the table says which do. Exits 1 when a benchmark stopped
with an error (an iteration whose work was not complete) or a target matches no benchmark. Benchmarks without a target are
listed after the others, for context (the floors measured next to a figure).
"""
import json
import re
import sys

UNIT_TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
MB = 1e6


class Figure:
    """One measured figure: the value compared with the target, and how to show it."""

    def __init__(self, value, shown):
        self.value = value
        self.shown = shown


def time_figure(milliseconds):
    return Figure(milliseconds, f"{milliseconds:.2f} ms")


def memory_figure(probe):
    """Memory the step added over what the process held before it, against the file's size."""
    if not probe["done"] or probe["file_bytes"] <= 0:
        return Figure(float("inf"), "failed")
    added = probe["peak_bytes"] - probe["before_bytes"]
    ratio = added / probe["file_bytes"]
    return Figure(ratio, f"{ratio:.2f}x ({added / MB:.0f} MB for {probe['file_bytes'] / MB:.0f} MB)")


def shown_target(target, unit):
    if unit == "x":
        return f"< {target:g}x file"
    return f"< {target:g} ms" if unit == "ms" else f"<= {target:g} {unit}"


def target_holds(value, target, unit):
    """Times and memory stay under their target; a ratio may reach it ("<= 1.2x the floor")."""
    return value < target if unit in ("ms", "x") else value <= target


def read_targets(path):
    targets = []
    with open(path, encoding="utf-8") as table:
        for line in table:
            if not line.strip() or line.startswith("#"):
                continue
            pattern, target, figure = line.rstrip("\n").split("\t")
            value, _, counter = target.partition(" ")
            unit = counter or ("x" if value.endswith("x") else "ms")
            targets.append((re.compile(pattern), float(value.rstrip("x")), unit, figure))
    return targets


def counter_figure(run, counter):
    value = run.get(counter)
    return Figure(float("inf"), "missing") if value is None else Figure(value, f"{value:.2f} {counter}")


def read_figures(paths, errors):
    """Every benchmark by name, in the order they ran: its median run (wall time, counters), or its
    memory figure. Benchmarks that stopped with an error go to `errors` instead."""
    figures = {}
    for path in paths:
        with open(path, encoding="utf-8") as result:
            data = json.load(result)
        if "added_bytes" in data:  # the probe's history step: memory added, against megabytes
            added = data["added_bytes"] / MB if data["done"] else float("inf")
            figures[f"AddedMemory/{data['step']}"] = Figure(added, f"{added:.1f} MB")
            continue
        if "step" in data:
            figures[f"PeakMemory/{data['step']}"] = memory_figure(data)
            continue
        for run in data["benchmarks"]:
            if run.get("error_occurred"):
                errors.append(f"{run['run_name']}: {run.get('error_message', 'error')}")
            elif run.get("aggregate_name") == "median":
                figures[run["run_name"]] = run
    return figures


def figure_of(measured, unit):
    if isinstance(measured, Figure):
        return measured
    if unit == "ms":
        return time_figure(measured["real_time"] * UNIT_TO_MS[measured["time_unit"]])
    return counter_figure(measured, unit)


def main():
    targets = read_targets(sys.argv[1])
    errors = []
    figures = read_figures(sys.argv[2:], errors)
    rows = []
    unmatched_targets = []
    listed = set()
    for pattern, target, unit, figure in targets:
        names = [name for name in figures if pattern.fullmatch(name)]
        if not names:
            unmatched_targets.append(pattern.pattern)
        for name in names:
            measured = figure_of(figures[name], unit)
            holds = "yes" if target_holds(measured.value, target, unit) else "no"
            rows.append((figure, name, shown_target(target, unit), measured.shown, holds))
            listed.add(name)
    for name, measured in figures.items():
        if name not in listed:
            rows.append(("(no target)", name, "-", figure_of(measured, "ms").shown, "-"))

    header = ("figure", "benchmark", "target", "measured", "holds")
    widths = [max(len(row[i]) for row in [header, *rows]) for i in range(len(header))]
    for row in [header, tuple("-" * w for w in widths), *rows]:
        print("  ".join(cell.ljust(width) for cell, width in zip(row, widths)).rstrip())
    for pattern in unmatched_targets:
        print(f"warning: no benchmark matches target '{pattern}'", file=sys.stderr)
    for error in dict.fromkeys(errors):
        print(f"error: {error}", file=sys.stderr)
    return 1 if unmatched_targets or errors else 0


if __name__ == "__main__":
    sys.exit(main())
