#!/usr/bin/env python3
"""Players of drelk-server through a balancer, and the check of what the database kept.

  many_players.py play --url URL --key KEY --players N --uploads N [--until FILE --most N]
                       --progress FILE --out FILE
      N players at once, each its own platform account: a login, then uploads (--uploads, and
      more up to --most until the file --until is there) that each name the
      revision the one before was answered with, and every fifth upload a download (a fresh login,
      which answers the stored snapshot). What did not come back (a refused connection, a 5xx of
      the balancer, a 429) is retried, bounded; anything else is an error. The records go to
      --out as JSON; --progress holds the count of answered uploads as it grows.
  many_players.py get URL
      The status of a GET on one line, then its body (status 0: no answer).
  many_players.py check --out FILE --snapshots FILE
      The database's snapshots (one JSON line per platform account: subject, revision, user_info)
      against the records: the final snapshot is the last answered upload, with its revision.
"""
import argparse
import base64
import hashlib
import hmac
import http.client
import json
import os
import sys
import threading
import time
import urllib.parse

RETRY_STATUSES = {429, 502, 503, 504}
ATTEMPTS = 60  # a request's tries before the player gives up; at 0.05-0.5 s apart, well over 10 s


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode()


def credential(subject, key):
    now = int(time.time())
    claims = {"sub": subject, "nonce": os.urandom(16).hex(), "iat": now, "exp": now + 600}
    body = "v1." + b64url(json.dumps(claims).encode())
    return body + "." + b64url(hmac.new(key.encode(), body.encode(), hashlib.sha256).digest())


def save_of(player, seq):
    # A few KB that differ per upload, and a checksum over them: a torn save does not check.
    pad = hashlib.sha256(f"{player}/{seq}".encode()).hexdigest() * 120
    info = {"player": player, "seq": seq, "coin": seq * 10, "pad": pad}
    info["sum"] = hashlib.sha256(json.dumps(info, sort_keys=True).encode()).hexdigest()
    return info


def whole(info):
    if not isinstance(info, dict) or "sum" not in info:
        return False
    rest = {k: v for k, v in info.items() if k != "sum"}
    return hashlib.sha256(json.dumps(rest, sort_keys=True).encode()).hexdigest() == info["sum"]


class Player(threading.Thread):
    def __init__(self, number, args, tally):
        super().__init__(daemon=True)
        self.number, self.args, self.tally = number, args, tally
        self.subject = f"player-{number}"
        self.device = f"phone-{number}"
        self.record = {"subject": self.subject, "answered": [], "retries": 0, "errors": [], "downloads": 0}
        self.conn = None
        self.token = ""

    def error(self, text):
        self.record["errors"].append(text)

    def post(self, path, body, cookie=True):
        """(status, envelope) of a request answered by a server; None after ATTEMPTS that were not."""
        url = urllib.parse.urlsplit(self.args.url)
        text = json.dumps(body)
        for attempt in range(ATTEMPTS):
            if attempt:
                self.record["retries"] += 1
            try:
                if self.conn is None:
                    self.conn = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=15)
                headers = {"Content-Type": "application/json"}
                if cookie:
                    headers["Cookie"] = "auth_token=" + self.token
                self.conn.request("POST", path, text, headers)
                r = self.conn.getresponse()
                data = r.read()
                if r.getheader("Connection", "").lower() == "close":
                    self.conn.close()
                    self.conn = None
            except (OSError, http.client.HTTPException):
                if self.conn is not None:
                    self.conn.close()
                self.conn = None
                self.lost(path)
                time.sleep(0.05 + 0.01 * attempt)
                continue
            if r.status in RETRY_STATUSES:
                self.lost(path)
                time.sleep(min(0.5, 0.05 * (attempt + 1)))
                continue
            try:
                return r.status, json.loads(data)
            except ValueError:
                self.error(f"{path}: {r.status} with a body that is no JSON: {data[:80]!r}")
                return None
        self.error(f"{path}: no answer after {ATTEMPTS} tries")
        return None

    def lost(self, path):
        # An upload that got no answer may still have been saved: its revision may be taken.
        if path.endswith("info-update"):
            self.unanswered += 1

    def login(self):
        for _ in range(5):
            body = {"login_type": "apple", "account_token": credential(self.subject, self.args.key),
                    "user_identifier": self.subject, "time_zone": "GMT+00:00"}
            answer = self.post("/a/gb/open/user/login", body, cookie=False)
            if answer is None:
                return None
            status, envelope = answer
            # A login saved before its answer was lost leaves its nonce used: a fresh credential.
            if envelope.get("error_code") == 1103:
                self.record["retries"] += 1
                continue
            if status != 200 or envelope.get("error_code") != 0:
                self.error(f"login: {status} {envelope.get('error_code')} {envelope.get('msg')}")
                return None
            self.token = envelope["data"]["auth_token"]
            return envelope["data"]
        self.error("login: the nonce was refused five times")
        return None

    def run(self):
        try:
            self.play()
        except Exception as e:  # noqa: BLE001 - a player's fault is the run's error, not a hang
            self.error(f"{type(e).__name__}: {e}")

    def play(self):
        self.unanswered = 0
        data = self.login()
        if data is None:
            return
        revision = data.get("revision", 0)
        if revision != 0:
            self.error(f"a new account starts at revision {revision}")
        for seq in range(1, max(self.args.uploads, self.args.most) + 1):
            if seq > self.args.uploads and (not self.args.until or os.path.exists(self.args.until)):
                break
            self.unanswered = 0
            info = save_of(self.number, seq)
            answer = self.post("/a/gb/open/user/info-update",
                               {"time_zone": "GMT+00:00", "user_info": info, "revision": revision,
                                "device": self.device})
            if answer is None:
                return
            status, envelope = answer
            if status != 200 or envelope.get("error_code") != 0:
                self.error(f"upload {seq}: {status} {envelope.get('error_code')} {envelope.get('msg')}")
                return
            got = envelope["data"]["revision"]
            # One revision for this upload, and at most one more for each try whose answer was lost.
            if not revision < got <= revision + 1 + self.unanswered:
                self.error(f"upload {seq}: revision {got} after {revision} with {self.unanswered} lost")
            self.record["answered"].append({"seq": seq, "revision": got, "lost": self.unanswered,
                                            "sum": info["sum"]})
            revision = got
            self.tally.add()
            if seq % 5 == 0:
                self.unanswered = 0
                down = self.login()
                if down is None:
                    return
                self.record["downloads"] += 1
                stored = down.get("user_info")
                if not whole(stored):
                    self.error(f"download after {seq}: a torn save")
                elif down.get("revision") != revision or stored.get("seq") != seq:
                    self.error(f"download after {seq}: revision {down.get('revision')} seq "
                               f"{stored.get('seq')}, answered {revision}")


