"""A small client of Chromium's DevTools protocol over one websocket (Debian's python3-websocket),
for the browser test: start a headless Chromium, open pages, evaluate, touch, take screenshots."""
import base64
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

import websocket


class Browser:
    def __init__(self, extra_args=(), profile=None):
        """A fresh profile, or `profile` (a folder an earlier Browser left, see kill)."""
        self.dir = profile or tempfile.mkdtemp(prefix="tessel-chromium-")
        port_file = os.path.join(self.dir, "DevToolsActivePort")
        if os.path.exists(port_file):
            os.remove(port_file)
        args = ["/usr/bin/chromium", "--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                "--remote-debugging-port=0", f"--user-data-dir={self.dir}", "--no-first-run",
                "--no-default-browser-check", "--disable-gpu-sandbox", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required", *extra_args, "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses to run as root with its sandbox
        # A session of its own: kill() ends the browser and every process it started at once.
        self.proc = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        deadline = time.time() + 30
        while not os.path.exists(port_file) or len(open(port_file).read().split()) < 2:
            if time.time() > deadline or self.proc.poll() is not None:
                raise RuntimeError("Chromium did not start")
            time.sleep(0.05)
        port, path = open(port_file).read().split()[:2]
        self.ws = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def send(self, method, session=None, **params):
        self.next_id += 1
        msg = {"id": self.next_id, "method": method, "params": params}
        if session:
            msg["sessionId"] = session
        self.ws.send(json.dumps(msg))
        while True:
            reply = json.loads(self.ws.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def page(self, url="about:blank", **options):
        """A new tab (options of Target.createTarget: background=True leaves the tab in front)."""
        target = self.send("Target.createTarget", url=url, **options)["targetId"]
        session = self.send("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        return Page(self, target, session)

    def kill(self):
        """Ends the browser as a phone kills it: no unload, no flush; the profile stays for a
        Browser(profile=...) to open again."""
        try:
            os.killpg(self.proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.proc.wait()
        self.ws.close()
        # Its helpers end with it; wait until none is left holding the profile.
        deadline = time.time() + 10
        while time.time() < deadline and _group_alive(self.proc.pid):
            time.sleep(0.05)
        return self.dir

    def close(self):
        try:
            self.send("Browser.close")
        except Exception:
            pass
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
        shutil.rmtree(self.dir, ignore_errors=True)


def _group_alive(pgid):
    """Whether a process of the process group `pgid` is still running."""
    try:
        os.killpg(pgid, 0)
        return True
    except ProcessLookupError:
        return False
    except PermissionError:
        return True


class Page:
    def __init__(self, browser, target, session):
        self.b, self.target, self.session = browser, target, session
        self.send("Page.enable")
        self.send("Runtime.enable")

    def send(self, method, **params):
        return self.b.send(method, self.session, **params)

    def eval(self, expression, timeout=30, gesture=False):
        r = self.send("Runtime.evaluate", expression=expression, awaitPromise=True, returnByValue=True,
                      timeout=timeout * 1000, userGesture=gesture)
        if "exceptionDetails" in r:
            raise RuntimeError(f"{expression[:80]}: {r['exceptionDetails'].get('exception', {}).get('description')}")
        return r["result"].get("value")

    def wait_for(self, expression, timeout=30, what=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = self.eval(expression)
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what or expression}")

    def drive(self, command):
        reply = json.loads(self.eval(f"window.tesselDrive({json.dumps(json.dumps(command))})"))
        return reply

    def touch(self, kind, x=None, y=None):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y, "id": 1, "radiusX": 1, "radiusY": 1, "force": 1}]
        self.send("Input.dispatchTouchEvent", type=kind, touchPoints=points)

    def screenshot(self):
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def close(self):
        self.b.send("Target.closeTarget", targetId=self.target)
