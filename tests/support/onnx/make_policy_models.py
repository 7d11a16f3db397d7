#!/usr/bin/python3
"""Writes small policy models and their expected outputs for the inference tests.

Usage: make_policy_models.py OUT_DIR

Every model is built with the onnx helper API from random weights (fixed
seeds). While a node is added, numpy computes what it must produce for a few
random observations, so the expected outputs never come from the engine
under test. OUT_DIR receives one .onnx file per model and manifest.json:

  {"models": [{"name", "file", "output", "inputs": [[186 floats]...],
               "expected": [[28 floats]...], "constants": {name: [floats]}}],
   "broken": [{"name", "file", "error"}]}

"broken" models must fail to load with a message containing "error".
"""

import json
import math
import os
import sys

import numpy as np
import onnx
from onnx import TensorProto, helper, numpy_helper

SAMPLES = 4
OBS = 186
ACTIONS = 28


class Net:
    """A graph under construction plus the numpy value of every tensor, per sample."""

    def __init__(self, name, seed, opset=13, obs_shape=("batch", OBS), obs_name="obs_0"):
        self.name = name
        self.rng = np.random.default_rng(seed)
        self.opset = opset
        self.nodes = []
        self.inits = []
        self.graph_inputs = []
        self.vals = {}
        self.counter = 0
        shape = [1 if isinstance(d, str) else d for d in obs_shape]
        self.x = obs_name
        self.graph_inputs.append(helper.make_tensor_value_info(obs_name, TensorProto.FLOAT, list(obs_shape)))
        self.vals[obs_name] = [
            (self.rng.standard_normal(shape) * 1.5).astype(np.float32) for _ in range(SAMPLES)
        ]

    def fresh(self, stem):
        self.counter += 1
        return "%s_%d" % (stem, self.counter)

    def const(self, array, stem="w"):
        name = self.fresh(stem)
        array = np.asarray(array)
        self.inits.append(numpy_helper.from_array(array, name))
        self.vals[name] = [array] * SAMPLES
        return name

    def weights(self, rows, cols, scale=None):
        scale = scale if scale is not None else 1.0 / math.sqrt(rows)
        return self.const((self.rng.standard_normal((rows, cols)) * scale).astype(np.float32))

    def vector(self, n, scale=0.1):
        return self.const((self.rng.standard_normal(n) * scale).astype(np.float32), "b")

    def op(self, op_type, inputs, fn, outputs=1, name=None, **attrs):
        outs = [self.fresh(op_type.lower()) for _ in range(outputs)]
        self.nodes.append(helper.make_node(op_type, inputs, outs, name=name or outs[0], **attrs))
        if fn is not None:
            results = [fn(*[self.vals[i][s] for i in inputs]) for s in range(SAMPLES)]
            for k, out in enumerate(outs):
                self.vals[out] = [np.asarray(r if outputs == 1 else r[k]) for r in results]
        return outs[0] if outputs == 1 else outs

    def constant_node(self, array):
        array = np.asarray(array)
        return self.op("Constant", [], lambda: array, value=numpy_helper.from_array(array))

    def save(self, out_dir, outputs, extra_inputs=(), check=True):
        """outputs: list of (tensor, graph output name, declared shape or None)."""
        graph_outputs = []
        for tensor, out_name, shape in outputs:
            self.nodes.append(helper.make_node("Identity", [tensor], [out_name], name="out_" + out_name))
            self.vals[out_name] = self.vals.get(tensor)
            dtype = TensorProto.FLOAT
            if self.vals[out_name] is not None and self.vals[out_name][0].dtype == np.int64:
                dtype = TensorProto.INT64
            graph_outputs.append(helper.make_tensor_value_info(out_name, dtype, shape))
        graph = helper.make_graph(self.nodes, self.name, self.graph_inputs + list(extra_inputs), graph_outputs,
                                  initializer=self.inits)
        model = helper.make_model(graph, opset_imports=[helper.make_opsetid("", self.opset)],
                                  producer_name="tarn-tests")
        model.ir_version = 8
        if check:
            onnx.checker.check_model(model)
        path = os.path.join(out_dir, self.name + ".onnx")
        onnx.save(model, path)
        return path

    def reference(self, path, output, constants=()):
        return {
            "name": self.name,
            "file": os.path.basename(path),
            "output": output,
            "inputs": [v.reshape(-1).astype(np.float64).tolist() for v in self.vals[self.x]],
            "expected": [np.asarray(v, np.float32).reshape(-1).astype(np.float64).tolist()
                         for v in self.vals[output]],
            "constants": {c: np.asarray(self.vals[c][0]).reshape(-1).astype(np.float64).tolist() for c in constants},
        }


