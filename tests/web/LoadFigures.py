#!/usr/bin/python3
"""The page's first-load figures, as a phone at a pixel ratio of 2.625 sees them on a fresh
profile: bytes over the wire, the longest task up to the first frame, and the time to the first
frame, as medians of RUNS loads. With two sites the loads alternate, so a busy machine weighs
on both alike (to set a build against an older one).

    tests/web/LoadFigures.py SITE [OTHER_SITE] [--runs N]      (default 7 runs)"""
import argparse
import os
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import BrowserTest as bt  # noqa: E402
import cdp  # noqa: E402


def load(site):
    bt.SITE = site
    server, url = bt.serve()
    browser = cdp.Browser()
    try:
        page = bt.open_game(browser, url, metrics={**bt.PHONE, "deviceScaleFactor": 2.625}, before=bt.LONG_TASKS)
        return (page.eval("performance.getEntriesByType('navigation').concat(performance.getEntriesByType('resource'))"
                          ".reduce((sum, e) => sum + e.transferSize, 0)"),
                page.eval("Math.max(0, ...window.tesselLongTasks.filter(([s]) => s <= window.tesselFirstFrameMs)"
                          ".map(([, d]) => d))"),
                page.eval("window.tesselFirstFrameMs"))
    finally:
        browser.close()
        server.terminate()


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("sites", nargs="+")
    p.add_argument("--runs", type=int, default=7)
    a = p.parse_args()
    figures = {site: [] for site in a.sites}
    for _ in range(a.runs):
        for site in a.sites:
            figures[site].append(load(site))
    for site, runs in figures.items():
        median = [statistics.median(r[k] for r in runs) for k in range(3)]
        print(f"{site}: {median[0]:.0f} bytes, longest task {median[1]:.0f} ms, first frame {median[2]:.0f} ms"
              f" (medians of {len(runs)}; first frames {sorted(round(r[2]) for r in runs)})")


if __name__ == "__main__":
    main()
