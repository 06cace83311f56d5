#!/usr/bin/env python3
"""The page test: the web build in headless Chromium against the headless host.

    page_test.py --build build-web/bin --headless build/bin/glimmerkin-headless --tour hosts/headless/tour.gks
                 [--out out/web-tour] [--play-only]

Serves the build on 127.0.0.1, plays the tour on the page on the headless host's clock (seed 0) and
compares every screenshot with the headless host's shot of the same step: the same renderer on another
GL stack, so at most 1% of the pixels may differ by more than 16 in a channel. Then checks what a
player would notice: no console errors but those the headless host reports too, music and effects
started (the first touch lets the browser's sound start), a setting survives a reload, the back key
and hiding the page act as on a device, sharing from the home screen offers the picture as a
download, and a browser without WebGL shows a readable note. With --play-only it plays the tour and
writes the screenshots only (scripts/play-web.sh). Exits 0 when every check passed, 1 otherwise, naming each failure.
"""

import argparse
import base64
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402
import tour  # noqa: E402

MAX_CHANNEL_DIFFERENCE = 16
MAX_DIFFERING_SHARE = 0.01

# Compares two PNGs (base64) in the page itself, where decoding is fast: the share of pixels with a
# channel more than `limit` apart, and the largest difference.
COMPARE = """(async function (a, b, limit) {
  async function pixels(data) {
    var bytes = Uint8Array.from(atob(data), function (c) { return c.charCodeAt(0); });
    var image = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                        {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    var canvas = new OffscreenCanvas(image.width, image.height);
    var context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(image, 0, 0);
    return {width: image.width, height: image.height, data: context.getImageData(0, 0, image.width, image.height).data};
  }
  var x = await pixels(a), y = await pixels(b);
  if (x.width !== y.width || x.height !== y.height) return {sizes: [x.width, x.height, y.width, y.height]};
  var differing = 0, largest = 0;
  for (var i = 0; i < x.data.length; i += 4) {
    var d = Math.max(Math.abs(x.data[i] - y.data[i]), Math.abs(x.data[i + 1] - y.data[i + 1]),
                     Math.abs(x.data[i + 2] - y.data[i + 2]));
    if (d > largest) largest = d;
    if (d > limit) differing++;
  }
  return {differing: differing, total: x.data.length / 4, largest: largest};
})(%s, %s, %d)"""


class Checks:
    def __init__(self):
        self.failures = []
        self.passed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failures.append(what)
            print('FAILED: ' + what, flush=True)
        return ok


def run_headless(headless, script, folder):
    """The headless host's run of the tour in `folder` (its shots land in folder/out/tour/)."""
    subprocess.run([headless, '--script', script, '--trace', 'out/tour/trace.jsonl'], cwd=folder, check=True,
                   stdout=subprocess.DEVNULL)
    with open(os.path.join(folder, 'out/tour/trace.jsonl'), encoding='utf-8') as f:
        return [json.loads(line) for line in f if line.strip()]


def page_url(server, query):
    return server.url('glimmerkin.html' + query)


def open_page(browser, server, query='?test&seed=0'):
    browser.navigate(page_url(server, query))
    browser.wait_for('window.glimmerkin && glimmerkin.launched', 60, 'the game to launch')


def play_tour(args, checks, browser, server, headless_dir):
    compared = []

    def on_shot(png, name):
        target = os.path.join(args.out, os.path.basename(name))
        with open(target, 'wb') as f:
            f.write(png)
        if headless_dir is None:
            return
        with open(os.path.join(headless_dir, name), 'rb') as f:
            expected = f.read()
        result = browser.evaluate(COMPARE % (json.dumps(base64.b64encode(png).decode()),
                                             json.dumps(base64.b64encode(expected).decode()),
                                             MAX_CHANNEL_DIFFERENCE))
        if 'sizes' in result:
            checks.check(False, '%s: the page\'s shot is %dx%d, the headless host\'s %dx%d' % ((name,) + tuple(result['sizes'])))
            return
        share = result['differing'] / result['total']
        compared.append((name, share))
        checks.check(share <= MAX_DIFFERING_SHARE, '%s: %.2f%% of the pixels differ from the headless host\'s by '
                     'more than %d (largest %d)' % (name, 100 * share, MAX_CHANNEL_DIFFERENCE, result['largest']))

    def on_dump(scene, name):
        if headless_dir is None:
            return
        with open(os.path.join(headless_dir, name), encoding='utf-8') as f:
            expected = json.load(f)['scene']
        checks.check(scene == expected, '%s: the page shows %r where the headless host shows %r' % (name, scene, expected))

    open_page(browser, server)
    start = time.time()
    tour.TourPlayer(browser, on_shot, on_dump).play(args.tour)
    if compared:
        worst = max(compared, key=lambda c: c[1])
        print('page test: %d shots compared in %.0f s; most differing: %s, %.3f%% of the pixels' %
              (len(compared), time.time() - start, worst[0], 100 * worst[1]), flush=True)


def console_errors(browser):
    return [text for level, text in browser.console if level == 'error'] + list(browser.exceptions)


def check_tour_outcome(checks, browser, trace):
    expected_errors = sorted(set(e['text'] for e in trace if e['ev'] == 'error'))
    errors = sorted(set(console_errors(browser)))
    checks.check(errors == expected_errors, 'the console errors %s differ from the headless host\'s %s' %
                 (errors, expected_errors))
    report = browser.evaluate('glimmerkin.report()')
    checks.check(report['audioState'] == 'running', 'sound did not start with the first touch (audio context %s)' %
                 report['audioState'])
    checks.check(report['musicStarts'] >= 1, 'no background music started')
    checks.check(report['effectStarts'] >= 1, 'no effect started')
    if any(e['ev'] == 'file' and e['path'] == 'Image_Save.png' for e in trace):
        checks.check('Image_Save.png' in report['downloads'], 'sharing offered no download of Image_Save.png')


