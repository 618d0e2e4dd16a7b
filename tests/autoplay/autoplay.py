#!/usr/bin/env python3
"""The automated player: plays the shipped game from a fresh install, guides on, the way a person
does, through the driver's `--script -`; comes back on later days; is killed now and then; and
fails on a stuck screen, a crash, a quit that does not end, an unexpected ERROR line, a raw key on
screen or money that moves without a tracked reason. Writes report.json and report.txt."""
import argparse
import json
import os
import random
import re
import shutil
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game import GameError, Session, iso  # noqa: E402
from player import LEVEL_BUTTON, TASK_BUTTON, Look, Words, by_priority, centre, inside, inside_hole, pick_tile  # noqa: E402
import dictionary  # noqa: E402
from ledger import Ledger  # noqa: E402
from screen_text import ScreenText  # noqa: E402

DAYS = (0, 1, 2, 3, 8, 14)
STUCK_SECONDS = 30
# ERROR lines a player may meet without a fault of the game's.
ALLOWED_ERRORS = [re.compile(p) for p in (r"no server", r"could not reach")]


class Trouble(Exception):
    def __init__(self, kind, detail, evidence=None):
        super().__init__("%s: %s" % (kind, detail))
        self.kind, self.detail, self.evidence = kind, detail, evidence or {}


