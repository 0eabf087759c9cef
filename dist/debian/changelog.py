#!/usr/bin/python3
"""Writes the packages' changelog.gz (Debian changelog format, gzip -9n) from the
tree's git history: one entry per version the game had, newest first, each listing its
commits. A tree with uncommitted changes gets an UNRELEASED entry that says so."""
import argparse
import gzip
import re
import subprocess
import textwrap
import time

VERSION_LINE = re.compile(r"^project\(dinolaps VERSION ([0-9][0-9A-Za-z.+~-]*)", re.M)


def git(tree, *args):
    return subprocess.run(["git", "-C", tree, *args], check=True, capture_output=True,
                          text=True).stdout


def history(tree):
    """(timestamp, subject, version) of every commit, oldest first."""
    if subprocess.run(["git", "-C", tree, "rev-parse", "-q", "--verify", "HEAD"],
                      capture_output=True).returncode != 0:
        return []
    bumps = {}
    for commit in git(tree, "log", "--format=%H", "-G", "^project.dinolaps VERSION",
                      "--", "CMakeLists.txt").split():
        found = VERSION_LINE.search(git(tree, "show", f"{commit}:CMakeLists.txt"))
        if found:
            bumps[commit] = found.group(1)
    commits, version = [], None
    log = git(tree, "log", "--no-merges", "--date-order", "--reverse", "--format=%H%x1f%ct%x1f%s%x1e")
    for record in filter(None, (r.strip("\n") for r in log.split("\x1e"))):
        commit, stamp, subject = record.split("\x1f", 2)
        version = bumps.get(commit, version)
        commits.append((int(stamp), subject, version))
    return commits


def date(stamp):
    return time.strftime("%a, %d %b %Y %H:%M:%S +0000", time.gmtime(stamp))


def entry(version, distribution, items, stamp, maintainer):
    lines = [f"dinolaps ({version}) {distribution}; urgency=medium", ""]
    for item in items:
        lines += textwrap.wrap(item, width=78, initial_indent="  * ", subsequent_indent="    ",
                               break_long_words=False, break_on_hyphens=False)
    return "\n".join(lines + ["", f" -- {maintainer}  {date(stamp)}", ""])


def changelog(args):
    if args.no_history:
        return entry(args.version, "unstable", ["Built from a source tree without its history."],
                     int(time.time()), args.maintainer)
    commits = history(args.tree)
    if not commits:
        return entry(args.version, "UNRELEASED", ["Built from a tree with no commits yet."],
                     int(time.time()), args.maintainer)
    # Group consecutive commits of one version; the newest group is this build's.
    groups = []
    for stamp, subject, version in commits:
        if not groups or groups[-1][0] != version:
            groups.append([version, []])
        groups[-1][1].append((stamp, subject))
    groups[-1][0] = args.version
    entries = []
    for index, (version, items) in enumerate(reversed(groups)):
        subjects = [subject for _, subject in reversed(items)]
        distribution = "unstable"
        if index == 0 and args.dirty:
            subjects.insert(0, "Built from a tree with changes that are not committed: not a release.")
            distribution = "UNRELEASED"
        entries.append(entry(version or args.version, distribution, subjects, items[-1][0],
                             args.maintainer))
    return "\n".join(entries)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--tree", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--maintainer", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--dirty", action="store_true")
    parser.add_argument("--no-history", action="store_true")
    args = parser.parse_args()
    text = changelog(args).encode("utf-8")
    # gzip -9n: no name, no time stamp, so the same history gives the same file.
    with open(args.output, "wb") as out, gzip.GzipFile("", "wb", 9, out, mtime=0) as packed:
        packed.write(text)


if __name__ == "__main__":
    main()
