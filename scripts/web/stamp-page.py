#!/usr/bin/env python3
"""Stamps a built page (OUT_DIR) with its build: the page's own texts (loading
failures, tabs, storage) from the game's localization table, the build's version on the page and its
scripts, and the service worker's list of files with their SHA-256 hashes. The version
is a hash of every file a page loads, so any change makes a new one. Run again on a
stamped folder (after changing a file) it stamps it anew.

usage: stamp-page.py OUT_DIR --heights "960 1440 1920" --texts LocalizationTable.json --worker sw.js
"""
import argparse
import hashlib
import json
import re
import sys
from pathlib import Path

COMMON = ['index.html', 'store.js', 'tabs.js', 'loader.js', 'boot.js', 'screen.js', 'dinolaps.js', 'dinolaps.wasm', 'assets.data',
          'assets.data.js', 'manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png',
          'icon-maskable-512.png']
SCRIPTS = re.compile(r'src="(store|tabs|loader|boot|screen)\.js(\?v=[^"]*)?"')
VERSION = re.compile(r' data-(version|packed)="[^"]*"')
TEXTS = '/*dino-texts*/'
BUILD = re.compile(r'/\*dino-build\*/\{[^\n]*\}')


def sha(data):
    return hashlib.sha256(data).hexdigest()


def page_texts(table_path):
    table = json.loads(Path(table_path).read_text(encoding='utf-8'))
    # Every text of the page's own (ids beginning with "Web"): loading, tabs, storage.
    texts = {k: v for k, v in table.items() if k.startswith('Web')}
    for key in ('WebLoad_Title', 'WebLoad_Program', 'WebLoad_Pictures', 'WebLoad_Data',
                'WebLoad_Hint', 'WebLoad_Retry'):
        missing = [lang for lang in ('EN', 'ZH_TW', 'ZH_CH', 'JP') if not texts.get(key, {}).get(lang)]
        if missing:
            sys.exit(f'stamp-page: {key} has no text for {", ".join(missing)}')
    return texts


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('out')
    parser.add_argument('--heights', required=True)
    parser.add_argument('--texts', required=True)
    parser.add_argument('--worker', required=True)
    args = parser.parse_args()
    out = Path(args.out)
    heights = args.heights.split()

    page = (out / 'index.html').read_text(encoding='utf-8')
    if TEXTS in page:
        texts = json.dumps(page_texts(args.texts), ensure_ascii=False, sort_keys=True)
        page = page.replace(TEXTS + '{}', texts.replace('</', '<\\/'))
    # The version is of the page without its stamp.
    plain = VERSION.sub('', SCRIPTS.sub(lambda m: f'src="{m.group(1)}.js"', page))
    common = {}
    for name in COMMON:
        data = plain.encode() if name == 'index.html' else (out / name).read_bytes()
        common[name] = sha(data)
    buckets = {h: {n: sha((out / n).read_bytes()) for n in (f'rasters-{h}.data', f'rasters-{h}.data.js')}
               for h in heights}
    # Files also kept gzipped (NAME.gz): a browser that can unpack them gets those.
    names = list(common) + [n for b in buckets.values() for n in b]
    packed = {n: sha((out / (n + '.gz')).read_bytes()) for n in names if (out / (n + '.gz')).is_file()}
    listing = ''.join(f'{n} {h}\n' for n, h in sorted(common.items()))
    listing += ''.join(f'{n} {h}\n' for b in buckets.values() for n, h in sorted(b.items()))
    listing += ''.join(f'{n}.gz {h}\n' for n, h in sorted(packed.items()))
    version = sha(listing.encode())[:16]

    stamped = SCRIPTS.sub(lambda m: f'src="{m.group(1)}.js?v={version}"', plain)
    stamped = stamped.replace('<html ', f'<html data-version="{version}" data-packed="{",".join(sorted(packed))}" ', 1)
    (out / 'index.html').write_text(stamped, encoding='utf-8')
    common['index.html'] = sha(stamped.encode())

    build = json.dumps({'version': version, 'common': common, 'buckets': buckets, 'packed': packed},
                       sort_keys=True)
    worker = Path(args.worker).read_text(encoding='utf-8')
    if not BUILD.search(worker):
        sys.exit(f'stamp-page: {args.worker} has no /*dino-build*/ line')
    (out / 'sw.js').write_text(BUILD.sub(lambda m: '/*dino-build*/' + build, worker), encoding='utf-8')
    print(f'stamp-page: build {version}')


if __name__ == '__main__':
    main()
