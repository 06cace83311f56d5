"""Plays a headless-host script (hosts/headless/tour.gks) on the web page, on the headless host's clock.

The page runs in its test mode (no frames of its own); every `wait` and `frames` becomes
glimmerkin.frames(n) of 1/60 s, so animations and particles follow the same steps as in
glimmerkin-headless. Taps are mouse clicks (the mouse is the finger), `down`/`move`/`up` and drags are
touches, `back` alternates Escape and Backspace, `background`/`foreground` hide and show the page,
`java` is glimmerkin.notify, `surface` loses the WebGL context and gets it back. A `shot` hands the
screenshot (PNG bytes) and the file named to `on_shot`; a `dump` hands the running screen's class and
the file named to `on_dump`.
"""

import math

# The page hidden or shown as a browser does it when the tab or the window goes: the document's
# visibility changes and it hears 'visibilitychange'.
SET_VISIBILITY = """(function (hidden) {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
})(%s)"""

LOSE_CONTEXT = """new Promise(function (done) {
  var canvas = document.getElementById('canvas');
  var lose = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
  canvas.addEventListener('webglcontextrestored', function () { done(true); }, {once: true});
  canvas.addEventListener('webglcontextlost', function () { setTimeout(function () { lose.restoreContext(); }, 0); },
                          {once: true});
  lose.loseContext();
})"""


def words_of(line):
    """A script line's words, without its comment (# at the start or after a blank)."""
    text = line.rstrip('\n')
    for i, c in enumerate(text):
        if c == '#' and (i == 0 or text[i - 1] in ' \t'):
            text = text[:i]
            break
    return text.split()


class TourPlayer:
    def __init__(self, browser, on_shot=None, on_dump=None):
        self.browser = browser
        self.on_shot = on_shot or (lambda png, name: None)
        self.on_dump = on_dump or (lambda scene, name: None)
        self.backs = 0

    def frames(self, n):
        if n > 0:
            self.browser.evaluate('glimmerkin.frames(%d)' % n)

    def play(self, script_path):
        with open(script_path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                words = words_of(line)
                if words:
                    try:
                        self.run(words)
                    except Exception as e:
                        raise RuntimeError('%s line %d (%s): %s' % (script_path, number, ' '.join(words), e))

    def run(self, w):
        b = self.browser
        command, args = w[0], w[1:]
        number = [float(a) for a in args] if command in ('wait', 'frames', 'down', 'move', 'up', 'tap', 'drag',
                                                         'seed') else []
        if command == 'launch':
            pass  # the page launched when it loaded
        elif command == 'wait':
            if number[0] > 0:
                self.frames(max(1, math.ceil(number[0] * 60.0 - 1e-9)))
        elif command == 'frames':
            self.frames(int(number[0]))
        elif command == 'down':
            b.touch('touchStart', number[0], number[1])
        elif command == 'move':
            b.touch('touchMove', number[0], number[1])
        elif command == 'up':
            b.touch('touchEnd', number[0], number[1])
        elif command == 'tap':
            b.mouse('mousePressed', number[0], number[1])
            self.frames(1)
            b.mouse('mouseReleased', number[0], number[1])
            self.frames(1)
        elif command == 'drag':
            x1, y1, x2, y2, steps = number[0], number[1], number[2], number[3], int(number[4])
            b.touch('touchStart', x1, y1)
            for i in range(1, steps + 1):
                t = i / steps
                b.touch('touchMove', x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
                self.frames(1)
            b.touch('touchEnd', x2, y2)
            self.frames(1)
        elif command == 'back':
            self.backs += 1
            if self.backs % 2:
                b.key('Escape', 'Escape', 27)
            else:
                b.key('Backspace', 'Backspace', 8)
        elif command in ('background', 'foreground'):
            b.evaluate(SET_VISIBILITY % ('true' if command == 'background' else 'false'))
        elif command == 'surface':
            b.evaluate(LOSE_CONTEXT)
        elif command == 'java':
            argument = 'null' if len(args) < 2 else repr(args[1])
            if not b.evaluate('glimmerkin.notify(%r, %s)' % (args[0], argument)):
                raise RuntimeError('the page does not take the notification %s' % args[0])
        elif command == 'shot':
            self.on_shot(b.screenshot(), ' '.join(args))
        elif command == 'dump':
            self.on_dump(b.evaluate('glimmerkin.scene()'), ' '.join(args))
        elif command == 'seed':
            b.evaluate('glimmerkin.seed(%d)' % int(number[0]))
        else:
            raise RuntimeError('unknown command %s' % command)
