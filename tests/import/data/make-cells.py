# The cells of the fixtures: written as cells.xlsx (openpyxl), as the delimited files Python's csv
# module writes, and listed in cells.txt (one row a line, cells apart by a tab, "\n" for a line
# break in a cell) as a spreadsheet shows them.
import csv, datetime, openpyxl

rows = [
    ["Name", "Street", "City", "Count", "Price", "Since", "Note"],
    ["Müller GmbH", "Hauptstraße 5", "Zürich", 12, 3.5, datetime.date(2024, 1, 31), 'He said "hi"'],
    ["Smith, Jones & Co", "1 High St; Unit 2", "Leeds", 0, 1234.25, datetime.date(1999, 12, 1), "two\nlines"],
    ["Ελληνικά", "Улица 7", "東京", -3, 0.25, datetime.date(2000, 2, 29), "€ 5 ‘quoted’"],
    ["O'Brien", "", "Cork", 1000000, 2.0, datetime.date(2026, 7, 4), '""'],
]

def shown(v):
    if isinstance(v, datetime.date): return v.isoformat()
    if isinstance(v, float): return ("%.2f" % v)
    return str(v)

wb = openpyxl.Workbook()
ws = wb.active
ws.title = "Addresses"
for r in rows:
    ws.append(r)
for row in ws.iter_rows(min_row=2):
    row[4].number_format = "0.00"
    row[5].number_format = "yyyy-mm-dd"
other = wb.create_sheet("Second")
other.append(["Sheet", "two"])
other.append(["b1", 7])
wb.save("cells.xlsx")

listed = [[shown(v) for v in r] for r in rows]
with open("cells.txt", "w", encoding="utf-8", newline="\n") as f:
    for r in listed:
        f.write("\t".join(c.replace("\n", "\\n") for c in r) + "\n")

variants = [
    ("py-comma-crlf.csv", "utf-8", dict()),
    ("py-comma-lf.csv", "utf-8", dict(lineterminator="\n")),
    ("py-semicolon-bom.csv", "utf-8-sig", dict(delimiter=";")),
    ("py-quoteall-crlf.csv", "utf-8", dict(quoting=csv.QUOTE_ALL)),
    ("py-tab-utf16.txt", "utf-16", dict(delimiter="\t")),
    ("py-comma-utf16be.csv", "utf-16-be", dict()),
]
for name, encoding, options in variants:
    with open(name, "w", encoding=encoding, newline="") as f:
        if encoding == "utf-16-be": f.write("\ufeff")
        csv.writer(f, **options).writerows(listed)
