#!/usr/bin/python3
"""`tessel --drive` played by the page: serves the built site, opens it in headless Chromium as
a page to be driven ("?drive&seed=N") and passes each line of standard input to the page's
drive, writing its reply line to standard output, until "quit" or the end of input. The
scenario tests that run the real `tessel --drive` run it in its place
(TESSEL_DRIVE_PROGRAM=tests/web/PageDrive.py, see tests/scenarios/GameProcess.h).

    tests/web/PageDrive.py --drive [--seed N]      (the site: TESSEL_WEB_SITE, else build-web/site)

What has no meaning in a page (a data folder, a window size, a language of the command line)
is refused with a message and exit status 2, as the game refuses a wrong argument."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import BrowserTest as bt  # noqa: E402
import cdp  # noqa: E402

# The drive's own window: the canvas of layout units at half size, the shape of a phone.
SIZE = dict(width=540, height=960, deviceScaleFactor=1, mobile=True)


def refuse(message):
    print(f"PageDrive: {message}", file=sys.stderr)
    sys.exit(2)


def arguments(argv):
    if "--drive" not in argv:
        refuse("only the drive runs in the page: give --drive")
    seed = None
    rest = [a for a in argv if a != "--drive"]
    while rest:
        a = rest.pop(0)
        if a == "--seed" and rest and rest[0].isdigit():
            seed = int(rest.pop(0))
        else:
            refuse(f"\"{a}\" has no meaning in the page (it takes --drive and --seed N)")
    return seed


def is_quit(line):
    try:
        cmd = json.loads(line)
    except ValueError:
        return False
    return isinstance(cmd, dict) and cmd.get("cmd") == "quit"


def main():
    seed = arguments(sys.argv[1:])
    bt.SITE = os.environ.get("TESSEL_WEB_SITE") or os.path.join(bt.ROOT, "build-web", "site")
    if not os.path.isfile(os.path.join(bt.SITE, "tessel.wasm")):
        refuse(f"no built site in {bt.SITE} (scripts/web --build-only)")
    server, url = bt.serve()
    browser = cdp.Browser()
    try:
        query = "?drive" + (f"&seed={seed}" if seed is not None else "")
        page = bt.open_game(browser, url + query, metrics=SIZE, driven=True)
        for line in sys.stdin:
            line = line.rstrip("\n").rstrip("\r")
            if not line.strip(" \t"):
                continue
            reply = page.eval(f"window.tesselDrive({json.dumps(line)})", timeout=120)
            sys.stdout.write(reply + "\n")
            sys.stdout.flush()
            if json.loads(reply).get("ok") and is_quit(line):
                break
    finally:
        browser.close()
        server.terminate()


if __name__ == "__main__":
    main()
