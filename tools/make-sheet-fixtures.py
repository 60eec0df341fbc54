#!/usr/bin/python3
"""Writes the workbook fixtures of tests/data/sheet and the xlsx fuzz corpus.

The workbooks come from writers other than ours: openpyxl, LibreOffice (the .xls files and
an xlsx with calculated formulas) and a few packages put together here by hand for what
neither writes (inline strings, cells without addresses, damaged files). Run it once and
commit what it writes; CI does not run it:

    /usr/bin/python3 tools/make-sheet-fixtures.py
(needs python3-openpyxl and LibreOffice's soffice.)
"""

import datetime as dt
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile

import openpyxl
from openpyxl.utils.datetime import CALENDAR_MAC_1904

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "tests", "data", "sheet")
CORPUS = os.path.join(ROOT, "fuzz", "sheet", "corpus", "xlsx_reader")


def types_workbook(path):
    """Every kind of value; the active sheet is the second of three."""
    wb = openpyxl.Workbook()
    first = wb.active
    first.title = "Kapak"
    first["A1"] = "yanlış sayfa"
    ws = wb.create_sheet("Veri")
    wb.create_sheet("Son")["A1"] = "son sayfa"
    wb.active = 1
    first.sheet_view.tabSelected = False
    ws.sheet_view.tabSelected = True
    rows = [
        ("metin sayı gibi", "00123", None),
        ("ondalık", 1250.5, None),
        ("0.1+0.2", 0.1 + 0.2, None),
        ("tarih", dt.date(2024, 3, 15), "dd.mm.yyyy"),
        ("tarih saat", dt.datetime(2024, 3, 15, 14, 30), "dd.mm.yyyy hh:mm"),
        ("gece yarısı", dt.datetime(2024, 3, 15), "dd.mm.yyyy hh:mm"),
        ("hazır tarih biçimi", dt.date(2024, 3, 15), "mm-dd-yy"),
        ("saat", dt.time(14, 30, 5), "hh:mm:ss"),
        ("mantıksal", True, None),
        ("türkçe", "Şişli İĞDIR ığüşöç", None),
        ("eksi tamsayı", -42, None),
        ("büyük", 1e20, None),
        ("küçük", 0.000012, None),
        ("17 hane", 123456789012345678, None),
        ("boşluklu", "  boşluk  ", None),
        ("binlik biçimli", 1250.5, "#,##0.00"),
        ("1 Ocak 1900", dt.date(1900, 1, 1), "dd.mm.yyyy"),
        ("1 Mart 1900", dt.date(1900, 3, 1), "dd.mm.yyyy"),
        ("virgüllü metin", "1250,5", None),
        ("hata", "#N/A", None),
        ("yüzde", 0.125, "0.00%"),
        ("bilimsel", 12345.678, "0.00E+00"),
        ("tırnaklı biçim", 7, '0" gün"'),
        ("formül", "=B3*2", None),
    ]
    ws.append(["Açıklama", "Değer"])
    for label, value, fmt in rows:
        ws.append([label, value])
        if fmt:
            ws.cell(row=ws.max_row, column=2).number_format = fmt
    # A styled cell without a value is no value.
    ws["D5"].number_format = "dd.mm.yyyy"
    wb.save(path)


def rows_workbook(path):
    """The row loop: gaps of 7 and 8 empty rows, a row with only column 3, a blank text."""
    wb = openpyxl.Workbook()
    ws = wb.active
    ws.title = "Liste"
    data = {
        1: ["Sıra", "BARKOD No", "Açıklama"],
        2: [1, "B1", "a"],
        3: [2, "B2", "b"],
        4: [3, "B3", None],
        5: [None, None, "yalnız 3"],
        13: [4, "B4", None],
        14: ["   ", None, None],
        22: [5, "B5", None],
        31: [6, "B6", None],
    }
    for r, values in data.items():
        for c, v in enumerate(values, start=1):
            if v is not None:
                ws.cell(row=r, column=c, value=v)
    wb.save(path)


def strings_workbook(path):
    """Enough text for the .xls string table to run over several records, 8- and 16-bit mixed,
    and a formula that gives text."""
    wb = openpyxl.Workbook()
    ws = wb.active
    for i in range(1, 1201):
        ws.cell(row=i, column=1, value=string_of_row(i))
    ws["B1"] = '=A1&"!"'
    wb.save(path)


def string_of_row(i):
    return ("satır %d " % i) + ("ĞÜŞİÖÇ ğüşıöç" if i % 3 == 0 else "plain ascii text") * (1 + i % 4)


