"""Texts on screen that are not the game's words: a lookup that missed ("<NoKey>...") or a
localization key shown raw in a label."""
import re

# Labels that show words; counts, prices and timers may show any number.
WORDS = re.compile(r"(Title|Desc|Tip|Content|Label|Name|Btn|Button|Info|Hint)", re.I)
NUMBERS = re.compile(r"(Num|Count|Coin|Diamond|Level|Time|Price|Cost|Gold|Amount|Lv|Score|Progress)", re.I)


class ScreenText:
    def __init__(self, table):
        self.keys = set()
        try:
            for line in open(table, encoding="utf-8"):
                key = line.split("|", 1)[0].strip()
                if key.isdigit():
                    self.keys.add(key)
        except OSError:
            pass

    def check(self, tree, report):
        for scene in tree.get("scenes", []):
            for root in scene.get("roots", []):
                self._walk(root, root.get("name", ""), report)

    def _walk(self, node, path, report):
        text = node.get("text")
        if text:
            t = text.strip()
            if "<NoKey>" in t:
                report(t, path)
            name = node.get("name", "")
            if t in self.keys and WORDS.search(name) and not NUMBERS.search(name):
                report(t, path)
        for child in node.get("children", []):
            self._walk(child, path + "/" + child.get("name", ""), report)
