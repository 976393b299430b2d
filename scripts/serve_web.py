#!/usr/bin/env python3
"""Serves the web build's page (build/web/page) over HTTP: index.html and the files it loads, with
their content types, gzip-compressed for a browser that takes it, and nothing else. Loopback
(127.0.0.1) unless --host says otherwise, e.g. 0.0.0.0 for a phone on the same network."""

import argparse
import gzip
import http.server
import pathlib
import socketserver
import sys

# The page's files and their content types; any other path is 404.
FILES = {
    "index.html": "text/html; charset=utf-8",
    "page.css": "text/css; charset=utf-8",
    "page.js": "text/javascript; charset=utf-8",
    "oiljet.js": "text/javascript; charset=utf-8",
    "oiljet.wasm": "application/wasm",
    "oiljet.data": "application/octet-stream",
    "manifest.json": "application/json",
    "icon.svg": "image/svg+xml",
}
# Where browsers look for a page's icon without being told.
ALIASES = {"": "index.html", "favicon.ico": "icon.svg"}


class Page:
    """The page's files read once: each with its bytes, their gzip form and its type."""

    def __init__(self, folder):
        self.files = {}
        for name, kind in FILES.items():
            body = (folder / name).read_bytes()
            self.files[name] = (kind, body, gzip.compress(body, compresslevel=9, mtime=0))


def handler_for(page, quiet):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "oiljet-page"
        sys_version = ""

        def do_GET(self):
            self.answer(send_body=True)

        def do_HEAD(self):
            self.answer(send_body=False)

        def answer(self, send_body):
            path = self.path.split("?", 1)[0].split("#", 1)[0]
            name = path[1:]
            name = ALIASES.get(name, name)
            entry = page.files.get(name)
            if entry is None:
                self.send_error(404, "Not Found")
                return
            kind, body, packed = entry
            accepts = self.headers.get("Accept-Encoding", "")
            use_gzip = "gzip" in [part.split(";")[0].strip() for part in accepts.split(",")]
            payload = packed if use_gzip else body
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(payload)))
            if use_gzip:
                self.send_header("Content-Encoding", "gzip")
            self.send_header("Vary", "Accept-Encoding")
            self.send_header("Cache-Control", "no-cache")
            self.send_header("X-Content-Type-Options", "nosniff")
            self.end_headers()
            if send_body:
                self.wfile.write(payload)

        def log_message(self, format, *args):
            if not quiet:
                sys.stderr.write("serve: %s %s\n" % (self.address_string(), format % args))

    return Handler


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--page", default="build/web/page", help="the built page's folder")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (8080; 0 picks a free one)")
    parser.add_argument("--quiet", action="store_true", help="log no requests")
    args = parser.parse_args()

    folder = pathlib.Path(args.page)
    try:
        page = Page(folder)
    except OSError as error:
        sys.exit("serve: the page is not built (%s); run ./play --web" % error)
    server = Server((args.host, args.port), handler_for(page, args.quiet))
    port = server.server_address[1]
    if args.host in ("0.0.0.0", "::"):
        print("serve: Oil Jet is at http://127.0.0.1:%d/ on this machine (listening on %s)"
              % (port, args.host), flush=True)
    else:
        shown = "127.0.0.1" if args.host == "localhost" else args.host
        print("serve: Oil Jet is at http://%s:%d/" % (shown, port), flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