def f32(x):
    return np.asarray(x, dtype=np.float32)


def gemm(net, x, rows, cols, act=None, trans_b=True):
    w = net.weights(cols, rows) if trans_b else net.weights(rows, cols)
    b = net.vector(cols)
    h = net.op("Gemm", [x, w, b], lambda a, w_, c: f32(a @ (w_.T if trans_b else w_) + c), transB=int(trans_b))
    return h


def relu(net, x):
    return net.op("Relu", [x], lambda a: np.maximum(a, 0))


def sigmoid_np(a):
    return f32(1.0 / (1.0 + np.exp(-a.astype(np.float64))))


# ---- models -----------------------------------------------------------------


def model_gemm_relu(out):
    """The shipped shape: 186 -> 128 -> 128 -> 28, Gemm + Relu."""
    net = Net("gemm_relu", 1)
    h = relu(net, gemm(net, net.x, OBS, 128))
    h = relu(net, gemm(net, h, 128, 128))
    y = gemm(net, h, 128, ACTIONS)
    return net.reference(net.save(out, [(y, "actions", ["batch", ACTIONS])]), "actions")


def model_matmul_tanh(out):
    """MatMul + Add layers with Tanh, a rank-3 observation and a MatMul on a 1-D vector."""
    net = Net("matmul_tanh", 2, obs_shape=(1, 3, 62))
    flat = net.op("Reshape", [net.x, net.const(np.array([1, OBS], np.int64), "shape")], lambda a, s: a.reshape(s))
    w1 = net.weights(OBS, 64)
    h = net.op("MatMul", [flat, w1], lambda a, w: f32(a @ w))
    h = net.op("Add", [net.vector(64), h], lambda b, a: f32(b + a))  # bias first: either order fuses
    h = net.op("Tanh", [h], lambda a: f32(np.tanh(a.astype(np.float64))))
    v = net.op("Reshape", [h, net.const(np.array([64], np.int64), "shape")], lambda a, s: a.reshape(s))
    y = net.op("MatMul", [v, net.weights(64, ACTIONS)], lambda a, w: f32(a @ w))  # [64] x [64,28] -> [28]
    y = net.op("Sub", [y, net.vector(ACTIONS)], lambda a, b: f32(a - b))
    return net.reference(net.save(out, [(y, "actions", [ACTIONS])]), "actions")


def model_gemm_attributes(out):
    """Gemm with alpha, beta, transA on a [186,1] column and C broadcast from one row."""
    net = Net("gemm_attributes", 3, obs_shape=(1, OBS))
    col = net.op("Transpose", [net.x], lambda a: a.T, perm=[1, 0])
    w = net.weights(OBS, 48)
    c = net.const(f32(net.rng.standard_normal((1, 48))), "c")
    h = net.op("Gemm", [col, w, c], lambda a, w_, c_: f32(0.5 * (a.T @ w_) + 2.0 * c_), alpha=0.5, beta=2.0, transA=1)
    h = net.op("Elu", [h], lambda a: f32(np.where(a < 0, 0.7 * np.expm1(a.astype(np.float64)), a)), alpha=0.7)
    # A constant on the left of a value: the general matrix product, not the packed one.
    left = net.const(f32(net.rng.standard_normal((ACTIONS, 48)) * 0.2), "left")
    y = net.op("MatMul", [left, net.op("Transpose", [h], lambda a: a.T, perm=[1, 0])], lambda l, a: f32(l @ a))
    y = net.op("Reshape", [y, net.const(np.array([1, ACTIONS], np.int64), "shape")], lambda a, s: a.reshape(s))
    y = net.op("Gemm", [y, net.weights(ACTIONS, ACTIONS)], lambda a, w_: f32(a @ w_))
    return net.reference(net.save(out, [(y, "actions", [1, ACTIONS])]), "actions")


