"""Money against its reasons: across a session that ends by quit, each currency's change must be
the sum of the gains and uses the tracker wrote for it (the collector's file in the save folder).
A killed session is not judged: the kill may lose the lines still unwritten."""
import json
import os

# currency: (save field, gain event, use event)
CURRENCIES = {
    "coins": ("CoinCount", "coin_gain", "coin_use"),
    "diamonds": ("DiamondCount", "diamond_gain", "diamond_use"),
}


class Ledger:
    def __init__(self, events_path):
        self.path = events_path
        self.start = None
        self.offset = 0
        self.checked = 0

    @staticmethod
    def read_purse(save_report):
        prefs = save_report.get("preferences", {})
        for store in prefs.values() if isinstance(prefs, dict) else []:
            if isinstance(store, dict) and "UserProxy" in store:
                user = json.loads(store["UserProxy"])
                return {k: user.get(field, 0) for k, (field, _, _) in CURRENCIES.items()}
        return None

    def _lines(self):
        if not os.path.exists(self.path):
            return []
        with open(self.path, encoding="utf-8", errors="replace") as f:
            return f.read().split("\n")

    def open(self, purse):
        self.start = purse
        lines = self._lines()
        self.offset = max(0, len(lines) - 1)  # the last piece is what follows the last newline

    def killed(self):
        self.start = None

    def close(self, purse):
        """After the quit wrote everything: the unexplained movements, or an empty string."""
        if self.start is None or purse is None:
            return ""
        tracked = {k: 0 for k in CURRENCIES}
        reasons = {k: [] for k in CURRENCIES}
        for line in self._lines()[self.offset:]:
            try:
                e = json.loads(line)
            except ValueError:
                continue
            if not isinstance(e, dict) or e.get("type") != "event":
                continue
            for k, (_, gain, use) in CURRENCIES.items():
                if e.get("event") in (gain, use):
                    n = int(e.get("properties", {}).get("num_int", 0))
                    sign = 1 if e["event"] == gain else -1
                    tracked[k] += sign * n
                    reasons[k].append("%+d %s" % (sign * n, e["properties"].get("source_type", "?")))
        bad = []
        for k in CURRENCIES:
            moved = purse[k] - self.start[k]
            if moved != tracked[k]:
                bad.append("%s moved %+d (%d -> %d) but the tracker names %+d: %s" % (
                    k, moved, self.start[k], purse[k], tracked[k], ", ".join(reasons[k]) or "nothing"))
        self.checked += 1
        self.start = None
        return "; ".join(bad)
