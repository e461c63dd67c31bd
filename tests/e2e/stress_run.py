#!/usr/bin/env python3
"""Eight clerks on one data directory at once, then a checker that reads the files as they are
stored, not through the program.

Each terminal is a loop of kivaro61-replay runs on a directory written by kivaro61-sample, one
run per operation (so that terminals also start up while the others write): new permits, edits,
inspection calls and scheduled calls, inspection reports, the census pass, notes and deletes, in
an order drawn from the seed. Edits, reports, calls and notes go to a dozen permits that every
terminal shares, so that terminals meet each other there. A backup is taken while they work.

The checker then says what it found: every permit a terminal was told it saved is on file byte
for byte as typed, no number is on file twice, HINUM.SAV is the highest issued, every edit is in
its permit or overwritten by a later one, every history line, call and scheduled call written is
there exactly once, each call the due pass moved is in the call list once, the journal has one
done mark per entry and one entry per change, and each slot of the backup's BUILDING.DBF is one
that the sample or some terminal wrote whole. It prints the operations done, the conflicts met
and the data lost, and fails unless nothing was lost.

usage: stress_run.py REPLAY SAMPLE BACKUP [--terminals 8] [--ops N] [--permits 20000] [--seed S]
--ops is per terminal (KIVARO61_STRESS_OPS in the environment sets it too: the long run).
"""

import argparse
import collections
import json
import os
import random
import re
import shutil
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import zlib

# The programs run as on a machine of their own: no drive map or printer of the user's.
ENV = {k: v for k, v in os.environ.items() if not k.startswith("KIVARO61_")}

RECORD = 512
FIRST = 1000
DATE = "06-16-2026"  # the day after the sample's own, so that the due pass has calls to move
LATER = "07-30-2026"

# The record's fields that the checker reads, by their place in the 512 bytes.
IN_USE = (0, 1)
NUMBER = (1, 5)
VALUE = (83, 8)
OWNER_LAST = (114, 15)
APPLICANT_LAST = (216, 15)  # the applicant is the owner in the keys of a new permit


def field(record, where):
    return record[where[0]:where[0] + where[1]]


# The journal keeps bytes as their code page 437 glyphs; byte 0 is U+0000.
LOW_GLYPHS = "\0☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"


def glyph_bytes(text):
    out = bytearray()
    for ch in text:
        if ch in LOW_GLYPHS:
            out.append(LOW_GLYPHS.index(ch))
        elif ch == "⌂":
            out.append(0x7F)
        elif ord(ch) < 0x80:
            out.append(ord(ch))
        else:
            out += ch.encode("cp437")
    return bytes(out)


def slot_bytes(text):
    return glyph_bytes(text).ljust(RECORD, b"\0")


class Screens:
    """The snapshots of one run, as --screens writes them."""

    def __init__(self, path):
        self.shots = []
        if not os.path.exists(path):
            return
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        i = 0
        while i < len(lines):
            if lines[i].startswith("--- screen "):
                self.shots.append(lines[i + 1:i + 26])
                i += 26
            else:
                i += 1

    def text(self, n):
        return "\n".join(self.shots[n - 1]) if len(self.shots) >= n else ""

    def all(self):
        return "\n".join("\n".join(s) for s in self.shots)


def history_name(permit):
    return os.path.join("inspect.fil", "%05d" % permit)


class Op:
    def __init__(self, terminal, n, kind, permit=None):
        self.terminal, self.n, self.kind, self.permit = terminal, n, kind, permit
        self.text = "T%d OP%03d %s" % (terminal, n, kind.upper())
        self.keys = ""
        self.outcome = None  # "done", "refused", or what went wrong
        self.saved = None  # the number a new permit was saved as
        self.value = None


def new_permit_keys(name):
    return ("E<Enter><snap>P-1<Enter>" + "<Enter>" * 6 + "101001<Enter><Enter><Enter>"
            "ann<Enter>" + name + "<Enter>9 oak road<Enter><Enter><Enter><Enter>"
            "<Enter>" + "<Enter>" * 8 + "<Enter><Enter> <snap>S<snap>N<snap>")


