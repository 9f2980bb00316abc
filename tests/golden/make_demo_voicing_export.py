#!/usr/bin/env python3
"""Writes demo-voicing-export.txt: the voicing text export of the demo organ with the changes the
export test makes to it (see VoicingExportTest.cpp), written from the export's format and the demo
organ's lists, independently of the editor's code. Run it again only when the format changes."""

import pathlib

CRLF = "\r\n"

SECTIONS = [
    ("PEDAL", [
        ("Untersatz 32'", 0), ("Prinzipalbass 16'", 0), ("Subbass 16'", 0), ("Bourdon 16'", 0),
        ("Violonbass:16'", 0), ("Octavbass 8'", 0), ("Gedackt 8'", 0), ("Choralbass 4'", 0),
        ("Mixture IV", 1), ("Contra Bombarde 32'", 3), ("Posaune 16'", 3), ("Trompete 8'", 3),
        ("Cello", 5), ("Tuba", 5), ("Baroque", 4), ("Romantic", 4)]),
    ("GREAT", [
        ("Principal 16'", 0), ("Principal 8'", 0), ("Flute Harmonique 8'", 0), ("Gedackt 8'", 0),
        ("Gamba 8'", 0), ("Unda Maris 8'", 2), ("Octave 4'", 0), ("Spitzflote 4'", 0),
        ("Quinte 2 2/3'", 0), ("Superoctave 2'", 0), ("Mixtur V", 1), ("Kornett IV", 1),
        ("Contra Trompete 16'", 3), ("Trompete 8'", 3), ("Klarine 4'", 3), ("Harp", 5), ("String", 5),
        ("Baroque", 4), ("Romantic", 4)]),
    ("SWELL", [
        ("Bourdon 16'", 0), ("Geigen Prinzipal 8'", 0), ("Rohrgedackt 8'", 0), ("Viola di Gamba 8'", 0),
        ("Vox Celeste 8'", 0), ("Oktave 4'", 0), ("Rohrflote 4'", 0), ("Salicet 4", 0),
        ("Nasard 2 2/3'", 2), ("Block Flote 2'", 0), ("Terz 1 3/5'", 0), ("Plein Jeu IV", 1),
        ("Fagott 16'", 3), ("Trompete 8'", 3), ("Oboe 8'", 3), ("Voce Umana 8'", 3), ("Clairon 4'", 3),
        ("Chimes", 5), ("Oboe", 5), ("Baroque", 4), ("Romantic", 4)]),
    ("CHOIR", [
        ("Rohrgedackt 8'", 0), ("Quintadena 8'", 0), ("Principal 4'", 0), ("Gedacktflote 4'", 0),
        ("Octave 2'", 0), ("Sesquialtera II", 1), ("Quinte 1 1/3'", 0), ("Sifflote 1'", 0),
        ("Sharff III", 1), ("Dulzian 16'", 3), ("Cromorne 8", 3), ("Piano", 5), ("Harpsicord", 5),
        ("Baroque", 4), ("Romantic", 4)]),
]

TREMULANTS = ["Off", "1st", "1st-auto", "2nd", "2nd-auto", "3rd", "3rd-auto", "4th", "4th-auto"]
CELESTES = ["Original", "A+", "A-", "B+", "B-", "C+", "C-"]
LAYOUTS = ["C - C#", "C# - C", "LEFT WING", "RIGHT WING", "CUSP", "DOUBLE CUSP", "DOUBLE WING", "LEFT",
           "RIGHT", "CENTER", "POLY", "OFF"]
EXT_LAYOUTS = ["C - C#", "C# - C", "LEFT WING", "RIGHT WING", "CUSP", "DOUBLE CUSP", "DOUBLE WING", "POLY",
               "MONO", "OFF"]
PITCHES = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]

TITLES = ["Stop", "Voice", "ID", "Volume", "Lo Keys", "Hi Keys", "Attack", "Lo Keys", "Hi Keys",
          "Rel.Detune", "Wavering", "Chiff", "Character/Ranks Bal", "Lo Keys", "Hi Keys", "Noise",
          "Lo Keys", "Hi Keys", "Tremulant", "Trem.Sens.", "Celeste Type", "Celeste Depth", "Ens. Rescale",
          "Freq.Skew", "Brilliance", "Ranks Swirl", "Int.Wind", "Ext.Wind1", "Ext.Wind2", "Orch.Vol1",
          "Orch.Bril1", "Oct.Shift1", "Sus.Ped1", "Sus.Pan1", "Orch.Vol2", "Orch.Bril2", "Oct.Shift2",
          "Sus.Ped2", "Sus.Pan2", "SplitKey"]


