#!/usr/bin/python3
"""The game in headless Chromium: serves the built site (build-web/site) and plays it with real
touch events through the DevTools protocol.

    tests/web/BrowserTest.py [SITE]      (scripts/test runs it when the web build is present)

It checks, in order: the home screen is drawn; the manifest, its icons and the service worker
are served; the tutorial plays with touches; in a game, a shape dragged by touch clears a line;
a reload finds the game where it was; hiding the page pauses the game; the site loads with the
network gone; and the bad starts: no storage, a second tab, no WebGL, no sound, a wide window.
Prints the time to the first frame and the frame times of the feel animations."""
import json
import os
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cdp  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SITE = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web", "site")
PHONE = dict(width=412, height=915, deviceScaleFactor=2, mobile=True)
failures = []


def check(condition, what):
    print(("ok    " if condition else "FAIL  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def serve(folder=None):
    proc = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve.py"), "--port", "0", folder or SITE],
                            stdout=subprocess.PIPE, text=True, env={**os.environ, "TESSEL_WEB_QUIET": "1"})
    line = proc.stdout.readline()
    return proc, line.strip().split()[-1]


def open_game(browser, url, metrics=PHONE, before=None, driven=False):
    """The page, once its first frame is up. A driven page stays on the drive's clock; any
    other is given its own frames back, as the touches of these checks need."""
    page = browser.page()
    page.send("Emulation.setDeviceMetricsOverride", **metrics)
    page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
    if before:
        page.send("Page.addScriptToEvaluateOnNewDocument", source=before)
    page.send("Page.navigate", url=url)
    wait_ready(page, driven)
    return page


def wait_ready(page, driven=False, what="the first frame"):
    page.wait_for("typeof window.tesselDrive === 'function'", 60, what)
    if not driven:
        page.drive({"cmd": "page.clock", "clock": "real"})


def notes(page):
    return page.eval("[...document.querySelectorAll('#notes li')].map((l) => l.dataset.key)")


def distinct_colours(page):
    """Colours in a screenshot of the page, counted by the page itself from the PNG."""
    import base64
    png = base64.b64encode(page.screenshot()).decode()
    return page.eval(f"""(async () => {{
        const img = new Image();
        img.src = 'data:image/png;base64,{png}';
        await img.decode();
        const c = document.createElement('canvas');
        c.width = img.width; c.height = img.height;
        const g = c.getContext('2d');
        g.drawImage(img, 0, 0);
        const d = g.getImageData(0, 0, c.width, c.height).data;
        const seen = new Set();
        for (let i = 0; i < d.length; i += 4 * 7) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
        return seen.size;
    }})()""")


class Finger:
    """Touches at window pixels of the game (the canvas's own pixels), turned into CSS pixels."""

    def __init__(self, page):
        self.page = page
        r = page.eval("(() => { const r = document.getElementById('canvas').getBoundingClientRect();"
                      " return [r.left, r.top, r.width, r.height, document.getElementById('canvas').width]; })()")
        self.left, self.top, self.cssWidth = r[0], r[1], r[2]
        self.scale = r[2] / r[4]

    def css(self, p):
        return self.left + p["x"] * self.scale, self.top + p["y"] * self.scale

    def tap(self, p):
        x, y = self.css(p)
        self.page.touch("touchStart", x, y)
        time.sleep(0.05)
        self.page.touch("touchEnd")

    def drag_shape(self, locate, cell):
        """Presses the shape, lifts it, and moves until its first block is over the cell."""
        start = self.page.drive(locate)
        x, y = self.css(start["shape"])
        self.page.touch("touchStart", x, y)
        time.sleep(0.2)
        y -= 12
        self.page.touch("touchMove", x, y)
        time.sleep(0.1)
        # The shape follows the finger with a little lag: let it settle before each correction.
        for _ in range(4):
            time.sleep(0.25)
            now = self.page.drive({**locate, "cell": cell})
            if not now.get("ok") or "firstBlock" not in now:
                break
            dx, dy = now["cell"]["x"] - now["firstBlock"]["x"], now["cell"]["y"] - now["firstBlock"]["y"]
            if abs(dx) < 2 and abs(dy) < 2:
                break
            x, y = x + dx * self.scale, y + dy * self.scale
            self.page.touch("touchMove", x, y)
        self.page.touch("touchEnd")
        time.sleep(0.3)


def press(page, finger, name, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        where = page.drive({"cmd": "locate", "object": name})
        if where.get("ok"):
            finger.tap(where["object"])
            return True
        time.sleep(0.1)
    return False


def state(page):
    return page.drive({"cmd": "state"})["state"]


def play_tutorial(page, finger):
    home(page, finger)  # a fresh install is greeted by the first day's gift
    check(press(page, finger, "BtnPlay"), "the home screen's play button takes a touch")
    page.wait_for("JSON.parse(window.tesselDrive('{\"cmd\":\"tutorial\"}')).active", 10, "the tutorial")
    for _ in range(12):
        t = page.drive({"cmd": "tutorial"})
        if not t.get("active") or t.get("popup"):
            break
        if not t["gap"]:
            time.sleep(0.2)
            continue
        step = t["step"]
        finger.drag_shape({"cmd": "locate", "tutorial": True, "slot": 0}, t["gap"][0])
        deadline = time.time() + 5
        while time.time() < deadline:
            t2 = page.drive({"cmd": "tutorial"})
            if t2.get("step") != step or t2.get("popup") or not t2.get("active"):
                break
            time.sleep(0.1)
    t = page.drive({"cmd": "tutorial"})
    check(t.get("popup") is True, "every tutorial step is played with touches, up to its closing card")
    return t


def main():
    if not os.path.isfile(os.path.join(SITE, "tessel.wasm")):
        sys.exit(f"BrowserTest: no built site in {SITE} (scripts/web --build-only)")
    server, url = serve()
    browser = cdp.Browser()
    try:
        run(browser, url, server)
    finally:
        browser.close()
        server.terminate()
    if failures:
        print(f"{len(failures)} browser check(s) failed", flush=True)
        sys.exit(1)
    print("every browser check passed", flush=True)


# Every long task the page runs (50 ms or more), as [start, duration] in milliseconds.
LONG_TASKS = ("window.tesselLongTasks = []; new PerformanceObserver((list) => { for (const e of list.getEntries())"
              " window.tesselLongTasks.push([Math.round(e.startTime), Math.round(e.duration)]); })"
              ".observe({ type: 'longtask', buffered: true });")
# What a phone fetches on its first visit, in bytes over the wire.
MAX_FIRST_LOAD = 1_200_000


def run(browser, url, server):
    t0 = time.time()
    page = open_game(browser, url, before=LONG_TASKS)
    first = page.eval("window.tesselFirstFrameMs")
    print(f"info  first frame {first:.0f} ms after navigation started ({time.time() - t0:.1f} s wall)")
    tasks = page.eval("window.tesselLongTasks.filter(([start]) => start <= window.tesselFirstFrameMs)")
    print(f"info  longest task up to the first frame {max([d for _, d in tasks] or [0])} ms ({len(tasks)} long tasks)")
    loaded = page.eval("performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                       ".reduce((sum, e) => sum + e.transferSize, 0)")
    check(0 < loaded <= MAX_FIRST_LOAD, f"a first visit fetches at most {MAX_FIRST_LOAD} bytes ({loaded})")
    time.sleep(0.5)
    check(page.drive({"cmd": "screens"}).get("stack", [None])[0] == "HomeScreen", "the game opens on the home screen")
    check(distinct_colours(page) > 50, "the home screen is drawn (the screenshot is not blank)")
    check(notes(page) == [], "a fresh start in a full browser shows no note")
    long_drive_lines(page)

    # Installable: the manifest, its icons, the service worker and its cache.
    manifest = page.eval("fetch('manifest.webmanifest').then((r) => r.json())")
    check(manifest.get("display") == "standalone" and manifest.get("orientation") == "portrait"
          and manifest.get("start_url") and manifest.get("theme_color"), "the manifest makes a standalone portrait app")
    def widths(images):
        return page.eval("Promise.all(" + json.dumps([i["src"] for i in images]) +
                         ".map((s) => { const i = new Image(); i.src = s; return i.decode().then(() => i.width); }))")
    icons = manifest.get("icons", [])
    sizes = widths(icons)
    check(sorted(sizes) == [192, 512, 512], f"the manifest's icons are served and decode at 192 and 512 pixels ({sizes})")
    # What makes a browser offer its rich install prompt: an id, a maskable icon, screenshots.
    maskable = [i for i in icons if i.get("purpose") == "maskable"]
    shots = manifest.get("screenshots", [])
    check(bool(manifest.get("id")) and len(maskable) == 1 and len(shots) >= 2 and all(w > 0 for w in widths(shots)),
          f"the manifest has an id, a maskable icon and screenshots that decode ({len(maskable)} maskable, {len(shots)} shots)")
    check(bool(page.eval("document.querySelector('meta[name=description]')?.content")), "the page has a description")
    sw = page.eval("navigator.serviceWorker.ready.then((r) => r.active && r.active.scriptURL)", 30)
    check(bool(sw) and sw.endswith("/sw.js"), "the service worker is active")
    cached = page.wait_for("caches.keys().then((k) => Promise.all(k.map((n) => caches.open(n).then((c) => c.keys()))))"
                           ".then((all) => all.flat().map((r) => r.url.split('/').pop()))"
                           ".then((names) => ['tessel.wasm', 'tessel.data', 'tessel.js', 'index.html'].every((n) => names.includes(n)))",
                           30, "the site in the service worker's cache")
    check(bool(cached), "the service worker caches the whole site")

    finger = Finger(page)
    play_tutorial(page, finger)
    for _ in range(5):  # the card takes touches once its opening animation is over
        press(page, finger, "BtnTutorialContinue")
        time.sleep(0.8)
        if page.drive({"cmd": "screens"}).get("top") == "GamePlay":
            break
    check(page.drive({"cmd": "screens"}).get("top") == "GamePlay", "the tutorial's closing card takes a touch and a game starts")
    time.sleep(1.0)
    play_a_line(page, finger)

    # A reload finds the game where it was. The tutorial's own game, the campaign, keeps no
    # unfinished board, so the check plays a board of 8 x 8, started from the home screen.
    reload_page(page)
    home(page, finger)
    back_gesture(page)
    check(press(page, finger, "BtnMode8X8"), "the home screen's 8 x 8 button takes a touch")
    time.sleep(1.0)
    play_a_line(page, finger)
    time.sleep(1.5)  # a move is saved a second after it is made
    page.eval("window.tesselPage.idle()")
    before = state(page)
    reload_page(page)
    home(page, finger)
    press(page, finger, "BtnMode8X8")
    time.sleep(1.0)
    after = state(page)
    check(after.get("mode") == "Mode_8X8" and filled(after) == filled(before) and after.get("score") == before.get("score")
          and after.get("score"), f"after a reload the game is resumed: score {after.get('score')}, {len(filled(after))} filled cells")

    # Hiding the page pauses the game (it notes the pause time), showing it goes on.
    paused_before = page.drive({"cmd": "prefs.get", "key": "lastPauseTime"}).get("string")
    window = browser.send("Browser.getWindowForTarget", targetId=page.target)["windowId"]
    browser.send("Browser.setWindowBounds", windowId=window, bounds={"windowState": "minimized"})
    hidden = page.wait_for("document.hidden", 5, "the page to be hidden")
    time.sleep(1.1)
    browser.send("Browser.setWindowBounds", windowId=window, bounds={"windowState": "normal"})
    page.wait_for("!document.hidden", 5, "the page to be shown")
    paused_after = page.drive({"cmd": "prefs.get", "key": "lastPauseTime"}).get("string")
    check(hidden and paused_after and paused_after != paused_before, "hiding the page pauses the game")
    frames = page.eval("new Promise((r) => { let n = 0; const f = () => (++n < 10 ? requestAnimationFrame(f) : r(n));"
                       " requestAnimationFrame(f); })")
    check(frames == 10 and state(page).get("mode") is not None, "showing the page again goes on with the game")

    feel_frame_times(page, finger)

    # Offline: the network goes, the site still starts from the service worker's cache.
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1, uploadThroughput=-1)
    server.terminate()
    page.send("Page.reload")
    time.sleep(0.3)
    wait_ready(page, what="the first frame offline")
    check(distinct_colours(page) > 50, "with no network and no server the site loads and draws from its cache")
    page.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1, uploadThroughput=-1)

    # A second tab of the same game: it plays, says its progress is not kept, and writes nothing.
    second = open_game(browser, url)
    time.sleep(0.3)
    check("otherTab" in notes(second), "a second tab says in one line that its progress will not be kept")
    check(told_on_canvas(second), "a second tab tells the player on the canvas, on the game's message screen")
    second.drive({"cmd": "prefs.set", "key": "secondTabWrite", "int": 1})
    second.close()
    page.eval("window.tesselPage.idle()")
    check(not page.drive({"cmd": "prefs.get", "key": "secondTabWrite"}).get("exists"),
          "the second tab wrote nothing into the first tab's store")
    page.close()

    bad_starts(url)


def long_drive_lines(page):
    """A drive line is read whole up to the drive's bound (1 MiB) and answered with an error
    past it, as on the desktop; neither ends the game."""
    def reply(length):
        text = page.eval(f"window.tesselDrive(JSON.stringify({{cmd: 'prefs.get', key: 'k'.repeat({length})}}))")
        return json.loads(text) if text else {}
    long = reply(300_000)
    check(long.get("ok") is True and long.get("exists") is False, f"a drive line of 300 kB is answered ({long})")
    over = reply(2 << 20)
    check(over.get("ok") is False and "longer than 1048576 bytes" in over.get("error", ""),
          f"a drive line past 1 MiB gets an error reply ({over.get('error')})")
    check(page.drive({"cmd": "screens"}).get("ok") is True, "the drive goes on after the long lines")


def reload_page(page):
    page.send("Page.reload")
    time.sleep(0.3)
    wait_ready(page, what="the first frame after a reload")
    time.sleep(0.5)


def home(page, finger):
    """Closes the pop-ups that come a moment after the home screen opens (the daily reward, the
    review prompt) by touching their buttons."""
    quiet_since = time.time()
    for _ in range(8):
        if time.time() - quiet_since > 2.0:
            return
        popups = page.drive({"cmd": "screens"}).get("popups")
        if popups:
            for name in ("BtnClose", "BtnLater", "BtnNoThanks", "BtnContinue"):
                if page.drive({"cmd": "locate", "object": name}).get("ok"):
                    press(page, finger, name, 1)
                    break
            time.sleep(0.8)
            quiet_since = time.time()
        time.sleep(0.3)
    check(not page.drive({"cmd": "screens"}).get("popups"), "the home screen's pop-ups close by touch")


def back_gesture(page):
    """On the home screen the browser's back gesture asks whether to quit; Escape closes the question."""
    before = page.drive({"cmd": "screens"})
    page.eval("history.back()", gesture=True)
    time.sleep(0.8)
    asked = page.drive({"cmd": "screens"})
    check(asked.get("top") != before.get("top") and page.eval("history.state && history.state.tessel") == "top",
          f"the browser's back gesture acts as the back key ({asked.get('top')})")
    for kind in ("rawKeyDown", "keyUp"):
        page.send("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
    time.sleep(0.8)
    check(page.drive({"cmd": "screens"}).get("top") == before.get("top"), "Escape acts as the back key")


def filled(st):
    return sorted((r, c) for r, row in enumerate(st.get("board", [])) for c, cell in enumerate(row) if cell.get("isFilled"))


def waiting_shape(page, timeout=15):
    """The game's state and the first tray slot holding a shape (None if none came in time)."""
    deadline = time.time() + timeout
    while True:  # the tray's shapes slide in after the game starts
        st = state(page)
        slot = next((i for i, s in enumerate(st.get("tray") or []) if s), None)
        if slot is not None or time.time() > deadline:
            return st, slot
        time.sleep(0.2)


def play_a_line(page, finger):
    """Fills one row but for the cells of a waiting shape, then drops the shape there by touch."""
    st, slot = waiting_shape(page)
    if not check(slot is not None, "the tray holds a shape"):
        print("info  tray", st.get("tray"), st.get("screens"), st.get("popups"), list(st.keys())[:40])
        return
    n = st["boardSize"]
    blocks = st["tray"][slot]["blocks"]
    taken = set(filled(st))
    # The first place where the whole shape lands on free cells, with its first block's row to fill.
    ar = ac = None
    for r0 in range(n):
        for c0 in range(n):
            cells = {(r0 + b[0], c0 + b[1]) for b in blocks}
            if all(0 <= r < n and 0 <= c < n and (r, c) not in taken for r, c in cells):
                ar, ac, covered = r0, c0, cells
                break
        if ar is not None:
            break
    rest = [[ar, c] for c in range(n) if (ar, c) not in covered and (ar, c) not in taken]
    placed = page.drive({"cmd": "place", "cells": rest, "tag": "BlockRed"})
    check(placed.get("ok") and placed.get("linesCompleted") == 0, "the board is set up with one row short of the shape")
    lines = st.get("totalLinesCompleted", 0)
    finger.drag_shape({"cmd": "locate", "slot": slot}, [ar, ac])
    time.sleep(1.5)
    st = state(page)
    check(st.get("totalLinesCompleted", 0) > lines and st.get("score", 0) > 0,
          f"a shape dragged by touch clears a line (lines {st.get('totalLinesCompleted')}, score {st.get('score')})")


# The saved game of a board of 8 x 8, written a second after each move.
SAVED_8X8 = "gameProgress_Mode_8X8"
# Makes a move (the drive line in `move`) and resolves once the store has committed its save
# (a second later, on the page's own clock): [the commit's time, the saved game's text, the
# time from the commit until that write is in the browser's storage, or null when not asked].
# The commit is the first write of the frame that changed the saved game.
MOVE_AND_SAVE = """(async (key, move, waitLanded) => {
    const read = () => { const r = JSON.parse(tesselDrive(JSON.stringify({ cmd: 'prefs.get', key })));
                         return r.exists ? r.string : null; };
    const before = read(), page = window.tesselPage, sync = page.sync;
    let first = null;
    const committed = new Promise((resolve) => {
        page.sync = () => {
            if (first === null) {
                first = performance.now();
                queueMicrotask(() => { const now = read(); if (now !== before) resolve([first, now]); first = null; });
            }
            sync();
        };
    });
    const moved = JSON.parse(tesselDrive(JSON.stringify(move)));
    if (!moved.ok) { page.sync = sync; return [null, moved.error, null]; }
    const [at, text] = await committed;
    page.sync = sync;
    if (!waitLanded) return [at, text, null];
    await page.idle();
    return [at, text, performance.now() - at];
})"""


def move_in_8x8(page, wait_landed=False, again=True):
    """One move of a board of 8 x 8 (started if need be), back once its save is committed:
    (the saved game's text, milliseconds from the commit until the page hears it is in the
    browser's storage or None, the commit's time in the page's milliseconds)."""
    if page.drive({"cmd": "screens"}).get("top") != "GamePlay" or state(page).get("mode") != "Mode_8X8":
        page.drive({"cmd": "start", "mode": "Mode_8X8"})
        time.sleep(1.5)  # the tray's shapes slide in
    st, slot = waiting_shape(page)
    if slot is None:
        if not again:
            raise AssertionError("the tray of 8 x 8 holds no shape")
        page.drive({"cmd": "start", "mode": "Mode_8X8"})  # the game is over: a new one
        time.sleep(1.5)
        return move_in_8x8(page, wait_landed, False)
    for _ in range(3):  # a pop-up that came meanwhile (the review prompt) is put away
        if not page.drive({"cmd": "screens"}).get("popups"):
            break
        for name in ("BtnClose", "BtnLater", "BtnNoThanks", "BtnContinue"):
            if page.drive({"cmd": "tap", "object": name}).get("ok"):
                break
        time.sleep(0.8)
    n, taken = st["boardSize"], set(filled(st))
    blocks = st["tray"][slot]["blocks"]
    cell = next(([r, c] for r in range(n) for c in range(n)
                 if all(0 <= r + b[0] < n and 0 <= c + b[1] < n and (r + b[0], c + b[1]) not in taken for b in blocks)), None)
    if cell is None:
        page.drive({"cmd": "start", "mode": "Mode_8X8"})  # a full board: a new game
        time.sleep(1.5)
        return move_in_8x8(page, wait_landed, again)
    drag = json.dumps({'cmd': 'drag', 'slot': slot, 'row': cell[0], 'col': cell[1]})
    for _ in range(20):
        at, text, landed = page.eval(f"{MOVE_AND_SAVE}({json.dumps(SAVED_8X8)}, {drag}, {json.dumps(wait_landed)})", 30)
        if at is not None or "sliding in" not in text:
            break
        time.sleep(0.3)  # the tray is being refilled
    if at is None:
        raise AssertionError(f"the move was refused: {text} ({page.drive({'cmd': 'screens'})})")
    return text, landed, at


def killed_after_move(url, delay, browser=None, page=None):
    """Makes a move (in `page` of `browser`, else in a new browser), kills the browser `delay`
    seconds after the store committed its save and opens the same profile again: the browser
    and page opened again (the caller closes it), and whether the saved game is the move's."""
    if page is None:
        browser = browser or cdp.Browser()
        page = open_game(browser, url)
    home(page, Finger(page))
    saved = move_in_8x8(page)[0]
    time.sleep(delay)
    again = cdp.Browser(profile=browser.kill())
    page = open_game(again, url)
    return again, page, page.drive({"cmd": "prefs.get", "key": SAVED_8X8}).get("string") == saved


def kill_soon_after_move():
    """A browser killed soon after a move keeps it: the save's copy is in the browser's storage
    within 100 ms of the store's commit (tests/web/KillWindow.py measures how soon)."""
    browser = None
    server, url = serve()
    try:
        browser, _, kept = killed_after_move(url, 0.1)
        check(kept, "a move is kept when the browser is killed 100 ms after the store committed its save")
    except AssertionError as e:
        check(False, f"a browser killed after a move: {e}")
    finally:
        server.terminate()
        if browser:
            browser.close()


def feel_frame_times(page, finger):
    """Frame times (requestAnimationFrame intervals) while a line clears and the score counts up."""
    page.eval("window.__frames = []; (function f(t) { window.__frames.push(t); if (window.__frames.length < 400)"
              " requestAnimationFrame(f); })(performance.now())")
    home(page, finger)
    play_a_line(page, finger)
    page.wait_for("window.__frames.length >= 400", 30, "400 frames")
    times = page.eval("window.__frames.slice(1).map((t, i) => t - window.__frames[i])")
    if times:
        times = sorted(times)
        print(f"info  frame times during a line clear: median {statistics.median(times):.1f} ms,"
              f" p95 {times[int(len(times) * 0.95)]:.1f} ms, max {times[-1]:.1f} ms over {len(times)} frames")


NO_WEBGL = ("const g = HTMLCanvasElement.prototype.getContext; HTMLCanvasElement.prototype.getContext ="
            " function (t, ...a) { return /webgl/.test(t) ? null : g.call(this, t, ...a); };")


def region_difference(page, png_a, png_b, box):
    """The mean difference (0 to 255 a channel) of two screenshots inside box = [x0, y0, x1, y1]
    in their pixels, worked out by the page itself from the PNGs."""
    import base64
    a, b = (base64.b64encode(p).decode() for p in (png_a, png_b))
    return page.eval(f"""(async () => {{
        const pixels = async (src) => {{
            const img = new Image();
            img.src = 'data:image/png;base64,' + src;
            await img.decode();
            const c = document.createElement('canvas');
            c.width = img.width; c.height = img.height;
            const g = c.getContext('2d');
            g.drawImage(img, 0, 0);
            return g.getImageData(0, 0, c.width, c.height);
        }};
        const [p, q] = [await pixels('{a}'), await pixels('{b}')];
        if (p.width !== q.width || p.height !== q.height) return 255;
        const [x0, y0, x1, y1] = {json.dumps([int(v) for v in box])};
        let sum = 0, n = 0;
        for (let y = Math.max(0, y0); y < Math.min(p.height, y1); ++y)
            for (let x = Math.max(0, x0); x < Math.min(p.width, x1); ++x)
                for (let k = 0; k < 3; ++k, ++n) sum += Math.abs(p.data[(y * p.width + x) * 4 + k] - q.data[(y * q.width + x) * 4 + k]);
        return n ? sum / n : 255;
    }})()""")


def pixel_ratios(url):
    """At a phone's pixel ratios, with WebGL and without: the game draws at the canvas's own
    pixels, its play button is drawn where the game says it is (the software drawing matches
    the WebGL one there), and a touch on that spot presses it."""
    for ratio in (1, 2, 2.625):
        shots = {}
        for webgl in (True, False):
            how = f"at a pixel ratio of {ratio} {'with' if webgl else 'without'} WebGL"
            b = cdp.Browser()
            server, u = serve()
            try:
                p = open_game(b, u, metrics={**PHONE, "deviceScaleFactor": ratio}, before=None if webgl else NO_WEBGL)
                window = p.drive({"cmd": "locate"}).get("window", {})
                canvas = p.eval("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
                check([window.get("width"), window.get("height")] == canvas,
                      f"{how} the game draws at the canvas's pixels (game {window.get('width')} x {window.get('height')},"
                      f" canvas {canvas[0]} x {canvas[1]})")
                finger = Finger(p)
                home(p, finger)
                time.sleep(1.0)
                where = p.drive({"cmd": "locate", "object": "BtnPlay"}).get("object")
                if not check(where is not None, f"{how} the play button is on the home screen"):
                    continue
                x, y = finger.css(where)
                shots[webgl] = (p.screenshot(), [(x - 40) * ratio, (y - 40) * ratio, (x + 40) * ratio, (y + 40) * ratio])
                if not webgl and True in shots:
                    difference = region_difference(p, shots[True][0], shots[False][0], shots[False][1])
                    check(difference < 12, f"{how} the play button is drawn where WebGL draws it"
                          f" (mean difference {difference:.1f} of 255)")
                finger.tap(where)
                pressed = p.wait_for("JSON.parse(window.tesselDrive('{\"cmd\":\"tutorial\"}')).active === true", 10,
                                     "the tutorial")
                check(bool(pressed), f"{how} a touch where the play button is drawn presses it")
            except AssertionError as e:
                check(False, f"{how}: {e}")
            finally:
                server.terminate()
                b.close()


def told_on_canvas(page, timeout=8):
    """True once the game's own message screen (the store notices) is open."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        s = page.drive({"cmd": "screens"})
        if "CommonMessageScreen" in s.get("stack", []) + s.get("popups", []):
            return True
        time.sleep(0.2)
    return False


def notes_wrap():
    """On a phone 360 px wide every line of the page's notes, in every language, is shown whole."""
    b = cdp.Browser()
    server, url = serve()
    try:
        p = open_game(b, url, metrics=dict(width=360, height=740, deviceScaleFactor=3, mobile=True))
        cut = p.eval("""(() => {
            const list = document.getElementById('notes'), cut = [];
            for (const [lang, words] of Object.entries(window.tesselPage.words))
                for (const [key, text] of Object.entries(words)) {
                    const li = document.createElement('li');
                    li.textContent = text;
                    list.appendChild(li);
                    const r = li.getBoundingClientRect();
                    if (li.scrollWidth > li.clientWidth || r.left < 0 || r.right > window.innerWidth) cut.push(lang + '.' + key);
                    li.remove();
                }
            return cut;
        })()""")
        check(cut == [], f"every note of the page wraps whole at 360 px in every language (cut: {cut})")
    finally:
        b.close()
        server.terminate()


def pinned_moves():
    """The simulator's pinned move hashes, played by the WebAssembly build in the browser
    (cmake/web/PinnedMoves.cpp, built beside the site into pinned/)."""
    folder = os.path.join(os.path.dirname(os.path.abspath(SITE)), "pinned")
    if not check(os.path.isfile(os.path.join(folder, "tessel-pinned-moves.wasm")),
                 f"the pinned moves' program is built ({folder})"):
        return
    server, url = serve(folder)
    b = cdp.Browser()
    try:
        p = b.page()
        p.send("Page.navigate", url=url)
        status = p.wait_for("window.pinned && window.pinned.status !== null ? String(window.pinned.status) : ''", 120,
                            "the pinned moves")
        lines = p.eval("window.pinned.lines")
        for line in lines:
            print("info  " + line)
        total = len(lines) - 1
        check(status == "0" and total > 0 and lines[-1] == f"{total} of {total} cases play their pinned moves",
              "the browser build plays the simulator's pinned moves (the desktop's hashes)")
    finally:
        b.close()
        server.terminate()


# Puts files into the browser's storage of the store's folder as the page keeps them there (by
# path, with their time, mode and bytes), before the game is opened: {name: [byte, ...]}.
SEED_STORE = """(async (files) => {
    const db = await new Promise((ok, no) => {
        const r = indexedDB.open('/data', 21);
        r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
        r.onsuccess = () => ok(r.result);
        r.onerror = () => no(r.error);
    });
    const tx = db.transaction('FILE_DATA', 'readwrite');
    for (const [name, bytes] of Object.entries(files))
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) }, '/data/' + name);
    await new Promise((ok, no) => { tx.oncomplete = ok; tx.onabort = () => no(tx.error); });
    db.close();
    return true;
})"""
# The names of the store's files in the browser's storage.
KEPT_NAMES = """new Promise((ok) => { const r = indexedDB.open('/data'); r.onsuccess = () => {
    const keys = r.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
    keys.onsuccess = () => ok(keys.result.map((k) => k.split('/').pop()).sort()); }; })"""
# Every copy into the browser's storage fails, as in a storage that is full.
FULL_STORAGE = ("window.storageFull = true; const put = IDBObjectStore.prototype.put;"
                " IDBObjectStore.prototype.put = function (...a) { if (window.storageFull)"
                " throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); return put.apply(this, a); };")


def store_troubles():
    """What the player is told on the canvas about the kept store: an emptied store and a
    damaged one each say that progress was reset (of the damaged copies the three latest are
    kept), and a copy into a full storage says progress could not be saved, holding every
    value until a copy works again."""
    damaged = list(b"this is not a store" * 40)
    old = {f"prefs.sqlite3.corrupt-2020010{d}-000000": damaged for d in (1, 2, 3)}
    cases = [("an emptied store", {"prefs.sqlite3": []}, "Reset"),
             ("a damaged store", {"prefs.sqlite3": damaged, **old}, "Reset")]
    for what, files, trouble in cases:
        b = cdp.Browser()
        server, u = serve()
        try:
            seed = b.page(u + "icon-192.png")
            # The tab opens on a blank page first, which has no storage of the site's.
            seed.wait_for("location.pathname.endsWith('icon-192.png') && document.readyState === 'complete'", 10)
            seed.eval(f"{SEED_STORE}({json.dumps(files)})")
            seed.close()
            p = open_game(b, u)
            told = told_on_canvas(p)
            store = p.drive({"cmd": "page.store"})
            check(told and store.get("storage") == "kept" and trouble in store.get("troubles", []),
                  f"{what} tells the player on the canvas that progress was reset ({store})")
            if what == "a damaged store":
                p.eval("window.tesselPage.idle()")
                asides = [n for n in p.eval(KEPT_NAMES) if ".corrupt-" in n]
                check(len(asides) == 3 and "prefs.sqlite3.corrupt-20200101-000000" not in asides,
                      f"of the damaged stores moved aside the browser keeps the three latest ({asides})")
        except (AssertionError, RuntimeError) as e:
            check(False, f"{what}: {e}")
        finally:
            server.terminate()
            b.close()

    b = cdp.Browser()
    server, u = serve()
    try:
        p = open_game(b, u, before=FULL_STORAGE)
        told = told_on_canvas(p)
        store = p.drive({"cmd": "page.store"})
        check(told and "notKept" in notes(p) and "WriteFailed" in store.get("troubles", []),
              f"a copy into a full storage tells the player on the canvas and in one line ({store})")
        # The storage has room again: the next copy takes what the failed ones held.
        p.drive({"cmd": "prefs.set", "key": "whileFull", "int": 1})
        p.eval("window.storageFull = false")
        p.drive({"cmd": "prefs.set", "key": "afterFull", "int": 1})
        p.eval("window.tesselPage.idle()")
        reload_page(p)
        kept = [p.drive({"cmd": "prefs.get", "key": k}).get("exists") for k in ("whileFull", "afterFull")]
        check(kept == [True, True], f"once the storage takes copies again, what was written while it was full is kept ({kept})")
    except (AssertionError, RuntimeError) as e:
        check(False, f"a full storage: {e}")
    finally:
        server.terminate()
        b.close()


def bad_starts(url):
    """Each starts in a fresh browser profile, so nothing of the runs above is in its way."""
    pinned_moves()
    kill_soon_after_move()
    store_troubles()
    notes_wrap()
    pixel_ratios(url)
    cases = [
        ("storage", "Object.defineProperty(window, 'indexedDB', { value: undefined });", "storage",
         "with no storage the game plays in memory and says so in one line"),
        ("webgl", NO_WEBGL, "webgl", "with no WebGL the game draws in software and says so in one line"),
        ("sound", "window.AudioContext = undefined; window.webkitAudioContext = undefined;", "sound",
         "with no audio device the game plays silent and says so in one line"),
    ]
    for name, script, key, what in cases:
        b = cdp.Browser()
        try:
            server, u = serve()
            p = open_game(b, u, before=script)
            time.sleep(0.5)
            ok = key in notes(p) and distinct_colours(p) > 50 and p.drive({"cmd": "screens"}).get("stack", [None])[0] == "HomeScreen"
            check(ok, what)
            if name == "storage":
                check(told_on_canvas(p), "with no storage the player is told on the canvas that progress is not kept")
            server.terminate()
        finally:
            b.close()
    b = cdp.Browser()
    try:
        server, u = serve()
        p = open_game(b, u, metrics=dict(width=1200, height=700, deviceScaleFactor=1, mobile=False))
        time.sleep(0.5)
        check(distinct_colours(p) > 50 and notes(p) == [] and p.drive({"cmd": "screens"}).get("stack", [None])[0] == "HomeScreen",
              "a window wider than tall shows the letterboxed game")
        server.terminate()
    finally:
        b.close()


if __name__ == "__main__":
    main()
