#!/usr/bin/env python3
"""A host process of the KINU SDK Module, speaking its stdio protocol.

Starts `kinu_module --channel stdio`, sends one configuration ("getResult"),
prints every message the module sends, answers its "receiveResult" and
"reportError" calls and ends when the module has gone (it exits after asking
to be dismissed). Only the Python standard library is used.

    examples/stdio_host.py [--module build/bin/kinu_module] [--config FILE]
                           [--leave user|close|eof]

How the module is left once it is configured: by the user (its close
control, the default), by the host's "close" call, or by the end of the
module's stdin (as when the host process goes). Each way, the module sends
its counters ("receiveResult"), asks to be dismissed and exits.

The protocol: one JSON object per line on the module's stdin and stdout; see
docs/host-integration.md.
"""

import argparse
import json
import subprocess
import sys

DEFAULT_CONFIGURATION = {"startingPage": "movement-health-dashboard"}


def compact(message):
    return json.dumps(message, separators=(",", ":"))


class ModuleProcess:
    """The module as a child process and the two ends of its protocol."""

    def __init__(self, program):
        self.process = subprocess.Popen(
            [program, "--channel", "stdio"],
            stdin=subprocess.PIPE,
            stdout=subprocess.PIPE,
            text=True,
            encoding="utf-8",
            bufsize=1,
        )

    def send(self, message):
        """Writes one line to the module; False once the module has gone."""
        try:
            self.process.stdin.write(compact(message) + "\n")
            self.process.stdin.flush()
            return True
        except (BrokenPipeError, ValueError):
            return False

    def messages(self):
        """Each line the module writes, as (text, decoded object or None)."""
        for line in self.process.stdout:
            text = line.rstrip("\n")
            try:
                message = json.loads(text)
            except ValueError:
                message = None
            yield text, message if isinstance(message, dict) else None

    def close_input(self):
        """Ends the module's stdin: the module takes it as the host gone."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass

    def finish(self):
        self.close_input()
        return self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--module", default="build/bin/kinu_module",
                        help="the desktop module executable")
    parser.add_argument("--config", help="a file with the configuration JSON")
    parser.add_argument("--leave", choices=["user", "close", "eof"], default="user",
                        help="who leaves the module once it is configured")
    args = parser.parse_args()

    if args.config:
        with open(args.config, encoding="utf-8") as file:
            configuration = file.read()
    else:
        configuration = compact(DEFAULT_CONFIGURATION)

    module = ModuleProcess(args.module)
    # The configuration travels as one string argument, not as an object.
    module.send({"id": 1, "method": "getResult", "arguments": configuration})

    for text, message in module.messages():
        print("module:", text, flush=True)
        if message is None:
            continue
        method = message.get("method")
        if method == "receiveResult":
            usage = json.loads(message.get("arguments", "{}"))
            print("usage:", compact(usage), flush=True)
            if "id" in message:
                module.send({"id": message["id"], "result": None})
        elif method == "reportError":
            error = message.get("arguments") or {}
            print("error shown:", error.get("kind"), "-", error.get("message"), flush=True)
            if "id" in message:
                module.send({"id": message["id"], "result": None})
        elif method == "dismiss":
            print("dismissed", flush=True)
        elif message.get("id") == 1 and method is None:
            if "error" in message:
                print("configuration refused:", compact(message["error"]), flush=True)
                continue
            print("configured", flush=True)
            if args.leave == "close":
                module.send({"id": 2, "method": "close"})
            elif args.leave == "eof":
                module.close_input()

    status = module.finish()
    print("module exited with status", status, flush=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