def make_ops(terminal, count, rng, hot, deletable):
    ops = []
    kinds = ["new", "new", "edit", "edit", "call", "schedule", "report", "report", "note",
             "census", "delete"]
    for n in range(1, count + 1):
        kind = rng.choice(kinds)
        if kind == "delete" and not deletable:
            kind = "note"
        op = Op(terminal, n, kind)
        if kind == "new":
            op.name = "T%dN%03d" % (terminal, n)
            op.keys = new_permit_keys(op.name)
        elif kind == "edit":
            op.permit = rng.choice(hot)
            op.value = str(rng.randrange(100000, 999999))
            op.keys = "V%d<Enter><snap>E<snap>F%s<Enter>Y<snap>" % (op.permit, op.value)
        elif kind in ("call", "schedule"):
            op.permit = rng.choice(hot)
            how = "P" if kind == "call" else "S" + LATER + "<Enter>"
            op.keys = "IC%d<Enter><Enter>%s<Enter>%sYY<snap>" % (op.permit, op.text, how)
        elif kind == "report":
            op.permit = rng.choice(hot)
            action = rng.choice("0012")
            # Permit, date (MMDDYY), then purpose, violations, corrections, the action (0 the
            # record untouched, 1 open, 2 closed) and the inspector.
            op.code = "%05d%s10000%s01" % (op.permit, DATE[:2] + DATE[3:5] + DATE[8:], action)
            op.keys = "IR%s<Enter><snap>%s<Enter>Y<snap>" % (op.code, op.text)
        elif kind == "note":
            op.permit = rng.choice(hot)
            op.keys = "IN%d<Enter>%s<Enter>YY<snap>" % (op.permit, op.text)
        elif kind == "census":
            op.keys = "RFM06-2026<Enter><Enter>R<snap>"
        elif kind == "delete":
            op.permit = deletable.pop()
            op.keys = "UD%d<Enter>YY<snap>" % op.permit
        ops.append(op)
    return ops


BEING_CHANGED = "IS BEING CHANGED ON ANOTHER TERMINAL."
ISSUED = "WAS ISSUED ON ANOTHER TERMINAL."
NUMBER_IN_USE = "PERMIT NUMBER ALREADY IN USE"
ERROR = re.compile(r"ERROR \d+ HAS OCCURRED")


def run_op(replay, data, work, op):
    stem = os.path.join(work, "t%d-%03d" % (op.terminal, op.n))
    with open(stem + ".keys", "w") as f:
        f.write(op.keys)
    started = time.monotonic()
    result = subprocess.run(
        [replay, "--date", DATE, "--screens", stem + ".screens", "--printer", stem + ".prn",
         stem + ".keys"], cwd=data, env=ENV, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
        timeout=600)
    op.seconds = time.monotonic() - started
    screens = Screens(stem + ".screens")
    shown = screens.all()
    if result.returncode not in (0, 1) or ERROR.search(shown):
        op.outcome = "failed: exit %d %s" % (result.returncode, result.stderr.decode()[-300:])
        return
    if op.kind == "new":
        # The number offered may be saved on another terminal before it is accepted: the entry
        # refuses it, and the keys that follow go to other fields than they were meant for.
        op.as_typed = NUMBER_IN_USE not in shown
        offered = re.findall(r"\(A\)PERMIT NO\.(\d{5})B", shown)
        taken = re.search(r"SAVED AS PERMIT (\d{5})B", shown)
        if ISSUED in shown and taken:
            op.saved, op.conflict = int(taken.group(1)), True
        elif "PRINT BUILDING PERMIT" in shown and offered:
            op.saved = int(offered[-1])
        elif not op.as_typed or "ENTER PERMIT NUMBER." in screens.text(len(screens.shots)):
            # Refused at the prompt, perhaps seen only by the page that came again.
            op.outcome, op.conflict, op.as_typed = "refused", True, False
            return
        else:
            op.outcome = "failed: no number shown\n" + screens.text(2)
            return
        op.conflict = not op.as_typed or getattr(op, "conflict", False)
    op.conflict = getattr(op, "conflict", False) or BEING_CHANGED in shown
    op.outcome = "refused" if BEING_CHANGED in shown else "done"


def read(path, mode="rb"):
    with open(path, mode) as f:
        return f.read()


def read_or_empty(path):
    return read(path) if os.path.exists(path) else b""


def journal_of(path):
    """Entries by id, done marks, and the lines that do not check."""
    entries, done, damaged = {}, collections.Counter(), 0
    for line in read_or_empty(path).split(b"\r\n"):
        if not line:
            continue
        check, _, body = line.partition(b" ")
        if len(check) != 8 or int(check, 16) != zlib.crc32(body):
            damaged += 1
            continue
        record = json.loads(body.decode("utf-8"))
        if "done" in record and "action" not in record:
            done[record["done"]] += 1
        else:
            entries[record["id"]] = record
    return entries, done, damaged


