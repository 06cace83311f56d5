#!/usr/bin/env python3
"""The web build's speed, in one run, beside the native build's.

    bench/web/speed.py [--build build-web/bin] [--native build/bin/gk_web_compare_bench] [--frames 300]

Prints: the page's files (wasm raw and gzipped, against the budget of 1 MB and 400 KB); the page's
first frame after navigation (median of five fresh loads, budget 1.5 s); and for each screen the
game's own time per frame of 1/60 s on the page (glimmerkin.timeFrames, in runs of ten frames each
after the GPU process finished the last, the median run: the page's side only, the browser's GPU
process draws apart) beside the native CPU time of the same frame in gk_web_compare_bench
on headless GL (as glimmerkin-headless draws; the main thread's CPU time, without llvmpipe's rasteriser
threads) and with no renderer, with the page's ratio to headless GL (budget 1.5x). Exits 1 when a
budget is missed.
"""

import argparse
import gzip
import json
import os
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'hosts', 'web'))
import devtools  # noqa: E402

WASM_BUDGET = 1024 * 1024
WASM_GZIP_BUDGET = 400 * 1024
FIRST_FRAME_BUDGET_MS = 1500
RATIO_BUDGET = 1.5
LOADS = 5
SETTLE_FRAMES = 60


def sizes(build):
    rows = []
    for name in ('glimmerkin.wasm', 'glimmerkin.js', 'glimmerkin.data', 'glimmerkin.html'):
        with open(os.path.join(build, name), 'rb') as f:
            data = f.read()
        rows.append((name, len(data), len(gzip.compress(data, 9))))
    return rows


def first_frames(browser, server):
    browser.send('Network.enable')
    browser.send('Network.setCacheDisabled', cacheDisabled=True)
    times = []
    for _ in range(LOADS):
        browser.navigate(server.url('glimmerkin.html?seed=0'))
        browser.wait_for('window.glimmerkin && glimmerkin.firstFrameMs >= 0', 60, 'the first frame')
        times.append(browser.evaluate('glimmerkin.firstFrameMs'))
    return times


# Ten frames at a time, each ten after the browser's GPU process has finished what came before
# (gl.finish): hundreds of frames back to back would queue faster than SwiftShader draws them, and the
# page would end up waiting for it, which is the GPU's time, not the game's. Ten, since the page's clock
# has 0.1 ms steps. The median of the runs' means.
BATCH = 10
TIME_FRAMES = """(function (count, batch) {
  var gl = document.getElementById('canvas').getContext('webgl');
  var times = [];
  for (var i = 0; i < count; i += batch) {
    gl.finish();
    times.push(glimmerkin.timeFrames(batch));
  }
  times.sort(function (a, b) { return a - b; });
  return times[Math.floor(times.length / 2)];
})(%d, %d)"""


def page_frames(browser, server, screens, frames):
    browser.navigate(server.url('glimmerkin.html?test&seed=0'))
    browser.wait_for('window.glimmerkin && glimmerkin.launched', 60, 'the game to launch')
    browser.evaluate('glimmerkin.frames(1)')
    result = {}
    for screen in screens:
        if not browser.evaluate('glimmerkin.openScreen(%r)' % screen):
            raise RuntimeError('the page could not open %s' % screen)
        browser.evaluate('glimmerkin.frames(%d)' % SETTLE_FRAMES)
        if browser.evaluate('glimmerkin.scene()') != screen:
            raise RuntimeError('the page shows %s, not %s' % (browser.evaluate('glimmerkin.scene()'), screen))
        result[screen] = browser.evaluate(TIME_FRAMES % (frames, BATCH))
    return result


def native_frames(program):
    out = subprocess.run([program, '--benchmark_format=json', '--benchmark_min_time=1'], check=True,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    figures = {}
    for b in json.loads(out)['benchmarks']:
        _, renderer, screen = b['name'].split('/')
        scale = {'ms': 1, 'us': 1e-3, 'ns': 1e-6}[b['time_unit']]
        # The thread's CPU time: on headless GL the wall time also waits for llvmpipe's rasteriser threads,
        # the GPU's work, which the page's figure leaves to the browser's GPU process.
        figures.setdefault(screen, {})[renderer] = b['cpu_time'] * scale
    return figures


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..')
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--build', default=os.path.join(root, 'build-web', 'bin'))
    parser.add_argument('--native', default=os.path.join(root, 'build', 'bin', 'gk_web_compare_bench'))
    parser.add_argument('--frames', type=int, default=300)
    args = parser.parse_args()
    missed = []

    print('Files of the page (bytes, raw / gzip -9):')
    for name, raw, packed in sizes(args.build):
        print('  %-16s %9d / %9d' % (name, raw, packed))
        if name == 'glimmerkin.wasm' and (raw > WASM_BUDGET or packed > WASM_GZIP_BUDGET):
            missed.append('wasm %d / %d bytes (budget %d / %d)' % (raw, packed, WASM_BUDGET, WASM_GZIP_BUDGET))

    native = native_frames(args.native)
    screens = list(native)
    server = devtools.PageServer(args.build)
    browser = devtools.Browser()
    try:
        loads = first_frames(browser, server)
        page = page_frames(browser, server, screens, args.frames)
    finally:
        browser.close()
        server.close()

    first = statistics.median(loads)
    print('First frame after navigation: median %.0f ms of %d loads (%s)' %
          (first, LOADS, ', '.join('%.0f' % t for t in loads)))
    if first > FIRST_FRAME_BUDGET_MS:
        missed.append('first frame %.0f ms (budget %d)' % (first, FIRST_FRAME_BUDGET_MS))

    print('The game\'s time per frame (ms; page: %d frames after %d to settle, in runs of %d after gl.finish, the'
          ' median run; native: CPU time of the frame\'s thread):' % (args.frames, SETTLE_FRAMES, BATCH))
    print('  %-15s %8s %12s %8s %10s' % ('screen', 'page', 'headless GL', 'ratio', 'no render'))
    for screen in screens:
        gl, null = native[screen].get('HeadlessGl'), native[screen].get('Null')
        ratio = page[screen] / gl if gl else float('nan')
        print('  %-15s %8.3f %12.3f %7.2fx %10.3f' % (screen, page[screen], gl, ratio, null))
        if ratio > RATIO_BUDGET:
            missed.append('%s: the page takes %.2fx the native frame (budget %.1fx)' % (screen, ratio, RATIO_BUDGET))
    for line in missed:
        print('MISSED: ' + line)
    return 1 if missed else 0


if __name__ == '__main__':
    sys.exit(main())
