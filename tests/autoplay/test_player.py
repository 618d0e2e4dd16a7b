"""The player's own judgement: the triple seeker's picks, the dialog button it presses, and the
money check that fails a run."""
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ledger import Ledger  # noqa: E402
from player import Words, by_priority, pick_tile  # noqa: E402
from screen_text import ScreenText  # noqa: E402

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data")


def tile(face, x, free=True):
    return {"face": face, "screen": [x, 100], "free": free}


class PickTile(unittest.TestCase):
    def test_cases(self):
        cases = [  # bar, tiles, the face picked
            ([3, 3], [tile(1, 10), tile(1, 20), tile(1, 30), tile(3, 40)], 3),  # the pair first
            ([5], [tile(2, 10), tile(2, 20), tile(5, 30), tile(5, 40)], 5),  # then on a single
            ([], [tile(4, 10), tile(7, 20), tile(7, 30), tile(7, 40, free=False)], 7),  # most free
            ([], [tile(4, 10, free=False)], None),  # nothing free
        ]
        for bar, tiles, face in cases:
            got = pick_tile({"bar": bar, "tiles": tiles, "slots": 7})
            self.assertEqual(got and got["face"], face, (bar, tiles))


class Priority(unittest.TestCase):
    def test_claim_before_play_before_close(self):
        def b(path, text=""):
            return {"path": path, "text": text, "rect": [0, 0, 1, 1]}
        close, play, claim = b("D/Panel/BtnClose"), b("D/Panel/Go", "Play"), b("D/Panel/Get", "Claim")
        self.assertIs(by_priority([close, play, claim]), claim)
        self.assertIs(by_priority([close, play]), play)
        self.assertIs(by_priority([b("D/Panel/Buy", "$0.99"), close]), close)
        self.assertIsNone(by_priority([b("D/Panel/Buy", "$0.99")]))

    def test_other_languages_read_the_same_keys(self):
        def b(text):
            return {"path": "D/Panel/Btn", "text": text, "rect": [0, 0, 1, 1]}
        cases = [  # language, the buttons shown, the one a player of it presses
            ("German", ["Spielen", "Abholen"], "Abholen"),  # Claim before Play
            ("German", ["Schließen", "Ein Level spielen"], "Ein Level spielen"),  # "Play a level"
            ("Japanese", ["プレイ", "続ける"], "続ける"),
            ("Thai", ["ตกลง", "เล่น"], "เล่น"),
            ("Russian", ["ОК", "Подтвердить"], "ОК"),  # case folded
            ("Russian", ["Claim", "Play"], None),  # English words on a Russian phone are not read
        ]
        for language, shown, pressed in cases:
            got = by_priority([b(t) for t in shown], Words(DATA, language))
            self.assertEqual(got and got["text"], pressed, (language, shown))


class Text(unittest.TestCase):
    def test_raw_keys_and_english_left(self):
        found = []

        def tree(*labels):
            nodes = [{"name": n, "active": a, "text": t} for n, t, a in labels]
            return {"scenes": [{"roots": [{"name": "Root", "active": True, "children": nodes}]}]}
        german = ScreenText(DATA, "German")
        german.check(tree(("TitleLabel", "30671", True), ("Btn", "Play a level", True), ("Tip", "Weiter", True),
                          ("Hidden", "Continue", False), ("Ok", "OK", True)),
                     lambda t, p: found.append(("raw", t)), lambda t, p, k: found.append(("english", t, k)))
        # "OK" is German too; a hidden label is no text on screen
        self.assertEqual(found, [("raw", "30671"), ("english", "Play a level", "35011")])
        found.clear()
        ScreenText(DATA, "English").check(tree(("Btn", "Play a level", True)), found.append, found.append)
        self.assertEqual(found, [])


class Money(unittest.TestCase):
    def purse(self, coins, diamonds=0):
        user = json.dumps({"CoinCount": coins, "DiamondCount": diamonds})
        return Ledger.read_purse({"preferences": {"store": {"UserProxy": user}}})

    def test_a_movement_needs_its_tracked_reason(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "events.jsonl")
            with open(path, "w") as f:
                f.write(json.dumps({"type": "event", "event": "coin_gain", "properties": {"num_int": 500}}) + "\n")
            ledger = Ledger(path)
            ledger.open(self.purse(90))
            with open(path, "a") as f:  # this session: won 40, paid 10; a partial line is skipped
                for e, n in (("coin_gain", 40), ("coin_use", 10)):
                    f.write(json.dumps({"type": "event", "event": e, "properties": {"num_int": n, "source_type": "x"}}) + "\n")
                f.write('{"type": "ev')
            self.assertEqual(ledger.close(self.purse(120)), "")
            ledger.open(self.purse(120))
            bad = ledger.close(self.purse(220, 5))
            self.assertIn("coins moved +100", bad)
            self.assertIn("diamonds moved +5", bad)
            ledger.open(self.purse(220))
            ledger.killed()  # a killed session may lose its last lines: not judged
            self.assertEqual(ledger.close(self.purse(999)), "")


if __name__ == "__main__":
    unittest.main()
