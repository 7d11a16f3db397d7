#!/usr/bin/python3
"""Per-decision time of the shipped-size policy (186 -> 128 -> 128 -> 28) in numpy.

The independent evaluator that PolicyInferenceBench's numbers are compared
with: the same layer sizes and activations, float32, batch 1, one decision
per call as the game makes them. Run with Debian's python:

  /usr/bin/python3 bench/policy_numpy_timing.py
"""

import timeit

import numpy as np


def make(seed=7):
    rng = np.random.default_rng(seed)
    sizes = [186, 128, 128, 28]
    layers = [((rng.standard_normal((sizes[i], sizes[i + 1])) * 0.1).astype(np.float32),
               (rng.standard_normal(sizes[i + 1]) * 0.1).astype(np.float32)) for i in range(3)]
    mean = (rng.standard_normal(186) * 0.5).astype(np.float32)
    std = (1.0 + rng.standard_normal(186) * 0.1).astype(np.float32)
    return layers, mean, std


def decide(x, layers, hidden, mean=None, std=None):
    if mean is not None:
        x = np.clip((x - mean) / std, -5.0, 5.0)
    for i, (w, b) in enumerate(layers):
        x = x @ w + b
        if i < 2:
            if hidden == "relu":
                x = np.maximum(x, 0.0)
            elif hidden == "tanh":
                x = np.tanh(x)
            else:
                x = x / (1.0 + np.exp(-x))
    return x


def main():
    layers, mean, std = make()
    x = np.random.default_rng(11).uniform(-1, 1, (1, 186)).astype(np.float32)
    for label, hidden, norm in (("relu", "relu", False), ("tanh", "tanh", False),
                                ("normalised+swish", "swish", True)):
        args = (mean, std) if norm else ()
        runs = 20000
        best = min(timeit.repeat(lambda: decide(x, layers, hidden, *args), number=runs, repeat=5)) / runs
        print("numpy %-18s %8.2f us per decision" % (label, best * 1e6))


if __name__ == "__main__":
    main()
