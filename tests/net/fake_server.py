#!/usr/bin/env python3
"""A stand-in for the vendor's web services, for the tests only: bound to 127.0.0.1 on free ports.

    fake_server.py start STATE_DIR   starts the servers in the background and returns once they listen
    fake_server.py stop STATE_DIR    stops them

STATE_DIR receives "ports" (name=port lines: http, https, https_second, https_wrong_name, proxy,
proxy_auth, https_proxied), "ca.pem" (the authority that signed the HTTPS certificates, made with openssl at start) and
"requests.log" (one line for every request any server saw: server, request line, Host, Authorization,
Proxy-Authorization, User-Agent and, as JSON, every header as received, tab-separated).

"proxy" forwards every request; "proxy_auth" forwards only those that carry the basic credentials
"proxy-user" : "proxy-secret" and refuses the others with 407, and reaches the servers from the address
127.0.0.2. "https_proxied" is the HTTPS server below (its certificate signed by the same authority) that
closes every connection from another address: only what comes through "proxy_auth" reaches it.
"https_second" is the same HTTPS server again on a port of its own, for a test whose tunnels through a
proxy no other test's may be taken for.

Paths of the HTTP and HTTPS servers:
    /restful-server-webapp/phones/NAME   a phone description (application/xml) titled "Morvane NAME" (the
                                         service knows the maker's phones without its name) whose front image is
                                         /images/NAME.png on the same server (image/x-png); names choose
                                         variants: "Textual" is served as text/xml, "Faceless" has no front
                                         image, "Plainpng" has its image served as image/png, "Abroad" has
                                         its image on http://localhost:PORT (another origin)
    /images/NAME.png                     a 200 x 160 PNG picture of a phone
    /type?ct=TYPE&status=N&body=TEXT     answers TEXT with that Content-Type (none when ct is absent)
    /slow?seconds=S                      sends the headers, then nothing for S seconds or until the client goes
    /trickle/...?pause=P                 sends the headers, then one byte of a feed every P seconds (0.5 when
                                         absent) until the client goes; any path under it
    /cut?key=K&fails=N                   the first N requests for K end after part of the body
    /redirect?to=URL                     302 to URL
    /feeds/NAME/site/rss/news.xml        a news feed (application/rss+xml; "NAME-KEY" for a path of a test's
                                         own): NAME "one" and "three" have that
                                         many items, "entities" escaped HTML in a description, "markup" HTML
                                         markup and entities in a title and a description, "multiline"
                                         a description over several lines, "cut" a body that ends inside
                                         its second item, "empty" a channel without items
    /feeds/NAME/site/rss/docs.xml        the documentation feed beside it: version 4.17 announced
    /flaky/KEY/N/site/rss/news.xml       the first N requests for KEY are closed without an answer, then
                                         the feed "three"
    /down/KEY/restful-server-webapp/...  the phone-information service above, closing every connection
                                         without an answer until a test brings KEY up (the file "up/KEY" in
                                         STATE_DIR, FakeServer::BringUp)
    /down/KEY/community/...              the community lists below, closing every connection without an
                                         answer until a test brings KEY up
    /stalled/KEY/community/...           the community lists below as a service that never answers: the
                                         headers of a list, then nothing until the client goes
    /beyond/restful-server-webapp/...    the phone-information service above, whose descriptions hold the
                                         bytes F4 92 9E 98 (a character past U+10FFFF, no UTF-8) before the
                                         phone's name in both texts
    /padded/restful-server-webapp/...    the phone-information service above, whose descriptions declare
                                         nested entities behind a padding comment (so does the phone
                                         "Padded" of the service itself); the short description refers to them
    /versions/V1,V2/site/rss/docs.xml    a documentation feed announcing versions V1, V2 ... (words that
                                         are no version are left out) for "OS X" (links /download/V), with an announcement for
                                         another platform and one of another product
    /ping/...                            any path: an empty page (every request is logged with its
                                         User-Agent, so the tests count pings)

The online service's sign-in on the HTTPS server (OAuth 1.0a, HMAC-SHA1). Every signature is checked with
oauthlib against the consumer secret "fake-consumer-secret" and the token's secret; a bad one, an unknown
token or a wrong verifier is refused with 401. The consumer key chooses the behaviour: "status-N" answers
every request with status N (302 with a token body), "swapped" gives the token answer's parameters secret
first, "no-secret" leaves the secret out, "no-home" leaves "userHome" out of the current user, "held-KEY"
holds the answer of each endpoint back until a test brings "KEY-request", "KEY-access" or "KEY-user" up
(FakeServer::BringUp; the service logs a request "held held-KEY REQUEST-LINE" as it begins to hold one, and a
client that goes meanwhile as "gone held-KEY REQUEST-LINE"), "slow-S" answers every request after S seconds (or when the client goes); any other key behaves well; "big-library" signs in Bea, whose library (/users/bea) holds 25 items of each kind in pages of
20 ("bea1" to "bea25").
    POST /oauth/request_token            needs oauth_callback=oob; a request token
    GET  /oauth/authorize?oauth_token=T  the consent page: "Grant access?" and one "Allow" link over the whole
                                         page, to /oauth/authorization_completed?oauth_token=T&oauth_verifier=
                                         verifier-T (a page "Access granted.")
    POST /oauth/access_token             needs the verifier "verifier-T" for request token T; an access token
    GET  /current-user                   signed in the Authorization header: the user as JSON

The online service's resources, on the HTTPS server (the user's home is /users/ana) and on the HTTP server
(a community base for tests that want another origin). Requests under /users/ and /community/ must be signed
with an access token the sign-in handed out (in the query for GET, in the Authorization header otherwise);
anything else is refused with 401.
    GET    /users/ana/KINDs?p=N           page N (from 1) of the list (KIND: image, theme, sound), a list that
                                          ends with it: two items "aN" and "bN", its items 2N-1 and 2N of 2N,
                                          each with a thumbnail /images/NAME-thumb.png of the view's size
    GET    /users/ana/KINDs?q=TEXT        a search: one item named TEXT when TEXT begins with "taken", else none;
                                          a list that declares nested entities when TEXT begins with "padded";
                                          when TEXT holds "dropped", the item's thumbnail is under /dropped/ on
                                          the HTTP server, which the proxies close without an answer
    GET    /users/ana/KINDs/              the empty search: no item
    GET    /users/ana/KINDs/ID            the item's details; its file is /files/ID.KIND, an image's
                                          /files/pictures/ID.png, or /files/pictures/ID.EXT where a test put
                                          the picture ID.EXT into STATE_DIR/offered/pictures; a theme's
                                          suffix, resolution and
                                          theme-version are "thm", "QVGA" and "4.5", or those a test offered
                                          for ID in STATE_DIR/offered/ID.json
    POST   /users/ana/...                 a multipart upload; its parts go to "uploads.log"; "expired" in the
                                          path answers 401
    DELETE /users/ana/KINDs/ID            204; the ID "expired" answers 401
    GET    /community/KINDs?...           as the lists above
    GET    /files/NAME                    the bytes "content of NAME" (slowly, in pieces, for names that start with "b"),
                                          or those of the file NAME a test offered (FakeServer::OfferTheme)
    GET    /files/pictures/NAME           the picture a test put there under NAME, as it is; else the picture of
                                          /images/, in pieces: over about 5 s when NAME begins with "b", in a
                                          third of a second otherwise; while a test has broken NAME
                                          (STATE_DIR/broken/pictures/NAME holds "HOW COUNT"), the next COUNT
                                          answers (every answer for a COUNT of 0) are broken: "cut" sends
                                          the headers of the whole picture and half of it, then closes;
                                          "garbage" sends as many bytes that are no picture
    GET    /hop?n=K&code=C[&away=1]       K redirects with status C (relative "Location"), then 200 "arrived";
    POST   /hop?...                       with away=1 the first goes to the other server (another origin)
"uploads.log" holds one JSON object a line for every upload: its "path" and its "parts", each [name, file
name, content type, value], the value of a file part being its length.
"""
import base64
import html
import http.server
import json
import os
import select
import signal
import socket
import socketserver
import ssl
import struct
import subprocess
import sys
import threading
import time
import urllib.parse
import zlib

