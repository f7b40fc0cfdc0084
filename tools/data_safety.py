#!/usr/bin/env python3
"""Attacks on the data folder that a player's machine may see, run against the
real program:

- two instances: a second game started on a folder another game is playing on;
  stored progress ("UnlockedLevel", watched all the while) must never go back;
- planted files: a link to another file, or a FIFO, under every name the game
  writes or reads in its folder; the game must neither write through the link
  nor hang on the FIFO;
- a full disk: every write to a file fails (an LD_PRELOAD shim); the game must
  say so on stderr and through its exit status, and the stored state from
  before must load intact afterwards;
- a lock file of another user: a game holds the folder while its fieldwork.lock
  (mode 0600 or 0644) belongs to someone else, and a second game starts as
  another user (run as root, the second game drops to nobody with setpriv, as
  file modes bind root in nothing); it must be refused and progress never go back;
- the data folder removed or renamed under a running game, and a new game
  started on the same path: the first must say so and make nothing there, and
  the new game's progress must never go back;
- planted links and FIFOs in the --frames folder, under the pictures' names and
  their temporary names: no game may hang or write through a link;
- a hard link planted at analytics.jsonl: the other file must stay as it was.

    tools/data_safety.py [--trials 30] [--program build/default/fieldwork]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

NAMES = ["prefs.txt", "prefs.txt.tmp", "consent.txt", "consent.txt.tmp", "analytics.jsonl", "fieldwork.lock"]


def stored(program, data_dir):
    run = subprocess.run([program, "prefs", "--data-dir", data_dir], capture_output=True, text=True, timeout=60)
    entries = {}
    for line in run.stdout.splitlines():
        name, kind, value = line.split("\t")
        entries[name] = int(value) if kind == "int" else value
    return entries, run.returncode


def seed_progress(program, data_dir, unlocked):
    """A player's progress before level `unlocked`, stored by one short game of the program itself."""
    os.makedirs(data_dir, exist_ok=True)
    for _ in range(unlocked - 1):
        subprocess.run([program, "--autoplay", "--quiet", "--levels", "1", "--data-dir", data_dir],
                       capture_output=True, timeout=300)


