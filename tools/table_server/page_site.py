"""Our own web pages for the play mode, served over loopback HTTP.

A game server names the pages the client's HTML views show: framework
message 18 gives the page of the right bar (place 0) and of the title bar
(place 1), and a tournament gives its page with the text command AD=>URL
(the tournament panel's KW_MATCH_AD). The play mode does the same with
pages of its own: it serves the data set's "pages" folder (sources in
data/pages/, written by the build beside the client as GBK, like every page
of the data set) from 127.0.0.1 on a port it picks, in a thread beside the
play. GET and HEAD only, files only (no folder listing, nothing outside the
folder); each request is logged in the transcript as a "page-request" event
with the path and the answer's status, so a test sees what the client's
views fetched.

The folder is --pages DIR, by default the "pages" folder beside the fan_score
tool (the data set the play mode runs with); without it the play goes on
without pages, saying so once. With --strip-attachments the two bars' pages
answer as attachments (Content-Disposition: attachment, named as the page),
as a hostile page server would: a client must save nothing.
"""

import http.server
import os
import sys
import threading
import urllib.parse

import table_server as wire

FW_ADVERTISEMENT = 18
PLACE_RIGHT_BAR, PLACE_TITLE_BAR = 0, 1

# The page of each place (files of the pages folder).
RIGHT_BAR_PAGE = "right_bar.html"
TITLE_BAR_PAGE = "title_bar.html"
MATCH_PAGE = "match.html"

TYPES = {
    ".html": "text/html; charset=gbk",   # the data set's pages are GBK
    ".css": "text/css; charset=gbk",
    ".png": "image/png",
    ".gif": "image/gif",
    ".svg": "image/svg+xml",
}


def advertisement(place, url):
    """Framework message 18: the place byte, then the URL as a text."""
    return bytes([place]) + wire.short_text(url)


class _Handler(http.server.BaseHTTPRequestHandler):
    server_version = "VellmoraPages/1"
    protocol_version = "HTTP/1.0"

    def _file(self):
        """The requested file inside the folder, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(self.path).path)
        parts = [p for p in path.split("/") if p]
        if not parts or any(p in (".", "..") or "\\" in p or "\0" in p for p in parts):
            return None
        root = self.server.site.folder
        full = os.path.realpath(os.path.join(root, *parts))
        if os.path.commonpath([full, root]) != root or not os.path.isfile(full):
            return None
        return full

    def _answer(self, with_body):
        full = self._file()
        kind = TYPES.get(os.path.splitext(full)[1].lower()) if full else None
        if kind is None:
            self.send_error(404)
            self.server.site.logged(self.path, 404)
            return
        with open(full, "rb") as f:
            data = f.read()
        self.send_response(200)
        self.send_header("Content-Type", kind)
        name = os.path.basename(full)
        if self.server.site.attachments and name in (RIGHT_BAR_PAGE, TITLE_BAR_PAGE):
            self.send_header("Content-Disposition", 'attachment; filename="%s"' % name)
        self.send_header("Content-Length", str(len(data)))
        self.send_header("Cache-Control", "no-store")
        self.end_headers()
        if with_body:
            self.wfile.write(data)
        self.server.site.logged(self.path, 200)

    def do_GET(self):
        self._answer(True)

    def do_HEAD(self):
        self._answer(False)

    def log_message(self, format, *args):
        pass  # the transcript has each request


class PageSite:
    """The pages folder served on loopback for one play session."""

    def __init__(self, session, folder):
        self.session = session
        self.folder = os.path.realpath(folder)
        self.attachments = bool(getattr(session.args, "strip_attachments", False))
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), _Handler)
        self.httpd.daemon_threads = True
        self.httpd.site = self
        self.base = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        self.thread = threading.Thread(target=self.httpd.serve_forever, name="pages", daemon=True)
        self.thread.start()
        print("PAGES %s" % self.base, flush=True)
        session.log(event="pages", base=self.base)

    def url(self, page):
        return self.base + page

    def logged(self, path, status):
        self.session.log(event="page-request", path=path, status=status)

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()

    # --- What the server sends --------------------------------------------
    def advertise(self, stream):
        """The right bar's and the title bar's pages (framework message 18),
        sent with the game stream's sender `stream(sub_id, body)`."""
        for place, page in ((PLACE_RIGHT_BAR, RIGHT_BAR_PAGE), (PLACE_TITLE_BAR, TITLE_BAR_PAGE)):
            stream(FW_ADVERTISEMENT, advertisement(place, self.url(page)))

    def match_ad_command(self):
        """The tournament's page as its text command."""
        return "AD=>" + self.url(MATCH_PAGE)