LOG_LOCK = threading.Lock()
CUT_COUNTS = {}
CONSUMER_SECRET = "fake-consumer-secret"
TOKEN_SECRETS = {}  # token key: secret, for every token handed out
TOKEN_COUNT = [0]


def oauth_parameters(handler, body):
    """The request's parameters as oauthlib collects them (query, form body, Authorization header)."""
    from oauthlib.oauth1.rfc5849 import signature
    query = urllib.parse.urlsplit(handler.path).query
    headers = {"Authorization": handler.headers.get("Authorization", "")} \
        if handler.headers.get("Authorization") else {}
    return signature.collect_parameters(uri_query=query, body=body, headers=headers,
                                        exclude_oauth_signature=False)


def signature_valid(handler, base_uri, method, parameters):
    """Checks the HMAC-SHA1 signature with oauthlib, apart from the program's signer."""
    from oauthlib.oauth1.rfc5849 import signature
    values = dict(parameters)
    given = values.get("oauth_signature", "")
    if values.get("oauth_signature_method") != "HMAC-SHA1" or not given:
        return False
    token_secret = ""
    if "oauth_token" in values:
        if values["oauth_token"] not in TOKEN_SECRETS:
            return False
        token_secret = TOKEN_SECRETS[values["oauth_token"]]
    unsigned = [(k, v) for k, v in parameters if k != "oauth_signature"]
    base = signature.signature_base_string(method, signature.base_string_uri(base_uri),
                                           signature.normalize_parameters(unsigned))
    expected = signature.sign_hmac_sha1(base, CONSUMER_SECRET, token_secret)
    return signature.safe_string_equals(expected, given)


def new_token(prefix):
    with LOG_LOCK:
        TOKEN_COUNT[0] += 1
        key = "%s/%d+k" % (prefix, TOKEN_COUNT[0])
        TOKEN_SECRETS[key] = "%s-secret-%d" % (prefix, TOKEN_COUNT[0])
    return key, TOKEN_SECRETS[key]


def log_upload(state, handler, body):
    """Records the parts of a multipart upload in order."""
    import email.parser
    import email.policy
    head = "Content-Type: %s\r\n\r\n" % handler.headers.get("Content-Type", "")
    message = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(head.encode() + body)
    parts = []
    for part in message.iter_parts():
        payload = part.get_payload(decode=True) or b""
        filename = part.get_filename()
        value = len(payload) if filename is not None else payload.decode("latin-1")
        parts.append([part.get_param("name", header="content-disposition"), filename,
                      part.get_content_type() if filename is not None else None, value])
    with LOG_LOCK, open(os.path.join(state, "uploads.log"), "a", encoding="utf-8") as log:
        log.write(json.dumps({"path": handler.path, "parts": parts}) + "\n")


THUMB_SIZES = {"image": (63, 63), "sound": (63, 63), "theme": (48, 63)}