def model_normalised(out):
    """Running-mean/std normalisation with Clip, Swish layers, trainer-style extra outputs."""
    net = Net("normalised", 4)
    mean = net.const(f32(net.rng.standard_normal(OBS) * 0.5), "running_mean")
    std = net.const(f32(np.abs(net.rng.standard_normal(OBS)) * 0.5 + 0.2), "running_std")
    lo = net.constant_node(f32(-3.0))
    hi = net.constant_node(f32(3.0))
    x = net.op("Sub", [net.x, mean], lambda a, m: f32(a - m))
    x = net.op("Div", [x, std], lambda a, s: f32(a / s))
    x = net.op("Clip", [x, lo, hi], lambda a, l, h: f32(np.clip(a, l, h)))
    for rows, cols in ((OBS, 128), (128, 128)):
        h = gemm(net, x, rows, cols)
        s = net.op("Sigmoid", [h], sigmoid_np)
        x = net.op("Mul", [h, s], lambda a, b: f32(a * b))
    mu = gemm(net, x, 128, ACTIONS)
    # The sampled branch draws noise the engine does not support; only the
    # deterministic output may be chosen.
    noise = net.op("RandomNormalLike", [mu], None, dtype=TensorProto.FLOAT)
    sampled = net.op("Add", [mu, noise], None)
    version = net.constant_node(np.array([3.0], np.float32))
    memory = net.constant_node(np.array([0.0], np.float32))
    shape = net.constant_node(np.array([ACTIONS], np.int64))
    path = net.save(out, [(version, "version_number", [1]), (memory, "memory_size", [1]),
                          (sampled, "continuous_actions", ["batch", ACTIONS]),
                          (shape, "continuous_action_output_shape", [1]),
                          (mu, "deterministic_continuous_actions", ["batch", ACTIONS])])
    return net.reference(path, "deterministic_continuous_actions",
                         ["version_number", "memory_size", "continuous_action_output_shape"])


