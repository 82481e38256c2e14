"""A small client of lumbrel-drive for the scripts: one command a line in,
one JSON answer a line out. A restart or a kill here is a real one."""

import json
import os
import signal
import subprocess
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def driver_path():
    return os.environ.get("LUMBREL_DRIVE", os.path.join(ROOT, "build", "release", "bin", "lumbrel-drive"))


class DriveError(Exception):
    pass


class Drive:
    def __init__(self, data_dir=None, seed=1, now="2025-01-06T12:00:00Z", size="540x960", log=None):
        self.data_dir = data_dir or tempfile.mkdtemp(prefix="lumbrel-")
        self.seed, self.now, self.size = seed, now, size
        self.log = log if log is not None else subprocess.DEVNULL
        self.proc = None
        self.start()

    def start(self):
        args = [driver_path(), "--data-dir", self.data_dir, "--seed", str(self.seed), "--now", self.now,
                "--size", self.size]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log,
                                     text=True, bufsize=1)

    def send(self, command, may_fail=False):
        try:
            self.proc.stdin.write(command + "\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise DriveError(f"the driver is gone, at: {command}")
        line = self.proc.stdout.readline()
        if not line:
            raise DriveError(f"the driver ended (code {self.proc.wait()}), at: {command}")
        answer = json.loads(line)
        if not may_fail and not answer.get("ok"):
            raise DriveError(f"{command} -> {line.strip()}")
        return answer

    def stop(self):
        if not self.proc:
            return 0
        self.proc.stdin.close()
        code = self.proc.wait()
        self.proc.stdout.close()
        self.proc = None
        return code

    def kill(self):
        if not self.proc:
            return
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.proc.stdin.close()
        self.proc.stdout.close()
        self.proc = None

    def restart(self):
        self.stop()
        self.start()

    # Helpers over the answers.
    def screen(self):
        return self.send("screen")

    def tap(self, x, y):
        return self.send(f"tap {int(x)} {int(y)}")

    def wait(self, seconds):
        return self.send(f"wait {seconds}")

    def top_dialog(self):
        dialogs = self.screen()["dialogs"]
        return dialogs[0] if dialogs else ""


def find_tap(screen, text_or_path):
    """The tap point of the first item whose label is the text or whose path ends with it."""
    for item in screen.get("items", []):
        if "tap" not in item:
            continue
        if item.get("text") == text_or_path or item["path"].endswith(text_or_path):
            return tuple(item["tap"])
    return None


def tap_item(drive, text_or_path):
    tap = find_tap(drive.screen(), text_or_path)
    if tap:
        drive.tap(*tap)
    return tap is not None


def pairs_with(tile):
    """What a tile pairs with: its face, or its kind for the moving goal."""
    return "MoveTarget" if tile.get("kind") == "MoveTarget" else tile["face"]


def free_by_face(board):
    faces = {}
    for tile in board["tiles"]:
        if tile.get("free") and "tap" in tile:
            faces.setdefault(pairs_with(tile), []).append(tuple(tile["tap"]))
    return faces


def guide_target(screen):
    """The one control a guide leaves live, other than the menu button."""
    live = [tuple(i["tap"]) for i in screen["items"] if "tap" in i and not i["path"].endswith("MenuBtn")]
    return live[0] if 0 < len(live) <= 2 else None


SHUFFLE = "ButtomRect/Prop102"


def covered_by(tile, tiles):
    """How many tiles lie under this one: taking it away opens them."""
    x, y, z = tile["pos"]
    return sum(1 for t in tiles if t["pos"][2] < z and abs(t["pos"][0] - x) < 2 and abs(t["pos"][1] - y) < 2)


def pairs_of(board):
    """Pairs of free, reachable tiles with equal faces, those that open the most first."""
    faces = {}
    tiles = board["tiles"]
    for tile in tiles:
        if tile.get("free") and "tap" in tile:
            faces.setdefault(pairs_with(tile), []).append((covered_by(tile, tiles), tile))
    pairs = []
    for group in faces.values():
        group.sort(key=lambda g: -g[0])
        for (ca, a), (cb, b) in zip(group[0::2], group[1::2]):
            edge = max(abs(a["pos"][1]), abs(b["pos"][1]), abs(a["pos"][0]), abs(b["pos"][0]))
            pairs.append(((edge, ca + cb), tuple(a["tap"]), tuple(b["tap"])))
    # The outer rows first: a smaller board is fitted again, and brings in any tile that the
    # bars hid.
    pairs.sort(key=lambda p: (-p[0][0], -p[0][1]))
    return [(a, b) for _, a, b in pairs]


def play_level(drive, steps=400, settle=0.7):
    """Pairs equal faces until the board is empty or the level is over; a guide that holds the
    board back gets its own control tapped, and a board with no pair is shuffled. Gives the
    last state."""
    stale = 0
    for _ in range(steps):
        board = drive.send("board")
        if board["state"] == "GameOver":
            return board["state"]
        if not board["tiles"]:
            # The last pair leaves a moment before the level is over.
            drive.wait(1.5)
            return drive.send("board")["state"]
        count = len(board["tiles"])
        pairs = pairs_of(board)
        screen = drive.screen() if stale or not pairs else None
        target = guide_target(screen) if screen else None
        singles = [tuple(t["tap"]) for t in board["tiles"] if t.get("free") and "tap" in t]
        if pairs and not (target and stale >= 2):
            a, b = pairs[stale % len(pairs)]
            drive.tap(*a)
            drive.tap(*b)
        elif target and stale >= 2:
            drive.tap(*target)
        elif singles and stale < 4:
            # A guide leaves one tile of a pair live at a time.
            drive.tap(*singles[stale % len(singles)])
        elif screen and find_tap(screen, SHUFFLE):
            drive.tap(*find_tap(screen, SHUFFLE))
        elif target:
            drive.tap(*target)
        drive.wait(settle)
        stale = stale + 1 if len(drive.send("board")["tiles"]) == count else 0
    return "Stuck"


def in_level(drive):
    screen = drive.screen()
    if screen["scene"] != "GameScene" or screen["dialogs"]:
        return False
    board = drive.send("board", may_fail=True)
    return board.get("ok") and board["state"] == "Start" and bool(board["tiles"])


def next_level(drive, controls=("Play", "Continue", "BgBtn", "BtnGame")):
    """From a win or the home screen to the next level's first move."""
    for _ in range(12):
        if in_level(drive):
            return True
        screen = drive.screen()
        for control in controls:
            tap = find_tap(screen, control)
            if tap:
                drive.tap(*tap)
                break
        drive.wait(3)
    return False