def default_params():
    p = [0] * 56
    p[0], p[1], p[7] = 30, 96, 8
    for i in range(9, 24):
        p[i] = 64
    p[24] = 65
    for i in range(25, 40):
        p[i] = 64
    p[40], p[41], p[42] = 12, 64, 64
    p[47], p[49] = 0, 65
    return p


def key_name(note):
    if not 30 <= note <= 101:
        return ""
    return PITCHES[note % 12] + str(note // 12 - 1)


def number(value):
    text = ("%.2f" % value).rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def table_entry(table, index):
    return table[index] if 0 <= index < len(table) else ""


def cell(text):
    return text.ljust(32)


def external(p, w):
    layout = p[3 + w]
    if layout == 9:
        return "OFF"
    return table_entry(EXT_LAYOUTS, layout).ljust(12) + " p1: " + number(p[5 + w] * 0.25) + \
        " - p2: " + number(p[7 + w] * 0.25)


def row(name, voice, voice_id, p):
    half = lambda b: number((b - 64) * 0.5)
    plain = lambda b: str(b - 64)
    cells = [name, voice, voice_id, half(p[9]), half(p[11]), half(p[10])]
    cells += [plain(p[i]) for i in range(12, 24)]
    cells += [table_entry(TREMULANTS, p[24] - 64), plain(p[25]), table_entry(CELESTES, p[26] - 64)]
    cells += [plain(p[i]) for i in range(27, 32)]
    cells += [table_entry(LAYOUTS, p[2]), external(p, 0), external(p, 1)]
    cells += [half(p[32]), plain(p[34]), plain(p[38]), plain(p[36]), plain(p[41])]
    cells += [half(p[33]), plain(p[35]), plain(p[39]), plain(p[37]), plain(p[42])]
    cells += [key_name(p[40])]
    assert len(cells) == 40
    return "".join(cell(c) for c in cells) + CRLF


def main():
    stops = []
    for section, entries in SECTIONS:
        for name, _family in entries:
            i = len(stops)
            stops.append({"name": name, "voice": name + " A", "id": str(1100 + i), "params": default_params()})

    # The test's changes to the demo organ.
    stops[0]["params"][9], stops[0]["params"][11], stops[0]["params"][10] = 61, 64, 88
    stops[1]["params"][26], stops[1]["params"][28], stops[1]["params"][40] = 66, 68, 60
    stops[2]["params"][3], stops[2]["params"][5], stops[2]["params"][7] = 4, 8, 14
    stops[2]["params"][4] = 9
    stops[3]["params"][4], stops[3]["params"][6], stops[3]["params"][8] = 5, 127, 127
    stops[4]["voice"], stops[4]["id"] = "", ""
    stops[5]["params"][32], stops[5]["params"][33], stops[5]["params"][36] = 70, 57, 65
    stops[6]["params"][5], stops[6]["params"][7] = 1, 31
    stops[7]["params"][24], stops[7]["params"][26] = 63, 71
    sections = SECTIONS + [("ECHO", [])]

    out = "*" * 1258 + CRLF
    out += "OrvanePlus Editor\tNorvi 400 - DEMO\tStandard EU\tDemo PS" + CRLF
    out += "*" * 1258 + CRLF
    first = 0
    for section, entries in sections:
        out += CRLF + "=" * 24 + CRLF + "SECTION: " + section + CRLF + "=" * 24 + CRLF
        out += "".join(cell(t) for t in TITLES) + CRLF
        out += "-" * 1258 + CRLF
        for stop in stops[first:first + len(entries)]:
            out += row(stop["name"], stop["voice"], stop["id"], stop["params"])
        first += len(entries)

    path = pathlib.Path(__file__).with_name("demo-voicing-export.txt")
    path.write_bytes(out.encode("utf-8"))


if __name__ == "__main__":
    main()
