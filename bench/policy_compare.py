#!/usr/bin/python3
"""One policy decision of a shipped model, our engine beside numpy, in one run.

Loads the ONNX file with Debian's python3-onnx, evaluates its graph
(Gemm with transB, Relu, Tanh) with numpy in float32, one observation per
call as the game decides, and times it; then runs tarn_bench's
BM_ShippedPolicyDecision on the same file and prints both figures and the
ratio. (That both give the same scores within 1e-5 is a test of its own,
tests/engine/ml.)

  /usr/bin/python3 bench/policy_compare.py [build folder] [model id]
"""

import json
import os
import subprocess
import sys
import timeit

import numpy as np
import onnx
from onnx import numpy_helper


def numpy_policy(path):
    model = onnx.load(path)
    weights = {t.name: numpy_helper.to_array(t).astype(np.float32) for t in model.graph.initializer}
    nodes = list(model.graph.node)
    source = model.graph.input[0].name

    def run(x):
        values = {source: x}
        for node in nodes:
            a = values[node.input[0]]
            if node.op_type == "Gemm":
                y = a @ weights[node.input[1]].T
                if len(node.input) > 2:
                    y = y + weights[node.input[2]]
            elif node.op_type == "Relu":
                y = np.maximum(a, 0.0)
            elif node.op_type == "Tanh":
                y = np.tanh(a)
            else:
                raise SystemExit(f"operator {node.op_type} is not handled here")
            values[node.output[0]] = y
        return values[model.graph.output[0].name]

    return run


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    model_id = sys.argv[2] if len(sys.argv) > 2 else "offense_01_1"
    path = os.path.join(build, "content", "Models", model_id + ".onnx")
    run = numpy_policy(path)
    observation = np.random.default_rng(11).uniform(-1, 1, (1, 186)).astype(np.float32)
    run(observation)
    loops = 20000
    numpy_us = min(timeit.repeat(lambda: run(observation), number=loops, repeat=5)) / loops * 1e6

    env = dict(os.environ, TARN_POLICY_FILE=path)
    out = subprocess.run(
        [os.path.join(build, "bench", "tarn_bench"), "--benchmark_filter=BM_ShippedPolicyDecision",
         "--benchmark_format=json", "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
        env=env, check=True, capture_output=True, text=True).stdout
    runs = json.loads(out)["benchmarks"]
    ours_us = next(b for b in runs if b.get("aggregate_name") == "median")["cpu_time"] / 1000.0

    print(f"model {model_id}: ours {ours_us:.2f} us, numpy {numpy_us:.2f} us per decision, "
          f"ours {numpy_us / ours_us:.1f}x faster")


if __name__ == "__main__":
    main()
