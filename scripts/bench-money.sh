#!/usr/bin/env bash
# The lap payment and the short money text at profits of 10^3, 10^30, 10^100 and 10^300,
# and the 10^300 lap paid into a balance of 10^3: the game's (bench/bench_numbers.cpp,
# optimised, in build/release) beside the same operations done with break_infinity.js
# under node (bench/js/money.js; the library, at the version pinned below, is installed
# from the npm registry into build/bench-js, apart from the game's own dependencies).
# The two take turns for a few rounds, so that a busy machine slows both alike; each
# round gives a ratio, game / JavaScript, of the two runs made back to back, and the
# table prints the median over the rounds of those ratios beside the median times.
#
#   scripts/bench-money.sh                       build, install, run both, print the table
#   scripts/bench-money.sh --rounds 5 --runs 9   more rounds, more repetitions in each
set -euo pipefail
cd "$(dirname "$0")/.."

library=break_infinity.js
version=2.2.0
rounds=3
runs=5
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "bench-money: unknown option $1 (--rounds N, --runs N)"; exit 2 ;;
  esac
done
[[ $rounds =~ ^[1-9][0-9]*$ ]] || { echo "bench-money: --rounds takes a whole number"; exit 2; }
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "bench-money: --runs takes a whole number"; exit 2; }
command -v node >/dev/null && command -v npm >/dev/null ||
  { echo "bench-money: node and npm are needed (apt-get install nodejs npm)"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! { cmake --preset release && cmake --build --preset release -j "${JOBS:-4}" --target bench_numbers; } \
    >"$work/build.log" 2>&1; then
  echo "bench-money: the build failed:"
  tail -n 40 "$work/build.log"
  exit 1
fi
installed() {
  node -e 'console.log(require(process.argv[1]).version)' \
    "$PWD/build/bench-js/node_modules/$library/package.json" 2>/dev/null || true
}
if [ "$(installed)" != "$version" ]; then
  if ! npm install --prefix build/bench-js --no-audit --no-fund --save-exact "$library@$version" \
      >"$work/npm.log" 2>&1; then
    echo "bench-money: installing $library $version failed:"
    tail -n 20 "$work/npm.log"
    exit 1
  fi
  [ "$(installed)" = "$version" ] ||
    { echo "bench-money: npm installed $library $(installed), not $version"; exit 1; }
fi

for round in $(seq "$rounds"); do
  node bench/js/money.js build/bench-js "$runs" >"$work/js.$round.json"
  build/release/bench_numbers --benchmark_repetitions="$runs" \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$work/game.$round.json"
done

node - "$work" "$rounds" "$library $version" <<'JS'
'use strict';
const fs = require('fs');
const [work, rounds, library] = [process.argv[2], Number(process.argv[3]), process.argv[4]];
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const read = (name) => fs.readFileSync(`${work}/${name}`, 'utf8');
const js = [];
const game = [];
for (let round = 1; round <= rounds; ++round) {
  js.push(JSON.parse(read(`js.${round}.json`)));
  // A counter's spread over repetitions may be written as a bare NaN, which JSON lacks.
  const report = JSON.parse(read(`game.${round}.json`).replace(/-?\b(nan|NaN|inf|Infinity)\b/g, 'null'));
  const medians = {};
  for (const b of report.benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    medians[b.run_name] = b.real_time * {ns: 1, us: 1e3, ms: 1e6}[b.time_unit];
  }
  game.push(medians);
}
const operations = [
  ['lap', 'BM_LapPayment', 'lap payment', (e) => `10^${e}`],
  ['intoSmall', 'BM_LapIntoSmall', 'lap payment', (e) => `10^${e} into 10^3`],
  ['text', 'BM_BigNumberString', 'short text', (e) => `10^${e}`],
];
const rows = [['operation', 'magnitude', 'game ns', `${library} ns`, 'ratio', 'ratio range']];
for (const [key, bench, label, magnitude] of operations) {
  for (const exponent of Object.keys(js[0][key])) {
    const name = `${bench}/${exponent}`;
    if (game.some((medians) => medians[name] === undefined)) {
      throw new Error(`bench_numbers gave no median for ${name}`);
    }
    // Each round's two runs were made back to back: their ratio is the fair one.
    const ratios = game.map((medians, round) => medians[name] / js[round][key][exponent]);
    const ours = median(game.map((medians) => medians[name]));
    const theirs = median(js.map((result) => result[key][exponent]));
    const range = `${Math.min(...ratios).toFixed(2)}-${Math.max(...ratios).toFixed(2)}`;
    rows.push([label, magnitude(exponent), ours.toFixed(1), theirs.toFixed(1),
               median(ratios).toFixed(2), range]);
  }
}
const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length)));
for (const r of rows) {
  console.log(r.map((cell, c) => (c < 2 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join('  '));
}
console.log(`(medians over ${rounds} rounds; the ratio is the median of the rounds' own ratios)`);
JS
