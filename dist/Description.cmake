# What the game is, in the one wording that the packages, the menu entry, the metainfo
# and the manual page share.
set(DINO_SUMMARY "Merge dinosaurs and let them race laps for coins")
set(DINO_SUMMARY_ZH_TW "合成恐龍，讓牠們在跑道上賽跑賺金幣")
set(DINO_SUMMARY_ZH_CN "合成恐龙，让它们在跑道上赛跑赚金币")
set(DINO_SUMMARY_JA "恐竜を合体させて、トラックを走らせてコインを集めよう")
# Paragraphs; no markup, and no semicolons (this is a CMake list).
set(DINO_DESCRIPTION
    "An idle merge game in a portrait window. Buy dinosaurs, drag two of the same kind together to hatch a new one, and send them onto the oval track: every lap pays. Gift boxes, boosts and earnings while you are away keep the race going."
    "The game speaks English, traditional Chinese, simplified Chinese and Japanese.")
