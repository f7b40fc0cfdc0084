#!/usr/bin/env python3
"""Prints, for each layer and program declared in CMakeLists.txt, the layers its files
include (resolved as cmake/CheckLayers.cmake resolves them), which is what its USES
list needs, and says where a declared list differs. Exits 1 when one does.
Usage: tools/layer_uses.py [checkout, default: the one this script is in]"""
import os
import re
import sys

top = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
src = os.path.join(top, "src")
cmake = re.sub(r"#.*", "", open(os.path.join(top, "CMakeLists.txt")).read())
keywords = {"FLAT", "USES", "LIBS", "PROGRAMS"}


def arguments(call):
    words = call.split()
    named, key = {}, None
    for word in words[2:]:
        if word in keywords:
            key = word
            named.setdefault(key, [])
        elif key:
            named[key].append(word)
    return words[0], words[1], named


layers = []  # (target, folder, flat, files, declared uses)
for call in re.findall(r"fieldwork_layer\(([^)]*)\)", cmake):
    target, folder, named = arguments(call)
    root = os.path.join(src, folder)
    files = []
    for dirpath, dirs, names in os.walk(root):
        if "FLAT" in named:
            dirs[:] = []
        files += [os.path.join(dirpath, n) for n in names
                  if n.endswith((".h", ".cpp")) and not (dirpath == root and n in named.get("PROGRAMS", []))]
    layers.append((target, folder, "FLAT" in named, files, named.get("USES", [])))
for call in re.findall(r"fieldwork_program\(([^)]*)\)", cmake):
    target, source, named = arguments(call)
    layers.append((target, None, False, [os.path.join(src, source)], named.get("USES", [])))


def owner(header):
    best = None
    for target, folder, flat, _, _ in layers:
        if folder is None:
            continue
        inside = os.path.dirname(header) == folder if flat else header.startswith(folder + "/")
        if inside and (best is None or len(folder) > len(best[1])):
            best = (target, folder)
    return best[0] if best else None


include = re.compile(r'^[ \t]*#[ \t]*include[ \t]*(?:"([^"]+)"|<([^>]+)>)', re.M)
order = [layer[0] for layer in layers]
differs = False
for target, folder, flat, files, declared in layers:
    used = set()
    for path in files:
        for quoted, angled in include.findall(open(path).read()):
            candidates = [os.path.join(os.path.dirname(path), quoted), os.path.join(src, quoted)] if quoted \
                else [os.path.join(src, angled)]
            for candidate in candidates:
                if os.path.isfile(candidate):
                    header = os.path.relpath(os.path.normpath(candidate), src)
                    layer = None if header.startswith("..") else owner(header)
                    if layer and layer != target:
                        used.add(layer)
                    break
    needed = sorted(used, key=order.index)
    note = ""
    if set(needed) != set(declared):
        differs = True
        note = "    # declared: " + " ".join(declared)
    print(f"{target} USES {' '.join(needed)}{note}")
sys.exit(1 if differs else 0)
