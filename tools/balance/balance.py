#!/usr/bin/env python3
"""Balance sheet of the stages: the bot plays them at each skill, the targets are checked.

Each skill plays from a fresh data dir with a fixed seed (the three skills in parallel). The
script prints PASS/FAIL per rule per stage and, unless --check-only, writes the report table
(docs/balance.md) and its chart (docs/balance.svg). It exits 1 when a rule fails.

Rules:
  cleared   every skill clears every stage
  minutes   with Perfect taps a stage takes 2 to 8 game minutes
  runs      with Perfect taps a stage takes 1 to 4 runs
  waiting   with Perfect taps the bot waits with nothing useful to do (no canister to carry, no
            pad to buy, nothing to deliver) for at most a tenth of a stage's idle time
  jetpack   at every skill, whenever a jetpack grade above the player's is open, the money
            for it is there within two runs (runs flown while waiting, counted across stages)
"""

import argparse
import concurrent.futures
import json
import os
import pathlib
import shlex
import subprocess
import sys
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parents[2]
SKILLS = ("perfect", "great", "good")
SKILL_NAMES = {"perfect": "Perfect", "great": "Great", "good": "Good"}
# The share of a grade's flying distance that each judgement flies.
DISTANCE_FACTOR = {"Perfect": 1.0, "Great": 0.9166666, "Good": 0.8333333}
MIN_MINUTES, MAX_MINUTES = 2.0, 8.0
MIN_RUNS, MAX_RUNS = 1, 4
MAX_WAIT_RUNS = 2
MAX_WAITING_SHARE = 0.10
SKILL_COLOURS = {"perfect": "#1f77b4", "great": "#2ca02c", "good": "#d62728"}


def load_jetpack(master_dir):
    """Jetpack grades (1-based) as a list of rows sorted by grade, the kept rows only."""
    with open(master_dir / "jetpackGrades.json", encoding="utf-8") as f:
        rows = [r for r in json.load(f)["payload"] if r["grade"] > 0]
    return sorted(rows, key=lambda r: r["grade"])


def max_grade_of_stage(jetpack, stage):
    """The highest grade that can be bought in a 1-based stage."""
    return max((r["grade"] for r in jetpack if r["minStageNumber"] <= stage), default=1)


