"""Starts the game with mistakes on its command line or around it: each gets one line and a failing status."""

import os
import re
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

GAME = sys.argv.pop(1) if len(sys.argv) > 1 else "build/bin/dravelune"
SECONDS = 20
NOBODY = 65534


def without_display():
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER")}
    env["SDL_AUDIODRIVER"] = "dummy"
    return env


class CommandLineTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def start(self, *args, env=None):
        return subprocess.run([GAME, *args], capture_output=True, text=True, timeout=SECONDS,
                              env=env or without_display())

    def assertRefused(self, args, message, status=None, env=None):
        run = self.start(*args, env=env)
        lines = run.stderr.splitlines()
        self.assertEqual(len(lines), 1, f"{args}: {run.stderr!r}")
        self.assertIn(message, lines[0])
        self.assertTrue(lines[0].startswith("dravelune: "), lines[0])
        self.assertNotEqual(run.returncode, 0, args)
        if status is not None:
            self.assertEqual(run.returncode, status, args)

    def test_help_and_version_answer_and_succeed(self):
        run = self.start("--help")
        self.assertEqual(run.returncode, 0)
        for option in ("--version", "--data-dir", "--size", "--fullscreen", "--seed", "--set", "url"):
            self.assertIn(option, run.stdout)
        run = self.start("--version")
        self.assertEqual((run.returncode, run.stdout.split()[0]), (0, "Dravelune"))

    def test_every_option_together_starts_the_game(self):
        data = self.folder / "data"
        env = without_display() | {"SDL_VIDEODRIVER": "offscreen"}
        game = subprocess.Popen([GAME, "--data-dir", str(data), "--size", "1024x768", "--fullscreen", "--seed", "5",
                                 "--set", "app.channel=Vivo", "rodive://goto_service?"], env=env, text=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        log = data / "dravelune.log"
        try:
            for _ in range(SECONDS * 10):
                if log.exists() and "Showing LoginScene" in log.read_text():
                    break
                self.assertIsNone(game.poll(), "the game ended before it showed the login screen")
                time.sleep(0.1)
            else:
                self.fail("no login screen")
        finally:
            game.terminate()
        _, errors = game.communicate(timeout=SECONDS)
        self.assertEqual((game.returncode, errors), (0, ""))

    def test_another_process_of_the_same_user_cannot_read_the_games_memory(self):
        # Where the tests run as root, the game and the reader are both the user "nobody": root reads everything.
        user = NOBODY if os.geteuid() == 0 else None
        data = self.folder / "data"
        data.mkdir()
        if user is not None:
            self.folder.chmod(0o755)
            os.chown(data, user, user)
        env = without_display() | {"SDL_VIDEODRIVER": "offscreen"}
        game = subprocess.Popen([GAME, "--data-dir", str(data)], env=env, user=user, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            self.wait_for_login_screen(game, data / "dravelune.log")
            for part in ("mem", "environ"):
                with self.subTest(part=part):
                    reader = subprocess.run(["cat", f"/proc/{game.pid}/{part}"], user=user, capture_output=True,
                                            text=True, timeout=SECONDS)
                    self.assertIn("Permission denied", reader.stderr)
        finally:
            game.terminate()
            game.wait(timeout=SECONDS)

    def wait_for_login_screen(self, game, log):
        for _ in range(SECONDS * 10):
            if log.exists() and "Showing LoginScene" in log.read_text():
                return
            self.assertIsNone(game.poll(), "the game ended before it showed the login screen")
            time.sleep(0.1)
        self.fail("no login screen")

    def test_mistakes_in_the_options_are_usage_errors(self):
        data = ["--data-dir", str(self.folder / "data")]
        for args, message in [
            (["--bogus"], "--bogus"),
            (["--size", "1364"], "--size takes WxH"),
            (["--size", "12"], "--size takes WxH"),
            (["--size", "100x768"], "--size takes WxH"),
            (["--size", "1364x99999"], "--size takes WxH"),
            (["--seed", "many"], "--seed"),
            (["--set"], "--set"),
            (["rodive://a", "rodive://b"], "rodive://b"),
        ]:
            with self.subTest(args=args):
                self.assertRefused(data + args, message, status=2)

    def test_a_setting_that_does_not_exist_is_named(self):
        for setting in ["nosuch.key=1", "no_equals_sign"]:
            with self.subTest(setting=setting):
                self.assertRefused(["--data-dir", str(self.folder / "data"), "--set", setting], "--set")

    def test_a_data_folder_that_cannot_be_written_is_named(self):
        (self.folder / "file").write_text("")
        for folder in ["/proc/dravelune", str(self.folder / "file")]:
            with self.subTest(folder=folder):
                self.assertRefused(["--data-dir", folder], f"cannot write to the data folder {folder}")

    def test_a_file_that_cannot_be_opened_stops_the_start_naming_it_and_stays_as_it_was(self):
        env = without_display() | {"SDL_VIDEODRIVER": "offscreen"}
        cases = [("lock", "lock: Is a directory"), ("install.key", "cannot read the key file"),
                 ("server/serial.key", "cannot read the key file"), ("server/ledger.db", "ledger.db: it is not a file"),
                 ("server/ledger.db-wal", "ledger.db-wal: it is not a file; move it out of the way"),
                 ("server/ledger.db-shm", "ledger.db-shm: it is not a file; move it out of the way")]
        for name, message in cases:
            with self.subTest(name=name):
                data = self.folder / name.replace("/", "-")
                (data / name).mkdir(parents=True)
                self.assertRefused(["--data-dir", str(data)], str(data / name), env=env)
                self.assertRefused(["--data-dir", str(data)], message, env=env)
                self.assertTrue((data / name).is_dir())
        if os.geteuid() == 0:
            return
        for name in ["install.key", "server/serial.key", "server/ledger.db"]:
            with self.subTest(name=name, mode="000"):
                data = self.folder / ("locked-" + name.replace("/", "-"))
                (data / name).parent.mkdir(parents=True, exist_ok=True)
                (data / name).write_bytes(b"k" * 32)
                (data / name).chmod(0)
                self.assertRefused(["--data-dir", str(data)], f"{data / name}: Permission denied", env=env)
                (data / name).chmod(0o600)
                self.assertEqual((data / name).read_bytes(), b"k" * 32)

    def test_a_refused_start_is_also_shown_in_a_box_of_the_desktop(self):
        # Where SDL cannot draw the box itself, as on an X server without its fonts, it asks the desktop's dialog
        # program, which here notes what it was asked.
        tools = self.folder / "tools"
        tools.mkdir()
        asked = self.folder / "asked"
        (tools / "zenity").write_text(f'#!/bin/sh\nprintf "%s\\n" "$@" > "{asked}"\n')
        (tools / "zenity").chmod(0o700)
        # The player reads the cause in Chinese where he can mend it, and otherwise where the English detail is kept.
        env = without_display() | {"PATH": f"{tools}{os.pathsep}{os.environ['PATH']}"}
        unwritable = self.folder / "data"
        unwritable.write_text("")
        usable = self.folder / "usable"
        cases = [(unwritable, f"cannot write to the data folder {unwritable}", "无法写入自己的数据文件夹"),
                 (usable, "no display to open a window on", "原因已记在数据文件夹的日志里")]
        for data, detail, words in cases:
            with self.subTest(detail=detail):
                self.assertRefused(["--data-dir", str(data)], detail, env=env)
                shown = asked.read_text().splitlines()
                self.assertEqual(shown[shown.index("--title") + 1], "Dravelune")
                text = shown[shown.index("--text") + 1]
                self.assertIn(words, text)
                self.assertFalse(re.search("[A-Za-z]", text), text)
        self.assertIn("no display to open a window on", (usable / "dravelune.log").read_text())

    def test_no_display_is_said_once(self):
        data = ["--data-dir", str(self.folder / "data")]
        # D-Bus's buffer, kept when SDL finds no X server, is allocated under libraries built without frame pointers:
        # a sanitized run unwinds those allocations whole, so that they reach the libraries their suppressions name
        # and the leak check still covers the failing start.
        whole_stacks = {"ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                                 "fast_unwind_on_malloc=0"]))}
        self.assertRefused(data, "no display to open a window on", env=without_display() | whole_stacks)
        env = without_display() | {"DISPLAY": ":99999"} | whole_stacks
        env.pop("XDG_RUNTIME_DIR", None)
        self.assertRefused(data, "no display to open a window on", env=env)
        self.assertRefused(data, "no display to open a window on",
                           env=without_display() | {"DISPLAY": "", "SDL_VIDEODRIVER": "x11"} | whole_stacks)
        env = without_display() | {"SDL_VIDEODRIVER": "wayland"} | whole_stacks
        env.pop("XDG_RUNTIME_DIR", None)
        self.assertRefused(data, "no display to open a window on", env=env)

    @unittest.skipIf(Path("/dev/snd").exists(), "a sound card answers")
    def test_no_sound_card_writes_nothing_on_stderr(self):
        env = without_display() | {"SDL_VIDEODRIVER": "offscreen"}
        env.pop("SDL_AUDIODRIVER")
        game = subprocess.Popen([GAME, "--data-dir", str(self.folder / "data")], env=env, text=True,
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            game.wait(timeout=4)
        except subprocess.TimeoutExpired:
            game.terminate()
        _, errors = game.communicate(timeout=SECONDS)
        self.assertEqual(errors, "")
        log = (self.folder / "data" / "dravelune.log").read_text()
        self.assertIn("No sound", log)


if __name__ == "__main__":
    unittest.main()