class Tally:
    def __init__(self, path):
        self.path, self.count, self.lock = path, 0, threading.Lock()

    def add(self):
        with self.lock:
            self.count += 1
            if self.count % 20 == 0:
                with open(self.path + ".next", "w") as f:
                    f.write(f"{self.count}\n")
                os.replace(self.path + ".next", self.path)


def play(args):
    tally = Tally(args.progress)
    players = [Player(i, args, tally) for i in range(args.players)]
    began = time.monotonic()
    for p in players:
        p.start()
    for p in players:
        p.join(args.seconds - (time.monotonic() - began))
    hung = [p.subject for p in players if p.is_alive()]
    records = [p.record for p in players]
    with open(args.out, "w") as f:
        json.dump({"players": records, "hung": hung, "seconds": time.monotonic() - began}, f)
    answered = sum(len(r["answered"]) for r in records)
    retries = sum(r["retries"] for r in records)
    errors = [f"{r['subject']}: {e}" for r in records for e in r["errors"]]
    print(f"{len(records)} players: {answered} uploads answered, "
          f"{sum(r['downloads'] for r in records)} downloads, {retries} retries, "
          f"{time.monotonic() - began:.1f} s")
    for e in errors[:20]:
        print("ERROR", e)
    if hung:
        print("ERROR players still running:", " ".join(hung))
    short = [r["subject"] for r in records if len(r["answered"]) < args.uploads]
    if short:
        print("ERROR players short of their uploads:", " ".join(short))
    return 0 if not errors and not hung and not short else 1


def check(args):
    with open(args.out) as f:
        records = json.load(f)["players"]
    stored = {}
    with open(args.snapshots) as f:
        for line in f:
            if line.strip():
                row = json.loads(line)
                stored[row["subject"]] = row
    bad = []
    for r in records:
        if not r["answered"]:
            bad.append(f"{r['subject']}: nothing answered")
            continue
        last = r["answered"][-1]
        revisions = [a["revision"] for a in r["answered"]]
        if len(set(revisions)) != len(revisions) or revisions != sorted(revisions):
            bad.append(f"{r['subject']}: answered revisions repeat or go back: {revisions}")
        row = stored.get(r["subject"])
        if row is None:
            bad.append(f"{r['subject']}: no snapshot in the database")
            continue
        info = json.loads(row["user_info"]) if isinstance(row["user_info"], str) else row["user_info"]
        if not whole(info):
            bad.append(f"{r['subject']}: the stored snapshot is torn")
        elif row["revision"] != last["revision"] or info.get("sum") != last["sum"]:
            bad.append(f"{r['subject']}: stored revision {row['revision']} seq {info.get('seq')}, "
                       f"last answered {last['revision']} seq {last['seq']}")
    for b in bad[:20]:
        print("ERROR", b)
    print(f"{len(records)} accounts checked against the database, {len(bad)} wrong")
    return 1 if bad else 0


def get(args):
    url = urllib.parse.urlsplit(args.url)
    try:
        conn = http.client.HTTPConnection(url.hostname, url.port or 80, timeout=5)
        conn.request("GET", url.path or "/")
        r = conn.getresponse()
        print(r.status)
        sys.stdout.write(r.read().decode(errors="replace"))
    except (OSError, http.client.HTTPException):
        print(0)
    return 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="cmd", required=True)
    p = sub.add_parser("play")
    p.add_argument("--url", required=True)
    p.add_argument("--key", required=True)
    p.add_argument("--players", type=int, default=50)
    p.add_argument("--uploads", type=int, default=40)
    p.add_argument("--most", type=int, default=0)
    p.add_argument("--until", default="")
    p.add_argument("--seconds", type=float, default=100)
    p.add_argument("--progress", required=True)
    p.add_argument("--out", required=True)
    c = sub.add_parser("check")
    c.add_argument("--out", required=True)
    c.add_argument("--snapshots", required=True)
    g = sub.add_parser("get")
    g.add_argument("url")
    args = parser.parse_args()
    return {"play": play, "check": check, "get": get}[args.cmd](args)


if __name__ == "__main__":
    sys.exit(main())
