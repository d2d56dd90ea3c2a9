#!/usr/bin/python3
"""How soon a move is in the browser's storage, and how soon after it a killed browser still
keeps it, on a board of 8 x 8:

- RUNS moves are timed from the store's commit of the move's save (a second after the move)
  until another tab of the same browser reads the changed store out of IndexedDB (it reads
  over and over), and until the game's own page hears the copy is done;
- for each delay, RUNS times, the browser is killed DELAY ms after the commit of a move's
  save and the same profile is opened again, to see whether the saved game is the move's.

    tests/web/KillWindow.py [SITE] [--runs N] [--delays MS,MS,...]   (default 5 runs of 0,50,...,500)"""
import argparse
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import BrowserTest as bt  # noqa: E402
import cdp  # noqa: E402

# Reads the store's log out of IndexedDB over and over and notes (in milliseconds since the
# epoch) each time its bytes have changed.
WATCH = """(async () => {
    window.changed = [];
    const db = await new Promise((ok, no) => { const r = indexedDB.open('/data'); r.onsuccess = () => ok(r.result); r.onerror = no; });
    const same = (a, b) => a && b && a.length === b.length && a.every((v, i) => v === b[i]);
    let last = null;
    for (;;) {
        const entry = await new Promise((ok) => {
            const r = db.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/prefs.sqlite3-wal');
            r.onsuccess = () => ok(r.result); r.onerror = () => ok(null); });
        const bytes = entry && entry.contents;
        if (!same(bytes, last)) changed.push(performance.timeOrigin + performance.now());
        last = bytes;
    }
})(), true"""


def timed_moves(url, runs):
    """[(ms until another tab reads it, ms until the page hears it)] for `runs` moves."""
    browser = cdp.Browser()
    try:
        page = bt.open_game(browser, url)
        bt.home(page, bt.Finger(page))
        origin = page.eval("performance.timeOrigin")
        watcher = browser.page(url + "icon-192.png", background=True)  # the game stays in front
        watcher.wait_for("location.pathname.endsWith('icon-192.png') && document.readyState === 'complete'", 10)
        watcher.eval(WATCH)
        times = []
        for _ in range(runs):
            _, heard, at = bt.move_in_8x8(page, wait_landed=True)
            time.sleep(0.5)
            read = next((t for t in watcher.eval("window.changed") if t >= origin + at), None)
            times.append((read - origin - at if read else float("inf"), heard))
            time.sleep(0.5)
        return times
    finally:
        browser.close()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("site", nargs="?", default=os.path.join(bt.ROOT, "build-web", "site"))
    p.add_argument("--runs", type=int, default=5)
    p.add_argument("--delays", default="0,50,100,150,200,300,500")
    a = p.parse_args()
    delays = [int(d) for d in a.delays.split(",")]
    bt.SITE = a.site
    server, url = bt.serve()
    kept = {d: 0 for d in delays}
    try:
        times = timed_moves(url, a.runs)
        for run in range(a.runs):
            browser = page = None
            for delay in delays:
                browser, page, ok = bt.killed_after_move(url, delay / 1000, browser, page)
                kept[delay] += ok
                print(f"run {run + 1}, killed {delay} ms after the commit: {'kept' if ok else 'LOST'}", flush=True)
            browser.close()
    finally:
        server.terminate()
    for k, what in ((0, "read by another tab"), (1, "heard by the page")):
        t = sorted(x[k] for x in times)
        print(f"commit -> in IndexedDB ({what}): median {statistics.median(t):.0f} ms over {len(t)} moves"
              f" (min {t[0]:.0f}, max {t[-1]:.0f})")
    for d in delays:
        print(f"killed {d} ms after the commit: kept {kept[d]} of {a.runs}")
    safe = next((d for d in delays if all(kept[e] == a.runs for e in delays if e >= d)), None)
    print(f"smallest kill delay that kept the move every time (and every longer one): {safe} ms")


if __name__ == "__main__":
    main()