def resource_list(kind, page, names, base="", thumbnails=None):
    """Page N (from 1) of a list of two items to a page that ends with it: the names are its last items; their
    thumbnails under thumbnails (base when None)."""
    width, height = THUMB_SIZES[kind]
    thumbnails = base if thumbnails is None else thumbnails
    items = "".join('<%s-ref name="%s" uri="%s/users/ana/%ss/%s" object-id="%s">'
                    '<thumbnail width="%d" height="%d" uri="%s/images/%s-thumb.png"/></%s-ref>'
                    % (kind, n, base, kind, n, n, width, height, thumbnails, n, kind) for n in names)
    start, end = (0, 0) if not names else ((page - 1) * 2 + 1, (page - 1) * 2 + len(names))
    return ('<?xml version="1.0" encoding="UTF-8"?><%s-list page="%d" start="%d" end="%d" total="%d">%s</%s-list>'
            % (kind, page, start, end, end, items, kind)).encode()


BIG_LIBRARY = 25  # the items of each kind in the library of the consumer "big-library"
BIG_PAGE = 20     # and how many of them a page holds


def big_library_list(kind, page, base):
    """Page N (from 1) of a library of BIG_LIBRARY items "beaK" (K from 1), BIG_PAGE to a page."""
    width, height = THUMB_SIZES[kind]
    first = (max(page, 1) - 1) * BIG_PAGE + 1
    last = min(first + BIG_PAGE - 1, BIG_LIBRARY)
    names = ["bea%d" % i for i in range(first, last + 1)]
    items = "".join('<%s-ref name="%s" uri="%s/users/bea/%ss/%s" object-id="%s">'
                    '<thumbnail width="%d" height="%d" uri="%s/images/%s-thumb.png"/></%s-ref>'
                    % (kind, n, base, kind, n, n, width, height, base, n, kind) for n in names)
    return ('<?xml version="1.0" encoding="UTF-8"?><%s-list page="%d" start="%d" end="%d" total="%d">%s</%s-list>'
            % (kind, page, first, last, BIG_LIBRARY, items, kind)).encode()


def padded_entities(document, holder):
    """The document with an internal subset before its root that declares nested entities (e0 a hundred
    letters, e1 to e3 each ten references of the one before), then a comment of padding: a reader that
    expanded the references that holder, the first element of the document, is given would build megabytes."""
    root = document[document.index(b"<", document.index(b"?>")) + 1:].split(b">")[0].split(b" ")[0]
    dtd = b'<!ENTITY e0 "' + b"A" * 100 + b'">\n' + b"".join(
        b'<!ENTITY e%d "' % level + b"&e%d;" % (level - 1) * 10 + b'">\n' for level in range(1, 4))
    head, rest = document.split(b"?>", 1)
    rest = rest.replace(holder, holder.replace(b">", b">" + b"&e3;" * 20, 1), 1)
    return (head + b"?>\n<!DOCTYPE " + root + b" [\n" + dtd + b"]>\n<!-- " + b"p" * 4096 + b" -->" + rest)


def offered(state, name, folder=""):
    """The path of a file a test offered under that name (in that folder of STATE_DIR/offered), or None."""
    path = os.path.join(state, "offered", folder, os.path.basename(name))
    return path if os.path.isfile(path) else None


def offered_picture(state, item):
    """The name of the picture a test put into STATE_DIR/offered/pictures for the image item, or None."""
    folder = os.path.join(state, "offered", "pictures")
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    return next((name for name in names if os.path.splitext(name)[0] == item), None)


def broken_answer(state, name):
    """How the next answer for the picture is broken ("cut", "garbage"), or None; counts the answer."""
    path = os.path.join(state, "broken", "pictures", os.path.basename(name))
    with LOG_LOCK:
        if not os.path.isfile(path):
            return None
        with open(path, encoding="utf-8") as marker:
            how, _, count = marker.read().strip().partition(" ")
        left = int(count or "0")
        if left == 1:
            os.remove(path)
        elif left > 1:
            with open(path, "w", encoding="utf-8") as marker:
                marker.write("%s %d" % (how, left - 1))
        return how


def resource_details(state, base, kind, item, user="ana"):
    file = "pictures/%s" % (offered_picture(state, item) or item + ".png") if kind == "image" else \
        "%s.%s" % (item, kind)
    theme = {"theme-version": "4.5", "suffix": "thm", "resolution": "QVGA"}
    attributes = offered(state, item + ".json") if kind == "theme" else None
    if attributes:
        with open(attributes, encoding="utf-8") as offer:
            theme.update(json.load(offer))
    return ('<?xml version="1.0" encoding="UTF-8"?><%s name="Item %s" object-id="%s" uri="%s/users/%s/%ss/%s" '
            'sharing="private" file="%s/files/%s" width="240" height="320" theme-version="%s" suffix="%s" '
            'resolution="%s"><tags><tag>sea</tag></tags></%s>'
            % (kind, item, item, base, user, kind, item, base, file, theme["theme-version"], theme["suffix"],
               theme["resolution"], kind)).encode()


def log_request(state, server, handler):
    entry = {
        "server": server,
        "line": handler.requestline,
        "host": handler.headers.get("Host", ""),
        "auth": handler.headers.get("Authorization", ""),
        "proxy_auth": handler.headers.get("Proxy-Authorization", ""),
        "agent": handler.headers.get("User-Agent", ""),
        "headers": json.dumps(handler.headers.items()),
    }
    with LOG_LOCK, open(os.path.join(state, "requests.log"), "a", encoding="utf-8") as log:
        log.write("\t".join(entry.values()) + "\n")


