#!/usr/bin/python3
"""The browser's subset fonts must still draw every text of the game.

Runs scripts/web/subset-fonts.py on the game's assets into a scratch folder and reads
the fonts it wrote. usage: subset_fonts_test.py REPOSITORY
"""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont

ROOT = Path(sys.argv.pop(1) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2])
ASSETS = ROOT / "assets"
# The font key each language's texts are drawn with (LocalizationTable::DefaultFont).
LANGUAGE_FONT = {
    "EN": "VAG-Rundschrift-D_47301",
    "ZH_TW": "GenJyuuGothic-P-Bold",
    "JP": "GenJyuuGothic-P-Bold",
    "ZH_CH": "FZHei",
}
ASCII = {chr(c) for c in range(0x20, 0x7F)}
HINTING = {"fpgm", "prep", "cvt ", "hdmx", "VDMX", "LTSH"}
LAYOUT = {"GSUB", "GPOS", "kern"}  # GDEF may go when nothing left needs it


def chosen_source(candidates):
    for candidate in candidates:
        file, face = (candidate, 0) if isinstance(candidate, str) else (candidate["file"],
                                                                        candidate.get("face", 0))
        if Path(file).is_file():
            return file, face
    raise AssertionError(f"no installed file among {candidates}")


def open_source(file, face):
    return TTFont(file, fontNumber=face if file.endswith(".ttc") else -1)


class SubsetFontsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="dino-fonts-")
        out = Path(cls.scratch.name)
        subprocess.run([sys.executable, str(ROOT / "scripts/web/subset-fonts.py"), "--assets",
                        str(ASSETS), "--sources", str(ROOT / "src"), "--out", str(out)],
                       check=True, stdout=subprocess.DEVNULL)
        cls.fonts_dir = out / "fonts"
        cls.listing = json.loads((cls.fonts_dir / "fonts.json").read_text(encoding="utf-8"))
        cls.sources = json.loads((ASSETS / "fonts/fonts.json").read_text(encoding="utf-8"))
        cls.table = json.loads((ASSETS / "tables/LocalizationTable.json").read_text(
            encoding="utf-8"))
        cls.opened = {}

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def font(self, key):
        [path] = self.listing[key]
        self.assertTrue(path.startswith("/assets/fonts/"), path)
        name = path.removeprefix("/assets/fonts/")
        if name not in self.opened:
            self.opened[name] = TTFont(self.fonts_dir / name)
        return self.opened[name]

    def test_every_key_has_one_font_in_the_mounted_folder(self):
        self.assertEqual(list(self.listing), list(self.sources))
        for key in self.listing:
            self.font(key)
        # Keys of one file and face share one output.
        self.assertEqual(self.listing["VAG-Rundschrift-D_47301"], self.listing["Default"])
        self.assertNotEqual(self.listing["GenJyuuGothic-P-Bold"], self.listing["FZHei"])

    def test_each_language_font_has_every_character_of_its_texts(self):
        for language, key in LANGUAGE_FONT.items():
            cmap = self.font(key).getBestCmap()
            wanted = set(ASCII)
            for texts in self.table.values():
                wanted |= set(texts[language]) - {"\n"}
            missing = sorted(c for c in wanted if ord(c) not in cmap)
            self.assertEqual(missing, [], f"{language} ({key})")

    def test_nothing_the_source_face_could_draw_is_lost(self):
        wanted = set(ASCII) | {"繁", "體", "简", "日", "語", "…"}  # the game's own literals
        for texts in self.table.values():
            for text in texts.values():
                wanted |= set(text) - {"\n"}
        for key, candidates in self.sources.items():
            file, face = chosen_source(candidates)
            source = open_source(file, face)
            subset = self.font(key)
            had = {c for c in wanted if ord(c) in source.getBestCmap()}
            kept = {c for c in had if ord(c) in subset.getBestCmap()}
            self.assertEqual(sorted(had - kept), [], key)
            # The face asked for, not another one of the collection.
            self.assertEqual(subset["name"].getDebugName(1), source["name"].getDebugName(1), key)
            self.assertEqual(LAYOUT & set(source.keys()) - set(subset.keys()), set(), key)
            self.assertEqual(HINTING & set(subset.keys()), set(), key)


if __name__ == "__main__":
    unittest.main()