def date1904_workbook(path):
    wb = openpyxl.Workbook()
    wb.epoch = CALENDAR_MAC_1904
    ws = wb.active
    ws["A1"] = dt.date(2024, 3, 15)
    ws["A1"].number_format = "dd.mm.yyyy"
    ws["A2"] = dt.datetime(2000, 1, 1, 6, 0)
    ws["A2"].number_format = "dd.mm.yyyy hh:mm"
    wb.save(path)


CONTENT_TYPES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>"""
ROOT_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
</Relationships>"""
WORKBOOK = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<workbookPr date1904="{date1904}"/>
<sheets><sheet name="Elle" sheetId="1" r:id="rId1"/></sheets>
</workbook>"""
WORKBOOK_RELS = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>"""
SHARED = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="2" uniqueCount="2">
<si><t>düz</t></si>
<si><r><rPr><b/></rPr><t xml:space="preserve">kalın </t></r><r><t>ve düz</t></r><rPh sb="0" eb="1"><t>okunuş</t></rPh></si>
</sst>"""
STYLES = """<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="1"><numFmt numFmtId="164" formatCode="[$-41F]dd\\.mm\\.yyyy;@"/></numFmts>
<cellXfs count="3"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="14"/></cellXfs>
</styleSheet>"""


def handmade(path, sheet_xml, date1904=0, shared=SHARED, styles=STYLES, workbook=None,
             drop=(), method=zipfile.ZIP_DEFLATED, workbook_rels=WORKBOOK_RELS):
    parts = {
        "[Content_Types].xml": CONTENT_TYPES,
        "_rels/.rels": ROOT_RELS,
        "xl/workbook.xml": workbook or WORKBOOK.format(date1904=date1904),
        "xl/_rels/workbook.xml.rels": workbook_rels,
        "xl/sharedStrings.xml": shared,
        "xl/styles.xml": styles,
        "xl/worksheets/sheet1.xml": sheet_xml,
    }
    with zipfile.ZipFile(path, "w", method) as z:
        for name, text in parts.items():
            if name not in drop:
                z.writestr(name, text)


def sheet(rows_xml):
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
            "<sheetData>" + rows_xml + "</sheetData></worksheet>")


# Inline strings, formula strings, errors, booleans, ISO dates, cells and rows without
# addresses, escaped control characters, rich text, a 1904 workbook's dates.
HANDMADE_ROWS = (
    '<row r="1"><c r="A1" t="inlineStr"><is><t>satır içi</t></is></c>'
    '<c r="B1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>'
    '<row r="2"><c r="A2" t="str"><f>"ab"&amp;"cd"</f><v>abcd</v></c>'
    '<c r="B2" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="C2" t="b"><v>0</v></c>'
    '<c r="D2" t="d"><v>2024-03-15T14:30:00</v></c></row>'
    "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E3\"><v>5</v></c><c><v>6</v></c></row>"
    '<row r="5"><c r="A5" t="inlineStr"><is><t>a_x000D_b</t></is></c>'
    '<c r="B5" s="1"><v>45366</v></c><c r="C5" s="2"><v>45366.5</v></c>'
    '<c r="D5"><f>A1</f></c><c r="E5" s="1"/></row>'
)


# Long runs of blanks and of comment text between elements, deflated into a few kilobytes: the
# fuzzer's inputs stay small (-max_len) while the reader meets runs of megabytes.
BLANKS = " " * (4 << 20)
BLANK_RUNS_ROWS = (
    '<row r="1"><c r="A1" t="inlineStr"><is><t>bir</t></is></c>' + BLANKS +
    '<c r="B1" t="s"><v>0</v></c></row>' + BLANKS.replace(" ", "\n") +
    '<row r="2"><c r="A2"><v>2.5</v></c></row>'
)
COMMENT_RUNS_ROWS = (
    '<row r="1"><c r="A1"><v>1</v></c></row><!--' + "x" * (4 << 20) + '-->'
    '<row r="2"><c r="A2"><v>2</v></c></row>'
)


def blank_runs(path):
    handmade(path, sheet(BLANK_RUNS_ROWS).replace("<sheetData>", BLANKS + "<sheetData>"),
             shared=SHARED.replace("<si>", BLANKS + "<si>", 1))


def chart_active(path):
    """The active tab is a chart sheet, which has no cells."""
    handmade(path, "<chartsheet/>",
             workbook_rels=WORKBOOK_RELS.replace("relationships/worksheet", "relationships/chartsheet"))


def cfb_entry(name, kind, child, start, size):
    """A 128-byte directory entry of a compound file."""
    import struct
    free = 0xFFFFFFFF
    e = bytearray(128)
    raw = name.encode("utf-16-le") + b"\0\0"
    e[0:len(raw)] = raw
    struct.pack_into("<HBB III", e, 0x40, len(raw), kind, 1, free, free, child)
    struct.pack_into("<II", e, 0x74, start, size)
    return bytes(e)


def encrypted_package(path):
    """The compound file an encrypted xlsx is kept in: only its directory matters here."""
    import struct
    free, end, fat_sector = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD
    header = bytearray(512)
    header[0:8] = bytes.fromhex("D0CF11E0A1B11AE1")
    struct.pack_into("<HHHHH", header, 0x18, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<IIIIIIII", header, 0x2C, 1, 1, 0, 4096, end, 0, end, 0)
    struct.pack_into("<109I", header, 0x4C, 0, *([free] * 108))
    fat = struct.pack("<128I", fat_sector, end, *([free] * 126))
    directory = (cfb_entry("Root Entry", 5, 1, end, 0)
                 + cfb_entry("EncryptedPackage", 2, free, end, 0) + bytes(256))
    with open(path, "wb") as f:
        f.write(bytes(header) + fat + directory)


def cyclic_chains(path):
    """A compound file of four sectors whose chains loop: the header claims 2^32-1 FAT
    sectors, its DIFAT sector names itself as the next one, and the Workbook stream's sector
    is its own successor."""
    import struct
    free, end, fat_sector, difat_sector = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD, 0xFFFFFFFC
    header = bytearray(512)
    header[0:8] = bytes.fromhex("D0CF11E0A1B11AE1")
    struct.pack_into("<HHHHH", header, 0x18, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<IIIIIIII", header, 0x2C, 0xFFFFFFFF, 1, 0, 4096, end, 0, 2, 1)
    struct.pack_into("<109I", header, 0x4C, *([0] * 109))
    fat = struct.pack("<128I", fat_sector, end, difat_sector, 3, *([free] * 124))
    directory = (cfb_entry("Root Entry", 5, 1, end, 0)
                 + cfb_entry("Workbook", 2, free, 3, 0xFFFFFFF0) + bytes(256))
    difat = struct.pack("<128I", *([0] * 127), 2)
    with open(path, "wb") as f:
        f.write(bytes(header) + fat + directory + difat)


def bad_files():
    bad = os.path.join(OUT, "bad")
    os.makedirs(bad, exist_ok=True)
    with open(os.path.join(bad, "not-a-workbook.xlsx"), "w") as f:
        f.write("Bu bir metin dosyasıdır.\n")
    with open(os.path.join(OUT, "types.xlsx"), "rb") as f:
        data = f.read()
    with open(os.path.join(bad, "truncated.xlsx"), "wb") as f:
        f.write(data[: len(data) * 2 // 3])
    with open(os.path.join(OUT, "types.xls"), "rb") as f:
        data = f.read()
    with open(os.path.join(bad, "truncated.xls"), "wb") as f:
        f.write(data[: len(data) // 2])
    with zipfile.ZipFile(os.path.join(bad, "no-workbook.xlsx"), "w") as z:
        z.writestr("belge.txt", "bir zip, ama çalışma kitabı değil")
    handmade(os.path.join(bad, "missing-sheet.xlsx"), "", drop=("xl/worksheets/sheet1.xml",))
    handmade(os.path.join(bad, "broken-xml.xlsx"),
             sheet('<row r="1"><c r="A1"><v>1</v></c></row><row r="2"><c r="A2"><v>2')[:-30])
    handmade(os.path.join(bad, "bad-shared-index.xlsx"),
             sheet('<row r="1"><c r="A1" t="s"><v>7</v></c></row>'))
    handmade(os.path.join(bad, "bad-number.xlsx"),
             sheet('<row r="1"><c r="A1"><v>12abc</v></c></row>'))
    handmade(os.path.join(bad, "bad-row.xlsx"),
             sheet('<row r="2000000"><c r="A1"><v>1</v></c></row>'))
    handmade(os.path.join(bad, "no-sheets.xlsx"), sheet(""),
             workbook=WORKBOOK.format(date1904=0).replace(
                 '<sheets><sheet name="Elle" sheetId="1" r:id="rId1"/></sheets>', "<sheets/>"))
    chart_active(os.path.join(bad, "chart-active.xlsx"))
    encrypted_package(os.path.join(bad, "encrypted.xlsx"))
    cyclic_chains(os.path.join(bad, "cyclic-chains.xls"))
    # A deflated sheet with a damaged byte: the archive's checksum must catch it.
    good = os.path.join(bad, "crc.xlsx")
    handmade(good, sheet("".join('<row r="%d"><c r="A%d"><v>%d</v></c></row>' % (i, i, i)
                                 for i in range(1, 200))))
    with zipfile.ZipFile(good) as z:
        info = z.getinfo("xl/worksheets/sheet1.xml")
    with open(good, "r+b") as f:
        f.seek(info.header_offset + 30 + len(info.filename) + len(info.extra) + 40)
        b = f.read(1)
        f.seek(-1, 1)
        f.write(bytes([b[0] ^ 0x55]))


def soffice(src, fmt, outdir):
    profile = tempfile.mkdtemp(prefix="lo-profile-")
    try:
        subprocess.run(["soffice", "-env:UserInstallation=file://" + profile, "--headless",
                        "--convert-to", fmt, "--outdir", outdir, src],
                       check=True, stdout=subprocess.DEVNULL)
    finally:
        shutil.rmtree(profile, ignore_errors=True)


def main():
    os.makedirs(OUT, exist_ok=True)
    types_workbook(os.path.join(OUT, "types.xlsx"))
    rows_workbook(os.path.join(OUT, "rows.xlsx"))
    date1904_workbook(os.path.join(OUT, "date1904.xlsx"))
    strings_workbook(os.path.join(OUT, "strings.xlsx"))
    handmade(os.path.join(OUT, "handmade.xlsx"), sheet(HANDMADE_ROWS))
    handmade(os.path.join(OUT, "handmade1904.xlsx"), sheet(HANDMADE_ROWS), date1904=1)
    # Dates Excel cannot show in the 1904 system: the number is the cell's own serial.
    handmade(os.path.join(OUT, "beyond-dates1904.xlsx"),
             sheet('<row r="1"><c r="A1" s="1"><v>2958000</v></c><c r="B1" s="1"><v>-1500</v></c>'
                   '<c r="C1" s="1"><v>2957003.5</v></c></row>'), date1904=1)

    # LibreOffice calculates the formulas openpyxl leaves without a result.
    tmp = tempfile.mkdtemp()
    try:
        soffice(os.path.join(OUT, "types.xlsx"), "xls", OUT)
        soffice(os.path.join(OUT, "rows.xlsx"), "xls", OUT)
        soffice(os.path.join(OUT, "date1904.xlsx"), "xls", OUT)
        soffice(os.path.join(OUT, "strings.xlsx"), "xls", OUT)
        # A formula text result longer than one record: its STRING record is continued.
        long_formula = openpyxl.Workbook()
        long_formula.active.title = "Veri"
        long_formula.active["A1"] = '=REPT("ab",6000)&"!"'
        long_formula.save(os.path.join(tmp, "long-formula.xlsx"))
        soffice(os.path.join(tmp, "long-formula.xlsx"), "xls", OUT)
        soffice(os.path.join(OUT, "types.xls"), "xlsx", tmp)
        shutil.move(os.path.join(tmp, "types.xlsx"), os.path.join(OUT, "types-lo.xlsx"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)

    bad_files()
    # An OpenDocument spreadsheet under an Excel name.
    tmp = tempfile.mkdtemp()
    try:
        soffice(os.path.join(OUT, "rows.xlsx"), "ods", tmp)
        shutil.move(os.path.join(tmp, "rows.ods"), os.path.join(OUT, "bad", "calc.xlsx"))
    finally:
        shutil.rmtree(tmp, ignore_errors=True)

    os.makedirs(CORPUS, exist_ok=True)
    for name in ("handmade.xlsx", "rows.xlsx", "date1904.xlsx", "bad/broken-xml.xlsx",
                 "bad/bad-shared-index.xlsx", "bad/no-workbook.xlsx", "bad/crc.xlsx",
                 "bad/encrypted.xlsx", "bad/cyclic-chains.xls", "rows.xls", "date1904.xls",
                 "long-formula.xls"):
        shutil.copy(os.path.join(OUT, name), os.path.join(CORPUS, name.replace("/", "-")))
    # Stored, not deflated, so that the fuzzer's changes land in the XML itself.
    handmade(os.path.join(CORPUS, "stored.xlsx"), sheet(HANDMADE_ROWS), method=zipfile.ZIP_STORED)
    handmade(os.path.join(CORPUS, "stored1904.xlsx"), sheet(HANDMADE_ROWS), date1904=1,
             method=zipfile.ZIP_STORED)
    blank_runs(os.path.join(CORPUS, "blank-runs.xlsx"))
    handmade(os.path.join(CORPUS, "comment-runs.xlsx"), sheet(COMMENT_RUNS_ROWS))
    return 0


if __name__ == "__main__":
    sys.exit(main())
