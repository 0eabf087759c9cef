#!/usr/bin/python3
"""Writes the page's own texts (ids beginning with "Web_", in every language) from the
game's localization table into a script for the page: window.DinoTexts.text(id) gives
the text in the browser's language, chosen as the game chooses its first language.

Usage: page-texts.py <LocalizationTable.json> <out.js>
"""

import json
import sys

PICKER = """
  // As the game picks its first language from the browser's: Japanese, Chinese
  // (simplified by script or region, else traditional), else English.
  function language() {
    const tag = ((navigator.languages && navigator.languages[0]) || navigator.language || 'en')
      .toLowerCase();
    const [lang, ...rest] = tag.split(/[-_]/);
    if (lang === 'ja') return 'JP';
    if (lang !== 'zh') return 'EN';
    if (rest.includes('hans')) return 'ZH_CH';
    if (rest.includes('hant')) return 'ZH_TW';
    return ['cn', 'sg', 'my'].includes(rest[rest.length - 1]) ? 'ZH_CH' : 'ZH_TW';
  }
  return {
    language: language,
    text: function (id) { const t = table[id] || {}; return t[language()] || t.EN || id; },
  };
"""


def main():
    table_path, out_path = sys.argv[1:3]
    with open(table_path, encoding="utf-8") as f:
        table = json.load(f)
    texts = {k: v for k, v in table.items() if k.startswith("Web_")}
    if not texts:
        sys.exit(f"page-texts: {table_path} has no Web_ texts")
    body = json.dumps(texts, ensure_ascii=False, indent=1, sort_keys=True)
    with open(out_path, "w", encoding="utf-8") as f:
        f.write("// Made by scripts/web/page-texts.py from the game's text table.\n")
        f.write("'use strict';\nwindow.DinoTexts = (function () {\n")
        f.write(f"  const table = {body};\n")
        f.write(PICKER)
        f.write("})();\n")


if __name__ == "__main__":
    main()
