"""Texts on screen that are not the game's words in the phone's language: a lookup that missed
("<NoKey>..."), a localization key shown raw in a label, or an English text left where the
language's dictionary has its own."""
import re

import dictionary

# Labels that show words; counts, prices and timers may show any number.
WORDS = re.compile(r"(Title|Desc|Tip|Content|Label|Name|Btn|Button|Info|Hint)", re.I)
NUMBERS = re.compile(r"(Num|Count|Coin|Diamond|Level|Time|Price|Cost|Gold|Amount|Lv|Score|Progress)", re.I)
LETTERS = re.compile(r"[A-Za-z]{3}")


class ScreenText:
    def __init__(self, data, language="English"):
        target = dictionary.read(data, language)
        self.keys = set(target)
        # English texts that the language says otherwise (a text both say is no English left)
        self.english = {}
        if language != "English":
            own = set(target.values())
            for key, text in dictionary.read(data, "English").items():
                if key in target and target[key] != text and text not in own and LETTERS.search(text):
                    self.english.setdefault(text, key)

    def check(self, tree, report, english=None):
        """Calls report(text, path) for a missed lookup or a raw key, and english(text, path, key)
        for an English text left on a screen in another language."""
        for scene in tree.get("scenes", []):
            for root in scene.get("roots", []):
                self._walk(root, root.get("name", ""), report, english, True)

    def _walk(self, node, path, report, english, shown):
        shown = shown and node.get("active", True)
        text = node.get("text")
        if text:
            t = text.strip()
            if "<NoKey>" in t:
                report(t, path)
            name = node.get("name", "")
            if t in self.keys and WORDS.search(name) and not NUMBERS.search(name):
                report(t, path)
            if english and shown and t in self.english:
                english(t, path, self.english[t])
        for child in node.get("children", []):
            self._walk(child, path + "/" + child.get("name", ""), report, english, shown)
