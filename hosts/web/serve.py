#!/usr/bin/env python3
"""Serves the web build on 127.0.0.1 until stopped: serve.py FOLDER [PORT] (default 8021, or any free
port when that one is taken). Prints the page's address."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import devtools  # noqa: E402


def main():
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8021
    try:
        server = devtools.PageServer(folder, port)
    except OSError:
        server = devtools.PageServer(folder, 0)
    print('Glimmerkin is at %s (Ctrl-C stops the server)' % server.url('glimmerkin.html'), flush=True)
    try:
        while True:
            time.sleep(3600)
    except KeyboardInterrupt:
        server.close()
    return 0


if __name__ == '__main__':
    sys.exit(main())