def model_shape_paths(out):
    """Exporter shape arithmetic on constant paths and the data-movement operators."""
    net = Net("shape_paths", 5)
    shp = net.op("Shape", [net.x], lambda a: np.array(a.shape, np.int64))
    batch = net.op("Gather", [shp, net.const(np.array(0, np.int64), "i")], lambda s, i: s[i], axis=0)
    batch = net.op("Unsqueeze", [batch, net.const(np.array([0], np.int64), "axes")], lambda b, a: np.expand_dims(b, 0))
    dims = net.op("Concat", [batch, net.const(np.array([3, 62], np.int64), "dims")], lambda b, d: np.concatenate([b, d]), axis=0)
    frames = net.op("Reshape", [net.x, dims], lambda a, d: a.reshape(d))  # [1,3,62]
    newest = net.op("Slice", [frames, net.const(np.array([2], np.int64), "s"), net.const(np.array([3], np.int64), "e"),
                              net.const(np.array([1], np.int64), "ax")], lambda f, s, e, a: f[:, 2:3, :])
    reversed_ = net.op("Slice", [frames, net.const(np.array([-1, 60], np.int64), "s"),
                                 net.const(np.array([-9223372036854775807, 0], np.int64), "e"),
                                 net.const(np.array([1, 2], np.int64), "ax"), net.const(np.array([-1, -3], np.int64), "st")],
                       lambda f, s, e, a, st: f[:, ::-1, 60:0:-3])  # [1,3,20]
    picked = net.op("Gather", [frames, net.const(np.array([[0, 33], [61, -1]], np.int64), "idx")],
                    lambda f, i: np.take(f, i, axis=2), axis=2)  # [1,3,2,2]
    mean = net.op("ReduceMean", [frames], lambda f: f.mean(axis=1, keepdims=True, dtype=np.float64).astype(np.float32),
                  axes=[1], keepdims=1)  # [1,1,62]
    total = net.op("ReduceSum", [newest, net.const(np.array([2], np.int64), "axes")],
                   lambda f, a: f.sum(axis=2, keepdims=False, dtype=np.float64).astype(np.float32), keepdims=0)  # [1,1]
    parts = net.op("Split", [newest, net.const(np.array([20, 42], np.int64), "split")],
                   lambda f, s: (f[:, :, :20], f[:, :, 20:]), outputs=2, axis=2)
    swapped = net.op("Transpose", [picked], lambda p: p.transpose(0, 3, 1, 2), perm=[0, 3, 1, 2])
    flat = [net.op("Flatten", [t], lambda a: a.reshape(a.shape[0], -1), axis=1)
            for t in (newest, reversed_, swapped, mean, parts[1])]
    squeezed = net.op("Squeeze", [parts[0], net.const(np.array([1], np.int64), "axes")], lambda a, ax: a.squeeze(1))
    joined = net.op("Concat", flat + [squeezed, total], lambda *xs: np.concatenate(xs, axis=1), axis=1)
    n = sum(net.vals[t][0].shape[1] for t in flat) + 20 + 1
    sm = net.op("Softmax", [joined], lambda a: f32(np.exp(a - a.max()) / np.exp(a - a.max()).sum()), axis=1)
    scaled = net.op("Mul", [sm, net.const(f32(100.0), "k")], lambda a, k: f32(a * k))
    both = net.op("Concat", [joined, scaled], lambda a, b: np.concatenate([a, b], axis=1), axis=1)
    y = gemm(net, both, 2 * n, ACTIONS)
    return net.reference(net.save(out, [(y, "actions", ["batch", ACTIONS])]), "actions")


def model_legacy_opset(out):
    """Opset 9 forms: Clip and Slice by attribute, Unsqueeze axes attribute, Softmax over the flattened tail."""
    net = Net("legacy_opset", 6, opset=9, obs_shape=(1, OBS))
    x = net.op("Clip", [net.x], lambda a: f32(np.clip(a, -1.0, 2.0)), min=-1.0, max=2.0)
    x = net.op("Slice", [x], lambda a: a[:, 6:], starts=[6], ends=[1000], axes=[1])  # [1,180]
    x = net.op("Unsqueeze", [x], lambda a: a[:, None, :], axes=[1])  # [1,1,180]
    x = net.op("Reshape", [x, net.const(np.array([1, 2, 90], np.int64), "shape")], lambda a, s: a.reshape(s))
    sm = net.op("Softmax", [x], lambda a: f32(np.exp(a - a.max()) / np.exp(a - a.max()).sum()), axis=1)
    flat = net.op("Flatten", [sm], lambda a: a.reshape(1, -1))
    y = net.op("Gemm", [flat, net.weights(180, ACTIONS, scale=5.0), net.vector(ACTIONS)], lambda a, w, b: f32(a @ w + b))
    return net.reference(net.save(out, [(y, "actions", [1, ACTIONS])]), "actions")


def erf_np(a):
    return f32(np.vectorize(math.erf)(a.astype(np.float64)))


