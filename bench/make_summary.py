#!/usr/bin/env python3
"""Writes a large, realistic summary for timing gamrec: a mail header, many
header-style lines, the roster of an eight-power variant with a 30-year step, a
long press archive between the roster and the chart, and a chart of 241 rows.
The press archive takes one of several shapes, to time the readers on each kind
of text a user's summaries hold.

usage: make_summary.py OUT.sum MEGABYTES [--unix | --late-cr] [--shape SHAPE]

--unix writes bare line feeds; --late-cr too, but ends one line of press far
down the file (nine tenths of the way) with a carriage return and its line feed,
as a mail program may leave in a summary saved with Unix line ends.

Shapes of press (default "sender"):
  sender   "Sender: words" lines
  message  "Message from England: words" lines
  near     lines that begin like a word the tool looks for without being it
           ("Press from England ...", "History tells ...", "Note: ...")
  quoted   quoted remarks at a field's start, some running over a line end
  inquote  quotes inside a line ('Russia said "we hold, firm" and then, later, "no"')
  tabs     tab-indented text
  long     very long lines (several kilobytes, with commas)
  short    many short and empty lines
  tests    lines that begin with the sentences and headings the tests look
           for ("Summary of game", "The game was conceded to", "Game 'bench'
           has been declared a draw between", ...), which change nothing
  cut      the same cut short by a few letters ("The game was declared a dr")
  capitals lines in capitals near the words matched in any case, and those
           words in another case with the dates the header has ("GAME WON BY",
           "Draw declared by", "Game started: Mon Jun 12 10:00:00 1995")
  zeros    "Sender: words" lines with bytes of code 0 spread through them
  indented the lines of "tests" after leading blanks or tabs
  mix      all of these but the last two, line by line
"""
import random
import sys

args = [a for a in sys.argv[1:]]
shape = "sender"
if "--shape" in args:
    at = args.index("--shape")
    shape = args[at + 1]
    del args[at:at + 2]
lateCr = "--late-cr" in args
unix = "--unix" in args or lateCr
args = [a for a in args if a not in ("--unix", "--late-cr")]
out, megabytes = args[0], float(args[1])
eol = "\n" if unix else "\r\n"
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
countries = ["England", "France", "Germany", "Italy", "Austria", "Russia", "Turkey"]


def text(lo=4, hi=12):
    return " ".join(rng.choice(words) for _ in range(rng.randrange(lo, hi)))


# Each shape gives the lines of one piece of press (usually one line).
def sender():
    return [f"{powers[rng.randrange(8)]}: {text()}"]


def message():
    return [f"Message from {rng.choice(countries)}: {text()}"]


def near():
    return [rng.choice([
        lambda: f"Press from {rng.choice(countries)} to {rng.choice(countries)}: {text()}",
        lambda: f"History tells {text()}",
        lambda: f"Note: {text()}",
        lambda: f"Historians say {text(2, 6)}",
        lambda: f"Pressing on, {text()}",
        lambda: f"Drawing near, {text()}",
        lambda: f"Winter comes, {text()}",
        lambda: f"Summary: {text()}",
        lambda: f"Game over? {text()}",
        lambda: f"Fromage, {text()}",
        lambda: f"The gamekeeper {text()}",
        lambda: f"Judges say {text()}",
    ])()]


def quoted():
    return rng.choice([
        lambda: [f'"{text()}", said {rng.choice(countries)}'],
        lambda: [f'{rng.choice(countries)}: "{text(2, 5)}", "{text(2, 5)}"'],
        lambda: [f'"{text()}', f'{text()}" and {text(2, 4)}'],  # over a line end
        lambda: [f'  "{text()}" {text(2, 4)}'],
    ])()


def inquote():
    return [f'{rng.choice(countries)} said "{text(2, 5)}, {text(1, 3)}" and then, later, '
            f'"{text(1, 3)}"']


def tabs():
    return [rng.choice(["\t", "\t\t", " \t", "\t  "]) + text()]


def long():
    return [", ".join(text(8, 16) for _ in range(rng.randrange(20, 60)))]


def short():
    return [rng.choice(["", "", "ok", "a", "-", "no", "  ", "yes.", "Hm", "!", "E", "x y"])]


# The sentences and headings the tests look for, each as it begins a line; the
# header has set what they set ("Draw: DEG"), so none of them changes the record.
sentences = [
    "Summary of game 'bench' through F9950.",
    "The game was conceded to England.",
    "The game was declared a draw between England and France.",
    "Game 'bench' has been conceded to Rohan.",
    "Game 'bench' has been declared a draw between Rohan and Gondor.",
    "The game was won by Sauron.",
    "Partial may be Faked.",
    "Tournament play.",
    "Gunboat rules.",
    "Miller Number: 1996A01",
    "Boardman Number: 1996A01",
    "Winning Centers: 30",
    "Judge: USEF",
    "Fullname: The Long Bench Game",
    "Level: Expert.",
]


def tests():
    return [f"{rng.choice(sentences)} {text(2, 6)}"]


def cut():
    sentence = rng.choice(sentences)
    return [f"{sentence[:max(3, len(sentence) - rng.randrange(3, 12))]} {text(2, 6)}"]


def capitals():
    return [rng.choice([
        lambda: "GAME WON: Tue Mar  5 10:00:00 1996",
        lambda: "Game started: Mon Jun 12 10:00:00 1995",
        lambda: "draw declared: Tue Mar  5 10:00:00 1996",
        lambda: f"GAME WON BY {text(2, 6).upper()}",
        lambda: f"Draw declared by {rng.choice(countries)}, {text(2, 6)}",
        lambda: f"GAME STARTED AGAIN {text(2, 6).upper()}",
        lambda: f"GAME TERMINATED? {text(2, 6).upper()}",
    ])()]


def zeros():
    # Most lines hold one byte of code 0, some two, at any place.
    line = sender()[0]
    for _ in range(rng.choice([0, 1, 1, 1, 2])):
        at = rng.randrange(len(line) + 1)
        line = line[:at] + "\0" + line[at:]
    return [line]


def indented():
    return [rng.choice([" ", "  ", "\t", " \t", "\t\t", "    "]) + tests()[0]]


shapes = {"sender": sender, "message": message, "near": near, "quoted": quoted,
          "inquote": inquote, "tabs": tabs, "long": long, "short": short, "tests": tests, "cut": cut, "capitals": capitals}
if shape == "mix":
    kinds = list(shapes.values())
    press = lambda: rng.choice(kinds)()
else:
    shapes.update({"zeros": zeros, "indented": indented})
    press = shapes[shape]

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
    chunk = []
    lateAt = target * 9 // 10 if lateCr else None
    while written < target - tail:
        for line in press():
            if lateAt is not None and written >= lateAt:
                line += "\r"
                lateAt = None
            chunk.append(line + eol)
            written += len(line) + len(eol)
        if len(chunk) > 10000:
            f.write("".join(chunk))
            chunk = []
    f.write("".join(chunk))
    for line in chart:
        f.write(line + eol)
