#!/usr/bin/env python3
"""Soak run: plays N seeded whole matches headless with the autoplay bot, in
parallel, and prints one table of how they ended.

    tools/soak.py --matches 100 --fps 30 [--jobs 6] [--first-seed 1] [--bin build/bin/soccer]

Each match runs in a data folder of its own: the quick-match keys, the first
half, the half-time button, the second half, the result. A match counts as
finished when both halves completed and the result was paid. The coins are
checked twice: the record in memory and the store on disk must both hold the
500 a fresh store starts with plus the result's payment (50 win, 35 draw,
20 loss). Exit code 0 when every match finished with the right coins.
SOCCER_BIN overrides the binary too (a sanitizer build, say).
"""
import argparse
import concurrent.futures as futures
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

SCRIPT = """pref set is_match_start int 1
pref set is_Quickmatch int 1
pref set isHalfTime string False
pref set flag_oplayer_no int 5
scene GamePlay
autoplay on
until /InGameState_Script/is_halfmatch_complete == true {limit}
state
click Canvas/HalfTime/Continue
until /InGameState_Script/is_fullmatch_complete == true {limit}
frames 30
state
"""

REWARD = {"W": 50, "D": 35, "L": 20}


def stored_int(db_path, key):
    try:
        con = sqlite3.connect("file:" + db_path + "?mode=ro", uri=True)
        row = con.execute("SELECT int_value FROM prefs WHERE key = ?", (key,)).fetchone()
        con.close()
        return row[0] if row else None
    except sqlite3.Error:
        return None


def play(binary, seed, fps, limit, wall, work):
    data = os.path.join(work, "m%d" % seed)
    os.makedirs(data, exist_ok=True)
    script = os.path.join(data, "script.txt")
    with open(script, "w") as f:
        f.write(SCRIPT.format(limit=limit))
    cmd = [binary, "--headless", "--seed", str(seed), "--fps", str(fps), "--data-dir", data, "--script", script]
    t0 = time.monotonic()
    try:
        p = subprocess.run(cmd, capture_output=True, text=True, timeout=wall)
        code, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as e:
        code, out, err = "timeout", (e.stdout or b"").decode(errors="replace"), ""
    seconds = time.monotonic() - t0
    states = [json.loads(l) for l in out.splitlines() if l.startswith("{")]
    r = {"seed": seed, "code": code, "seconds": seconds, "finished": False, "coins_ok": False,
         "err": err.strip().splitlines()[-3:] if err else []}
    if len(states) >= 2:
        first, last = states[0], states[-1]
        ig = last["InGameState_Script"]
        p_goals, o_goals = last["prefs"].get("score_player", 0), last["prefs"].get("score_opponent", 0)
        r["goals"] = p_goals + o_goals
        r["result"] = "W" if p_goals > o_goals else "L" if p_goals < o_goals else "D"
        r["restarts"] = ig.get("restarts", 0)
        r["longest"] = max(first["InGameState_Script"].get("maxRestartSeconds", 0), ig.get("maxRestartSeconds", 0))
        r["finished"] = bool(ig.get("is_fullmatch_complete")) and last.get("Next_half", {}).get("resultsPaid") == 1
        r["mode"] = last.get("ReplayPlayer", {}).get("Game_Mode", "?") + "/" + ig.get("state", "?")
        want = 500 + REWARD[r["result"]]
        shown = last["GameValues"]["PlayerMoney"]
        on_disk = stored_int(os.path.join(data, "prefs.sqlite"), "PlayerMoney")
        r["coins_ok"] = shown == want and on_disk == want
    elif states:
        s = states[-1]
        r["mode"] = s.get("ReplayPlayer", {}).get("Game_Mode", "?") + "/" + s["InGameState_Script"].get("state", "?")
    shutil.rmtree(data, ignore_errors=True)
    return r


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--matches", type=int, default=100)
    ap.add_argument("--fps", type=int, default=60)
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--first-seed", type=int, default=1)
    ap.add_argument("--limit", type=float, default=1200, help="game seconds each half may take")
    ap.add_argument("--wall", type=float, default=600, help="real seconds each match may take")
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--bin", default=os.environ.get("SOCCER_BIN", os.path.join(here, "..", "build", "bin", "soccer")))
    a = ap.parse_args()
    work = tempfile.mkdtemp(prefix="soccer-soak-")
    t0 = time.monotonic()
    seeds = range(a.first_seed, a.first_seed + a.matches)
    with futures.ThreadPoolExecutor(a.jobs) as pool:
        results = list(pool.map(lambda s: play(a.bin, s, a.fps, a.limit, a.wall, work), seeds))
    shutil.rmtree(work, ignore_errors=True)
    wall = time.monotonic() - t0

    codes = {}
    for r in results:
        codes[str(r["code"])] = codes.get(str(r["code"]), 0) + 1
    done = [r for r in results if r["finished"]]
    played = [r for r in results if "goals" in r]
    wdl = {k: sum(1 for r in played if r["result"] == k) for k in "WDL"}
    coins = sum(1 for r in results if r["coins_ok"])
    mean = lambda xs: sum(xs) / len(xs) if xs else 0.0
    print("soak: %d matches at %d fps, seeds %d-%d, %d jobs, %.0f s" %
          (a.matches, a.fps, a.first_seed, a.first_seed + a.matches - 1, a.jobs, wall))
    rows = [
        ("exit codes", ", ".join("%s: %d" % kv for kv in sorted(codes.items()))),
        ("finished", "%d of %d" % (len(done), a.matches)),
        ("W/D/L", "%d/%d/%d" % (wdl["W"], wdl["D"], wdl["L"])),
        ("goals a match", "%.2f" % mean([r["goals"] for r in played])),
        ("restarts a match", "%.1f" % mean([r["restarts"] for r in played])),
        ("longest restart", "%.2f s" % max([r["longest"] for r in played] or [0])),
        ("coins right (memory and disk)", "%d of %d" % (coins, a.matches)),
        ("slowest match", "%.1f s" % max(r["seconds"] for r in results)),
    ]
    width = max(len(k) for k, _ in rows)
    for k, v in rows:
        print("  %-*s  %s" % (width, k, v))
    bad = [r for r in results if not (r["finished"] and r["coins_ok"] and r["code"] == 0)]
    for r in bad[:20]:
        print("  seed %d: exit %s, ended in %s %s" % (r["seed"], r["code"], r.get("mode", "?"), " | ".join(r["err"])))
    return 0 if not bad else 1


if __name__ == "__main__":
    sys.exit(main())