# onnx op, attributes, numpy function, needs positive input
UNARY = [
    ("LeakyRelu", {"alpha": 0.1}, lambda a: np.where(a < 0, 0.1 * a, a), False),
    ("Selu", {}, lambda a: 1.0507009873554805 * np.where(a <= 0, 1.6732632423543772 * np.expm1(a), a), False),
    ("Celu", {"alpha": 1.5}, lambda a: np.maximum(0, a) + np.minimum(0, 1.5 * np.expm1(a / 1.5)), False),
    ("Sigmoid", {}, lambda a: 1.0 / (1.0 + np.exp(-a)), False),
    ("HardSigmoid", {"alpha": 0.3, "beta": 0.4}, lambda a: np.clip(0.3 * a + 0.4, 0, 1), False),
    ("HardSwish", {}, lambda a: a * np.clip(a / 6 + 0.5, 0, 1), False),
    ("Tanh", {}, np.tanh, False),
    ("Softplus", {}, lambda a: np.log1p(np.exp(a)), False),
    ("Softsign", {}, lambda a: a / (1 + np.abs(a)), False),
    ("Exp", {}, np.exp, False),
    ("Log", {}, np.log, True),
    ("Neg", {}, np.negative, False),
    ("Sqrt", {}, np.sqrt, True),
    ("Reciprocal", {}, lambda a: 1.0 / a, True),
    ("Abs", {}, np.abs, False),
    ("Erf", {}, None, False),
    ("Floor", {}, np.floor, False),
    ("Ceil", {}, np.ceil, False),
]


def model_unary(out, op, attrs, fn, positive, seed):
    net = Net("unary_" + op, seed, opset=14)
    h = gemm(net, net.x, OBS, ACTIONS)
    # Spread over about [-6, 6]; Exp stays in [-3, 3] so its float32 rounding stays small.
    k = 1.0 if op == "Exp" else 3.0
    h = net.op("Mul", [h, net.const(f32(k), "k")], lambda a, k: f32(a * k))
    if positive:
        h = net.op("Abs", [h], np.abs)
        h = net.op("Add", [h, net.const(f32(0.25), "k")], lambda a, k: f32(a + k))
    ref = erf_np if fn is None else (lambda a, f=fn: f32(f(a.astype(np.float64))))
    y = net.op(op, [h], ref, **attrs)
    return net.reference(net.save(out, [(y, "actions", ["batch", ACTIONS])]), "actions")


def model_binary_mix(out):
    """Broadcasting binary operators and the variadic ones, on hidden values."""
    net = Net("binary_mix", 40, opset=13)
    h = gemm(net, net.x, OBS, 2 * ACTIONS)
    m = net.op("Reshape", [h, net.const(np.array([2, ACTIONS], np.int64), "shape")], lambda a, s: a.reshape(s))
    col = net.const(f32(net.rng.standard_normal((2, 1))), "col")
    a = net.op("Mul", [m, col], lambda x, c: f32(x * c))  # [2,28] * [2,1]
    b = net.op("Pow", [net.op("Abs", [a], np.abs), net.const(np.array(2, np.int64), "two")],
               lambda x, e: f32(x.astype(np.float64) ** 2))
    c = net.op("Max", [a, b, net.const(f32(0.5), "k")], lambda x, y, k: f32(np.maximum(np.maximum(x, y), k)))
    d = net.op("Min", [a, net.const(f32(net.rng.standard_normal(ACTIONS)), "row")], lambda x, r: f32(np.minimum(x, r)))
    e = net.op("PRelu", [d, net.const(f32([[0.2], [0.05]]), "slope")], lambda x, s: f32(np.where(x < 0, s * x, x)))
    f = net.op("Mean", [c, e], lambda x, y: f32((x + y) / 2))
    g = net.op("Div", [net.const(f32(1.0), "one"), net.op("Add", [net.op("Abs", [f], np.abs), net.const(f32(1.0), "one")],
                                                     lambda x, k: f32(x + k))], lambda k, x: f32(k / x))
    y = net.op("ReduceMax", [g], lambda x: x.max(axis=0, keepdims=True), axes=[0], keepdims=1)
    y = net.op("LogSoftmax", [y], lambda x: f32(x - x.max() - np.log(np.exp(x - x.max()).sum())), axis=1)
    return net.reference(net.save(out, [(y, "actions", [1, ACTIONS])]), "actions")


