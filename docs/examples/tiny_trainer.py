#!/usr/bin/env python3
"""A trainer in a page: the trainer side of tarn's training link, standard library only.

    python3 docs/examples/tiny_trainer.py [--port 5000] [--steps 2000]

Listens on 127.0.0.1, waits for `tarn --batchmode --training`, answers every
decision with random scores for the 28 actions and prints what it saw: the
behaviours, the observation size and the rewards. A real trainer puts its
learning where `choose` is. See docs/TRAINING.md.
"""
import argparse
import json
import random
import socket


def choose(step):
    """The 28 action scores for one decision (the highest runnable action plays)."""
    return [random.uniform(-1.0, 1.0) for _ in range(28)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=5000)
    parser.add_argument("--steps", type=int, default=2000)
    args = parser.parse_args()

    server = socket.create_server(("127.0.0.1", args.port))
    print(f"listening on 127.0.0.1:{args.port}; start tarn --batchmode --training", flush=True)
    connection, _ = server.accept()
    reader = connection.makefile("r", encoding="utf-8")
    send = lambda message: connection.sendall((json.dumps(message) + "\n").encode())

    steps, rewarded, total, episodes = 0, 0, 0.0, 0
    for line in reader:
        message = json.loads(line)
        kind = message["type"]
        if kind == "hello":
            send({"type": "welcome", "version": message["version"]})
        elif kind == "behavior":
            print(f"behaviour {message['name']}: {message['observationSize']} observations x "
                  f"{message['stackedVectors']} stacked, {message['continuousActions']} actions", flush=True)
            send({"type": "ok"})
        elif kind == "step":
            steps += 1
            total += message["reward"]
            rewarded += message["reward"] != 0.0
            episodes += message["done"]
            continuous = [] if message["done"] else choose(message)
            send({"type": "actions", "agent": message["agent"], "continuous": continuous, "discrete": []})
            if steps == args.steps:
                break
        elif kind == "bye":
            break
    print(f"{steps} decisions, {rewarded} with a reward, reward sum {total:.3f}, {episodes} episode ends")
    connection.close()


if __name__ == "__main__":
    main()
