// The money maths of bench_numbers, done with break_infinity.js: one lap payment
// (money += profit x 1.1 x 1.8 x 8 x 5) and the short money text, at profits of
// 10^3, 10^30, 10^100 and 10^300, and the 10^300 lap paid into a balance of 10^3.
// Prints one JSON object: the median nanoseconds of several runs for each operation
// and magnitude.
//   node bench/js/money.js <folder holding node_modules/break_infinity.js> [runs]
'use strict';
const path = require('path');

const folder = process.argv[2];
if (!folder) {
  console.error('money.js: give the folder that break_infinity.js was installed into');
  process.exit(2);
}
const loaded = require(path.resolve(folder, 'node_modules', 'break_infinity.js'));
const Decimal = loaded.default || loaded;

const Magnitudes = [3, 30, 100, 300];
const Runs = Number(process.argv[3] || 9);
if (!Number.isInteger(Runs) || Runs < 1) {
  console.error('money.js: the number of runs is a whole number from 1');
  process.exit(2);
}
const MinRunNs = 50e6;

// The amount 2333...3 with exponent+1 digits, as bench_numbers uses.
function profitAt(exponent) {
  return new Decimal(7).mul(Decimal.pow(10, exponent)).div(3).floor();
}

// The runs of a body that does `count` operations; the median time of one operation.
function median(body) {
  let count = 1000;
  for (;;) {
    const start = process.hrtime.bigint();
    body(count);
    const ns = Number(process.hrtime.bigint() - start);
    if (ns >= MinRunNs / 4) break;
    count *= 4;
  }
  const perOp = [];
  for (let run = 0; run < Runs; ++run) {
    const start = process.hrtime.bigint();
    body(count);
    perOp.push(Number(process.hrtime.bigint() - start) / count);
  }
  perOp.sort((a, b) => a - b);
  return perOp[Math.floor(Runs / 2)];
}

const Suffixes = ['', 'K', 'M', 'B', 'T', 'Q'];

// Four significant digits and a suffix, the letter runs from 10^18 on, like the game.
function suffixOf(digits) {
  const groups = Math.floor((digits - 1) / 3);
  if (groups < Suffixes.length) return Suffixes[groups];
  const code = groups - 6;
  let length = 2;
  let start = 0;
  let block = 78;
  while (code >= start + block) {
    start += block;
    length += 1;
    block += 26;
  }
  const capitals = Math.floor((code - start) / 26);
  const letter = code % 26;
  return String.fromCharCode(65 + letter).repeat(capitals) +
      String.fromCharCode(97 + letter).repeat(length - capitals);
}

function shortText(amount) {
  if (amount.lt(10000)) return String(Math.floor(amount.toNumber()));
  const digits = amount.e + 1;
  const lead = String(Math.floor(amount.m * 1000));
  const whole = digits % 3 === 0 ? 3 : digits % 3;
  return lead.slice(0, whole) + '.' + lead.slice(whole, 4) + suffixOf(digits);
}

let sink = 0;
function lapRuns(exponent) {
  const profit = profitAt(exponent);
  let money = profit.mul(1000);
  return (count) => {
    for (let i = 0; i < count; ++i) money = money.add(profit.mul(1.1).mul(1.8).mul(8).mul(5));
    sink += money.e;
  };
}
function intoSmallRuns(exponent) {
  const profit = profitAt(exponent);
  const small = profitAt(3);
  let money = small;
  return (count) => {
    for (let i = 0; i < count; ++i) {
      money = small;
      money = money.add(profit.mul(1.1).mul(1.8).mul(8).mul(5));
    }
    sink += money.e;
  };
}
function textRuns(exponent) {
  const profit = profitAt(exponent);
  return (count) => {
    for (let i = 0; i < count; ++i) sink += shortText(profit).length;
  };
}

// The compiler settles first, so that no magnitude pays for it.
for (const exponent of Magnitudes) {
  lapRuns(exponent)(200000);
  textRuns(exponent)(200000);
}
intoSmallRuns(300)(200000);
const result = {lap: {}, intoSmall: {}, text: {}};
for (const exponent of Magnitudes) {
  result.lap[exponent] = median(lapRuns(exponent));
  result.text[exponent] = median(textRuns(exponent));
}
result.intoSmall[300] = median(intoSmallRuns(300));
result.check = {text300: shortText(profitAt(300)), sink: sink > 0};
console.log(JSON.stringify(result));