def log_held(state, server, handler, consumer, what):
    """Logs what became of the consumer's held request as a request "WHAT CONSUMER REQUEST-LINE": "held" when
    the service begins to hold it back, "gone" when its client went before its answer came."""
    with LOG_LOCK, open(os.path.join(state, "requests.log"), "a", encoding="utf-8") as log:
        log.write("\t".join([server, "%s %s %s" % (what, consumer, handler.requestline), "", "", "", "", "[]"]) + "\n")


# The name under which a test brings each sign-in endpoint of a "held-KEY" consumer up: "KEY-" and this.
HELD_ENDPOINTS = {"/oauth/request_token": "request", "/oauth/access_token": "access", "/current-user": "user"}


def png(width, height, pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")


def phone_pixel(x, y):
    """A dark phone with a blue screen and a keypad, centred on a transparent field."""
    left, top, right, bottom = 65, 8, 135, 152
    if not (left <= x < right and top <= y < bottom):
        return (0, 0, 0, 0)
    if 72 <= x < 128 and 20 <= y < 80:
        return (70, 130, 200, 255)
    if 76 <= x < 124 and 92 <= y < 142 and (x - 76) % 17 < 12 and (y - 92) % 13 < 9:
        return (200, 200, 205, 255)
    return (45, 45, 50, 255)


PHONE_PNG = png(200, 160, phone_pixel)

DESCRIPTION = """<?xml version="1.0" encoding="UTF-8"?>
<phone>
  <shortDescription>Morvane {name}</shortDescription>
  <longDescription>The Morvane {name} is a slim phone with a bright colour screen, a music player, a camera and Bluetooth. Themes change its wallpaper, colours, icons and sounds.</longDescription>
  {image}
  <techSpecs href="{base}/restful-server-webapp/phones/{name}/techSpecs"/>
  <screenSize href="{base}/restful-server-webapp/screenSizes/240x320"/>
</phone>
"""


FEED = """<?xml version="1.0" encoding="UTF-8"?>
<rss version="2.0"><channel><title>Developer news</title><link>{base}/</link>
<description>News of the developer web site</description>
{items}</channel></rss>
"""
ITEM = """<item><guid>{guid}</guid><title>{title}</title><link>{base}/ping/news/{guid}</link>
<pubDate>Mon, 14 Dec 2026 10:00:00 GMT</pubDate><description>{description}</description></item>
"""
NEWS = {
    "one": [("n1", "Themes for the new phones", "Three new models can now be themed.")],
    "three": [("n1", "First news", "The first of three news items."),
              ("n2", "Second news", "The second of three news items."),
              ("n3", "Third news", "The third of three news items.")],
    "entities": [("e1", "Escaped", "&amp;lt;b&amp;gt; &amp;#65;&amp;amp;B &amp;nbsp;&amp;quot;q&amp;quot; "
                                    "&amp;#x41; &amp;copy; R&amp;D; end &amp;")],
    "multiline": [("m1", "Lines", "\n   first line\nsecond line\nthird line")],
    "markup": [("k1", "Tips &amp;amp; &lt;i&gt;tricks&lt;/i&gt;",
                "&lt;p&gt;&lt;b&gt;Bold&lt;/b&gt; news&lt;br/&gt;&amp;amp; &lt;a href=&quot;x&quot;&gt;more&lt;/a&gt;"
                "&lt;/p&gt;")],
}
# The consent page: the whole page is the one link that grants access, so a click anywhere on it allows.
CONSENT_PAGE = """<html><body style="margin:0">
<a href="/oauth/authorization_completed?oauth_token={token}&amp;oauth_verifier=verifier-{token}"
 style="display:block;height:100vh;padding:24px;box-sizing:border-box;background:#e8f4ef;color:#004d40;
 font:20px sans-serif;text-decoration:none">Grant access?<br><br><u>Allow</u></a>
</body></html>"""

VERSION_ITEM = """<item><title>Morvane Vellumo tool version {version} for Mac OS X.</title>
<link>{base}/download/{version}</link><description>Release notes</description></item>
"""


def feed(base, name):
    if name == "empty":
        return FEED.format(base=base, items="")
    if name == "cut":
        whole = FEED.format(base=base, items="".join(ITEM.format(base=base, guid=g, title=t, description=d)
                                                     for g, t, d in NEWS["three"]))
        return whole[:whole.index("<title>Second news")]
    items = NEWS.get(name, NEWS["one"])
    return FEED.format(base=base, items="".join(ITEM.format(base=base, guid=g, title=t, description=d)
                                                for g, t, d in items))


def versions_feed(base, versions):
    if versions.startswith("empty"):
        return FEED.format(base=base, items="")
    items = "".join(VERSION_ITEM.format(base=base, version=v) for v in versions.split(",") if v[:1].isdigit())
    items += "<item><title>Morvane Vellumo tool version 9.9 for Windows.</title><link>x</link></item>\n"
    items += "<item><title>Another tool version 9.9 for Mac OS X.</title><link>x</link></item>\n"
    return FEED.format(base=base, items=items)


def make_handler(state, server_name, ports):
    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.1"

        def log_message(self, *args):
            pass

        def answer(self, status, content_type, body, extra=()):
            self.send_response(status)
            if content_type is not None:
                self.send_header("Content-Type", content_type)
            self.send_header("Content-Length", str(len(body)))
            for name, value in extra:
                self.send_header(name, value)
            self.end_headers()
            self.wfile.write(body)

        def hold(self, seconds):
            # Anything the client sends while it waits for the body means it is closing the connection.
            end = time.monotonic() + seconds
            while time.monotonic() < end:
                readable, _, _ = select.select([self.connection], [], [], max(0, min(0.1, end - time.monotonic())))
                if readable:
                    return

        def do_GET(self):
            log_request(state, server_name, self)
            url = urllib.parse.urlsplit(self.path)
            query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
            path = urllib.parse.unquote(url.path)
            scheme = "https" if server_name.startswith("https") else "http"
            base = "%s://127.0.0.1:%d" % (scheme, ports[server_name])
            if path.startswith("/down/") and "/restful-server-webapp/" in path:
                if not os.path.exists(os.path.join(state, "up", os.path.basename(path.split("/")[2]))):
                    self.close_connection = True
                    return
                path = path[path.index("/restful-server-webapp/"):]
            beyond = path.startswith("/beyond/restful-server-webapp/")
            if beyond:
                path = path[len("/beyond"):]
            padded = path.startswith("/padded/restful-server-webapp/")
            if padded:
                path = path[len("/padded"):]
            if path.startswith("/restful-server-webapp/phones/"):
                name = path[len("/restful-server-webapp/phones/"):]
                if name == "Faceless":
                    image = ""
                elif name == "Abroad":
                    image = '<frontImage href="http://localhost:%d/images/%s.png"/>' % (ports[server_name], name)
                else:
                    image = '<frontImage href="%s/images/%s.png"/>' % (base, urllib.parse.quote(name))
                body = DESCRIPTION.format(name=name, image=image, base=base).encode("utf-8")
                if beyond:
                    body = body.replace(b"Morvane ", b"Morvane \xf4\x92\x9e\x98 ")
                if padded or name == "Padded":
                    body = padded_entities(body, b"<shortDescription>")
                kind = "text/xml" if name == "Textual" else "application/xml"
                return self.answer(200, kind, body)
            if path.startswith("/images/"):
                kind = "image/png" if "Plainpng" in path else "image/x-png"
                return self.answer(200, kind, PHONE_PNG)
            if path == "/type":
                return self.answer(int(query.get("status", "200")), query.get("ct"),
                                   query.get("body", "").encode("utf-8"))
            if path == "/slow":
                self.send_response(200)
                self.send_header("Content-Type", "application/xml")
                self.send_header("Content-Length", "10")
                self.end_headers()
                self.wfile.flush()
                self.hold(float(query.get("seconds", "5")))
                return
            if path.startswith("/trickle/"):
                self.send_response(200)
                self.send_header("Content-Type", "application/rss+xml")
                self.end_headers()
                body = feed("http://127.0.0.1", "three").encode("utf-8")
                try:
                    for i in range(len(body)):
                        self.wfile.write(body[i:i + 1])
                        self.wfile.flush()
                        time.sleep(float(query.get("pause", "0.5")))
                except (BrokenPipeError, ConnectionResetError):
                    pass
                self.close_connection = True
                return
            if path == "/cut":
                key = query.get("key", "")
                with LOG_LOCK:
                    CUT_COUNTS[key] = CUT_COUNTS.get(key, 0) + 1
                    count = CUT_COUNTS[key]
                if count <= int(query.get("fails", "1")):
                    self.send_response(200)
                    self.send_header("Content-Type", "application/xml")
                    self.send_header("Content-Length", "100")
                    self.end_headers()
                    self.wfile.write(b"<partial attempt=\"%d\">" % count)
                    self.wfile.flush()
                    self.close_connection = True
                    return
                return self.answer(200, "application/xml", b"<whole/>")
            if path.startswith("/feeds/") and path.endswith("/site/rss/docs.xml"):
                return self.answer(200, "application/rss+xml", versions_feed(base, "4.17").encode("utf-8"))
            if path.startswith("/feeds/") and path.endswith("/site/rss/news.xml"):
                name = path.split("/")[2].split("-")[0]
                return self.answer(200, "application/rss+xml", feed(base, name).encode("utf-8"))
            if path.startswith("/flaky/") and path.endswith("/site/rss/news.xml"):
                key, fails = path.split("/")[2:4]
                with LOG_LOCK:
                    CUT_COUNTS[key] = CUT_COUNTS.get(key, 0) + 1
                    count = CUT_COUNTS[key]
                if count <= int(fails):
                    self.close_connection = True
                    return
                return self.answer(200, "application/rss+xml", feed(base, "three").encode("utf-8"))
            if path.startswith("/versions/") and path.endswith("/site/rss/docs.xml"):
                return self.answer(200, "application/rss+xml",
                                   versions_feed(base, path.split("/")[2]).encode("utf-8"))
            if path.startswith("/ping/"):
                return self.answer(200, "text/html", b"<html><body>counted</body></html>")
            if path == "/redirect":
                return self.answer(302, "text/html", b"moved", [("Location", query.get("to", "/"))])
            if path.startswith("/down/") and "/community/" in path:
                if not os.path.exists(os.path.join(state, "up", os.path.basename(path.split("/")[2]))):
                    self.close_connection = True
                    return
                return self.resources(base, "GET", b"", 2)
            if path.startswith("/stalled/") and "/community/" in path:
                self.send_response(200)
                self.send_header("Content-Type", "application/xml")
                self.send_header("Content-Length", "100")
                self.end_headers()
                self.wfile.flush()
                self.hold(3600)
                self.close_connection = True
                return
            if path.startswith("/users/") or path.startswith("/community/"):
                return self.resources(base, "GET", b"")
            if path.startswith("/files/pictures/"):
                return self.picture(path[16:])
            if path.startswith("/files/") and offered(state, path[7:]):
                with open(offered(state, path[7:]), "rb") as offer:
                    return self.answer(200, "application/octet-stream", offer.read())
            if path.startswith("/files/"):
                content = ("content of " + path[7:]).encode()
                if path[7:].startswith("b"):
                    return self.paced(content, 0.1, "application/octet-stream")
                return self.answer(200, "application/octet-stream", content)
            if path == "/hop":
                return self.hop(query)
            if path == "/oauth/authorize":
                token = html.escape(urllib.parse.quote(query.get("oauth_token", "")))
                return self.answer(200, "text/html", CONSENT_PAGE.format(token=token).encode())
            if path == "/oauth/authorization_completed":
                return self.answer(200, "text/html", b"<html><body>Access granted.</body></html>")
            if path == "/current-user":
                return self.online(base, "GET", b"")
            return self.answer(404, "text/plain", b"not here")

        def picture(self, name):
            """A picture of the library's images: offered, broken or the phone's."""
            offer = offered(state, name, "pictures")
            if offer:
                with open(offer, "rb") as offered_file:
                    body = offered_file.read()
            else:
                body = PHONE_PNG
            how = broken_answer(state, name)
            if how == "cut":
                self.send_response(200)
                self.send_header("Content-Type", "image/png")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body[:len(body) // 2])
                self.wfile.flush()
                self.close_connection = True
                return None
            if how == "garbage":
                return self.answer(200, "image/png", bytes((i * 7 + 3) % 256 for i in range(len(body))))
            if offer:
                return self.answer(200, "application/octet-stream", body)
            return self.paced(body, 0.3 if name.startswith("b") else 0.02)

        def held_until_up(self, consumer, key):
            """Waits until a test brings key up (True), or until the client goes (False, logged)."""
            log_held(state, server_name, self, consumer, "held")
            end = time.monotonic() + 600
            while time.monotonic() < end:
                if os.path.exists(os.path.join(state, "up", key)):
                    return True
                readable, _, _ = select.select([self.connection], [], [], 0.05)
                if readable:
                    break
            log_held(state, server_name, self, consumer, "gone")
            self.close_connection = True
            return False

        def paced(self, body, pause, kind="image/png"):
            """Sends the body in sixteen pieces with a pause before each, so that a download shows progress."""
            self.send_response(200)
            self.send_header("Content-Type", kind)
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            piece = len(body) // 16 + 1
            try:
                for start in range(0, len(body), piece):
                    time.sleep(pause)
                    self.wfile.write(body[start:start + piece])
                    self.wfile.flush()
            except (BrokenPipeError, ConnectionResetError):
                pass

        def do_POST(self):
            log_request(state, server_name, self)
            length = int(self.headers.get("Content-Length", "0"))
            body = self.rfile.read(length)
            scheme = "https" if server_name.startswith("https") else "http"
            base = "%s://127.0.0.1:%d" % (scheme, ports[server_name])
            url = urllib.parse.urlsplit(self.path)
            if url.path.startswith("/users/"):
                return self.resources(base, "POST", body)
            if url.path == "/hop":
                return self.hop(dict(urllib.parse.parse_qsl(url.query)))
            return self.online(base, "POST", body)

        def do_DELETE(self):
            log_request(state, server_name, self)
            scheme = "https" if server_name.startswith("https") else "http"
            return self.resources("%s://127.0.0.1:%d" % (scheme, ports[server_name]), "DELETE", b"")

        def hop(self, query):
            count = int(query.get("n", "0"))
            if count <= 0:
                return self.answer(200, "text/plain", b"arrived")
            rest = "/hop?n=%d&code=%s" % (count - 1, query.get("code", "302"))
            if query.get("away") == "1":
                other = "http" if server_name != "http" else "https"
                scheme = "https" if other.startswith("https") else "http"
                rest = "%s://127.0.0.1:%d%s" % (scheme, ports[other], rest)
            return self.answer(int(query.get("code", "302")), "text/plain", b"moved", [("Location", rest)])

        def resources(self, base, method, body, prefix=0):
            """The signed-in user's lists, searches, details, uploads and deletes, and the community lists; the
            first prefix segments of the path are not the service's."""
            url = urllib.parse.urlsplit(self.path)
            path = urllib.parse.unquote(url.path)
            query = dict(urllib.parse.parse_qsl(url.query, keep_blank_values=True))
            if "oauth_signature" not in url.query and "oauth_signature" not in self.headers.get("Authorization", ""):
                return self.answer(401, "text/plain", b"not signed")
            parameters = oauth_parameters(self, "")
            if "oauth_token" not in dict(parameters) or not signature_valid(self, base + url.path, method, parameters):
                return self.answer(401, "text/plain", b"bad signature")
            if "expired" in path:
                return self.answer(401, "text/plain", b"signed out")
            if method == "POST":
                log_upload(state, self, body)
                return self.answer(200, "application/xml", b"<ok/>")
            if method == "DELETE":
                return self.answer(204, None, b"")
            segments = [s for s in path.split("/") if s][prefix:]
            owner = 1 if segments[0] == "community" else 2
            kind = segments[owner][:-1] if len(segments) > owner else ""
            if kind not in ("image", "theme", "sound"):
                return self.answer(404, "text/plain", b"not here")
            if len(segments) > owner + 1:
                user = segments[1] if owner == 2 else "ana"
                return self.answer(200, "application/xml",
                                   resource_details(state, base, kind, segments[owner + 1], user))
            if "q" in query:
                names = [query["q"]] if query["q"].startswith(("taken", "padded")) else []
                dropped = "http://127.0.0.1:%d/dropped" % ports["http"] if "dropped" in query["q"] else None
                answer = resource_list(kind, 1, names, base, dropped)
                if query["q"].startswith("padded"):
                    answer = padded_entities(answer, b"<%s-list " % kind.encode())
                return self.answer(200, "application/xml", answer)
            if path.endswith("/"):
                return self.answer(200, "application/xml", resource_list(kind, 1, []))
            page = max(int(query.get("p", "1")), 1)
            if segments[1] == "bea":
                return self.answer(200, "application/xml", big_library_list(kind, page, base))
            return self.answer(200, "application/xml",
                               resource_list(kind, page, ["a%d" % page, "b%d" % page], base))

        def online(self, base, method, body):
            """The online service's OAuth endpoints."""
            path = urllib.parse.urlsplit(self.path).path
            endpoints = {("POST", "/oauth/request_token"), ("POST", "/oauth/access_token"),
                         ("GET", "/current-user")}
            if (method, path) not in endpoints:
                return self.answer(404, "text/plain", b"not here")
            if method == "POST" and self.headers.get("Content-Type") != "application/x-www-form-urlencoded":
                return self.answer(400, "text/plain", b"parameters belong in a form body")
            parameters = oauth_parameters(self, body.decode("utf-8"))
            values = dict(parameters)
            if method == "GET" and "oauth_signature" not in self.headers.get("Authorization", ""):
                return self.answer(400, "text/plain", b"parameters belong in the Authorization header")
            if not signature_valid(self, base + path, method, parameters):
                return self.answer(401, "text/plain", b"bad signature")
            consumer = values.get("oauth_consumer_key", "")
            if consumer.startswith("held-") and not self.held_until_up(consumer, consumer[5:] + "-" + HELD_ENDPOINTS[path]):
                return None
            if consumer.startswith("slow-"):
                self.hold(float(consumer[5:]))
            if consumer.startswith("status-"):
                status = int(consumer[len("status-"):])
                if status != 302:
                    return self.answer(status, "text/plain", b"as asked")
            else:
                status = 200
            if path == "/current-user":
                account = {"guid": "guid-ana-7", "displayName": "Ana Vel", "userHome": base + "/users/ana"}
                if consumer == "big-library":
                    account = {"guid": "guid-bea-8", "displayName": "Bea Vel", "userHome": base + "/users/bea"}
                if consumer == "no-home":
                    del account["userHome"]
                return self.answer(status, "application/json", json.dumps({"account": account}).encode())
            if path == "/oauth/request_token":
                if values.get("oauth_callback") != "oob":
                    return self.answer(400, "text/plain", b"oauth_callback=oob expected")
                key, secret = new_token("request")
            else:
                if values.get("oauth_verifier") != "verifier-" + values.get("oauth_token", ""):
                    return self.answer(401, "text/plain", b"bad verifier")
                key, secret = new_token("access")
            pairs = [("oauth_token", key), ("oauth_token_secret", secret)]
            if consumer == "swapped":
                pairs.reverse()
            if consumer == "no-secret":
                pairs = pairs[:1]
            return self.answer(status, "application/x-www-form-urlencoded",
                               urllib.parse.urlencode(pairs).encode(),
                               [("Location", base + "/elsewhere")] if status == 302 else [])

    return Handler


PROXY_CREDENTIALS = "Basic " + base64.b64encode(b"proxy-user:proxy-secret").decode()
PROXIED_SOURCE = "127.0.0.2"  # where "proxy_auth" connects from


class ProxyHandler(http.server.BaseHTTPRequestHandler):
    """A logging HTTP proxy: absolute-form requests are forwarded (those for a path under /dropped/ are closed
    without an answer), CONNECT opens a tunnel."""
    protocol_version = "HTTP/1.1"
    state = ""
    name = "proxy"
    credentials = None  # the Proxy-Authorization a request must carry; None: any
    source = None  # the address the proxy connects from; None: any

    def log_message(self, *args):
        pass

    def refused(self):
        """Answers 407 unless the request carries the proxy's credentials."""
        if self.credentials is None or self.headers.get("Proxy-Authorization", "") == self.credentials:
            return False
        self.send_response(407, "Proxy Authentication Required")
        self.send_header("Proxy-Authenticate", 'Basic realm="fake proxy"')
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", "7")
        self.send_header("Connection", "close")
        self.end_headers()
        self.wfile.write(b"refused")
        self.close_connection = True
        return True

    def connect_upstream(self, host, port):
        source = (self.source, 0) if self.source else None
        return socket.create_connection((host, port), source_address=source)

    def do_CONNECT(self):
        log_request(self.state, self.name, self)
        if self.refused():
            return
        host, port = self.path.rsplit(":", 1)
        if host != "127.0.0.1":
            self.send_error(403)
            return
        upstream = self.connect_upstream(host, int(port))
        self.send_response(200, "Connection established")
        self.end_headers()
        self.wfile.flush()
        sockets = [self.connection, upstream]
        try:
            while True:
                readable, _, _ = select.select(sockets, [], [], 10)
                if not readable:
                    break
                for ready in readable:
                    data = ready.recv(65536)
                    if not data:
                        return
                    (upstream if ready is self.connection else self.connection).sendall(data)
        finally:
            upstream.close()
            self.close_connection = True

    def do_GET(self):
        log_request(self.state, self.name, self)
        if self.refused():
            return
        url = urllib.parse.urlsplit(self.path)
        if url.hostname != "127.0.0.1":
            self.send_error(403)
            return
        if url.path.startswith("/dropped/"):
            # A proxy that drops the connection: no answer at all.
            self.close_connection = True
            return
        upstream = self.connect_upstream(url.hostname, url.port or 80)
        target = url.path + ("?" + url.query if url.query else "")
        request = "GET %s HTTP/1.0\r\n" % target
        for name, value in self.headers.items():
            if name.lower() not in ("proxy-authorization", "proxy-connection", "connection"):
                request += "%s: %s\r\n" % (name, value)
        upstream.sendall((request + "Connection: close\r\n\r\n").encode("latin-1"))
        answer = b""
        while True:
            data = upstream.recv(65536)
            if not data:
                break
            answer += data
        upstream.close()
        self.close_connection = True
        self.wfile.write(answer)


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class AuthenticatingProxyHandler(ProxyHandler):
    name = "proxy_auth"
    credentials = PROXY_CREDENTIALS
    source = PROXIED_SOURCE


class ProxiedOnlyServer(Server):
    """An HTTPS server that closes every connection that does not come through the authenticating proxy."""
    context = None

    def get_request(self):
        connection, address = self.socket.accept()
        if address[0] != PROXIED_SOURCE:
            connection.close()
            raise OSError("a direct connection, refused")
        return self.context.wrap_socket(connection, server_side=True), address


def make_certificates(state):
    def openssl(*args):
        subprocess.run(["openssl", *args], check=True, capture_output=True)

    ca_key, ca = os.path.join(state, "ca.key"), os.path.join(state, "ca.pem")
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca, "-days", "2",
            "-subj", "/CN=Vellumo test authority")
    for name, alt in (("good", "IP:127.0.0.1"), ("wrong", "DNS:elsewhere.invalid")):
        key, request, cert = (os.path.join(state, name + suffix) for suffix in (".key", ".csr", ".pem"))
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", request, "-subj", "/CN=" + name)
        extensions = os.path.join(state, name + ".ext")
        with open(extensions, "w") as ext:
            ext.write("subjectAltName=%s\n" % alt)
        openssl("x509", "-req", "-in", request, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
                "-days", "2", "-extfile", extensions)


def serve(state):
    make_certificates(state)
    ports = {}
    servers = {}
    for name in ("http", "https", "https_second", "https_wrong_name"):
        servers[name] = Server(("127.0.0.1", 0), None)
        ports[name] = servers[name].server_address[1]
    for name, server in servers.items():
        server.RequestHandlerClass = make_handler(state, name, ports)
        if name != "http":
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            cert = "wrong" if name == "https_wrong_name" else "good"
            context.load_cert_chain(os.path.join(state, cert + ".pem"), os.path.join(state, cert + ".key"))
            server.socket = context.wrap_socket(server.socket, server_side=True)
    servers["https_proxied"] = ProxiedOnlyServer(("127.0.0.1", 0), None)
    ports["https_proxied"] = servers["https_proxied"].server_address[1]
    servers["https_proxied"].RequestHandlerClass = make_handler(state, "https_proxied", ports)
    servers["https_proxied"].context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    servers["https_proxied"].context.load_cert_chain(os.path.join(state, "good.pem"),
                                                     os.path.join(state, "good.key"))
    ProxyHandler.state = state
    servers["proxy"] = Server(("127.0.0.1", 0), ProxyHandler)
    ports["proxy"] = servers["proxy"].server_address[1]
    servers["proxy_auth"] = Server(("127.0.0.1", 0), AuthenticatingProxyHandler)
    ports["proxy_auth"] = servers["proxy_auth"].server_address[1]
    for server in servers.values():
        threading.Thread(target=server.serve_forever, daemon=True).start()
    open(os.path.join(state, "requests.log"), "w").close()
    open(os.path.join(state, "uploads.log"), "w").close()
    with open(os.path.join(state, "ports.tmp"), "w") as out:
        out.write("".join("%s=%d\n" % item for item in ports.items()))
    os.replace(os.path.join(state, "ports.tmp"), os.path.join(state, "ports"))
    signal.sigwait([signal.SIGTERM, signal.SIGINT])


def stop(pid_file):
    if os.path.exists(pid_file):
        with open(pid_file) as pid:
            try:
                os.kill(int(pid.read()), signal.SIGTERM)
            except (ProcessLookupError, ValueError):
                pass
        os.remove(pid_file)


def main():
    command, state = sys.argv[1], os.path.abspath(sys.argv[2])
    pid_file = os.path.join(state, "pid")
    if command == "serve":
        signal.pthread_sigmask(signal.SIG_BLOCK, [signal.SIGTERM, signal.SIGINT])
        serve(state)
    elif command == "start":
        os.makedirs(state, exist_ok=True)
        # A server a run left behind (one whose stop never came) goes before its successor starts.
        stop(pid_file)
        if os.path.exists(os.path.join(state, "ports")):
            os.remove(os.path.join(state, "ports"))
        child = subprocess.Popen([sys.executable, os.path.abspath(__file__), "serve", state],
                                 start_new_session=True, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                 stderr=open(os.path.join(state, "server.log"), "w"))
        with open(pid_file, "w") as out:
            out.write(str(child.pid))
        for _ in range(300):
            if os.path.exists(os.path.join(state, "ports")):
                return 0
            if child.poll() is not None:
                return 1
            time.sleep(0.1)
        child.kill()
        return 1
    elif command == "stop":
        stop(pid_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
