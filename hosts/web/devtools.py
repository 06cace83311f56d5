"""Headless Chromium driven through the DevTools protocol, and the page served on 127.0.0.1.

A small client for the page test (hosts/web/page_test.py), the speed script (bench/web/speed.py) and
scripts/play-web.sh: start a static server for the web build, start Debian's Chromium headless on
SwiftShader's WebGL, open the page, send touches, keys and script, take screenshots, and keep every
console line and uncaught exception the page produced.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket  # Debian's python3-websocket

CANVAS_WIDTH = 768
CANVAS_HEIGHT = 1024


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = dict(http.server.SimpleHTTPRequestHandler.extensions_map,
                          **{'.wasm': 'application/wasm', '.data': 'application/octet-stream'})

    def log_message(self, format, *args):
        pass

    def end_headers(self):
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


class QuietServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        pass  # a browser that closed a connection early (a reload) is nothing to report


class PageServer:
    """The web build's folder over HTTP on 127.0.0.1 (port 0: any free one), in a thread."""

    def __init__(self, folder, port=0):
        handler = functools.partial(QuietHandler, directory=folder)
        self.httpd = QuietServer(('127.0.0.1', port), handler)
        self.port = self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def url(self, page):
        return 'http://127.0.0.1:%d/%s' % (self.port, page)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


def find_chromium():
    for name in ('chromium', 'chromium-browser', 'google-chrome'):
        path = shutil.which(name)
        if path:
            return path
    raise RuntimeError('no Chromium found (scripts/install-deps.sh --web installs Debian\'s chromium)')


class Browser:
    """One headless Chromium with one page of CANVAS_WIDTH x CANVAS_HEIGHT CSS pixels."""

    def __init__(self, timeout=60, extra_flags=()):
        self.profile = tempfile.mkdtemp(prefix='gk-chromium-')
        flags = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
                 '--remote-debugging-port=0', '--user-data-dir=' + self.profile, '--no-first-run',
                 '--no-default-browser-check', '--mute-audio', '--hide-scrollbars',
                 '--window-size=%d,%d' % (CANVAS_WIDTH, CANVAS_HEIGHT)] + list(extra_flags) + ['about:blank']
        if os.geteuid() == 0:
            flags.insert(0, '--no-sandbox')  # Chromium's sandbox does not run as root
        self.process = subprocess.Popen([find_chromium()] + flags, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.next_id = 0
        self.events = []
        self.console = []     # (level, text)
        self.exceptions = []  # text
        port = self._devtools_port(timeout)
        targets = json.load(urllib.request.urlopen('http://127.0.0.1:%d/json/list' % port, timeout=timeout))
        page = next(t for t in targets if t.get('type') == 'page')
        self.ws = websocket.create_connection(page['webSocketDebuggerUrl'], timeout=timeout, suppress_origin=True)
        self.send('Runtime.enable')
        self.send('Page.enable')
        self.send('Log.enable')
        self.send('Emulation.setDeviceMetricsOverride', width=CANVAS_WIDTH, height=CANVAS_HEIGHT,
                  deviceScaleFactor=1, mobile=False)
        self.send('Emulation.setTouchEmulationEnabled', enabled=True, maxTouchPoints=10)

    def _devtools_port(self, timeout):
        marker = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                raise RuntimeError('Chromium stopped at start (exit %d)' % self.process.returncode)
            try:
                with open(marker) as f:
                    return int(f.readline())
            except (OSError, ValueError):
                time.sleep(0.05)
        raise RuntimeError('Chromium did not open its DevTools port in %d s' % timeout)

    def close(self):
        try:
            self.ws.close()
        except Exception:
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    # --- the protocol ------------------------------------------------------------------------------
    def send(self, method, **params):
        self.next_id += 1
        mine = self.next_id
        self.ws.send(json.dumps({'id': mine, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get('id') == mine:
                if 'error' in message:
                    raise RuntimeError('%s: %s' % (method, message['error'].get('message')))
                return message.get('result', {})
            self._event(message)

    def _event(self, message):
        method = message.get('method')
        params = message.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            text = ' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', []))
            self.console.append((params.get('type'), text))
        elif method == 'Runtime.exceptionThrown':
            details = params.get('exceptionDetails', {})
            self.exceptions.append(details.get('exception', {}).get('description') or details.get('text'))
        elif method == 'Log.entryAdded':
            entry = params.get('entry', {})
            if entry.get('level') == 'error' and entry.get('source') != 'network':
                self.console.append(('error', entry.get('text', '')))
        self.events.append(message)

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            details = result['exceptionDetails']
            raise RuntimeError('page script failed: %s' % (details.get('exception', {}).get('description')
                                                          or details.get('text')))
        return result.get('result', {}).get('value')

    def wait_for(self, expression, timeout=60, what=None):
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.evaluate(expression):
                return
            time.sleep(0.02)
        raise RuntimeError('waited %d s for %s' % (timeout, what or expression))

    def navigate(self, url):
        self.send('Page.navigate', url=url)

    # --- input at canvas points (768 x 1024, origin bottom-left, y up) ------------------------------
    @staticmethod
    def css(x, y):
        return x * 1.0, CANVAS_HEIGHT - y * 1.0

    def touch(self, kind, x, y, finger=0):
        px, py = self.css(x, y)
        points = [] if kind == 'touchEnd' else [{'x': px, 'y': py, 'id': finger}]
        self.send('Input.dispatchTouchEvent', type=kind, touchPoints=points)

    def mouse(self, kind, x, y):
        px, py = self.css(x, y)
        held = 0 if kind == 'mouseReleased' else 1
        self.send('Input.dispatchMouseEvent', type=kind, x=px, y=py, button='left', buttons=held, clickCount=1)

    def key(self, key, code=None, key_code=0):
        for kind in ('keyDown', 'keyUp'):
            self.send('Input.dispatchKeyEvent', type=kind, key=key, code=code or key, windowsVirtualKeyCode=key_code)

    def screenshot(self):
        data = self.send('Page.captureScreenshot', format='png',
                         clip={'x': 0, 'y': 0, 'width': CANVAS_WIDTH, 'height': CANVAS_HEIGHT, 'scale': 1})['data']
        return base64.b64decode(data)
