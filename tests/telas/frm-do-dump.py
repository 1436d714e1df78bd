#!/usr/bin/env python3
"""Writes the form resource of a form from the dump of the form as its code builds it.

    frm-do-dump.py DUMP [--base BASE_DUMP] [--recurso NOME] > NOME.frm

DUMP is a fixture of tests/telas/dumps (the form as made: `<form>.criado.txt` where there is one).
With --base, the dump of the base form as made: the resource then declares only what the
descendant adds and changes (`inherited` blocks), and names the base's resource
(`inherits <base>`, the base dump's form name).

What the resource cannot say is reported on standard error, to be settled by hand:
- events bound by code without a handler's name ("(code)"): bind them by name in code first (or
  give them a published handler), record the dumps again, then convert;
- the update objects and databases the dump writes without a component name (placeholders
  `Upd_<dataset>` and `Database1` are used);
- a base property that the descendant takes back to its default (a resource cannot unset).
The `qt` lines of the dump are not part of the resource: what they say must follow from the
properties written (or stay in the form's code); the dump test shows whether it does.
"""
import argparse
import re
import sys

# Properties that a resource does not set: the window's place comes from the window system, the
# read-only ones are read by the dump only, datasets open at run time.
SKIPPED = {"ActiveLanguage", "FileName", "LanguageIndex"}
ROOT_SKIPPED = {"Bounds"}


def split_props(text):
    """Splits 'A = 1; B = "x; y"' at the '; ' outside quotes."""
    parts, cur, quoted, i = [], "", False, 0
    while i < len(text):
        c = text[i]
        if c == "\\" and quoted:
            cur += text[i:i + 2]
            i += 2
            continue
        if c == '"':
            quoted = not quoted
        if not quoted and text.startswith("; ", i):
            parts.append(cur)
            cur = ""
            i += 2
            continue
        cur += c
        i += 1
    if cur:
        parts.append(cur)
    out = []
    for p in parts:
        k, _, v = p.partition(" = ")
        out.append((k, v))
    return out


class Component:
    def __init__(self, cls, name, parent, props):
        self.cls, self.name, self.parent, self.props = cls, name, parent, props
        self.children = []


def read_dump(path):
    comps, order, datasets, databases = {}, [], [], []
    root = None
    current = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("  "):
                if current is not None and isinstance(current, dict):
                    current["lines"].append(line.strip())
                continue
            head, _, props = line.partition(": ")
            if line.endswith(":") and not props:
                head = line[:-1]
            words = head.split(" ")
            if words[0] == "dataset":
                current = {"name": words[1], "cls": words[2], "props": split_props(props), "lines": []}
                datasets.append(current)
                continue
            if words[0] == "database":
                current = {"name": words[1], "props": split_props(props), "lines": []}
                databases.append(current)
                continue
            current = None
            cls, name = words[0], words[1]
            parent = words[3] if len(words) >= 4 and words[2] == "in" else None
            c = Component(cls, name, parent, split_props(props))
            comps[name] = c
            order.append(c)
            if root is None:
                root = c
    for c in order[1:]:
        comps[c.parent].children.append(c)
    return root, comps, datasets, databases


def warn(text):
    print("frm-do-dump: " + text, file=sys.stderr)


def prop_lines(c, props, indent, is_root):
    out = []
    for k, v in props:
        if k in SKIPPED or (is_root and k in ROOT_SKIPPED):
            continue
        if v == "(code)":
            warn(f"{c.name}.{k} is bound by code without a handler's name")
            continue
        if v == "(none)":
            warn(f"{c.name}.{k} holds nothing here but something in a fresh component: set it in code")
            continue
        if k == "Column" or k == "Band":
            out += list_lines(k, v, indent)
            continue
        if k == "Text" and v.startswith("{"):  # a translation's texts: one statement a text
            out += [f"{indent}Text = {item}" for item in text_items(v)]
            continue
        out.append(f"{indent}{k} = {v}")
    return out


def text_items(value):
    """The texts of a translation as the dump writes them: {"B_Sair", "Caption", "&Sair", ...}, ..."""
    return re.findall(r'\{((?:[^"}]|"(?:[^"\\]|\\.)*")*)\}', value)


def list_lines(key, value, indent):
    """Columns and bands as the dump writes them: {"FIELD" Title "x" Width 10 Hidden ...}, ..."""
    out = []
    for item in re.findall(r'\{((?:[^"}]|"(?:[^"\\]|\\.)*")*)\}', value):
        tokens = re.findall(r'"(?:[^"\\]|\\.)*"|[^\s,]+', item)
        first = [tokens.pop(0)]
        if key == "Column" and tokens and tokens[0].startswith('"'):  # a view's column: caption, field
            first.append(tokens.pop(0))
        out.append(f"{indent}{key} = {', '.join(first)}")
        while tokens:
            t = tokens.pop(0)
            if t in ("Title", "Width", "Band") and tokens:
                name = {"Band": "BandIndex"}.get(t, t)
                out.append(f"{indent}{key}.{name} = {tokens.pop(0)}")
            elif t == "Hidden":
                out.append(f"{indent}{key}.Visible = False")
            elif t.startswith("Title") or t.startswith("Header"):
                which = "TitleAlignment" if t.startswith("Title") else "HeaderAlignment"
                out.append(f"{indent}{key}.{which} = {t[5:] if t.startswith('Title') else t[6:]}")
            elif t.startswith("ta"):
                out.append(f"{indent}{key}.Alignment = {t}")
            elif t.startswith("so"):
                out.append(f"{indent}{key}.SortOrder = {t}")
            elif t.startswith("CheckBox("):
                warn(f"a check-box column ({item}): write its CheckBox properties by hand")
            else:
                warn(f"{key} item part '{t}' not understood")
    return out