def model_output_choice(out):
    """Several outputs of 28: without a "deterministic" one, "continuous_actions" wins over the first."""
    net = Net("output_choice", 41)
    a = gemm(net, net.x, OBS, ACTIONS)
    b = net.op("Tanh", [gemm(net, net.x, OBS, ACTIONS)], lambda v: f32(np.tanh(v.astype(np.float64))))
    path = net.save(out, [(a, "action_scores", ["batch", ACTIONS]), (b, "continuous_actions", ["batch", ACTIONS])])
    return net.reference(path, "continuous_actions")


def model_outputless_nodes(out):
    """Nodes without outputs compute nothing and are skipped (they once crashed the loader)."""
    net = Net("outputless_nodes", 42)
    net.nodes.append(helper.make_node("Split", [net.x], [], name="split_nothing", axis=1))
    net.nodes.append(helper.make_node("Constant", [], [], name="constant_nothing",
                                      value=numpy_helper.from_array(f32([1.0]))))
    y = gemm(net, net.x, OBS, ACTIONS)
    return net.reference(net.save(out, [(y, "actions", ["batch", ACTIONS])], check=False), "actions")


# ---- models that must not load ------------------------------------------------


def broken_models(out):
    broken = []

    net = Net("unknown_operator", 50)
    h = gemm(net, net.x, OBS, 16)
    seq = net.op("Reshape", [h, net.const(np.array([1, 1, 16], np.int64), "shape")], None)
    y = net.op("LSTM", [seq, net.const(f32(np.zeros((1, 4 * ACTIONS, 16))), "w"),
                        net.const(f32(np.zeros((1, 4 * ACTIONS, ACTIONS))), "r")], None, name="lstm_1", hidden_size=ACTIONS)
    y = net.op("Reshape", [y, net.const(np.array([1, ACTIONS], np.int64), "shape")], None)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", [1, ACTIONS])], check=False)),
                   "error": "unsupported operator 'LSTM' in node 'lstm_1'"})

    net = Net("no_observation_input", 51, obs_shape=("batch", 100))
    y = gemm(net, net.x, 100, ACTIONS)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", ACTIONS])])),
                   "error": "no input of 186 floats"})

    net = Net("no_action_output", 52)
    y = gemm(net, net.x, OBS, 27)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", 27])])),
                   "error": "no output of 28 floats"})

    net = Net("needs_other_input", 53)
    mask = helper.make_tensor_value_info("action_masks", TensorProto.FLOAT, ["batch", ACTIONS])
    net.vals["action_masks"] = None
    y = gemm(net, net.x, OBS, ACTIONS)
    y = net.op("Mul", [y, "action_masks"], None)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", ACTIONS])], [mask])),
                   "error": "needs input 'action_masks'"})

    net = Net("bad_weights", 54)
    w = net.weights(OBS, ACTIONS)
    y = net.op("MatMul", [net.x, w], None)
    # Weights that claim a shape their data does not fill.
    net.inits[-1].dims[0] = OBS + 1
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", ACTIONS])], check=False)),
                   "error": "needs"})

    net = Net("shape_mismatch", 55)
    y = net.op("MatMul", [net.x, net.weights(OBS - 1, ACTIONS)], None)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", ACTIONS])], check=False)),
                   "error": "matrix product"})

    net = Net("dangling_input", 56)
    y = net.op("Relu", ["nowhere"], None)
    broken.append({"name": net.name, "file": os.path.basename(net.save(out, [(y, "actions", ["batch", ACTIONS])], check=False)),
                   "error": "reads 'nowhere'"})
    return broken


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    models = [model_gemm_relu(out), model_matmul_tanh(out), model_gemm_attributes(out), model_normalised(out),
              model_shape_paths(out), model_legacy_opset(out), model_binary_mix(out), model_output_choice(out),
              model_outputless_nodes(out)]
    for i, (op, attrs, fn, positive) in enumerate(UNARY):
        models.append(model_unary(out, op, attrs, fn, positive, 100 + i))
    manifest = {"models": models, "broken": broken_models(out)}
    with open(os.path.join(out, "manifest.json"), "w") as f:
        json.dump(manifest, f)


if __name__ == "__main__":
    main()