def play(oiljet, skill, stages, seed, resources):
    """Runs the bot at one skill from a fresh data dir; the report lines and the wall time."""
    with tempfile.TemporaryDirectory(prefix=f"balance-{skill}-") as tmp:
        report = pathlib.Path(tmp) / "report.jsonl"
        data = pathlib.Path(tmp) / "data"
        data.mkdir()
        cmd = [str(oiljet), "--headless", "--autoplay", "--stages", str(stages), "--seed",
               str(seed), "--bot-skill", skill, "--data-dir", str(data), "--report", str(report)]
        if resources:
            cmd += ["--resources", str(resources)]
        start = time.monotonic()
        done = subprocess.run(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        wall = time.monotonic() - start
        if done.returncode != 0:
            tail = "\n".join(done.stderr.splitlines()[-5:])
            sys.stderr.write(f"oiljet ({skill}) exited with {done.returncode}:\n{tail}\n")
        lines = []
        if report.exists():
            lines = [json.loads(l) for l in report.read_text().splitlines() if l.strip()]
        return lines, wall


def infer_grade(jetpack, distance, judgement):
    """The jetpack grade a run flew at, from its distance and judgement."""
    factor = DISTANCE_FACTOR.get(judgement, 1.0)
    return min(jetpack, key=lambda r: abs(r["flyingDistance"] * factor - distance))["grade"]


def waiting_share(line):
    """The share of the stage's idle time the bot spent waiting with nothing useful to do."""
    idle = line.get("idleSeconds", 0.0)
    return line.get("waitingSeconds", 0.0) / idle if idle > 0 else 0.0


def annotate(jetpack, lines):
    """Adds to each stage line the waiting runs for the jetpack, the balance and the next price."""
    wait = 0  # runs flown while a grade above the player's was open
    balance = 0
    grade = 1
    for line in lines:
        stage = line["stage"]
        top = max_grade_of_stage(jetpack, stage)
        start_balance = balance
        # The grade that is open next when the stage begins (or none at the top).
        nxt = grade + 1 if grade < top else None
        line["nextGrade"] = nxt
        line["nextPrice"] = jetpack[nxt - 1]["requiredCharge"] if nxt else None
        worst = 0
        for distance, judgement in zip(line["distances"], line["judgements"]):
            flown = infer_grade(jetpack, distance, judgement)
            if flown > grade:
                wait = 0
                grade = flown
            if grade < top:
                wait += 1
                worst = max(worst, wait)
            else:
                wait = 0
        # A wait that began in an earlier stage counts where it ends too.
        line["waitRuns"] = worst
        line["gradeAtEnd"] = grade
        balance = start_balance + line["moneyEarned"] - line["moneySpent"]
        line["balanceStart"] = start_balance
        line["balanceEnd"] = balance
        line["affordable"] = worst <= MAX_WAIT_RUNS
    return lines


def check(skill, lines, stages):
    """PASS/FAIL rows (skill, stage, rule, ok, detail)."""
    rows = []
    by_stage = {l["stage"]: l for l in lines}
    for stage in range(1, stages + 1):
        line = by_stage.get(stage)
        if line is None:
            rows.append((skill, stage, "cleared", False, "not played"))
            continue
        rows.append((skill, stage, "cleared", bool(line["cleared"]),
                     f"{line['runs']} runs"))
        if skill == "perfect":
            minutes = line["gameSeconds"] / 60.0
            rows.append((skill, stage, "minutes", MIN_MINUTES <= minutes <= MAX_MINUTES,
                         f"{minutes:.2f} min"))
            rows.append((skill, stage, "runs", MIN_RUNS <= line["runs"] <= MAX_RUNS,
                         f"{line['runs']} runs"))
            share = waiting_share(line)
            rows.append((skill, stage, "waiting", share <= MAX_WAITING_SHARE,
                         f"{share * 100:.1f} % of idle time"))
        rows.append((skill, stage, "jetpack", line["affordable"],
                     f"waited {line['waitRuns']} runs"))
    return rows


def write_markdown(path, command, results, jetpack, walls, checks):
    out = []
    out.append("# Balance\n")
    out.append("The bot plays every stage from a fresh record with a fixed seed, once per skill. "
               "Produced by:\n")
    out.append(f"```\n{command}\n```\n")
    failed = [c for c in checks if not c[3]]
    out.append(f"Rules checked: {len(checks)}, failed: {len(failed)}. Targets: with Perfect taps "
               f"every stage cleared in {MIN_MINUTES:g}–{MAX_MINUTES:g} game minutes and "
               f"{MIN_RUNS}–{MAX_RUNS} runs, waiting with nothing useful to do for at most "
               f"{MAX_WAITING_SHARE * 100:g} % of the idle time; at every skill every stage "
               f"cleared, and whenever a "
               f"jetpack grade above the player's is open its price earned within "
               f"{MAX_WAIT_RUNS} runs.\n")
    for f in failed:
        out.append(f"- FAIL {SKILL_NAMES[f[0]]} stage {f[1]} {f[2]}: {f[4]}")
    if failed:
        out.append("")
    out.append("Wall time of each play (all stages): " +
               ", ".join(f"{SKILL_NAMES[s]} {walls[s]:.1f} s" for s in results) + ".\n")
    out.append("![Balance chart](balance.svg)\n")
    for skill, lines in results.items():
        out.append(f"## {SKILL_NAMES[skill]} taps\n")
        out.append("| Stage | Cleared | Game min | Idle min | Waiting | Runs | Distances (m) | "
                   "Earned | Spent | Purchases | Money at start | Next jetpack (price) | "
                   "Waited runs | Affordable in 2 runs |")
        out.append("|---:|:---:|---:|---:|---:|---:|---|---:|---:|---|---:|---|---:|:---:|")
        for l in lines:
            purchases = ", ".join(f"{p['item']} {p['level']} ({p['price']})"
                                  for p in l["purchases"]) or "–"
            nxt = f"grade {l['nextGrade']} ({l['nextPrice']})" if l["nextGrade"] else "none open"
            dist = ", ".join(f"{d:.0f}" for d in l["distances"])
            out.append(
                f"| {l['stage']} | {'yes' if l['cleared'] else 'NO'} | "
                f"{l['gameSeconds'] / 60:.2f} | {l['idleSeconds'] / 60:.2f} | "
                f"{waiting_share(l) * 100:.1f} % | {l['runs']} | "
                f"{dist} | {l['moneyEarned']} | {l['moneySpent']} | {purchases} | "
                f"{l['balanceStart']} | {nxt} | {l['waitRuns']} | "
                f"{'yes' if l['affordable'] else 'NO'} |")
        out.append("")
    out.append("## Jetpack grades as shipped\n")
    out.append("| Grade | Opens at stage | Flying distance (m) | Red + yellow oil | Price |")
    out.append("|---:|---:|---:|---|---:|")
    for r in jetpack:
        out.append(f"| {r['grade']} | {r['minStageNumber']} | {r['flyingDistance']:g} | "
                   f"{r['requiredOil01']} + {r['requiredOil02']} | {r['requiredCharge']} |")
    out.append("")
    text = "\n".join(out)
    marker = "<!-- balance:notes -->"
    if path.exists():
        old = path.read_text(encoding="utf-8")
        if marker in old:
            text += "\n" + old[old.index(marker):]
    path.write_text(text if text.endswith("\n") else text + "\n", encoding="utf-8")


def esc(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def write_svg(path, results, stages):
    """Four panels: game minutes, runs, the waiting share of idle time per stage, and money
    against the next price."""
    width, panel_h, left, right, top_pad = 1000, 250, 70, 190, 40
    plot_w = width - left - right
    height = top_pad + 4 * (panel_h + 60)
    svg = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="14">',
           f'<rect width="{width}" height="{height}" fill="white"/>']

    def x_of(stage):
        return left + (stage - 0.5) * plot_w / stages

    def panel(index, title, ymax, ystep, band=None):
        y0 = top_pad + index * (panel_h + 60)
        svg.append(f'<text x="{left}" y="{y0 - 12}" font-size="18" font-weight="bold">'
                   f'{esc(title)}</text>')
        if band:
            lo, hi = band
            ya, yb = y0 + panel_h - hi / ymax * panel_h, y0 + panel_h - lo / ymax * panel_h
            svg.append(f'<rect x="{left}" y="{ya:.1f}" width="{plot_w}" height="{yb - ya:.1f}" '
                       f'fill="#e8f5e9"/>')
            svg.append(f'<text x="{left + plot_w + 8}" y="{(ya + yb) / 2 + 5:.1f}" '
                       f'fill="#2e7d32">target</text>')
        v = 0
        while v <= ymax + 1e-9:
            y = y0 + panel_h - v / ymax * panel_h
            svg.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + plot_w}" y2="{y:.1f}" '
                       f'stroke="#ddd"/>')
            svg.append(f'<text x="{left - 8}" y="{y + 5:.1f}" text-anchor="end">{v:g}</text>')
            v += ystep
        svg.append(f'<rect x="{left}" y="{y0}" width="{plot_w}" height="{panel_h}" fill="none" '
                   f'stroke="#444"/>')
        for s in range(1, stages + 1):
            svg.append(f'<text x="{x_of(s):.1f}" y="{y0 + panel_h + 18}" '
                       f'text-anchor="middle">{s}</text>')
        svg.append(f'<text x="{left + plot_w / 2}" y="{y0 + panel_h + 38}" '
                   f'text-anchor="middle" fill="#555">stage</text>')
        return lambda value: y0 + panel_h - min(value, ymax) / ymax * panel_h

    def legend(index, entries):
        y0 = top_pad + index * (panel_h + 60) + 10
        for i, (label, colour, dashed) in enumerate(entries):
            y = y0 + i * 24
            dash = ' stroke-dasharray="6 4"' if dashed else ""
            svg.append(f'<line x1="{left + plot_w + 10}" y1="{y}" x2="{left + plot_w + 36}" '
                       f'y2="{y}" stroke="{colour}" stroke-width="3"{dash}/>')
            svg.append(f'<text x="{left + plot_w + 42}" y="{y + 5}">{esc(label)}</text>')

    def polyline(ys, colour, dashed=False, dots=True):
        pts = [(x_of(s), y) for s, y in ys]
        dash = ' stroke-dasharray="6 4"' if dashed else ""
        svg.append('<polyline fill="none" stroke="{}" stroke-width="3"{} points="{}"/>'.format(
            colour, dash, " ".join(f"{x:.1f},{y:.1f}" for x, y in pts)))
        if dots:
            for x, y in pts:
                svg.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="4" fill="{colour}"/>')

    max_min = max([l["gameSeconds"] / 60 for ls in results.values() for l in ls] + [MAX_MINUTES])
    ymax = float(int(max_min) + 1)
    y_of = panel(0, "Game minutes per stage", ymax, 1 if ymax <= 12 else 2,
                 (MIN_MINUTES, MAX_MINUTES))
    for skill, lines in results.items():
        polyline([(l["stage"], y_of(l["gameSeconds"] / 60)) for l in lines], SKILL_COLOURS[skill])
    legend(0, [(SKILL_NAMES[s], SKILL_COLOURS[s], False) for s in results])

    max_runs = max([l["runs"] for ls in results.values() for l in ls] + [MAX_RUNS + 1])
    y_of = panel(1, "Runs per stage", float(max_runs), 1, (MIN_RUNS, MAX_RUNS))
    n = len(results)
    bar_w = plot_w / stages / (n + 1)
    for k, (skill, lines) in enumerate(results.items()):
        for l in lines:
            x = x_of(l["stage"]) - bar_w * n / 2 + k * bar_w
            y = y_of(l["runs"])
            svg.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{bar_w:.1f}" '
                       f'height="{y_of(0) - y:.1f}" fill="{SKILL_COLOURS[skill]}"/>')
    legend(1, [(SKILL_NAMES[s], SKILL_COLOURS[s], False) for s in results])

    # Waiting: the share of the idle time with nothing useful to do, against its ceiling.
    max_share = max([waiting_share(l) * 100 for ls in results.values() for l in ls] +
                    [MAX_WAITING_SHARE * 100 * 2])
    ymax = float((int(max_share / 10) + 1) * 10)
    y_of = panel(2, "Waiting share of idle time per stage (%)", ymax, 5 if ymax <= 40 else 10,
                 (0.0, MAX_WAITING_SHARE * 100))
    for skill, lines in results.items():
        polyline([(l["stage"], y_of(waiting_share(l) * 100)) for l in lines],
                 SKILL_COLOURS[skill])
    legend(2, [(SKILL_NAMES[s], SKILL_COLOURS[s], False) for s in results])

    # Money: what the stage's runs earned (each skill) against the price of the next grade.
    values = [l["moneyEarned"] for ls in results.values() for l in ls]
    values += [l["nextPrice"] or 0 for ls in results.values() for l in ls]
    top = max(values + [1])
    step = 10 ** (len(str(int(top))) - 1)
    step = step if top / step >= 4 else step // 2 or 1
    ymax = float((int(top / step) + 1) * step)
    y_of = panel(3, "Money earned in the stage vs. price of the next jetpack grade", ymax, step)
    entries = []
    for skill, lines in results.items():
        polyline([(l["stage"], y_of(l["moneyEarned"])) for l in lines], SKILL_COLOURS[skill])
        entries.append((f"{SKILL_NAMES[skill]} earned", SKILL_COLOURS[skill], False))
    first = next(iter(results.values()))
    priced = [(l["stage"], y_of(l["nextPrice"])) for l in first if l["nextPrice"]]
    if priced:
        polyline(priced, "#000", dashed=True)
        entries.append(("next price", "#000", True))
    legend(3, entries)
    svg.append("</svg>")
    path.write_text("\n".join(svg) + "\n", encoding="utf-8")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--oiljet", default=str(ROOT / "build/release/app/oiljet"))
    ap.add_argument("--resources", default="", help="resources dir passed to oiljet")
    ap.add_argument("--stages", type=int, default=20)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--skills", default=",".join(SKILLS))
    ap.add_argument("--check-only", action="store_true", help="check, write no docs")
    ap.add_argument("--markdown", default=str(ROOT / "docs/balance.md"))
    ap.add_argument("--svg", default=str(ROOT / "docs/balance.svg"))
    args = ap.parse_args()

    skills = [s for s in args.skills.split(",") if s]
    for s in skills:
        if s not in SKILLS:
            ap.error(f"unknown skill {s!r}")
    resources = pathlib.Path(args.resources) if args.resources else ROOT / "resources"
    jetpack = load_jetpack(resources / "master")

    with concurrent.futures.ThreadPoolExecutor(max_workers=len(skills)) as pool:
        futures = {s: pool.submit(play, args.oiljet, s, args.stages, args.seed,
                                  args.resources) for s in skills}
        played = {s: futures[s].result() for s in skills}
    results = {s: annotate(jetpack, played[s][0]) for s in skills}
    walls = {s: played[s][1] for s in skills}

    checks = []
    for s in skills:
        checks += check(s, results[s], args.stages)
    for skill, stage, rule, ok, detail in checks:
        print(f"{'PASS' if ok else 'FAIL'} {SKILL_NAMES[skill]:<7} stage {stage:>2} "
              f"{rule:<8} {detail}")
    for s in skills:
        shares = " ".join(f"{waiting_share(l) * 100:.0f}" for l in results[s])
        total = sum(l.get("waitingSeconds", 0.0) for l in results[s])
        idle = sum(l["idleSeconds"] for l in results[s]) or 1.0
        print(f"waiting {SKILL_NAMES[s]:<7} % of idle time by stage: {shares}; "
              f"all stages {total / idle * 100:.1f} %")
    for s in skills:
        print(f"wall {SKILL_NAMES[s]}: {walls[s]:.2f} s")
    failed = sum(1 for c in checks if not c[3])
    print(f"{len(checks) - failed}/{len(checks)} rules pass")

    if not args.check_only:
        shown = [a for a in sys.argv[1:]]
        command = "python3 tools/balance/balance.py" + (" " + shlex.join(shown) if shown else "")
        write_markdown(pathlib.Path(args.markdown), command, results, jetpack, walls, checks)
        write_svg(pathlib.Path(args.svg), results, args.stages)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