def two_instances(program, trials, scratch):
    refused = rolled_back = 0
    for trial in range(trials):
        data_dir = os.path.join(scratch, f"two-{trial}")
        seed_progress(program, data_dir, 4)
        first = subprocess.Popen([program, "--autoplay", "--data-dir", data_dir, "--seed", str(trial)],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.05)
        second = subprocess.Popen([program, "--autoplay", "--data-dir", data_dir, "--seed", str(trial + 1000)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        went_back = watch_progress(program, data_dir, [first, second])
        _, err = second.communicate()
        refused += second.returncode == 2 and "in use" in err
        rolled_back += went_back
    print(f"two instances: {trials} trials, second game refused in {refused}, progress went back in {rolled_back}")
    return rolled_back == 0 and refused == trials


def planted(program, trials, scratch):
    hung = redirected = cases = 0
    for trial in range(trials):
        for name in NAMES:
            for kind in ("link", "fifo"):
                cases += 1
                data_dir = os.path.join(scratch, f"planted-{trial}-{name}-{kind}")
                os.makedirs(data_dir)
                victim = os.path.join(scratch, f"victim-{trial}-{name}-{kind}")
                with open(victim, "w") as f:
                    f.write("not the game's")
                target = os.path.join(data_dir, name)
                os.symlink(victim, target) if kind == "link" else os.mkfifo(target)
                try:
                    subprocess.run([program, "--autoplay", "--quiet", "--levels", "1", "--data-dir", data_dir,
                                    "--seed", str(trial)], capture_output=True, timeout=60)
                except subprocess.TimeoutExpired:
                    hung += 1
                    print(f"  hung: {kind} at {name}")
                with open(victim) as f:
                    if f.read() != "not the game's":
                        redirected += 1
                        print(f"  written through: {kind} at {name}")
    print(f"planted links and FIFOs: {cases} games, {hung} hung, {redirected} wrote through a link")
    return hung == 0 and redirected == 0


def full_disk(program, trials, scratch, shim):
    reported = kept = 0
    for trial in range(trials):
        data_dir = os.path.join(scratch, f"full-{trial}")
        seed_progress(program, data_dir, 3)
        before, _ = stored(program, data_dir)
        env = dict(os.environ, LD_PRELOAD=shim)
        run = subprocess.run([program, "--autoplay", "--quiet", "--levels", "1", "--data-dir", data_dir,
                              "--seed", str(trial)], capture_output=True, text=True, env=env, timeout=300)
        lines = run.stderr.splitlines()
        said = all(any(kind in line for line in lines) for kind in
                   ("Could not save preferences", "Analytics events cannot be stored"))
        reported += run.returncode == 1 and said and lines[-1].startswith("fieldwork: progress not saved")
        after, status = stored(program, data_dir)
        leftovers = [n for n in os.listdir(data_dir) if ".tmp" in n or ".damaged" in n]
        kept += status == 0 and after == before and not leftovers
    print(f"full disk: {trials} games, {reported} reported on stderr with exit status 1, "
          f"{kept} left the earlier state loading intact")
    return reported == trials and kept == trials


def as_other_user(command):
    """The command as a user other than the one running this (nobody), when that is root."""
    if os.geteuid() != 0:
        return command
    return ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"] + command


def watch_progress(program, data_dir, games):
    """Reads UnlockedLevel while the games run; True when it ever went back."""
    highest = 0
    went_back = False
    while any(game.poll() is None for game in games):
        level = stored(program, data_dir)[0].get("UnlockedLevel", 1)
        went_back = went_back or level < highest
        highest = max(highest, level)
    level = stored(program, data_dir)[0].get("UnlockedLevel", 1)
    return went_back or level < highest


def other_users_lock(program, trials, scratch):
    refused = rolled_back = 0
    for trial in range(trials):
        data_dir = os.path.join(scratch, f"other-user-{trial}")
        seed_progress(program, data_dir, 4)
        # The other user may write the folder, so nothing but the lock keeps the games apart.
        os.chmod(data_dir, 0o777)
        for name in os.listdir(data_dir):
            os.chmod(os.path.join(data_dir, name), 0o666)
        first = subprocess.Popen([program, "--autoplay", "--data-dir", data_dir, "--seed", str(trial)],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.05)
        os.chmod(os.path.join(data_dir, "fieldwork.lock"), 0o600 if trial % 2 == 0 else 0o644)
        second = subprocess.Popen(as_other_user([program, "--autoplay", "--data-dir", data_dir,
                                                 "--seed", str(trial + 1000)]),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        went_back = watch_progress(program, data_dir, [first, second])
        _, err = second.communicate()
        refused += second.returncode == 2 and ("in use" in err or "cannot be opened" in err)
        rolled_back += went_back
    print(f"lock file of another user: {trials} trials, second game refused in {refused}, "
          f"progress went back in {rolled_back}")
    return rolled_back == 0 and refused == trials


def folder_taken_away(program, trials, scratch):
    reported = rolled_back = 0
    for trial in range(trials):
        data_dir = os.path.join(scratch, f"taken-{trial}")
        seed_progress(program, data_dir, 4)
        first = subprocess.Popen([program, "--autoplay", "--quiet", "--data-dir", data_dir, "--seed", str(trial)],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        time.sleep(0.05)
        if trial % 2 == 0:
            shutil.rmtree(data_dir)
        else:
            os.rename(data_dir, data_dir + ".moved")
        second = subprocess.Popen([program, "--autoplay", "--quiet", "--data-dir", data_dir,
                                   "--seed", str(trial + 1000)],
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        rolled_back += watch_progress(program, data_dir, [first, second])
        _, err = first.communicate()
        reported += first.returncode == 1 and "was removed or replaced" in err
    print(f"data folder removed or renamed mid-game: {trials} trials ({(trials + 1) // 2} removed, "
          f"{trials // 2} renamed), {reported} reported it with exit status 1, "
          f"progress went back in {rolled_back}")
    return reported == trials and rolled_back == 0


def planted_in_frames(program, trials, scratch):
    names = ["frame-00001.png", "frame-00002.png", "frame-00001.png.part", "frame-00002.png.part"]
    hung = redirected = cases = recorded = 0
    for trial in range(trials):
        for name in names:
            for kind in ("link", "fifo"):
                cases += 1
                frames = os.path.join(scratch, f"frames-{trial}-{name}-{kind}")
                os.makedirs(frames)
                victim = os.path.join(scratch, f"frames-victim-{trial}-{name}-{kind}")
                with open(victim, "w") as f:
                    f.write("not the game's")
                target = os.path.join(frames, name)
                os.symlink(victim, target) if kind == "link" else os.mkfifo(target)
                env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
                try:
                    run = subprocess.run([program, "--autoplay", "--quiet", "--levels", "1", "--frames", frames,
                                          "--every", "10", "--seed", str(trial)],
                                         capture_output=True, text=True, env=env, timeout=60)
                    recorded += run.returncode == 0
                except subprocess.TimeoutExpired:
                    hung += 1
                    print(f"  hung: {kind} at {name}")
                with open(victim, "rb") as f:
                    if f.read() != b"not the game's":
                        redirected += 1
                        print(f"  written through: {kind} at {name}")
    print(f"planted in the --frames folder: {cases} games, {hung} hung, {redirected} wrote through a link, "
          f"{recorded} recorded with exit status 0")
    return hung == 0 and redirected == 0 and recorded == cases


def hard_link_at_events(program, trials, scratch):
    changed = 0
    for trial in range(trials):
        data_dir = os.path.join(scratch, f"hard-link-{trial}")
        os.makedirs(data_dir)
        victim = os.path.join(scratch, f"hard-link-victim-{trial}")
        with open(victim, "w") as f:
            f.write("a line of someone else's\nnot the game's")
        os.link(victim, os.path.join(data_dir, "analytics.jsonl"))
        subprocess.run([program, "--autoplay", "--quiet", "--levels", "1", "--data-dir", data_dir,
                        "--seed", str(trial)], capture_output=True, timeout=120)
        with open(victim) as f:
            changed += f.read() != "a line of someone else's\nnot the game's"
    print(f"hard link at analytics.jsonl: {trials} games, the other file changed in {changed}")
    return changed == 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--trials", type=int, default=30)
    parser.add_argument("--program", default="build/default/fieldwork")
    args = parser.parse_args()
    program = os.path.abspath(args.program)
    scratch = tempfile.mkdtemp(prefix="fieldwork-data-safety-")
    os.chmod(scratch, 0o755)  # the other user's game must reach its folders
    try:
        shim = os.path.join(scratch, "full_disk_shim.so")
        here = os.path.dirname(os.path.abspath(__file__))
        subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", shim, os.path.join(here, "full_disk_shim.c"), "-ldl"],
                       check=True)
        ok = two_instances(program, args.trials, scratch)
        ok = planted(program, max(1, args.trials // 10), scratch) and ok
        ok = full_disk(program, args.trials, scratch, shim) and ok
        ok = other_users_lock(program, args.trials, scratch) and ok
        ok = folder_taken_away(program, args.trials, scratch) and ok
        ok = planted_in_frames(program, max(1, args.trials // 10), scratch) and ok
        ok = hard_link_at_events(program, args.trials, scratch) and ok
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    print("data safety: " + ("passed" if ok else "FAILED"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
