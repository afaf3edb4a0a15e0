#!/usr/bin/env python3
"""Writes a large, realistic summary for timing gamrec: a mail header, many
header-style lines, the roster of an eight-power variant with a 30-year step, a
long press archive between the roster and the chart, and a chart of 241 rows.

usage: make_summary.py OUT.sum MEGABYTES [--unix]
"""
import random
import sys

out, megabytes = sys.argv[1], float(sys.argv[2])
eol = "\n" if "--unix" in sys.argv else "\r\n"
target = int(megabytes * 1_000_000)
rng = random.Random(1)
powers = ["Dwarves", "Easterlings", "Gondor", "Haradrim", "Elves", "Rohan", "Saruman", "Sauron"]
initials = "DEGHLRSU"

header = [
    "From judge@golf.example.net  Tue Mar  5 10:00:00 1996",
    "From: judge@golf.example.net",
    "Subject: Diplomacy results bench",
    "",
]
header_style = [
    "Fullname: The Long Bench Game",
    "Variant: Necromancer, Gunboat",
    "Press: Grey/White, Partial may be Faked.",
    "Flags: NMR",
    "Access: Any-Site",
    "Level: Expert.",
    "Started: 1995-06-12",
    "Ended: 1996-03-05",
    "Boardman Number: 1996A01",
    "Winning Centers: 30",
    "Draw: DEG",
]
roster = ["", "Summary of game 'bench' through F9950.", "", "Master:     gm one  the game master"]
for i, power in enumerate(powers):
    roster.append(f"{power + ':':<12}player {i}  player{i}@example.org")
    roster.append(f"   from F{2750 + 30 * (i + 1)}:  standby {i}  standby{i}@example.org")
roster += ["", "Game parameters were set at the start."]

chart = ["Historical supply center summary", "-" * 60]
for r in range(241):
    year = 2750 + 30 * r
    marks = [initials[(c + r) % 8] if (c * 7 + r) % 5 else "." for c in range(56)]
    chart.append(f"{year} " + " ".join(marks))
chart.append("")

words = ("the army moves to the north while the fleet holds the channel and "
         "our alliance stands firm against the east").split()
with open(out, "w", newline="") as f:
    written = 0
    for line in header:
        f.write(line + eol)
    # Header-style lines: every first-pass test sees many fields that look like its own.
    for i in range(20000):
        line = header_style[i % len(header_style)]
        f.write(line + eol)
        written += len(line) + len(eol)
    for line in roster:
        f.write(line + eol)
    tail = sum(len(line) + len(eol) for line in chart)
    while written < target - tail:
        sender = powers[rng.randrange(8)]
        text = " ".join(rng.choice(words) for _ in range(rng.randrange(4, 12)))
        line = f"{sender}: {text}"
        f.write(line + eol)
        written += len(line) + len(eol)
    for line in chart:
        f.write(line + eol)
