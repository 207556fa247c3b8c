#!/usr/bin/env python3
"""Makes the page in two steps:

page.py shell --template shell.html --out OUT --sans TAHOMA.ttf --mono MONO.ttf
    the shell emcc links into: the two fonts inlined as data: URLs and the
    licence notice;
page.py single --page index.html --js index.js --wasm index.wasm --out OUT
    the single page from the served one: the program's script inline and
    its wasm as a base64 block in the head, which the page hands to the
    browser's own base64 decoder and starts compiling at once, rather than
    inside the script;
page.py data --page PAGE --data DIR --decoder decode.js [--node node]
            [--keep TEMPLATE] [--out OUT]
    puts the two data files into a linked page as readable text blocks
    (after linking, so that nothing a teacher writes is taken for one of
    emcc's marks); --keep saves the page without them first, from which
    another page with other files is made without linking again.

The data files go through the program's own decoding (decoder, run under
node), so a block holds the text the program would have read from the file.
What a text block cannot hold ("</script", "<!--") gets one more backslash
after its "<"; the page takes it away again when it reads the block.
"""
import argparse
import base64
import html
import io
import re
import subprocess
import sys

DATA_NAMES = ("StPoleInstr.txt", "StPoleNapoveda1.txt")
# Where the single page's wasm goes; the served page fetches its own.
WASM_MARK = "<!-- @@WASM@@ -->"
# Latin with the Central European letters, punctuation, the arrows and the
# pictures of control characters the error box shows; anything else falls
# back to the system's fonts.
SUBSET = "U+0020-007E,U+00A0-017F,U+0192,U+02C6-02DD,U+2000-206F,U+20AC,U+2116,U+2122,U+2190-21FF,U+2212,U+2400-2426,U+FFFD"


def escape_block(text):
    return re.sub(r"<(\\*)(/script|!--)", r"<\\\1\2", text, flags=re.IGNORECASE)


def font_url(path):
    try:
        from fontTools import subset
        font = subset.load_font(path, subset.Options())
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = ["kern"]
        options.name_IDs = ["*"]
        options.notdef_outline = True
        sub = subset.Subsetter(options)
        sub.populate(unicodes=subset.parse_unicodes(SUBSET))
        sub.subset(font)
        out = io.BytesIO()
        subset.save_font(font, out, options)
        return "data:font/woff2;base64," + base64.b64encode(out.getvalue()).decode(), "woff2"
    except ImportError:
        with open(path, "rb") as f:
            return "data:font/ttf;base64," + base64.b64encode(f.read()).decode(), "truetype"


def face(family, path):
    url, kind = font_url(path)
    return f'@font-face {{ font-family: "{family}"; src: url({url}) format("{kind}"); }}'


def decoded(node, decoder, path):
    run = subprocess.run([node, "--no-experimental-fetch", decoder, path], capture_output=True)
    if run.returncode != 0:
        sys.exit(run.stderr.decode("utf-8", "replace").strip() or f"cannot read {path}")
    return run.stdout.decode("utf-8")


def make_shell(args):
    faces = "\n".join([face("StPole Tahoma", args.sans), face("StPole Courier", args.mono)])
    notice = html.escape(
        "Fonts: the Tahoma-compatible face of Wine (Debian package fonts-wine), "
        "GNU LGPL 2.1 or later; Liberation Mono (Debian package fonts-liberation2), "
        "SIL Open Font License 1.1. Both are subsets of the packaged fonts; their sources "
        "come with Debian's source packages wine and fonts-liberation2.")
    with open(args.template, encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@@FONT_FACES@@", faces).replace("@@NOTICE@@", notice)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


# Decodes the wasm block with the browser's own decoder (fromBase64; atob
# where that is missing) and compiles it in the background; bridge.js
# instantiates the module once the program's script runs.
EARLY_COMPILE = """
var StPoleCompiled = (function () {
  'use strict';
  const block = document.getElementById('stpole-wasm');
  // Both decoders pass over white space: no copy of the text without it.
  const text = block.textContent;
  block.remove();
  return new Promise(function (resolve) {
    if (typeof Uint8Array.fromBase64 === 'function')
      return resolve(Uint8Array.fromBase64(text));
    const raw = atob(text);
    const bytes = new Uint8Array(raw.length);
    for (let i = 0; i < raw.length; ++i)
      bytes[i] = raw.charCodeAt(i);
    resolve(bytes);
  }).then(function (bytes) { return WebAssembly.compile(bytes); });
})();
"""


def make_single(args):
    with open(args.page, encoding="utf-8") as f:
        page = f.read()
    with open(args.js, encoding="utf-8") as f:
        script = f.read()
    with open(args.wasm, "rb") as f:
        wasm = base64.b64encode(f.read()).decode()
    # The served page names its script once; nothing in an inline script
    # may end its block early.
    tag = re.compile(r'<script[^>]*\bsrc="[^"]*\.js"[^>]*></script>')
    if len(tag.findall(page)) != 1:
        sys.exit(f"{args.page}: no single script to inline")
    if re.search(r"</script|<!--", script, flags=re.IGNORECASE):
        sys.exit(f"{args.js}: holds what an inline script cannot")
    page = tag.sub(lambda _: f"<script>{script}</script>", page)
    # The wasm goes into the head, once the fonts have started loading, and
    # compiles as soon as it is read, while the browser reads the texts and
    # the program's script.
    mark = WASM_MARK
    if page.count(mark) != 1:
        sys.exit(f"{args.page}: no single place for the wasm")
    early = (f'<script type="application/octet-stream" id="stpole-wasm">{wasm}</script>\n'
             f"<script>{EARLY_COMPILE}</script>")
    page = page.replace(mark, early)
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


def put_data(args):
    blocks = []
    for name in DATA_NAMES:
        text = decoded(args.node, args.decoder, f"{args.data}/{name}")
        blocks.append(f'<script type="text/plain" id="{name}">\n{escape_block(text)}\n</script>')
    with open(args.page, encoding="utf-8") as f:
        page = f.read()
    if args.keep:
        with open(args.keep, "w", encoding="utf-8", newline="\n") as f:
            f.write(page)
    mark = "@@DATA_BLOCKS@@"
    if page.count(mark) != 1:
        sys.exit(f"{args.page}: no single place for the data blocks")
    page = page.replace(mark, "\n".join(blocks)).replace(WASM_MARK + "\n", "")
    with open(args.out or args.page, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)


def main():
    ap = argparse.ArgumentParser()
    steps = ap.add_subparsers(dest="step", required=True)
    shell = steps.add_parser("shell")
    shell.add_argument("--template", required=True)
    shell.add_argument("--out", required=True)
    shell.add_argument("--sans", required=True)
    shell.add_argument("--mono", required=True)
    single = steps.add_parser("single")
    single.add_argument("--page", required=True)
    single.add_argument("--js", required=True)
    single.add_argument("--wasm", required=True)
    single.add_argument("--out", required=True)
    data = steps.add_parser("data")
    data.add_argument("--page", required=True)
    data.add_argument("--data", required=True)
    data.add_argument("--decoder", required=True)
    data.add_argument("--node", default="node")
    data.add_argument("--keep")
    data.add_argument("--out")
    args = ap.parse_args()
    if args.step == "shell":
        make_shell(args)
    elif args.step == "single":
        make_single(args)
    else:
        put_data(args)


if __name__ == "__main__":
    main()
