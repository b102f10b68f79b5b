#!/usr/bin/env python3
"""Puts the page together, in two steps around emcc:

  compose_page.py shell TEMPLATE STYLE WORDS SCRIPT ICON VERSION OUT
      the page's HTML with its style, its script (the table of its words in both languages, then
      what uses them), the program's icon (as a data: URL) and the version inside it: the shell
      that emcc puts the module into.
  compose_page.py policy IN OUT ZOPFLI
      the page emcc made, its module deflated by ZOPFLI (the page inflates it as it opens: base64 of
      compressed bytes is a third of base64 of the module itself once a web server gzips the
      page), with its Content-Security-Policy: the hashes of exactly its own inline scripts and
      style, the module's compilation, images from data: URLs and nothing else.
"""
import base64
import hashlib
import re
import subprocess
import sys
import tempfile

MODULE = "data:application/octet-stream;base64,"


def bare_script(js):
    """The script without its indentation and the lines that are comments alone: what a phone
    need not be sent. Nothing else changes, so what runs is what was written."""
    lines = (line.strip() for line in js.splitlines())
    return "\n".join(line for line in lines if line and not line.startswith("//"))


def bare_style(css):
    """The style without its comments and indentation."""
    css = re.sub(r"/\*.*?\*/", "", css, flags=re.S)
    lines = (line.strip() for line in css.splitlines())
    return "\n".join(line for line in lines if line)


def shell(template, style, words, script, icon, version, out):
    with open(template, encoding="utf-8") as f:
        page = f.read()
    with open(style, encoding="utf-8") as f:
        css = bare_style(f.read())
    js = ""
    for source in (words, script):
        with open(source, encoding="utf-8") as f:
            js += bare_script(f.read()) + "\n"
    with open(icon, "rb") as f:
        icon_url = "data:image/png;base64," + base64.b64encode(f.read()).decode("ascii")
    for marker, text in (("@PAGE_STYLE@", css), ("@PAGE_SCRIPT@", js),
                         ("@PAGE_ICON@", icon_url), ("@PAGE_VERSION@", version)):
        if marker not in page:
            sys.exit(f"compose_page.py: {template} has no {marker}")
        page = page.replace(marker, text)
    write(out, page)


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


def deflated(page, zopfli):
    found = list(re.finditer(re.escape(MODULE) + r"([A-Za-z0-9+/]{64,}=*)", page))
    if len(found) != 1:
        sys.exit("compose_page.py: the page should hold its module once")
    module = base64.b64decode(found[0].group(1))
    if not module.startswith(b"\0asm"):
        sys.exit("compose_page.py: the page's module is no WebAssembly")
    with tempfile.NamedTemporaryFile(suffix=".wasm") as f:
        f.write(module)
        f.flush()
        packed = subprocess.run([zopfli, "--zlib", "-c", f.name], check=True,
                                stdout=subprocess.PIPE).stdout
    encoded = base64.b64encode(packed).decode("ascii")
    return page[:found[0].start(1)] + encoded + page[found[0].end(1):]


def policy(source, out, zopfli):
    with open(source, encoding="utf-8") as f:
        page = deflated(f.read(), zopfli)
    scripts = re.findall(r"<script>(.*?)</script>", page, re.S)
    styles = re.findall(r"<style>(.*?)</style>", page, re.S)
    if len(scripts) < 2 or len(styles) != 1 or re.search(r"<script\s[^>]*src=", page):
        sys.exit(f"compose_page.py: {source} is not the page it should be")
    # No fetch, no connection, no frame, no form sent anywhere; the service worker, served
    # beside the page, is the one thing it may load, and only over http(s).
    rules = [
        "default-src 'none'",
        "script-src " + " ".join(digest(s) for s in scripts) + " 'wasm-unsafe-eval'",
        "style-src " + digest(styles[0]),
        "img-src data:",
        "manifest-src data:",
        "worker-src 'self'",
        "base-uri 'none'",
        "form-action 'none'",
    ]
    if page.count("@PAGE_POLICY@") != 1:
        sys.exit(f"compose_page.py: {source} has no single @PAGE_POLICY@")
    write(out, page.replace("@PAGE_POLICY@", "; ".join(rules)))


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


if __name__ == "__main__":
    if len(sys.argv) == 9 and sys.argv[1] == "shell":
        shell(*sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == "policy":
        policy(*sys.argv[2:])
    else:
        sys.exit(__doc__)