def default_folder(args):
    """The pages folder of the data set the play mode runs with."""
    if args.pages:
        return args.pages
    if args.fan_score:
        return os.path.join(os.path.dirname(os.path.abspath(args.fan_score)), "pages")
    return None


def open_site(session):
    """The page site of a play session, or None (said once) when there is no
    pages folder."""
    folder = default_folder(session.args)
    if not folder or not os.path.isdir(folder):
        print("table_server: no pages folder%s: the play goes on without pages" % (
            " at %s" % folder if folder else ""), file=sys.stderr, flush=True)
        session.log(event="pages", base=None, folder=folder)
        return None
    return PageSite(session, folder)


class _QuietSession:
    def __init__(self, attachments=False):
        self.args = type("Args", (), {"strip_attachments": attachments})()

    def log(self, **entry):
        pass


def selftest_failures():
    """Message 18's bytes; a page served (through a link inside the
    folder too), and nothing outside the folder (nor through a link), no
    folder and no file of an unknown kind; with --strip-attachments the
    bars' pages, and only they, answer as attachments."""
    import http.client
    import io
    import tempfile
    failures = []
    got = advertisement(PLACE_TITLE_BAR, "http://127.0.0.1:80/a.html")
    if got != b"\x01\x1ahttp://127.0.0.1:80/a.html":
        failures.append("advertisement record: %s" % got.hex())
    with tempfile.TemporaryDirectory() as top:
        folder = os.path.join(top, "pages")
        os.makedirs(os.path.join(folder, "sub"))
        for name, data in (("pages/a.html", b"<p>a</p>"), ("secret.html", b"no"), ("pages/b.txt", b"no"),
                           ("pages/" + RIGHT_BAR_PAGE, b"<p>a</p>"), ("pages/" + MATCH_PAGE, b"<p>a</p>")):
            with open(os.path.join(top, name), "wb") as f:
                f.write(data)
        # Links inside the folder: to a page beside them, to a file and to
        # a folder outside it.
        for name, target in (("alias.html", "a.html"), ("out.html", "../secret.html"), ("up", "..")):
            os.symlink(target, os.path.join(folder, name))
        def get(site, path):
            connection = http.client.HTTPConnection("127.0.0.1", site.httpd.server_address[1], timeout=10)
            connection.request("GET", path)
            answer = connection.getresponse()
            body = answer.read()
            connection.close()
            return answer, body

        def open_quiet(attachments):
            saved, sys.stdout = sys.stdout, io.StringIO()   # the PAGES line
            try:
                return PageSite(_QuietSession(attachments), folder)
            finally:
                sys.stdout = saved

        site = open_quiet(False)
        try:
            cases = (("/a.html", 200), ("/a.html?x=1", 200), ("/../secret.html", 404),
                     ("/%2e%2e/secret.html", 404), ("/sub/../../secret.html", 404), ("/", 404), ("/sub", 404),
                     ("/b.txt", 404), ("/missing.html", 404), ("/alias.html", 200), ("/out.html", 404),
                     ("/up/secret.html", 404), ("/up/pages/a.html", 200))
            for path, status in cases:
                answer, body = get(site, path)
                if answer.status != status or (status == 200 and body != b"<p>a</p>"):
                    failures.append("page site: GET %s answered %d" % (path, answer.status))
        finally:
            site.close()
        for attachments in (False, True):
            site = open_quiet(attachments)
            try:
                for page, saved in ((RIGHT_BAR_PAGE, attachments), (MATCH_PAGE, False), ("a.html", False)):
                    answer, _ = get(site, "/" + page)
                    wanted = 'attachment; filename="%s"' % page if saved else None
                    if answer.getheader("Content-Disposition") != wanted:
                        failures.append("page site%s: %s answered Content-Disposition %s" % (
                            " with attachments" if attachments else "", page, answer.getheader("Content-Disposition")))
            finally:
                site.close()
    return failures