def dataset_lines(d, indent):
    out = [f"{indent}{d['cls']} {d['name']}"]
    inner = indent + "  "
    for k, v in d["props"]:
        if k == "Active":
            continue
        if v == "(code)":
            warn(f"{d['name']}.{k} is bound by code without a handler's name")
            continue
        out.append(f"{inner}{k} = {v}")
    update = []
    for line in d["lines"]:
        if line.startswith("SQL = "):
            for text in re.findall(r'"(?:[^"\\]|\\.)*"', line[6:]):
                out.append(f"{inner}SQL = {text}")
        elif line.startswith("param "):
            m = re.match(r"param (\S+): (\S+) (\S+)", line)
            if m and m.group(2) != "ftUnknown":
                out.append(f'{inner}Param = "{m.group(1)}", {m.group(2)}')
        elif line.startswith("update "):
            update.append(line[7:])
    if update:
        name = f"Upd_{d['name']}"
        warn(f"{d['name']} has an update object: named {name} here, rename it as the code names it")
        out.append(f"{inner}UpdateObject = {name}")
    out.append(f"{indent}end")
    if update:
        out.append(f"{indent}TUpdateSQL Upd_{d['name']}")
        for u in update:
            k, _, v = u.partition(" = ")
            for text in re.findall(r'"(?:[^"\\]|\\.)*"', v):
                out.append(f"{inner}{k} = {text}")
        out.append(f"{indent}end")
    return out


def made_by_parent(c, comps):
    """A component that its parent makes itself (a control grid's row panel)."""
    parent = comps.get(c.parent)
    return parent is not None and parent.cls == "TDBCtrlGrid" and c.name == parent.name + "Panel"


def emit(c, base, indent, out, comps=None):
    if comps is not None and made_by_parent(c, comps):
        body = prop_lines(c, c.props, indent + "  ", False)
        sub = []
        for child in c.children:
            emit(child, base, indent + "  ", sub, comps)
        out.append(f"{indent}inherited {c.name}")
        out += body + sub
        out.append(f"{indent}end")
        return
    if base and c.name in base:
        b = base[c.name]
        before = dict(b.props)
        changed = [(k, v) for k, v in c.props if before.get(k) != v]
        if "Text" in before:  # the texts the base declares already are inherited
            changed = [(k, v if k != "Text" else ", ".join(
                "{" + t + "}" for t in text_items(v) if t not in text_items(before["Text"]))) for k, v in changed]
            changed = [(k, v) for k, v in changed if v]
        for k in before:
            if k not in dict(c.props):
                warn(f"{c.name}.{k} is back to its default in the descendant: set it in code")
        body = prop_lines(c, changed, indent + "  ", False)
        sub = []
        for child in c.children:
            emit(child, base, indent + "  ", sub, comps)
        if body or sub:
            out.append(f"{indent}inherited {c.name}")
            out += body + sub
            out.append(f"{indent}end")
        return
    out.append(f"{indent}{c.cls} {c.name}")
    out += prop_lines(c, c.props, indent + "  ", False)
    for child in c.children:
        emit(child, base, indent + "  ", out, comps)
    out.append(f"{indent}end")


def main():
    a = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    a.add_argument("dump")
    a.add_argument("--base")
    a.add_argument("--recurso", help="the resource's name (default: the form's name)")
    args = a.parse_args()
    root, comps, datasets, databases = read_dump(args.dump)
    base = None
    header = f"form {args.recurso or root.name} {root.cls}"
    if args.base:
        broot, base, bdatasets, _ = read_dump(args.base)
        header += f" inherits {broot.name}"
        datasets = [d for d in datasets if d["name"] not in {b['name'] for b in bdatasets}]
        base = {k: v for k, v in base.items() if k != broot.name}
        base_root_props = dict(broot.props)
        root.props = [(k, v) for k, v in root.props if base_root_props.get(k) != v]
    out = [header]
    # The root's properties, then the datasets (first: the data sources name them), then the tree.
    out += prop_lines(root, root.props, "  ", True)
    for d in datasets:
        out += dataset_lines(d, "  ")
    for d in databases:
        warn(f"database {d['name']}: the component is named Database1 here, rename it as the code names it")
        out.append("  TDatabase Database1")
        out.append(f'    DatabaseName = "{d["name"]}"')
        for k, v in d["props"]:
            if k == "Connected" or v == "(code)":
                continue
            out.append(f"    {k} = {v}")
        out.append("  end")
    for child in root.children:
        emit(child, base, "  ", out, comps)
    out.append("end")
    print("\n".join(out))


if __name__ == "__main__":
    main()
