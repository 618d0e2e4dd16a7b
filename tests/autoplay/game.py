"""One game process driven through `--script -`: commands go in a line at a time, each report
comes back as one JSON line. A session is started at a clock, and ends by quit (which must end)
or by kill -9 (as a phone dies)."""
import json
import os
import signal
import subprocess
import threading
import queue
import time

# Commands that answer with one line; everything else answers nothing unless it fails.
REPORTING = ("scene", "buttons", "dump-tree", "dump-save", "screenshot", "debug")


class GameError(Exception):
    """The game ended, answered an error or stopped answering."""


class Session:
    def __init__(self, binary, data, save, clock, log, stderr_path, window=False, size="450x975"):
        args = [binary, "--data", data, "--save", save, "--clock", clock, "--log", log, "--script", "-"]
        if window:
            args[1:1] = ["--window", size]
        else:
            args[1:1] = ["--headless", "--window", size]
        self.stderr_path = stderr_path
        self.stderr = open(stderr_path, "wb")
        env = dict(os.environ)
        env.setdefault("SDL_AUDIODRIVER", "dummy")
        env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        try:
            self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self.stderr, env=env, bufsize=0)
        except OSError as e:
            self.stderr.close()
            raise GameError("the game does not start: %s" % e)
        self.lines = queue.Queue()
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.game_seconds = 0.0  # what the session's commands waited, in game time

    def _read(self):
        for raw in self.proc.stdout:
            self.lines.put(raw.decode("utf-8", "replace").rstrip("\n"))
        self.lines.put(None)

    def send(self, *commands):
        try:
            self.proc.stdin.write(("\n".join(commands) + "\n").encode())
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError) as e:
            raise GameError("the game is gone: %s" % e)

    def answer(self, timeout=240):
        try:
            line = self.lines.get(timeout=timeout)
        except queue.Empty:
            raise GameError("no answer within %d s; the game's threads:\n%s" % (timeout, self.stacks()))
        if line is None:
            raise GameError("the game ended (exit %s)" % self.proc.wait())
        if line.startswith("error:"):
            raise GameError(line)
        try:
            return json.loads(line)
        except ValueError:
            raise GameError("not a report: " + line[:200])

    def ask(self, command, timeout=240):
        self.send(command)
        return self.answer(timeout)

    def wait(self, seconds):
        self.send("seconds %g" % seconds)
        self.game_seconds += seconds

    def tap(self, x, y):
        self.send("tapxy %d %d" % (x, y))
        self.game_seconds += 2.0 / 60

    def stacks(self):
        """Where a game that stopped answering is: every thread's stack (when gdb is there)."""
        try:
            r = subprocess.run(["gdb", "-batch", "-p", str(self.proc.pid), "-ex", "thread apply all bt 25"],
                               capture_output=True, text=True, timeout=60)
            return "\n".join(l for l in r.stdout.splitlines() if l.startswith(("#", "Thread")))[:12000]
        except (OSError, subprocess.TimeoutExpired):
            return "(no stacks)"

    def kill(self):
        try:
            self.proc.send_signal(signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait()
        self._close()

    def quit(self, bound):
        """Quits; returns the exit code, or None when the game did not end within `bound` s."""
        try:
            self.send("quit")
            self.proc.stdin.close()
        except GameError:
            pass
        except OSError:
            pass
        try:
            code = self.proc.wait(timeout=bound)
        except subprocess.TimeoutExpired:
            self.kill()
            return None
        self._close()
        return code

    def _close(self):
        self.reader.join(timeout=5)
        self.stderr.close()

    def sanitizer_report(self):
        with open(self.stderr_path, "rb") as f:
            text = f.read().decode("utf-8", "replace")
        for mark in ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:", "SUMMARY: UndefinedBehavior"):
            at = text.find(mark)
            if at >= 0:
                return text[max(0, at - 200):at + 2000]
        return None


def iso(t):
    return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(t))
