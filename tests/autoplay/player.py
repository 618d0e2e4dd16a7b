"""What the player looks at and what it taps: one look at the screen (scene, buttons, guide,
board) and the choice a person would make from it."""
import hashlib
import json
import re

import dictionary

PRIORITY = ("claim", "collect", "continue", "play", "ok", "confirm")
HOME = "Framework/UIRoot/Default-0/MainPageUI(Clone)"
LEVEL_BUTTON = HOME + "/BottomMainPanel/ThreeMatchBtn"
TASK_BUTTON = HOME + "/BottomMainPanel/TaskBtn"
# A task list's first cell: how a player pays for the next task.
TASK_CELL = re.compile(r"/TaskDialog\(Clone\)/Panel/CellContain/Cell0/Button$")
# The level's own controls (boosters, the gear, the lives) and the story's.
HUD = ("Canvas/", "MatchGameTopCanvas/")
CLOSE = re.compile(r"(Close|BtnX|Cancel)", re.I)
# A list's cells scroll into view: one off the screen is no fault.
SCROLLED = re.compile(r"/(Scroll[^/]*|Viewport|Content|Grid[^/]*|List[^/]*)/", re.I)


class Look:
    """One reading of the screen."""

    def __init__(self, scene, buttons, guide, board, width, height):
        self.scene = scene
        self.forms = [f["id"] for f in scene.get("forms", [])]
        self.procedure = scene.get("procedure", "")
        self.buttons = buttons.get("buttons", [])
        self.hits = [b for b in self.buttons if b.get("hit")]
        self.guide = guide if isinstance(guide, dict) else {}
        self.board = board if isinstance(board, dict) else {}
        self.width, self.height = width, height

    @property
    def playing(self):
        return self.board.get("state") == "playing"

    def guide_open(self):
        return bool(self.guide.get("open"))

    def dialog_hits(self):
        """What a tap reaches above the page and the level's own controls: dialogs, an ad's screen."""
        return [b for b in self.hits if "/Default-" not in b["path"] and not b["path"].startswith(HUD)]

    def off_screen(self):
        """A dialog's buttons whose middle lies off the screen, where no tap reaches them."""
        out = []
        for b in self.buttons:
            p = b["path"]
            if "/Default-" in p or p.startswith(HUD) or SCROLLED.search(p):
                continue
            x, y = centre(b)
            if not (0 <= x <= self.width and 0 <= y <= self.height):
                out.append(b)
        return out

    def page_hits(self):
        return [b for b in self.hits if "/Default-" in b["path"]]

    def signature(self):
        """What must change for a tap to count as moving the game on."""
        g = self.guide
        board = self.board
        bar = tuple(board.get("bar", []))
        tiles = sum(1 for _ in board.get("tiles", []))
        hits = sorted((b["path"], b.get("text", "")) for b in self.hits)
        raw = json.dumps([self.procedure, self.forms, g.get("open"), g.get("step"), g.get("status"),
                          board.get("state"), board.get("level"), tiles, bar, hits])
        return hashlib.sha1(raw.encode()).hexdigest()

    def hole_rects(self):
        """The open guide's rect holes in screen pixels (origin lower-left)."""
        rects = []
        for h in self.guide.get("holes", []):
            if len(h) == 4:
                scale = (self.width, self.height) if max(abs(v) for v in h) <= 1.5 else (1, 1)
                rects.append((h[0] * scale[0], h[1] * scale[1], h[2] * scale[0], h[3] * scale[1]))
        return rects

    def hole_points(self):
        """The centres of the open guide's holes in screen pixels (origin lower-left)."""
        points = []
        for h in self.guide.get("holes", []):
            if len(h) == 4:
                cx, cy = h[0] + h[2] / 2, h[1] + h[3] / 2
            elif len(h) == 3:
                cx, cy = h[0], h[1]
            else:
                continue
            if max(abs(cx), abs(cy)) <= 1.5:  # fractions of the screen
                cx, cy = cx * self.width, cy * self.height
            points.append((cx, cy))
        return points


def inside_hole(b, hole):
    x, y = centre(b)
    hx, hy, hw, hh = hole
    return hx <= x <= hx + hw and hy <= y <= hy + hh


def centre(b):
    x, y, w, h = b["rect"]
    return x + w / 2.0, y + h / 2.0


def inside(b, p):
    x, y, w, h = b["rect"]
    return x <= p[0] <= x + w and y <= p[1] <= y + h


def label(b):
    return (b.get("text") or "").strip().lower()


def english_match(word, text):
    return text == word or text.startswith(word + " ") or text.startswith(word + "!")


class Words:
    """The priority words as the phone's language shows them. An English word stands for the
    dictionary keys whose English texts it picks; a button in another language is picked by those
    keys' texts there (a text's {0} may be anything)."""

    def __init__(self, data=None, language="English"):
        self.language = language
        self.texts = {w: [] for w in PRIORITY}
        self.seen = set()
        if language == "English" or data is None:
            return
        english, target = dictionary.read(data, "English"), dictionary.read(data, language)
        for key, text in sorted(english.items()):
            for w in PRIORITY:
                if key in target and english_match(w, shown(text)) and target[key] not in self.seen:
                    self.seen.add(target[key])
                    self.texts[w].append(pattern(target[key]))

    def match(self, word, text):
        if self.language == "English":
            return english_match(word, text)
        return any(p.fullmatch(shown(text)) for p in self.texts[word])


def pattern(text):
    parts = re.split(r"\{\d+\}", shown(text))
    return re.compile(".*".join(re.escape(p) for p in parts) + "[!.]?")


def shown(text):
    """A text as compared: lower case, its line breaks and runs of spaces one space."""
    return " ".join(text.replace("\\n", " ").lower().split())


ENGLISH = Words()


def by_priority(buttons, words=ENGLISH):
    for word in PRIORITY:
        for b in buttons:
            if words.match(word, label(b)):
                return b
    for b in buttons:
        if TASK_CELL.search(b["path"]):
            return b
    for b in buttons:
        if CLOSE.search(b["path"].rsplit("/", 1)[-1]) or label(b) in ("x", "\u2715", "\u00d7"):
            return b
    return None


def pick_tile(board):
    """A simple triple seeker: finish a pair in the bar, then build on a single, then take a face
    with three free; the face with most free tiles otherwise."""
    # a tile a tap reaches: under a level guide's dim only those in its holes
    free = [t for t in board.get("tiles", []) if t.get("free") and t.get("reach", True)]
    for t in board.get("trayTiles", []):
        free.append({"face": t["face"], "screen": t["screen"], "free": True})
    if not free:
        return None
    bar = board.get("bar", [])
    counts = {}
    for f in bar:
        counts[f] = counts.get(f, 0) + 1
    by_face = {}
    for t in free:
        by_face.setdefault(t["face"], []).append(t)
    room = board.get("slots", 7) - len(bar)
    for need in (2, 1):
        for face, n in counts.items():
            if n == need and face in by_face and (need == 2 or len(by_face[face]) >= 2 or room > 2):
                return by_face[face][0]
    best = max(by_face.values(), key=len)
    return best[0]
