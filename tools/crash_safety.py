#!/usr/bin/env python3
"""Crash safety of the data folder: the real program plays headless games with
the autopilot and is killed with SIGKILL at random moments. After each kill:

- the data folder loads: `fieldwork prefs` reads it without a complaint and no
  file has been set aside as damaged;
- nothing the game showed before the kill is lost: the program prints a line
  only after the frame it describes has ended, and the store is written at the
  end of every frame, so the last "coins C" line, the last "level N started"
  line and the first main menu must all be on disk;
- stored progress never goes back from one kill to the next;
- the next game goes on from there: it starts the newest open level.

A data folder whose game is complete (every level open, back in the main menu)
is started afresh, so the kills fall on whole games from their first start.

    tools/crash_safety.py [--kills 200] [--program build/default/fieldwork] [--seed 1]
"""

import argparse
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

LEVELS = 10


def stored_prefs(program, data_dir):
    """The stored entries as the program itself reads them, and what it complained of."""
    run = subprocess.run([program, "prefs", "--data-dir", data_dir], capture_output=True, text=True, timeout=60)
    entries = {}
    for line in run.stdout.splitlines():
        name, kind, value = line.split("\t")
        entries[name] = int(value) if kind == "int" else value
    return entries, run.stderr.strip(), run.returncode


def play_until_killed(program, data_dir, seed, kill_after):
    """Runs one autoplay game, kills it after `kill_after` wall seconds (unless
    it ends first) and returns the lines it printed before it died."""
    command = ["stdbuf", "-oL", program, "--autoplay", "--data-dir", data_dir, "--seed", str(seed)]
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []
    reader = threading.Thread(target=lambda: lines.extend(process.stdout), daemon=True)
    reader.start()
    try:
        process.wait(timeout=kill_after)
        killed = False
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        process.wait()
        killed = True
    reader.join(timeout=30)
    return [line.rstrip("\n") for line in lines], killed, process.returncode


def evidence(lines):
    """What the printed lines prove was stored: the last coin balance, the
    highest level started, whether the main menu was reached."""
    coins = None
    started = 0
    menu = False
    first_started = None
    for line in lines:
        if m := re.search(r"  coins (-?\d+) ", line):
            coins = int(m.group(1))
        if m := re.search(r"  level (\d+) started$", line):
            started = max(started, int(m.group(1)))
            first_started = first_started or int(m.group(1))
        if line.endswith("  scene 1 MainMenu"):
            menu = True
    return coins, started, menu, first_started


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--program", default="build/default/fieldwork")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--longest", type=float, default=1.5, help="latest kill, in wall seconds after the start")
    args = parser.parse_args()

    program = os.path.abspath(args.program)
    if not os.access(program, os.X_OK):
        sys.exit(f"crash-safety: {program} is not built")
    rng = random.Random(args.seed)
    root = tempfile.mkdtemp(prefix="fieldwork-crash-")
    data_dir = os.path.join(root, "data")
    failures = []
    kills = games_completed = runs = lost = damaged = 0
    previous = {}

    def fail(text):
        failures.append(f"run {runs}: {text}")
        print(f"crash-safety: run {runs}: {text}", file=sys.stderr)

    try:
        while kills < args.kills:
            runs += 1
            before = previous
            lines, killed, code = play_until_killed(program, data_dir, rng.randrange(1 << 32),
                                                    rng.uniform(0.0, args.longest))
            kills += killed
            if not killed and code != 0:
                fail(f"the game ended with exit code {code} before it was killed")

            entries, complaint, status = stored_prefs(program, data_dir)
            set_aside = [name for name in os.listdir(data_dir) if "damaged" in name] if os.path.isdir(data_dir) else []
            if complaint or status != 0 or set_aside:
                damaged += 1
                fail(f"the data folder does not load cleanly: {complaint!r} {set_aside}")

            coins, started, menu, first_started = evidence(lines)
            unlocked = entries.get("UnlockedLevel", 1)
            checks = [
                (coins is None or entries.get("Coin", 0) >= coins, f"Coin {entries.get('Coin')} after the game showed {coins}"),
                (unlocked >= started, f"UnlockedLevel {unlocked} after level {started} started"),
                (not menu or entries.get("ProfilePanel", 0) == 1, "ProfilePanel not stored after the main menu showed"),
                (unlocked >= before.get("UnlockedLevel", 1), f"UnlockedLevel went back from {before.get('UnlockedLevel')} to {unlocked}"),
                (entries.get("Coin", 0) >= before.get("Coin", 0), f"Coin went back from {before.get('Coin')} to {entries.get('Coin')}"),
            ]
            before_unlocked = before.get("UnlockedLevel", 1)
            if first_started is not None and before_unlocked <= LEVELS:
                checks.append((first_started == before_unlocked,
                               f"the game started level {first_started}, not the newest open level {before_unlocked}"))
            for holds, text in checks:
                if not holds:
                    lost += 1
                    fail(text)

            previous = entries
            if unlocked > LEVELS:
                # Every level is open: one whole game played through, over however many kills.
                # The next kills fall on a new player's first game.
                games_completed += 1
                shutil.rmtree(data_dir, ignore_errors=True)
                previous = {}
    finally:
        shutil.rmtree(root, ignore_errors=True)

    print(f"crash-safety: {kills} kills in {runs} runs, {games_completed} whole games played through, "
          f"{lost} lost or backward writes, {damaged} data folders that did not load")
    print(f"crash-safety: {runs - len(set(f.split(':')[0] for f in failures))} passed, "
          f"{len(set(f.split(':')[0] for f in failures))} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
