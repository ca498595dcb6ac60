#!/usr/bin/python3
"""Wheels over M numbers made from the shipped wheel over M + j numbers.

Delete j numbers; the tickets without them stay; each ticket that held a deleted number keeps its
other numbers and is completed, in a random order, by the number that serves most of what is
still unserved (with two or more to add, by the first numbers that serve any of it), or is dropped
when nothing it alone served is left; then every ticket that serves nothing alone is pruned. A covering stays a covering and a lotto design stays one whichever
numbers complete the tickets, so only the count matters. Writes RESULTS/k<k>-m<M>-p<p>t<t>.txt
when the best beats the shipped wheel of M.

  drop-numbers.py INC RESULTS SECONDS SEED K/M/P/T[+J] ...

INC is core/wheels/ShippedWheels.inc; each case is tried for SECONDS, J numbers deleted (1 if
not given). Needs python3-numpy.
"""
import itertools
import math
import random
import re
import sys
import time

import numpy as np


def decode_table(path):
    last = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef"
    lead = "ghijklmnopqrstuvwxyz0123456789+/"
    text = open(path, encoding="utf-8").read()
    table = {}
    for m in re.finditer(r"\{(\d+), (\d+), (\d+), (\d+),((?:\s*\"[^\"]*\")+)\}", text):
        M, k, p, t = map(int, m.groups()[:4])
        code = "".join(re.findall(r"\"([^\"]*)\"", m.group(5)))
        ranks, rank, digits = [], 0, 0
        for ch in code:
            if ch in lead:
                digits = digits * 32 + lead.index(ch)
            else:
                rank += digits * 32 + last.index(ch)
                digits = 0
                ranks.append(rank)
        table[(k, M, p, t)] = [unrank(r, k) for r in ranks]
    return table


def unrank(rank, k):
    out = []
    for i in range(k, 0, -1):
        c = i - 1
        while math.comb(c + 1, i) <= rank:
            c += 1
        rank -= math.comb(c, i)
        out.append(c)
    return sum(1 << c for c in out)


def popcount(x):
    return bin(x).count("1")


class Served:
    """How many tickets serve each spot: for p == t the t-subsets inside a ticket, else the
    p-subsets meeting a ticket in t numbers or more."""

    def __init__(self, M, p, t):
        self.M, self.p, self.t = M, p, t
        self.spots = None
        if p != t:
            self.spots = np.array([sum(1 << x for x in s) for s in itertools.combinations(range(M), p)],
                                  dtype=np.uint32)
            self.bits = np.array([popcount(i) for i in range(1 << 16)], dtype=np.uint8)

    def served_by(self, ticket):
        if self.p == self.t:
            xs = [x for x in range(self.M) if ticket >> x & 1]
            return [sum(1 << x for x in s) for s in itertools.combinations(xs, self.t)]
        a = self.spots & np.uint32(ticket)
        c = self.bits[a & 0xFFFF] + self.bits[a >> 16]
        return np.nonzero(c >= self.t)[0].tolist()


def build(M, k, p, t, tickets, served, rng):
    count = {}
    lists = []
    for ticket in tickets:
        lst = served.served_by(ticket)
        lists.append(lst)
        for s in lst:
            count[s] = count.get(s, 0) + 1
    # prune: fewest sole spots first, random ties
    order = list(range(len(tickets)))
    rng.shuffle(order)
    alive = [True] * len(tickets)
    changed = True
    while changed:
        changed = False
        order.sort(key=lambda i: sum(1 for s in lists[i] if count[s] == 1))
        for i in order:
            if alive[i] and all(count[s] >= 2 for s in lists[i]):
                alive[i] = False
                for s in lists[i]:
                    count[s] -= 1
                changed = True
    return [tickets[i] for i in range(len(tickets)) if alive[i]]


def attempt(M, k, p, t, source, N, served, rng):
    deleted = rng.sample(range(N), N - M)
    keep = [x for x in range(N) if x not in deleted]
    index = {x: i for i, x in enumerate(keep)}

    def relabel(ticket):
        return sum(1 << index[x] for x in range(N) if ticket >> x & 1 and x in index)

    dmask = sum(1 << d for d in deleted)
    kept = list({relabel(b) for b in source if b & dmask == 0})
    stubs = [relabel(b) for b in source if b & dmask]
    count = {}
    for b in kept:
        for s in served.served_by(b):
            count[s] = count.get(s, 0) + 1
    need = set()
    for st in stubs:
        for s in served.served_by(st):
            if s not in count:
                need.add(s)
    rng.shuffle(stubs)
    out = list(kept)
    seen = set(kept)
    for st in stubs:
        if not any(s in need for s in served.served_by(st)):
            continue
        best, gain = None, -1
        free = [x for x in range(M) if not st >> x & 1]
        rng.shuffle(free)
        missing = k - popcount(st)
        for extra in itertools.combinations(free, missing):
            b = st | sum(1 << x for x in extra)
            if b in seen:
                continue
            g = sum(1 for s in served.served_by(b) if s in need)
            if g > gain:
                best, gain = b, g
            if missing > 1 and gain > 0:
                break
        if best is None:
            continue
        seen.add(best)
        out.append(best)
        for s in served.served_by(best):
            need.discard(s)
    if need:
        return None
    return build(M, k, p, t, out, served, rng)


def check(M, k, p, t, tickets):
    for s in itertools.combinations(range(M), p):
        m = sum(1 << x for x in s)
        if not any(popcount(m & b) >= t for b in tickets):
            return False
    return True


def main():
    inc, results, seconds, seed = sys.argv[1], sys.argv[2], float(sys.argv[3]), int(sys.argv[4])
    table = decode_table(inc)
    rng = random.Random(seed)
    for arg in sys.argv[5:]:
        wanted, _, j = arg.partition("+")
        k, M, p, t = map(int, wanted.split("/"))
        j = int(j or 1)
        source = table.get((k, M + j, p, t))
        shipped = table.get((k, M, p, t))
        if source is None or shipped is None:
            print(arg, "no source or shipped wheel", flush=True)
            continue
        served = Served(M, p, t)
        end = time.time() + seconds
        best = None
        tries = 0
        while time.time() < end:
            w = attempt(M, k, p, t, source, M + j, served, rng)
            tries += 1
            if w is not None and (best is None or len(w) < len(best)):
                best = w
        print(f"k={k} M={M} 中{p}保{t} from {M + j}: {len(source)} -> best {len(best) if best else '-'}"
              f" ({tries} tries), shipped {len(shipped)}", flush=True)
        if best and len(best) < len(shipped) and check(M, k, p, t, best):
            with open(f"{results}/k{k}-m{M}-p{p}t{t}.txt", "w") as f:
                f.write(f"# {len(best)} tickets, {len(source)} of {M + j} with {j} deleted, pruned\n")
                for b in best:
                    f.write(" ".join(str(x + 1) for x in range(M) if b >> x & 1) + "\n")
            print("  written", flush=True)


if __name__ == "__main__":
    main()