def check_device_rules(checks, browser, server):
    """The back key and hiding the page, on a fresh page: as on a device."""
    open_page(browser, server)
    player = tour.TourPlayer(browser)
    for line in ('wait 1', 'tap 398 177', 'wait 1.5', 'tap 554 545', 'wait 1'):  # splash, home, select
        player.run(line.split())
    checks.check(browser.evaluate('glimmerkin.scene()') == 'viewselect', 'the start button did not open the select screen')
    browser.wait_for('glimmerkin.report().musicPlaying', 30, 'the music (decoded by the browser in the background)')
    player.run(['back'])  # Escape
    player.run(['wait', '1'])
    checks.check(browser.evaluate('glimmerkin.scene()') == 'HelloWorld', 'Escape did not lead back home from the select screen')
    browser.wait_for('glimmerkin.report().musicPlaying', 30, 'the home screen\'s music')
    player.run(['tap', '540', '210'])  # share: the picture is saved, then offered as a download
    player.run(['wait', '1'])
    checks.check('Image_Save.png' in browser.evaluate('glimmerkin.report()')['downloads'],
                 'sharing from the home screen offered no download of Image_Save.png')
    before = browser.evaluate('glimmerkin.report()')
    player.run(['background'])
    hidden = browser.evaluate('glimmerkin.report()')
    checks.check(hidden['musicVolume'] == 0, 'the music played on while the page was hidden')
    browser.key('Escape', 'Escape', 27)  # a key while hidden goes nowhere
    player.run(['foreground'])
    player.run(['wait', '0.5'])
    shown = browser.evaluate('glimmerkin.report()')
    checks.check(shown['musicPlaying'] and shown['musicVolume'] > 0, 'the music did not come back with the page')
    checks.check(before['musicPlaying'] and before['musicVolume'] > 0, 'no music before the page was hidden')
    checks.check(browser.evaluate('glimmerkin.scene()') == 'HelloWorld', 'a key pressed while hidden acted')
    player.run(['tap', '554', '545'])
    player.run(['wait', '1'])
    player.run(['back'])  # Backspace
    player.run(['wait', '1'])
    checks.check(browser.evaluate('glimmerkin.scene()') == 'HelloWorld', 'Backspace did not lead back home')


def check_setting_survives_reload(checks, browser, server):
    """A setting the Java side's notification stores is there again after a reload."""
    read_store = "(function () { try { return Module.FS.readFile('/save/UserDefault.xml', {encoding: 'utf8'}); } " \
                 "catch (e) { return ''; } })()"
    open_page(browser, server)
    checks.check('isAdColonyAdAvailable' not in browser.evaluate(read_store), 'a fresh profile already had the setting')
    checks.check(browser.evaluate("glimmerkin.notify('isAdColonyAdAvailable')"), 'the notification was refused')
    browser.evaluate('glimmerkin.frames(2)')  # the notification runs, the store is flushed
    checks.check(browser.evaluate('glimmerkin.report().savePending'), 'the flush started no save')
    browser.wait_for('!glimmerkin.report().savePending', 30, 'the settings to be saved')
    open_page(browser, server)
    stored = browser.evaluate(read_store)
    checks.check('<key>isAdColonyAdAvailable</key>' in stored, 'the setting was gone after a reload: %r' % stored[:300])


def check_without_webgl(checks, server):
    browser = devtools.Browser(extra_flags=['--disable-3d-apis'])
    try:
        browser.navigate(page_url(server, '?test'))
        browser.wait_for("(function () { var p = document.getElementById('problem'); return p && !p.hidden; })()", 30,
                         'the note about WebGL')
        note = browser.evaluate("document.getElementById('problem').textContent")
        checks.check('WebGL' in note, 'without WebGL the page says %r' % note)
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', required=True, help='the web build\'s folder (glimmerkin.html)')
    parser.add_argument('--headless', help='glimmerkin-headless, for the shots to compare with')
    parser.add_argument('--tour', required=True)
    parser.add_argument('--out', default='out/web-tour')
    parser.add_argument('--play-only', action='store_true')
    args = parser.parse_args()
    args.tour = os.path.abspath(args.tour)
    os.makedirs(args.out, exist_ok=True)
    checks = Checks()
    with tempfile.TemporaryDirectory(prefix='gk-page-test-') as folder:
        trace = run_headless(os.path.abspath(args.headless), args.tour, folder) if not args.play_only else []
        server = devtools.PageServer(args.build)
        browser = devtools.Browser()
        try:
            play_tour(args, checks, browser, server, None if args.play_only else folder)
            if not args.play_only:
                check_tour_outcome(checks, browser, trace)
                browser.console.clear()
                check_device_rules(checks, browser, server)
                check_setting_survives_reload(checks, browser, server)
                checks.check(not console_errors(browser), 'console errors: %s' % console_errors(browser))
                check_without_webgl(checks, server)
        finally:
            browser.close()
            server.close()
    if args.play_only:
        print('The tour played in headless Chromium; screenshots are in %s/' % os.path.abspath(args.out))
        return 0
    print('page test: %d passed, %d failed' % (checks.passed, len(checks.failures)))
    return 1 if checks.failures else 0


if __name__ == '__main__':
    sys.exit(main())