def count(haystack, needle):
    return haystack.count(needle)


class Checker:
    def __init__(self, data, original):
        self.data = data
        self.lost = []  # what a terminal did that is not there as it should be
        self.faults = []  # what is there that should not be
        self.original = original

    def path(self, name):
        return os.path.join(self.data, name)

    def check(self, ops, sample_schedule, sample_calls):
        dbf = read(self.path("BUILDING.DBF"))
        slots = [dbf[i:i + RECORD] for i in range(0, len(dbf), RECORD)]
        numbers = collections.Counter()
        for i, slot in enumerate(slots):
            if field(slot, IN_USE) != b"\0" and field(slot, NUMBER).strip(b"\0 "):
                if field(slot, NUMBER) != b"%05d" % (FIRST + i):
                    self.faults.append("slot %d holds permit %s" % (i + 1, field(slot, NUMBER)))
                numbers[field(slot, NUMBER)] += 1
        for number, times in numbers.items():
            if times > 1:
                self.faults.append("permit %s on file %d times" % (number, times))

        saved = [op for op in ops if op.kind == "new" and op.saved]
        told = collections.Counter(op.saved for op in saved)
        for number, times in told.items():
            if times > 1:
                self.faults.append("%d terminals told they saved %05d" % (times, number))
        template = self.template
        for op in saved:
            if not op.as_typed:
                continue
            want = bytearray(template)
            want[NUMBER[0]:NUMBER[0] + 5] = b"%05d" % op.saved
            for where in (OWNER_LAST, APPLICANT_LAST):
                want[where[0]:where[0] + where[1]] = op.name.encode().ljust(where[1])
            slot = op.saved - FIRST
            got = slots[slot] if slot < len(slots) else b""
            if got != bytes(want):
                self.lost.append("permit %05d of %s is not on file as typed" % (op.saved, op.text))
        highest = max([FIRST - 1] + [int(n) for n in numbers])
        hinum = read(self.path("HINUM.SAV")).decode().strip()
        if int(hinum) != highest:
            self.faults.append("HINUM.SAV holds %s, the highest on file is %d" % (hinum, highest))

        entries, done, damaged = journal_of(self.path("KIVARO61.JNL"))
        if damaged:
            self.faults.append("%d journal lines do not check" % damaged)
        for entry_id, entry in entries.items():
            if done[entry_id] != 1:
                self.faults.append("journal entry %s (%s) has %d done marks" %
                                   (entry_id, entry["action"], done[entry_id]))
        actions = collections.Counter(e["action"] for e in entries.values())
        expected = collections.Counter()
        name = {"new": "new permit", "edit": "edit", "call": "call", "schedule": "schedule",
                "note": "note", "delete": "delete", "report": "inspection report"}
        for op in ops:
            if op.outcome == "done" and op.kind in name:
                expected[name[op.kind]] += 1
        for action in set(actions) | set(expected):
            if action == "due pass":
                continue
            if actions[action] != expected[action]:
                (self.lost if actions[action] < expected[action] else self.faults).append(
                    "journal: %d %s entries for %d done" % (actions[action], action,
                                                             expected[action]))
        if actions["due pass"] > 1:
            self.faults.append("the due pass ran %d times on one day" % actions["due pass"])

        # Each edit is in its permit, or a later change of the same permit is in the journal.
        edits = collections.defaultdict(list)
        for entry_id in sorted(entries):
            entry = entries[entry_id]
            if entry["action"] == "edit":
                edits[entry["permit"]].append(entry)
        for op in ops:
            if op.kind != "edit" or op.outcome != "done":
                continue
            mine = [e for e in edits[op.permit]
                    if any(c.get("new", "").strip() == op.value for c in e.get("changes", []))]
            if not mine:
                self.lost.append("the edit of %s has no journal entry" % op.text)
        for permit, entries_of in edits.items():
            last = [c["new"] for c in entries_of[-1]["changes"] if c["field"] == "constructionValue"]
            stored = field(slots[permit - FIRST], VALUE).decode().strip()
            if last and stored != last[0].strip():
                self.lost.append("permit %05d holds value %s, its last edit made it %s" %
                                 (permit, stored, last[0].strip()))

        calls = read_or_empty(self.path("INSPCALL.FIL")).decode("cp437")
        schedule = read_or_empty(self.path("schedule.fil")).decode("cp437")
        for op in ops:
            if op.outcome != "done" or op.kind not in ("call", "schedule", "note", "report"):
                continue
            history = read_or_empty(self.path(history_name(op.permit))).decode("cp437")
            places = [("the history", history)]
            if op.kind == "call":
                places.append(("INSPCALL.FIL", calls))
            if op.kind == "schedule":
                places.append(("schedule.fil", schedule))
            for where, text in places:
                times = count(text, op.text)
                if times < 1:
                    self.lost.append("%s is not in %s" % (op.text, where))
                elif times > 1:
                    self.faults.append("%s is %d times in %s" % (op.text, times, where))
        for op in ops:
            if op.kind == "delete" and op.outcome == "done":
                slot = slots[op.permit - FIRST]
                if field(slot, IN_USE) not in (b"\0", b" ") and field(slot, NUMBER).strip():
                    self.faults.append("deleted permit %05d still on file" % op.permit)
                if os.path.exists(self.path(history_name(op.permit))):
                    self.faults.append("deleted permit %05d kept its history" % op.permit)

        # The due pass: every call due by today moved into the call list once, none twice.
        for line in sample_schedule:
            date, _, rest = line.partition(",")
            when = date.strip('"')
            due = (when[6:], when[:2], when[3:5]) <= (DATE[6:], DATE[:2], DATE[3:5])
            if not due:
                continue
            if line in schedule:
                self.lost.append("the due call %s stayed in schedule.fil" % line)
            times = count(calls, rest)
            if times != 1 + sum(1 for c in sample_calls if c == rest):
                (self.lost if times == 0 else self.faults).append(
                    "the due call %s is %d times in the call list" % (rest, times))
        return entries

    def check_backup(self, archive, entries):
        with tarfile.open(archive) as tar:
            member = next(m for m in tar.getmembers() if m.name.upper().endswith("BUILDING.DBF"))
            archived = tar.extractfile(member).read()
        written = collections.defaultdict(set)
        for entry in entries.values():
            for step in entry.get("steps", []):
                if step.get("step") == "put slot":
                    written[step["slot"]].add(slot_bytes(step["after"]))
        if len(archived) % RECORD:
            self.faults.append("the backup's BUILDING.DBF is cut inside a slot")
        torn = 0
        for i in range(len(archived) // RECORD):
            slot = archived[i * RECORD:(i + 1) * RECORD]
            first = self.original[i * RECORD:(i + 1) * RECORD].ljust(RECORD, b"\0")
            if slot != first and slot not in written[i + 1]:
                torn += 1
        if torn:
            self.faults.append("%d slots of the backup are no slot anyone wrote" % torn)
        return len(archived) // RECORD


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("replay")
    parser.add_argument("sample")
    parser.add_argument("backup")
    parser.add_argument("--terminals", type=int, default=8)
    parser.add_argument("--ops", type=int, default=int(os.environ.get("KIVARO61_STRESS_OPS", 12)))
    parser.add_argument("--permits", type=int, default=20000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--keep", help="keep the data directory and the runs' screens here")
    args = parser.parse_args()

    root = tempfile.mkdtemp(prefix="kivaro61-stress-")
    data = os.path.join(root, "data")
    work = os.path.join(root, "runs")
    floppy = os.path.join(root, "floppy")
    os.makedirs(work)
    os.makedirs(floppy)
    def make_sample(where, permits):
        subprocess.run([args.sample, where, "--permits", str(permits), "--first-permit",
                        str(FIRST), "--seed", str(args.seed)], check=True, env=ENV,
                       stdout=subprocess.DEVNULL)

    make_sample(data, args.permits)
    original = read(os.path.join(data, "BUILDING.DBF"))
    sample_schedule = [l for l in read_or_empty(os.path.join(data, "schedule.fil"))
                       .decode("cp437").split("\r\n") if l]
    sample_calls = [l.partition(",")[2] for l in read_or_empty(os.path.join(data, "INSPCALL.FIL"))
                    .decode("cp437").split("\r\n") if l]

    # The record a new permit's keys make, saved alone on a small sample of the same settings.
    solo = os.path.join(root, "solo")
    make_sample(solo, 20)
    template_op = Op(0, 0, "new")
    template_op.name = "T0N000"
    template_op.keys = new_permit_keys(template_op.name)
    os.makedirs(os.path.join(root, "solo-runs"))
    run_op(args.replay, solo, os.path.join(root, "solo-runs"), template_op)
    if template_op.outcome != "done":
        sys.exit("the new permit alone was not saved: %s" % template_op.outcome)
    template = read(os.path.join(solo, "BUILDING.DBF"))[
        (template_op.saved - FIRST) * RECORD:(template_op.saved - FIRST + 1) * RECORD]
    if len(template) != RECORD:
        sys.exit("the new permit alone is not in its slot")
    if field(template, OWNER_LAST) != b"T0N000".ljust(15):
        sys.exit("the owner's name is not stored as typed: %r" % field(template, OWNER_LAST))

    rng = random.Random(args.seed)
    in_use = [FIRST + i for i in range(len(original) // RECORD)
              if field(original[i * RECORD:(i + 1) * RECORD], IN_USE) not in (b"\0", b" ")
              and field(original[i * RECORD:(i + 1) * RECORD], NUMBER) == b"%05d" % (FIRST + i)]
    chosen = rng.sample(in_use[:-1], 12 + args.terminals * args.ops)
    hot = chosen[:12]
    spare = chosen[12:]
    ops_of = []
    for t in range(1, args.terminals + 1):
        mine = spare[(t - 1) * args.ops:t * args.ops]
        ops_of.append(make_ops(t, args.ops, random.Random(args.seed * 1000 + t), hot, mine))

    backup_status = {}

    def take_backup():
        env = dict(ENV, KIVARO61_BACKUP=floppy)
        result = subprocess.run([args.backup, "*.*", "a:/s"], cwd=data, env=env,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        backup_status["code"] = result.returncode
        backup_status["out"] = result.stdout.decode(errors="replace")

    def terminal(ops, first):
        for i, op in enumerate(ops):
            if first and i == len(ops) // 2:
                backup_thread.start()
            run_op(args.replay, data, work, op)

    backup_thread = threading.Thread(target=take_backup)
    threads = [threading.Thread(target=terminal, args=(ops, t == 0))
               for t, ops in enumerate(ops_of)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    if backup_thread.is_alive() or backup_status:
        backup_thread.join()

    ops = [op for ops in ops_of for op in ops]
    checker = Checker(data, original)
    checker.template = template
    entries = checker.check(ops, sample_schedule, sample_calls)
    archives = [f for f in os.listdir(floppy) if f.endswith(".tar.gz")]
    if backup_status.get("code") != 0 or len(archives) != 1:
        checker.faults.append("the backup did not end well: %s" % backup_status)
        slots_archived = 0
    else:
        slots_archived = checker.check_backup(os.path.join(floppy, archives[0]), entries)

    failed = [op for op in ops if op.outcome not in ("done", "refused")]
    for op in failed:
        checker.faults.append("%s (%s): %s" % (op.text, op.keys[:40], op.outcome))
    by_kind = collections.Counter(op.kind for op in ops if op.outcome == "done")
    conflicts = collections.Counter()
    for op in ops:
        if getattr(op, "conflict", False):
            conflicts["number taken" if op.kind == "new" else "permit being changed"] += 1
    print("operations done: %d of %d by %d terminals (%s)" %
          (sum(by_kind.values()), len(ops), args.terminals,
           ", ".join("%s %d" % kv for kv in sorted(by_kind.items()))))
    print("conflicts met: %d (%s)" % (sum(conflicts.values()),
                                      ", ".join("%s %d" % kv for kv in sorted(conflicts.items()))))
    print("journal entries: %d; backup slots checked: %d" % (len(entries), slots_archived))
    slowest = sorted(ops, key=lambda op: -getattr(op, "seconds", 0))[:3]
    print("slowest runs: " + ", ".join("%s %.1fs" % (op.text, op.seconds) for op in slowest))
    print("data lost: %d" % len(checker.lost))
    for line in checker.lost:
        print("  lost: " + line)
    print("faults: %d" % len(checker.faults))
    for line in checker.faults:
        print("  fault: " + line)
    if args.keep:
        shutil.copytree(root, args.keep)
    shutil.rmtree(root)
    sys.exit(1 if checker.lost or checker.faults else 0)


if __name__ == "__main__":
    main()
