#!/usr/bin/env python3
"""Kill test: kills the game at random moments and checks that nothing it
had shown was lost.

    tools/kill_test.py --kills 200 [--jobs 6] [--seed 1] [--bin build/bin/soccer]

Each kill starts a headless run in a fresh data folder and SIGKILLs it after
a random delay. Half the runs play a whole seeded bot match kept to 20 times
real time (so a kill lands anywhere in it: either half, a goal replay, the
end panel with its payment); the other half work the main menu at 2 times
real time (team upgrades bought, match length and difficulty changed), each
change followed by the state. The run prints the state (one JSON line) often;
each line is stamped with the moment it arrived.

After the kill the store must open intact, and every stored value shown more
than a second before the kill must be on disk or have moved on:
  - in a match the score, the coins and the statistics only grow, so the disk
    must hold at least what the last line older than a second showed;
  - in the menu every change is shown in the frame it is made, so the disk
    must hold a value shown in that line or a later one.
Exit code 0 when every store is intact and no value was lost.
"""
import argparse
import json
import os
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
import concurrent.futures as futures

GROWING = ["PlayerMoney", "score_player", "score_opponent", "TotalMatchesStarted", "TotalGolsMade",
           "TotalGoalsRecieved", "TotalShoots", "TotalCornerPlayed", "TotalMatchWon", "TotalMatchLose"]
MENU_KEYS = ["PlayerMoney", "GameTime", "GameDifficulity"] + ["Team0" + a for a in ("Speed", "Attack", "Power")]
SHOWN_AGE = 1.0  # seconds


def match_script():
    lines = ["pref set is_match_start int 1", "pref set is_Quickmatch int 1", "pref set isHalfTime string False",
             "pref set flag_oplayer_no int 5", "scene GamePlay", "state", "autoplay on"]
    # `until` with a one-second limit returns after at most a second either way, so a state line follows each.
    for cond in ("is_halfmatch_complete", "is_fullmatch_complete"):
        lines += ["until /InGameState_Script/%s == true 1\nstate" % cond] * 400
        if cond == "is_halfmatch_complete":
            lines.append("click Canvas/HalfTime/Continue")
    lines += ["wait 1\nstate"] * 60  # the end panel, its payment shown
    return "\n".join(lines) + "\n"


def menu_script(rng):
    lines = ["pref set PlayerMoney int 5000", "pref set isFirstRun int 1", "scene mainmenu", "state"]
    ops = ["call MainManager.BuyUpgrade %d" % rng.randrange(3), "call MainManager.ChangeGameTime true",
           "call MainManager.ChangeDifficulity true", "call MainManager.ChangeGameTime false"]
    for _ in range(60):
        lines += [rng.choice(ops), "state", "wait 0.2"]
    return "\n".join(lines) + "\n"


def stored(db):
    """(intact, values) of the store file; intact is None when there is no file yet."""
    if not os.path.exists(db):
        return None, {}
    try:
        con = sqlite3.connect(db)
        ok = con.execute("PRAGMA quick_check").fetchone()[0] == "ok"
        rows = con.execute("SELECT key, coalesce(int_value, real_value, text_value) FROM prefs").fetchall()
        con.close()
        return ok, dict(rows)
    except sqlite3.Error as e:
        return False, {"error": str(e)}


def phase(state):
    if state is None:
        return "before the first state"
    if state.get("scene", {}).get("name") == "mainmenu":
        return "menu"
    ig = state.get("InGameState_Script", {})
    if ig.get("is_fullmatch_complete"):
        return "end panel"
    if state.get("prefs", {}).get("isHalfTime") == "True":
        return "second half"
    return "first half"


def trial(binary, n, seed, work):
    rng = random.Random(seed * 1000003 + n)
    kind = "match" if n % 2 == 0 else "menu"
    data = os.path.join(work, "k%d" % n)
    os.makedirs(data)
    script = os.path.join(data, "script.txt")
    with open(script, "w") as f:
        f.write(match_script() if kind == "match" else menu_script(rng))
    pace, delay = ("20", rng.uniform(0.3, 20)) if kind == "match" else ("2", rng.uniform(0.3, 16))
    p = subprocess.Popen([binary, "--headless", "--seed", str(n + 1), "--pace", pace, "--data-dir", data,
                          "--script", script], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    lines = []  # (arrival, state)

    def read():
        for line in p.stdout:
            if line.startswith("{"):
                try:
                    lines.append((time.monotonic(), json.loads(line)))
                except json.JSONDecodeError:
                    pass  # the last line, cut short by the kill
    reader = threading.Thread(target=read)
    reader.start()
    time.sleep(delay)
    killed_at = time.monotonic()
    p.kill()
    p.wait()
    reader.join()
    lines = [(t, s) for t, s in lines if t <= killed_at]

    intact, disk = stored(os.path.join(data, "prefs.sqlite"))
    r = {"n": n, "kind": kind, "delay": delay, "intact": intact, "lost": [], "checked": 0,
         "phase": phase(lines[-1][1] if lines else None)}
    old = [i for i, (t, _) in enumerate(lines) if t <= killed_at - SHOWN_AGE]
    if intact and old:
        first = old[-1]
        shown = lines[first][1].get("prefs", {})
        if kind == "match":
            for key in GROWING:
                if key in shown:
                    r["checked"] += 1
                    if disk.get(key, -1) < shown[key]:
                        r["lost"].append("%s shown %s, on disk %s" % (key, shown[key], disk.get(key)))
        else:
            later = [s.get("prefs", {}) for _, s in lines[first:]]
            for key in MENU_KEYS:
                if key in shown:
                    r["checked"] += 1
                    if disk.get(key) not in [s.get(key) for s in later]:
                        r["lost"].append("%s shown %s, on disk %s" % (key, shown[key], disk.get(key)))
    shutil.rmtree(data, ignore_errors=True)
    return r


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--kills", type=int, default=200)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--seed", type=int, default=1)
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--bin", default=os.environ.get("SOCCER_BIN", os.path.join(here, "..", "build", "bin", "soccer")))
    a = ap.parse_args()
    work = tempfile.mkdtemp(prefix="soccer-kill-")
    t0 = time.monotonic()
    with futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda n: trial(a.bin, n, a.seed, work), range(a.kills)))
    shutil.rmtree(work, ignore_errors=True)
    intact = sum(1 for r in results if r["intact"])
    no_store = sum(1 for r in results if r["intact"] is None)
    damaged = [r for r in results if r["intact"] is False]
    lost = [r for r in results if r["lost"]]
    phases = {}
    for r in results:
        phases[r["phase"]] = phases.get(r["phase"], 0) + 1
    print("kill test: %d kills, %d jobs, seed %d, %.0f s" % (a.kills, a.jobs, a.seed, time.monotonic() - t0))
    print("  stores intact              %d (no store yet: %d, damaged: %d)" % (intact, no_store, len(damaged)))
    print("  kills that lost a value    %d" % len(lost))
    print("  values checked             %d" % sum(r["checked"] for r in results))
    print("  where the kills landed     " + ", ".join("%s %d" % kv for kv in sorted(phases.items())))
    for r in (damaged + lost)[:20]:
        print("  kill %d (%s, %.2f s, %s): %s" % (r["n"], r["kind"], r["delay"], r["phase"],
                                                "store damaged" if r["intact"] is False else "; ".join(r["lost"])))
    return 0 if not damaged and not lost else 1


if __name__ == "__main__":
    sys.exit(main())
