#!/usr/bin/env python3
"""Writes a small random policy tarn can play: 186 observations in, 28 scores out.

    /usr/bin/python3 docs/examples/make_policy.py my_policy.onnx [--seed 1]

A two-layer perceptron (Gemm, Relu, Gemm, Tanh) with random weights, made
with python3-onnx and numpy. Any model of the same input and output size
built from the operators docs/TRAINING.md lists loads the same way.
"""
import argparse

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

OBSERVATIONS, ACTIONS, HIDDEN = 186, 28, 64


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("file")
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = np.random.default_rng(args.seed)
    weights = [
        numpy_helper.from_array(rng.normal(0, 0.2, (OBSERVATIONS, HIDDEN)).astype(np.float32), "w1"),
        numpy_helper.from_array(np.zeros(HIDDEN, np.float32), "b1"),
        numpy_helper.from_array(rng.normal(0, 0.2, (HIDDEN, ACTIONS)).astype(np.float32), "w2"),
        numpy_helper.from_array(np.zeros(ACTIONS, np.float32), "b2"),
    ]
    nodes = [
        helper.make_node("Gemm", ["obs_0", "w1", "b1"], ["hidden"]),
        helper.make_node("Relu", ["hidden"], ["active"]),
        helper.make_node("Gemm", ["active", "w2", "b2"], ["scores"]),
        helper.make_node("Tanh", ["scores"], ["deterministic_continuous_actions"]),
    ]
    graph = helper.make_graph(
        nodes, "policy",
        [helper.make_tensor_value_info("obs_0", TensorProto.FLOAT, ["batch", OBSERVATIONS])],
        [helper.make_tensor_value_info("deterministic_continuous_actions", TensorProto.FLOAT, ["batch", ACTIONS])],
        weights)
    model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", 13)])
    onnx.checker.check_model(model)
    onnx.save(model, args.file)
    print(f"wrote {args.file}")


if __name__ == "__main__":
    main()
