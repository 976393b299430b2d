#!/usr/bin/env python3
"""Kills the headless bot with SIGKILL at random moments, again and again in one data folder.

Each run plays on from the saved record (idle play, autosaves, flushes, flights); while it runs
the harness reads prefs.json every few milliseconds, so it knows the newest record that reached
the disk before the kill. After each kill the next start must load the record without falling
back (no file moved aside, no unreadable record kept, no error line), and its stage and its
all-time counters must be at least those of the last record seen on the disk.

Usage: kill_during_play.py OILJET RESOURCES WORK KILLS [SEED]
Prints one summary line; exit code 1 on the first broken promise.
"""
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import time

COUNTERS = ("jumpCountTotal", "jumpCompleteCountTotal", "getOil01CountTotal",
            "getOil02CountTotal", "putToOilChangerCountTotal", "putToGoalOilReceiverCountTotal")
FALLBACK_WORDS = ("could not be read", "unreadable", "moved it to", "[error]")


def read_record(prefs):
    """The saved record in prefs.json, or None while there is none."""
    try:
        with open(prefs, "rb") as f:
            text = f.read()
    except FileNotFoundError:
        return None
    entries = json.loads(text)  # a torn or empty file fails here: the store must never leave one
    saved = entries.get("strings", {}).get("PermanentStore")
    return json.loads(saved) if saved else None


def progress(record):
    return (record["stageIndex"],) + tuple(record["stats"][c] for c in COUNTERS)


def fail(message, log=None):
    print("kill-during-play: " + message, file=sys.stderr)
    if log and os.path.exists(log):
        with open(log, errors="replace") as f:
            sys.stderr.write(f.read()[-4000:])
    sys.exit(1)


def main():
    oiljet, resources, work, kills = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
    rng = random.Random(int(sys.argv[5]) if len(sys.argv) > 5 else 1)
    shutil.rmtree(work, ignore_errors=True)
    data = os.path.join(work, "data")
    os.makedirs(work)
    prefs = os.path.join(data, "prefs.json")
    env = dict(os.environ, OILJET_AUDIO="null")
    last_seen = None  # the newest record read from the disk before a kill
    worst_age = 0.0  # the longest time from the last record change seen to a kill, seconds
    for kill in range(kills + 1):
        log = os.path.join(work, "run-%d.log" % kill)
        final = kill == kills  # the last start is not killed: it plays one stage and quits
        args = [oiljet, "--headless", "--autoplay", "--stages", "1" if final else "0",
                "--seed", str(kill + 1), "--resources", resources, "--data-dir", data]
        with open(log, "w") as out:
            game = subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT, env=env)
            # The first record this start reads back is checked against the last one seen.
            checked = last_seen is None
            deadline = time.monotonic() + rng.uniform(0.05, 1.2)
            changed_at = time.monotonic()
            while (final or time.monotonic() < deadline) and game.poll() is None:
                record = read_record(prefs)
                if record is not None:
                    if not checked:
                        if any(a < b for a, b in zip(progress(record), progress(last_seen))):
                            fail("start %d went back from %s to %s" %
                                 (kill, progress(last_seen), progress(record)), log)
                        checked = True
                    if record != last_seen:
                        changed_at = time.monotonic()
                    last_seen = record
                time.sleep(0.002)
            if game.poll() is None:
                os.kill(game.pid, signal.SIGKILL)
                worst_age = max(worst_age, time.monotonic() - changed_at)
            code = game.wait()
        with open(log, errors="replace") as f:
            text = f.read()
        for word in FALLBACK_WORDS:
            if word in text:
                fail("start %d logged '%s'" % (kill, word), log)
        if final and code != 0:
            fail("the last start exited %d" % code, log)
        # A kill before the game made its folder leaves none. A killed save may leave its
        # temporary file; the next start removes it.
        aside = [n for n in os.listdir(data) if ".corrupt-" in n] if os.path.isdir(data) else []
        if aside:
            fail("a file was moved aside after kill %d: %s" % (kill, aside), log)
    record = read_record(prefs)
    if record is None:
        fail("no record after %d kills" % kills)
    leftovers = [n for n in os.listdir(data) if ".tmp" in n]
    if leftovers:
        fail("temporary files left: %s" % leftovers)
    print("kill-during-play: %d kills, no fallback, never behind the disk; reached stage %d with "
          "%d landings; longest time from the last record change seen to a kill %.2f s" %
          (kills, record["stageIndex"] + 1, record["stats"]["jumpCompleteCountTotal"], worst_age))


if __name__ == "__main__":
    main()