class Campaign:
    def __init__(self, a):
        self.a = a
        self.rng = random.Random(a.seed)
        self.reaction = self.rng.choice((0.3, 0.8, 1.5, 2.5))
        self.out = os.path.abspath(a.out)
        if os.path.exists(self.out):
            shutil.rmtree(self.out)
        os.makedirs(os.path.join(self.out, "shots"))
        self.save = os.path.join(self.out, "save")
        self.start = calendar_seconds(a.clock)
        self.clock = self.start
        self.ledger = Ledger(os.path.join(self.save, "services", "analytics-events.jsonl"))
        self.data = phone_data(a.data, a.language, os.path.join(self.out, "data"))
        self.words = Words(a.data, a.language)
        self.text = ScreenText(a.data, a.language)
        self.english_left = {}
        self.off_since = {}  # a dialog button off the screen: since when (game seconds)
        self.unreachable = {}
        self.width, self.height = (int(v) for v in a.size.split("x"))
        self.sessions = self.kills = self.levels_started = 0
        self.dialogs = {}
        self.seen_forms = set()
        self.level_times = []
        self.wall_start = time.time()
        self.trouble = []
        self.notes = []
        self.current = None
        self.guide_line1 = 0
        self.trace = open(os.path.join(self.out, "trace.txt"), "w", buffering=1)

    # --- a session -------------------------------------------------------------------------
    def session(self, day, kill_after):
        n = self.sessions
        self.sessions += 1
        log = os.path.join(self.out, "session%03d.log" % n)
        err = os.path.join(self.out, "session%03d.stderr" % n)
        try:
            s = Session(self.a.bin, self.data, self.save, iso(self.clock), log, err, window=self.a.window,
                        size=self.a.size)
        except GameError as e:
            raise Trouble("game", str(e))
        self.current = s
        try:
            s.ask('debug "guide on"')
            self.ledger.open(self.purse(s))
            ended = self.play(s, day, kill_after)
            purse = self.purse(s) if ended != "kill" else None
        except GameError as e:
            s.kill()
            san = s.sanitizer_report()
            raise Trouble("crash" if san or s.proc.returncode not in (None, 0, -9) else "game", str(e),
                          {"stderr": san or tail(err), "log": log})
        finally:
            self.clock += s.game_seconds + 60
        if ended == "kill":
            s.kill()
            self.kills += 1
            self.ledger.killed()
        else:
            code = s.quit(self.a.quit_bound)
            if code is None:
                raise Trouble("quit", "the game did not end within %d s of quit" % self.a.quit_bound, {"log": log})
            san = s.sanitizer_report()
            if code != 0 or san:
                raise Trouble("crash", "exit %d at quit" % code, {"stderr": san or tail(err), "log": log})
            bad = self.ledger.close(purse)
            if bad:
                raise Trouble("money", bad, {"log": log})
        self.check_log(log)
        return ended

    def purse(self, s):
        save = s.ask("dump-save")
        shown = save.get("settings", {}).get("Setting.Language")
        if shown and shown != self.words.language:
            if self.sessions == 1 and s.game_seconds == 0:
                raise Trouble("language", "a new player on a %s phone plays in %s" % (self.a.language, shown))
            # the player chose another language in the settings: from now on it reads that one
            self.notes.append("the player switched to %s in session %d" % (shown, self.sessions - 1))
            self.words, self.text = Words(self.a.data, shown), ScreenText(self.a.data, shown)
        return self.ledger.read_purse(save)

    def look(self, s):
        scene = s.ask("scene")
        buttons = s.ask("buttons")
        guide = s.ask('debug "guide status"').get("reply")
        board = s.ask("debug board").get("reply")
        return Look(scene, buttons, guide, board, self.width, self.height)

    def play(self, s, day, kill_after):
        """Plays until the day's share is done, lives run out or the kill comes."""
        steps, idle, last_sig, screen, tries = 0, 0.0, None, None, 0
        level_start = level_id = None
        lives_out = 0
        while True:
            if self.out_of_time():
                return "quit"
            if kill_after is not None and steps >= kill_after:
                return "kill"
            look = self.look(s)
            self.check_reach(s, look)
            self.count_forms(look)
            if isinstance(look.guide.get("status"), int):
                self.guide_line1 = max(self.guide_line1, look.guide["status"] % 10000 if look.guide["status"] >= 0 else 0)
            if steps % 15 == 0:
                self.text.check(s.ask("dump-tree"), self.raw_text, self.english_text)
            # a level's time, from the board's first look to its end
            if look.playing and level_start is None:
                level_start, level_id = s.game_seconds, look.board.get("level")
                self.levels_started += 1
            elif not look.playing and level_start is not None:
                self.level_times.append((level_id, look.board.get("state", "left"),
                                         round(s.game_seconds - level_start, 1)))
                level_start = None
                if self.day_levels_done():
                    return "quit"
            sig = look.signature()
            if sig != last_sig:
                last_sig, idle, tries = sig, 0.0, 0
                if screen != (look.procedure, look.forms):
                    # a new screen: a person takes a moment to see it (some quicker than others)
                    screen = (look.procedure, look.forms)
                    s.wait(self.reaction)
                    continue
            action = self.choose(look, tries)
            self.trace.write("%d %.1f %s %s guide=%s/%s board=%s %s\n" % (
                self.sessions - 1, s.game_seconds, look.procedure, look.forms, look.guide.get("open"),
                look.guide.get("step"), look.board.get("state"), action))
            if action is None:
                s.wait(1.0)
                idle += 0.25  # waiting with nothing to press: four times the bound
            else:
                what, x, y = action
                if what == "no-lives":
                    lives_out += 1
                    if lives_out > 2:
                        return "lives"
                pause = 0.6 if look.playing else 1.2
                s.tap(x, y)
                tries += 1
                s.wait(pause)
                idle += pause
            if idle > STUCK_SECONDS:
                self.stuck(s, look)
            steps += 1

    def choose(self, look, tries):
        """(what, x, y) to tap, or None to wait. `tries` counts the taps that moved nothing on this
        screen: a person who sees nothing happen tries the next thing."""
        rng = self.rng

        def nth(options):
            return options[(tries // 3) % len(options)]

        if look.guide_open():
            # the dim lets taps through its holes only: the guided control lies in a hole
            points = look.hole_points()
            inner = [b for b in look.hits if any(inside(b, p) or inside_hole(b, h) for p in points
                                                 for h in look.hole_rects())]
            options = [centre(b) for b in inner + [b for b in look.hits if b not in inner]] + points
            if options:
                return ("guide",) + tuple(nth(options))
        if look.procedure == "ProcedureStory" and not look.forms:
            # a line goes on with a tap on the screen; a choice is a button (any one will do)
            choices = [b for b in look.hits if not re.search(r"AutoPlay|Skip", b["path"])]
            if look.hits and rng.random() < self.a.explore / 8:
                x, y = centre(rng.choice(look.hits))
                return ("story-other", x, y)
            if choices:
                x, y = centre(rng.choice(choices))
                return ("story-choice", x, y)
            return ("screen", self.width * 0.62, self.height * 0.43)
        dialog = look.dialog_hits()
        if dialog:
            first = by_priority(dialog, self.words) or rng.choice(dialog)
            if tries == 0 and rng.random() < self.a.explore:
                first = rng.choice(dialog)
            b = nth([first] + [d for d in dialog if d is not first])
            x, y = centre(b)
            return ("no-lives" if re.search(r"GetLi(fe|ve)|NoLive", b["path"]) else "dialog", x, y)
        if look.playing:
            t = pick_tile(look.board)
            if t:
                return ("tile", t["screen"][0], t["screen"][1])
            if look.hits and self.rng.random() < 0.3:  # a booster, or the guide's Continue
                x, y = centre(self.rng.choice(look.hits))
                return ("level-button", x, y)
            return None
        page = look.page_hits()
        if page:
            paths = {b["path"]: b for b in page}
            r = rng.random()
            if r < self.a.explore:
                b = rng.choice(page)
            elif r < self.a.explore + 0.2 and TASK_BUTTON in paths:
                b = paths[TASK_BUTTON]
            elif LEVEL_BUTTON in paths:
                b = paths[LEVEL_BUTTON]
            else:
                b = by_priority(page, self.words) or rng.choice(page)
            x, y = centre(b)
            return ("page", x, y)
        if look.hits:
            x, y = centre(rng.choice(look.hits))
            return ("other", x, y)
        # nothing to press: a story line or a loading screen, which a tap on the screen moves on
        return ("screen", self.width * 0.62, self.height * 0.43)

    # --- trouble ---------------------------------------------------------------------------
    def stuck(self, s, look):
        shot = os.path.join(self.out, "shots", "stuck%02d.png" % len(self.trouble))
        try:
            s.ask("screenshot %s" % shot)
        except GameError:
            shot = None
        raise Trouble("stuck", "nothing moved for %d game seconds of taps" % STUCK_SECONDS,
                      {"procedure": look.procedure, "forms": look.forms, "guide": look.guide,
                       "buttons": [(b["path"], b.get("text"), b["rect"]) for b in look.hits],
                       # a dialog's buttons that a tap does not reach: something lies over them
                       "covered": [(b["path"], b.get("text"), b["rect"]) for b in look.buttons
                                   if not b.get("hit") and "/Dialog-" in b["path"]][:20],
                       "board": {k: look.board.get(k) for k in ("state", "level", "bar")},
                       "screenshot": shot})

    def raw_text(self, text, path):
        raise Trouble("text", "a raw key on screen: %r at %s" % (text, path))

    def english_text(self, text, path, key):
        # noted, not stopped at: the run goes on to find what else a player meets; it fails at the end
        if text in self.english_left:
            return
        shot = os.path.join(self.out, "shots", "english%02d.png" % len(self.english_left))
        try:
            self.current.ask("screenshot %s" % shot)
        except GameError:
            shot = None
        self.english_left[text] = (key, path, shot)

    def check_reach(self, s, look):
        """A dialog's button that stays off the screen (not a dialog sliding in) is one a player of
        this screen cannot press: noted with a picture, it fails the run at its end."""
        now = {b["path"]: b for b in look.off_screen()}
        self.off_since = {p: self.off_since.get(p, s.game_seconds) for p in now}
        for path, since in self.off_since.items():
            if s.game_seconds - since < 3 or path in self.unreachable:
                continue
            shot = os.path.join(self.out, "shots", "offscreen%02d.png" % len(self.unreachable))
            try:
                s.ask("screenshot %s" % shot)
            except GameError:
                shot = None
            self.unreachable[path] = (now[path].get("text", ""), now[path]["rect"], look.forms, shot)

    def check_log(self, log):
        if not os.path.exists(log):
            return
        for line in open(log, encoding="utf-8", errors="replace"):
            if "[ERROR]" in line and not any(p.search(line) for p in ALLOWED_ERRORS):
                raise Trouble("error-log", line.strip()[:400], {"log": log})

    # --- the campaign ----------------------------------------------------------------------
    def out_of_time(self):
        return time.time() - self.wall_start > self.a.minutes * 60

    def day_levels_done(self):
        return self.levels_started - self.day_first_level >= self.a.levels_per_day

    def count_forms(self, look):
        now = set(look.forms)
        for f in now - self.seen_forms:
            self.dialogs[f] = self.dialogs.get(f, 0) + 1
        self.seen_forms = now

    def run(self):
        day = 0
        try:
            for day in DAYS[:self.a.days + 1]:
                self.clock = max(self.clock, self.start + day * 86400)
                self.day_first_level = self.levels_started
                for index in range(self.a.sessions_per_day):
                    if self.out_of_time() or self.day_levels_done():
                        break
                    kill_after = None
                    if self.sessions > 0 and self.rng.random() < self.a.kill_rate:
                        kill_after = self.rng.randint(3, 150)
                    if self.session(day, kill_after) == "lives":
                        # out of lives: come back when they have filled again, as a player does
                        self.clock += 2.5 * 3600
                if self.out_of_time():
                    self.notes.append("the time budget ran out on day +%d" % day)
                    break
        except Trouble as t:
            self.trouble.append({"kind": t.kind, "detail": t.detail, "evidence": t.evidence,
                                 "day": day, "session": self.sessions - 1})
            if self.current:
                self.current.kill()
        return self.report()

    def report(self):
        ev = read_events(os.path.join(self.save, "services", "analytics-events.jsonl"))
        records = [e["properties"] for e in ev if e["event"] == "level_record"]
        names = {}
        for e in ev:
            names[e["event"]] = names.get(e["event"], 0) + 1
        times = [t for _, _, t in self.level_times]
        r = {
            "seed": self.a.seed, "language": self.a.language, "size": self.a.size, "days": list(DAYS[:self.a.days + 1]), "sessions": self.sessions,
            "kills": self.kills, "levels_started": self.levels_started,
            "levels_won": sum(1 for p in records if p.get("status") == "success"),
            "levels_lost": sum(1 for p in records if p.get("status") == "fail"),
            "max_level": max([p.get("current_level", 0) for p in records] or [0]),
            "chapters_read": sorted({e["properties"].get("chapter") for e in ev if e["event"] == "chapter_step"}),
            "tasks_done": names.get("task_finished", 0),
            "events_seen": names,
            "dialogs_opened": {str(k): v for k, v in sorted(self.dialogs.items())},
            "seconds_per_level": round(sum(times) / len(times), 1) if times else None,
            "level_times": self.level_times, "guide_line1_status": self.guide_line1,
            "trouble": self.trouble, "notes": self.notes,
            "unreachable": [[p] + list(v) for p, v in sorted(self.unreachable.items())],
            "english_left": [[t] + list(v) for t, v in sorted(self.english_left.items())],
            "wall_seconds": round(time.time() - self.wall_start),
        }
        with open(os.path.join(self.out, "report.json"), "w") as f:
            json.dump(r, f, indent=1)
        with open(os.path.join(self.out, "report.txt"), "w") as f:
            f.write(summary(r))
        return r


def phone_data(data, language, folder):
    """The data folder of a phone in `language`: the shipped data, its services.json saying that
    device language (a new player starts in the phone's language). English is the shipped one."""
    if language == "English":
        return data
    if language not in dictionary.languages(data):
        raise SystemExit("no dictionary for %s; one of %s" % (language, ", ".join(dictionary.languages(data))))
    os.makedirs(os.path.join(folder, "config"))
    for entry in os.listdir(data):
        if entry != "config":
            os.symlink(os.path.join(os.path.abspath(data), entry), os.path.join(folder, entry))
    for entry in os.listdir(os.path.join(data, "config")):
        shutil.copy(os.path.join(data, "config", entry), os.path.join(folder, "config", entry))
    services = os.path.join(folder, "config", "services.json")
    with open(services, encoding="utf-8") as f:
        config = json.load(f)
    config.setdefault("device", {})["systemLanguage"] = language
    with open(services, "w", encoding="utf-8") as f:
        json.dump(config, f, indent=2)
    return folder


def calendar_seconds(clock):
    import calendar
    return calendar.timegm(time.strptime(clock, "%Y-%m-%dT%H:%M:%SZ"))


def read_events(path):
    out = []
    if not os.path.exists(path):
        return out
    for line in open(path, encoding="utf-8", errors="replace"):
        try:
            e = json.loads(line)
        except ValueError:
            continue
        if isinstance(e, dict) and e.get("type") == "event":
            e.setdefault("properties", {})
            out.append(e)
    return out


def tail(path, n=3000):
    try:
        with open(path, "rb") as f:
            f.seek(0, 2)
            f.seek(max(0, f.tell() - n))
            return f.read().decode("utf-8", "replace")
    except OSError:
        return ""


def summary(r):
    lines = ["seed %s, %s at %s, days %s: %d sessions, %d kills, %d s" % (
                 r["seed"], r["language"], r["size"], r["days"], r["sessions"], r["kills"], r["wall_seconds"]),
             "levels won %d, lost %d (up to level %s), %s game s per level" % (
                 r["levels_won"], r["levels_lost"], r["max_level"], r["seconds_per_level"]),
             "chapters read %s, tasks done %d, first guide line at %d" % (
                 r["chapters_read"], r["tasks_done"], r["guide_line1_status"]),
             "dialogs opened: %s" % ", ".join("%s x%d" % kv for kv in r["dialogs_opened"].items()),
             "events seen: %s" % ", ".join("%s x%d" % kv for kv in sorted(r["events_seen"].items()))]
    for t in r["trouble"]:
        lines.append("TROUBLE %s (day +%s, session %s): %s" % (t["kind"], t["day"], t["session"], t["detail"]))
        lines.append("  " + json.dumps(t["evidence"])[:3000])
    for path, text, rect, forms, shot in r["unreachable"]:
        lines.append("OFF THE SCREEN at %s: %s %r at %s, forms %s (%s)" % (r["size"], path, text, rect, forms, shot))
    for text, key, path, shot in r["english_left"]:
        lines.append("ENGLISH LEFT on a %s screen: %r (key %s) at %s (%s)" % (r["language"], text, key, path, shot))
    lines += r["notes"]
    return "\n".join(lines) + "\n"


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--bin", required=True)
    p.add_argument("--data", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--seed", type=int, default=1)
    p.add_argument("--days", type=int, default=2, help="how many later days (+1 +2 +3 +8 +14) to come back on")
    p.add_argument("--clock", default="2027-01-04T09:00:00Z")
    p.add_argument("--levels-per-day", type=int, default=15)
    p.add_argument("--sessions-per-day", type=int, default=8)
    p.add_argument("--kill-rate", type=float, default=0.3)
    p.add_argument("--explore", type=float, default=0.08, help="how often another visible button is taken")
    p.add_argument("--minutes", type=float, default=30, help="wall-clock budget")
    p.add_argument("--quit-bound", type=int, default=60)
    p.add_argument("--size", default="450x975")
    p.add_argument("--language", default="English", help="the phone's language: a dictionary's name (German, Thai...)")
    p.add_argument("--window", action="store_true")
    p.add_argument("--min-levels", type=int, default=0, help="fail unless this many levels were played")
    p.add_argument("--min-chapter", type=int, default=0, help="fail unless this chapter was read")
    p.add_argument("--min-guide", type=int, default=0, help="fail unless the first guide line got this far")
    p.add_argument("--min-kills", type=int, default=0, help="fail unless the game was killed this often")
    a = p.parse_args()
    r = Campaign(a).run()
    sys.stdout.write(summary(r))
    ok = not r["trouble"] and not r["english_left"] and not r["unreachable"]
    played = r["levels_won"] + r["levels_lost"]
    if played < a.min_levels:
        print("FAIL: %d levels played, %d wanted" % (played, a.min_levels))
        ok = False
    if a.min_chapter and max([c or 0 for c in r["chapters_read"]] or [0]) < a.min_chapter:
        print("FAIL: chapter %d not read" % a.min_chapter)
        ok = False
    if r["guide_line1_status"] < a.min_guide:
        print("FAIL: the first guide line stopped at %d, %d wanted" % (r["guide_line1_status"], a.min_guide))
        ok = False
    if r["kills"] < a.min_kills:
        print("FAIL: %d kills, %d wanted" % (r["kills"], a.min_kills))
        ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
