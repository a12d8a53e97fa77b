#!/usr/bin/env python3
"""Writes devtools/result_fields.inc: a Print overload per data class that
the calculation tool lists, putting every public data member and then every
public value-returning const getter without arguments, in declaration order
(the caller names the object), and the list of those classes for the test
that holds the listing against the records. Run it again when a listed
class gains or loses a member:
    python3 devtools/gen_result_fields.py
"""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# Class, header. Nested member classes must come before their owners.
CLASSES = [
    ("CDataSDItem", "core/catalogue/data_sd_list.h"),
    ("CDataRTFrameItem", "core/catalogue/data_rtframe_list.h"),
    ("CDataTikei", "core/data/data_tikei.h"),
    ("CDataNoriwaku", "core/data/data_noriwaku.h"),
    ("CDataYokusi", "core/data/data_yokusi.h"),
    ("CDataKajyu", "core/data/data_kajyu.h"),
    ("CDataMmtSdr", "core/data/data_mmtsdr.h"),
    ("CDataSyousa", "core/data/data_syousa.h"),
    ("CDataRockbolt", "core/data/data_rockbolt.h"),
    ("CDataAnchor", "core/data/data_anchor.h"),
    ("CDataTeityaku", "core/data/data_teityaku.h"),
    ("CDataPlate", "core/data/data_plate.h"),
    ("CDataAncBar", "core/data/data_ancbar.h"),
    ("CDataKekkaTekkin", "core/data/data_kekka_tekkin.h"),
    ("CDataTugite", "core/data/data_tugite.h"),
    ("CDataKekkaLine", "core/data/data_kekka_line.h"),
    ("CDataKekkaLineSeinou", "core/data/data_kekka_line_seinou.h"),
    ("CDataKekkaKaniFukituke", "core/data/data_kekka_kani_fukituke.h"),
    ("CDataKekka", "core/data/data_kekka.h"),
    ("CDataSeinouKeisuu", "core/data/data_seinou_keisuu.h"),
    ("CDataKentouKekka", "core/data/data_kentou_kekka.h"),
    ("CDataKentou", "core/data/data_kentou.h"),
    ("CDataGTFHoukaiInf", "core/data/data_gtf_houkai_inf.h"),
    ("CDataGTFTikei", "core/data/data_gtf_tikei.h"),
    ("CDataGTFSyousa", "core/data/data_gtf_syousa.h"),
    ("CDataGTFKekkaItem", "core/data/data_gtf_kekka_item.h"),
]
PLAIN = {"double", "int16_t", "int32_t", "std::string", "bool", "SpanCount", "MLength"}
MEMBER = re.compile(r"^\s+([A-Za-z_:][A-Za-z0-9_:<>, ]*?)\s+([A-Za-z_][A-Za-z0-9_]*)\s*(=[^;]*|\{[^;]*\})?;")


def class_body(text, name):
    m = re.search(r"\nclass " + name + r"\b[^{;]*\{", text)
    if not m:
        raise SystemExit(name + " not found")
    depth, i = 1, m.end()
    while depth:
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        i += 1
    return text[m.end():i - 1]


# Lists a getter hands out, printed by their count and items.
LISTS = {"CDataSDList", "CDataRTFrameList"}
# A getter: "double Tsa_N() const;", "const MLength& HoukaiH() const;",
# "const CDataSDList& RTFrameSDData() const".
# Predicates on the inputs ("CheckDataInput") are no results and stay out.
NOT_RESULT = re.compile(r"^CheckData")
GETTER = re.compile(r"^\s+(?:const\s+)?(double|int16_t|int32_t|bool|std::string|MLength|" + "|".join(sorted(LISTS)) + r")\s*&?\s+([A-Za-z_][A-Za-z0-9_]*)\(\)\s*const\b")
ALIAS = re.compile(r"^\s+using\s+(\w+)\s*=\s*(std::array<[^;]+>)\s*;")


def members(body, known):
    aliases = {}
    for line in body.split("\n"):
        m = ALIAS.match(line)
        if m:
            aliases[m.group(1)] = m.group(2)
    out, getters, public, depth = [], [], False, 0
    for line in body.split("\n"):
        stripped = line.strip()
        if depth == 0 and stripped in ("public:", "private:", "protected:"):
            public = stripped == "public:"
        code = line.split("//")[0]
        g = GETTER.match(code)
        if depth == 0 and public and g and not NOT_RESULT.match(g.group(2)):
            getters.append(g.group(2) + "()")
        if depth == 0 and public and "(" not in code and not stripped.startswith(("static", "using", "friend", "enum", "struct", "class")):
            m = MEMBER.match(code)
            if m:
                typ, name = m.group(1).strip(), m.group(2)
                typ = aliases.get(typ, typ)
                arr = re.fullmatch(r"std::array<(.+),\s*(\w+)>", typ)
                elem = arr.group(1).strip() if arr else typ
                if elem in PLAIN or elem in known:
                    out.append((name, bool(arr)))
        depth += code.count("{") - code.count("}")
    return out, getters


def main():
    known = {c for c, _ in CLASSES}
    lines = ["// Written by devtools/gen_result_fields.py from the data-class headers; do not edit.", ""]
    for cls, _ in CLASSES:
        lines.append(f"void Print(Out& out, const {cls}& d);")
    lines.append("")
    for cls, header in CLASSES:
        with open(os.path.join(ROOT, header), encoding="utf-8") as f:
            fields, getters = members(class_body(f.read(), cls), known)
        lines.append(f"void Print(Out& out, const {cls}& d) {{")
        for name, is_array in fields:
            if is_array:
                lines.append(f'  for (std::size_t i = 0; i < d.{name}.size(); ++i) out.Put("{name}", i, d.{name}[i]);')
            else:
                lines.append(f'  out.Put("{name}", d.{name});')
        for call in getters:
            lines.append(f'  out.Put("{call[:-2]}", d.{call});')
        lines.append("}")
        lines.append("")
    lines.append("// Every listed class, for X(class).")
    lines.append("#define TARVO_RESULT_CLASSES(X) " + " ".join(f"X({c})" for c, _ in CLASSES))
    lines.append("")
    with open(os.path.join(ROOT, "devtools/result_fields.inc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


main()
